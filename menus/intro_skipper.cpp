/*
 * Starts a timed wait from start() and a zero-second one from Skip(); whichever ends first makes
 * IntroScenario::leaveForMenu load the menu.
 */
#include "menus/intro_skipper.h"

#include "menus/intro_scenario.h"

namespace game {

void IntroSkipper::start() { startRoutine(leaveAfter(kIntroSeconds, "the intro's time is up")); }

void IntroSkipper::Skip() { startRoutine(leaveAfter(0, "skipped")); }

engine::Routine IntroSkipper::leaveAfter(float seconds, const char* why) {
  co_await engine::WaitSeconds{seconds};
  IntroScenario::leaveForMenu(loading, why);
}

}  // namespace game
