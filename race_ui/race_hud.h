// The head-up display's start countdown ("3, 2, 1, go" on real time, so it runs
// at time scale 0) and the hooks the race calls; the drawn HUD comes later.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class RaceHud : public engine::Component {
 public:
  static inline engine::Event<> screenTimerBegan, screenTimerEnded;
  static inline RaceHud* instance = nullptr;

  float countdownSeconds = 3;
  bool isVisible = true;
  bool countdownRunning() const { return timer_.running(); }
  int lastNearMissPoints = 0;
  float lastNearMissDirection = 0;

  void startScreenTimer();
  void hideUI() { isVisible = false; }
  void displayUI() { isVisible = true; }
  void playNearMissAnimation(float direction, int points) {
    lastNearMissDirection = direction;
    lastNearMissPoints = points;
  }
  void displayBrokenGlass(bool /*isLeft*/) {}

  void awake() override;
  void onDestroy() override;

 private:
  engine::Routine screenTimer();
  engine::RoutineHandle timer_;
};

}  // namespace game
