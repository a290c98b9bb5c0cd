#include "race_ui/race_hud.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace game {

static const bool registered = engine::ProcessState::add("RaceHud", [] {
  RaceHud::screenTimerBegan.clear();
  RaceHud::screenTimerEnded.clear();
  RaceHud::instance = nullptr;
});

void RaceHud::awake() { instance = this; }
void RaceHud::onDestroy() { if (instance == this) instance = nullptr; }

void RaceHud::startScreenTimer() {
  timer_.stop();
  timer_ = startRoutine(screenTimer());
}

engine::Routine RaceHud::screenTimer() {
  screenTimerBegan.raise();
  co_await engine::WaitRealSeconds{countdownSeconds};
  engine::log::info("countdown ended: go");
  screenTimerEnded.raise();
}

}  // namespace game
