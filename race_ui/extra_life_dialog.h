// The continue offer after a crash: shown for 6 s of game time; a ticket (1 for
// a continue, 5 for a race skip) carries the run on, anything else ends it.
#pragma once

#include "engine/core/component.h"

namespace game {

class ExtraLifeDialog : public engine::Component {
 public:
  static inline ExtraLifeDialog* instance = nullptr;
  static inline bool isOpen = false;
  float showSeconds = 6;

  void display(bool skipRace);
  void hide();
  void ticketButtonClicked();
  void cancelButtonClicked();

  void awake() override;
  void onDestroy() override;

 private:
  void timeOut();
  bool skipRace_ = false;
};

}  // namespace game
