#include "race_ui/race_tutorial_overlay.h"

#include "engine/core/process_state.h"
#include "race/race_session.h"

namespace game {

static const bool registered = engine::ProcessState::add("RaceTutorialOverlay", [] {
  RaceTutorialOverlay::tutorialEnded.clear();
  RaceTutorialOverlay::frontLiftTutorialEnded.clear();
  RaceTutorialOverlay::nitroTutorialEnded.clear();
  RaceTutorialOverlay::highSpeedTutorialEnded.clear();
  RaceTutorialOverlay::shownCount = 0;
});

void RaceTutorialOverlay::awake() {
  (void)registered;
  dueSub_ = RaceSession::tutorialDue.subscribe([](RaceTutorialKind kind) { display(kind); });
}

void RaceTutorialOverlay::onDestroy() { dueSub_.reset(); }

void RaceTutorialOverlay::display(RaceTutorialKind kind) {
  switch (kind) {
    case RaceTutorialKind::Controls: displayControls(); break;
    case RaceTutorialKind::HighSpeed: displayHighSpeed(); break;
    case RaceTutorialKind::FrontLift: displayfrontLift(); break;
    case RaceTutorialKind::Nitro: displayNitro(); break;
  }
}

void RaceTutorialOverlay::displayControls() { ++shownCount; tutorialEnded.raise(); }
void RaceTutorialOverlay::displayHighSpeed() { ++shownCount; highSpeedTutorialEnded.raise(); }
void RaceTutorialOverlay::displayfrontLift() { ++shownCount; frontLiftTutorialEnded.raise(); }
void RaceTutorialOverlay::displayNitro() {
  ++shownCount;
  RaceSession::SetWillDisplayTutorialForNitro();
  nitroTutorialEnded.raise();
}

}  // namespace game
