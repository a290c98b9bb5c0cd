// The pause's statistics panel: the run's score, distance, near passes and the
// seconds at high speed, on one wheel and in the wrong lane, with the restart,
// resume, settings and home buttons.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Text;
}

namespace game {

class RaceStatsPanel : public engine::Component {
 public:
  static RaceStatsPanel* instance();
  static inline bool isOpen = false;

  engine::GameObject* container = nullptr;
  engine::GameObject* wrongLaneRowGO = nullptr;
  engine::Text *scorePointsLabel = nullptr, *distancePointsLabel = nullptr, *nearpassPointsLabel = nullptr,
               *highspeedPointsLabel = nullptr, *frontliftPointsLabel = nullptr, *wronglanePointsLabel = nullptr;
  engine::GameObject* restartBtn = nullptr;

  void display();
  void hide();

  void awake() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  static inline RaceStatsPanel* instance_ = nullptr;
  engine::SubscriptionSet raceLinks_;  // the race's pause, resume and restart, for the panel's life
};

}  // namespace game
