// Leaves the intro for the menu 15 s of game time after it began, or on the
// next frame once its skip button is pressed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

class IntroSkipper : public engine::Component {
 public:
  engine::GameObject* loading = nullptr;  // the loading indicator
  static constexpr float kIntroSeconds = 15;

  void Skip();
  void start() override;

 private:
  engine::Routine leaveAfter(float seconds, const char* why);
};

}  // namespace game
