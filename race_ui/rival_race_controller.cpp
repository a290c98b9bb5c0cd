#include "race_ui/rival_race_controller.h"

#include "engine/core/process_state.h"
#include "race/race_session.h"

namespace game {

void RivalRaceController::reset() {
  isOpen = false;
  raceBonus = true;
  isWin = isBonusWin = false;
  lostRacingCalls = raceEndCalls = 0;
}

static const bool registered = engine::ProcessState::add("RivalRaceController", [] { RivalRaceController::reset(); });

void RivalRaceController::awake() {
  (void)registered;
  raceLinks_ += RaceSession::rivalRaceEnded.subscribe([](bool skipRace) { displayRaceEnd(skipRace); });
  raceLinks_ += RaceSession::gameRestarted.subscribe([] {
    if (RaceSession::gameMode == GameMode::Racing) resetRace();
  });
}

void RivalRaceController::onDestroy() { raceLinks_.clear(); }

}  // namespace game
