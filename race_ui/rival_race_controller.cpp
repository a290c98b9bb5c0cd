#include "race_ui/rival_race_controller.h"

#include "engine/core/process_state.h"

namespace game {

void RivalRaceController::reset() {
  isOpen = false;
  raceBonus = true;
  isWin = isBonusWin = false;
  lostRacingCalls = raceEndCalls = 0;
}

static const bool registered = engine::ProcessState::add("RivalRaceController", [] { RivalRaceController::reset(); });

}  // namespace game
