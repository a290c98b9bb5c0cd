// The pause panel with the run's figures so far.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class RaceStatsPanel : public engine::Component {
 public:
  static RaceStatsPanel* instance();
  static inline bool isOpen = false;
  // The texts the panel shows, filled by display().
  std::string scoreText, distanceText;

  void display();
  void hide();

  void awake() override;
  void onDestroy() override;

 private:
  static inline RaceStatsPanel* instance_ = nullptr;
};

}  // namespace game
