// The start countdown ("3", "2", "1", "go", on real time so that it runs while
// the race stands at time scale 0) as the race hears it. The HUD runs it and
// raises these (RaceHud is a RaceCountdown, so they read RaceHud::...); the
// session and the camera answer. The session asks for one through
// RaceSession::countdownRequested.
#pragma once

#include "engine/core/event.h"

namespace game {

struct RaceCountdown {
  using screenTimerBeganHandler = engine::Event<>;
  using screenTimerEndedHandler = engine::Event<>;
  static inline screenTimerBeganHandler screenTimerBegan;
  static inline screenTimerEndedHandler screenTimerEnded;
};

}  // namespace game
