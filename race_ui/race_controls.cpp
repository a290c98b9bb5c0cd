#include "race_ui/race_controls.h"

#include "engine/core/process_state.h"
#include "engine/input/input.h"
#include "race/race_session.h"
#include "race/bike_controller.h"
#include "race_ui/extra_life_dialog.h"
#include "race_ui/race_hud.h"
#include "race_ui/race_stats_panel.h"

namespace game {

using engine::Input;
using engine::Key;

static const bool registered = engine::ProcessState::add("RaceControls", [] {
  RaceControls::steeringAngle = 0;
  RaceControls::isGasPressed = RaceControls::isBrakePressed = false;
  RaceControls::pauseButtonShown = true;
  RaceControls::instance = nullptr;
  for (auto* e : {&RaceControls::frontLiftPressed, &RaceControls::frontLiftReleased, &RaceControls::nitroPressed,
                  &RaceControls::nitroReleased, &RaceControls::brakeButtonPressed, &RaceControls::brakeButtonReleased,
                  &RaceControls::pausePressed, &RaceControls::resumePressed, &RaceControls::settingsPressed,
                  &RaceControls::restartPressed, &RaceControls::nextPressed, &RaceControls::homePressed,
                  &RaceControls::highScoresPressed, &RaceControls::garagePressed})
    e->clear();
});

void RaceControls::homeClicked() { if (homePressed.hasSubscribers()) homePressed.raise(); }
void RaceControls::nextClicked() { nextPressed.raise(); }
void RaceControls::restartClicked() { restartPressed.raise(); }
void RaceControls::garageClicked() { garagePressed.raise(); }

void RaceControls::awake() { instance = this; }
void RaceControls::onDestroy() { if (instance == this) instance = nullptr; }

void RaceControls::onEnable() {
  subscriptions_ += RaceHud::screenTimerBegan.subscribe([] {
    if (RaceSession::gameMode != GameMode::Multiplayer) pauseButtonShown = false;
  });
  subscriptions_ += RaceHud::screenTimerEnded.subscribe([] {
    if (RaceSession::gameMode != GameMode::Multiplayer) pauseButtonShown = true;
  });
}

void RaceControls::onDisable() { subscriptions_.clear(); }

void RaceControls::update() {
  float axis = Input::getAxis("Horizontal");
  if (Input::getKey(Key::LeftArrow) || Input::getKey(Key::A)) axis = -1;
  if (Input::getKey(Key::RightArrow) || Input::getKey(Key::D)) axis = 1;
  steeringAngle = engine::mathf::clamp(axis, -1.0f, 1.0f);

  isGasPressed = Input::getKey(Key::UpArrow) || Input::getKey(Key::W) || Input::getKey(Key::Space);
  bool brake = Input::getKey(Key::DownArrow) || Input::getKey(Key::S);
  if (brake && !isBrakePressed) { isBrakePressed = true; brakeButtonPressed.raise(); }
  else if (!brake && isBrakePressed) { isBrakePressed = false; brakeButtonReleased.raise(); }

  if (Input::getKeyDown(Key::N)) nitroPressed.raise();
  if (Input::getKeyUp(Key::N)) nitroReleased.raise();
  if (Input::getKeyDown(Key::L)) frontLiftPressed.raise();
  if (Input::getKeyUp(Key::L)) frontLiftReleased.raise();
  if (Input::backPressed() || Input::getKeyDown(Key::Escape) || Input::getButtonDown(9)) backKey();
}

void RaceControls::backKey() {
  if (RaceStatsPanel::isOpen) { resumePressed.raise(); return; }
  // A crash cannot be paused away, nor the continue offer skipped.
  bool crashed = RaceSession::carController && RaceSession::carController->carStatus == BikeStatus::CRASHED;
  if (pauseButtonShown && !crashed && !ExtraLifeDialog::isOpen && RaceSession::gameMode != GameMode::Multiplayer &&
      RaceSession::gameStatus() == GameStatus::INGAME)
    pausePressed.raise();
}

}  // namespace game
