/*
 * Clears the shared input state, both when a caller lets go of the controls and when the process
 * state is reset.
 */
#include "race/race_input.h"

#include "engine/core/process_state.h"

namespace game {

// Changes the flags without raising the released events, so listeners are not told.
void RaceInput::releaseAll() {
  steeringAngle = steeringTemp = 0;
  isGasPressed = isBrakePressed = false;
  isSteerPressed = isSteerLeftPressed = isSteerRightPressed = false;
}

namespace {
const bool registered = engine::ProcessState::add("RaceInput", [] {
  RaceInput::releaseAll();
  // A new event in RaceInput must be added to this list to be cleared with the others.
  for (auto* e : {&RaceInput::frontLiftPressed, &RaceInput::frontLiftReleased, &RaceInput::nitroPressed,
                  &RaceInput::nitroReleased, &RaceInput::brakeButtonPressed, &RaceInput::brakeButtonReleased,
                  &RaceInput::pausePressed, &RaceInput::resumePressed, &RaceInput::settingsPressed,
                  &RaceInput::restartPressed, &RaceInput::nextPressed, &RaceInput::homePressed,
                  &RaceInput::highScoresPressed, &RaceInput::garagePressed})
    e->clear();
});
}  // namespace

}  // namespace game
