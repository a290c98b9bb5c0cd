/*
 * Attaches a first-person handlebar and dials to the player's bike and moves them with its
 * steering, speed and RPM. bind() is tried from start() and again from every update() until the
 * race session has a bike. show() only stores the wanted state and apply() passes it on, so it may
 * be called before the bike exists.
 */
#include "race/cockpit_rig.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/race_profile_reads.h"
#include "race/race_session.h"
#include "race/race_input.h"

namespace game {

using engine::Quaternion;

void CockpitRig::start() {
  if (!driverPrefab.empty() && wheelTransform) engine::Resources::instantiate(driverPrefab, wheelTransform->gameObject());
  if (!_transform) _transform = &transform();
  bind();
}

bool CockpitRig::bind() {
  if (carController) return true;
  carController = RaceSession::carController;
  if (!carController) return false;
  if (_transform) {
    _transform->setParent(&carController->transform(), false);
    _transform->setLocalPosition({0, 0, 0});
  }
  // The rig's bar stands where the bike's is.
  if (cockpit && carController->steeringTransform)
    cockpit->transform().setLocalPosition(carController->transform().inverseTransformPoint(carController->steeringTransform->position()));
  // Repeats the stored state now that there is a bike whose own parts can be hidden or shown.
  apply();
  return true;
}

void CockpitRig::show(bool shown) {
  shown_ = shown;
  apply();
}

void CockpitRig::apply() {
  if (cockpit) cockpit->setActive(shown_);
  // Needs both the hood view and a quality level of 2 or more.
  if (mirrors) mirrors->setActive(shown_ && raceQualityLevel() > 1);
  if (carController && carController->presentation) carController->presentation->useCockpitRig(shown_);
}

void CockpitRig::update() {
  if (!bind()) return;
  // The rig keeps only about 15% of the bike's rotation, so a 20 degree lean tilts it roughly 3
  // degrees.
  const float dt = engine::Time::deltaTime();
  if (_transform)
    _transform->setRotation(Quaternion::lerp(carController->transform().rotation(), Quaternion::identity(), 0.85f));
  // Eases towards the steering angle by 20 * dt of the remaining turn, a third of it per frame at
  // 60 frames a second.
  if (wheelTransform)
    wheelTransform->setRotation(Quaternion::lerp(wheelTransform->rotation(),
                                                 Quaternion::euler(338, 180, RaceInput::steeringAngle * 30), 20 * dt));
  // With the default curve, 0 to 300 maps to 0 to -240 degrees, so a speed of 150 turns the needle
  // to -120.
  if (pinForSpeed) pinForSpeed->setLocalEulerAngles({321, 180, curveForSpeed.evaluate(carController->currentSpeed)});
  if (pinForRPM) pinForRPM->setLocalEulerAngles({321, 180, curveForRPM.evaluate(carController->currentRPM)});
}

}  // namespace game
