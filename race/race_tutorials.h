// The in-race tutorials as the race sees them: which one is due, and the events
// of their end. The tutorial overlay of the interface shows them and raises the
// ends (RaceTutorialOverlay is a RaceTutorials, so they read
// RaceTutorialOverlay::...); the session asks for one through
// RaceSession::tutorialDue.
#pragma once

#include "engine/core/event.h"

namespace game {

enum class RaceTutorialKind { Controls, HighSpeed, FrontLift, Nitro };

struct RaceTutorials {
  static inline engine::Event<> tutorialEnded, frontLiftTutorialEnded, nitroTutorialEnded, highSpeedTutorialEnded;
};

}  // namespace game
