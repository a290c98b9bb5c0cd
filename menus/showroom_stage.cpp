/*
 * Drives the player's bike and the road camera between three marks: the start, in view and away.
 * Each frame step() eases everything towards the current goal, then followMenu() compares the
 * menu's state with that of the last frame and calls ShowMoto, GoMoto or HideMoto when it has
 * changed. Those methods mostly set the starting pose and the coming and going flags, which step()
 * reads and clears on arrival. ChangeCar has to supply a bike first; without one the three cues do
 * nothing.
 */
#include "menus/showroom_stage.h"

#include <cmath>

#include "core/bike_model.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "menus/bike_portrait_renderer.h"
#include "menus/exit_dialog.h"
#include "menus/garage_rules.h"
#include "menus/garage_screen.h"
#include "menus/main_menu_controller.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/opponent_finder.h"
#include "race/rider_body.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;
namespace mathf = engine::mathf;

namespace {

// The stage's marks, in its own coordinates.
const Vector3 kBikeStart{0.48f, 0.02f, -11.11f};
// The bike travels mainly along z: from -11.11 to 8.17 on the way in, then on to 17.4 on the way
// out.
const Vector3 kBikeIn{2.52f, 0.02f, 8.17f};
const Vector3 kBikeOut{2.62f, 0.02f, 17.4f};
const Vector3 kCameraStart{4.25f, 0.65f, 0.86f};
const Vector3 kCameraIn{4.25f, 0.7f, 9.2f};
const Vector3 kCameraOut{4.25f, 0.65f, 14.23f};
constexpr float kStartRoll = 15.77f;
// A ride closes a fraction of the remaining gap each frame and may never land exactly on its goal,
// so this close counts as there.
constexpr float kArrived = 0.01f;

Vector3 lerp(const Vector3& a, const Vector3& b, float t) { return Vector3::lerp(a, b, t); }

}  // namespace

void ShowroomStage::start() {
  if (auto* p = PlayerProfile::instance()) ChangeCar(p->lastSelectedCarModel());
  ShowMoto();
  followMenu();
}

// Paired with onDisable, which drops the subscription so that the captured pointer is not called
// while the stage is off.
void ShowroomStage::onEnable() {
  subscriptions_ += PlayerProfile::carChanged.subscribe([this](const std::string& model) {
    ChangeCar(model);
    if (homeShown_) ShowMoto();  // a new bike in view rides in at once
  });
}

void ShowroomStage::onDisable() { subscriptions_.clear(); }

void ShowroomStage::ChangeCar(const std::string& carModel) {
  // Any ride under way belonged to the old bike; the new one waits at the start until ShowMoto.
  coming = going = false;
  if (currentCar) {
    // Hidden before it is destroyed, so the old bike is out of view even if the destruction takes
    // effect later.
    currentCar->gameObject()->setActive(false);
    engine::GameObject::destroy(currentCar->gameObject());
  }
  // Cleared before the early returns: an empty name or a model that fails to load leaves null
  // here, which the other methods check for.
  currentCar = nullptr;
  riderController = nullptr;
  GameRoot::playerCar = carModel;
  if (carModel.empty()) return;

  engine::GameObject* go = engine::Resources::instantiate("Cars/" + carModel, gameObject());
  currentCar = go ? go->getComponentInChildren<BikeController>(true) : nullptr;
  if (!currentCar) return;
  currentCar->setEnabled(false);  // the stage moves it, not the drive model
  // The whole instance is what travels; the lean goes to bodyTransform separately.
  currentCar->carTransform = &go->transform();
  currentCar->carTransform->setLocalPosition(kBikeStart);
  currentCar->carTransform->setLocalRotation(Quaternion::identity());
  const BikeModel* entry = GameRoot::getCarWithModel(carModel);
  if (auto* look = currentCar->presentation) {
    look->SetMirrors(false);
    riderController = look->SetRider();
    // An entry for some other model counts as none: nothing is published or painted from it.
    if (entry && entry->model == carModel) {
      // Publishing comes first, because the colour, decal and tyre ids are read from
      // OpponentFinder::CarData right after.
      GarageRules::publishLoadout(*entry);
      const BikeSnapshot& loadout = OpponentFinder::CarData;
      BikePortraitRenderer::paintLoadout(*look, *entry, loadout.ColorID, loadout.DecalID, loadout.TireID);
    }
  }
}

// Puts bike, lean and camera back at their starting marks, so a call in the middle of a ride
// begins it afresh.
void ShowroomStage::ShowMoto() {
  if (!currentCar) return;
  totalTime = 0;
  currentCar->gameObject()->setActive(true);
  currentCar->steeringAngle = 0;
  currentCar->currentSpeed = 150;
  currentCar->acceleration = 50;
  currentCar->carTransform->setLocalPosition(kBikeStart);
  currentCar->carTransform->setLocalRotation(Quaternion::identity());
  if (currentCar->bodyTransform) currentCar->bodyTransform->setLocalRotation(Quaternion::euler(0, 0, kStartRoll));
  if (currentCar->presentation) currentCar->presentation->SetLights(true);
  if (roadCameraContainer) roadCameraContainer->setLocalPosition(kCameraStart);
  engine::Shader::setGlobalTexture("_ReflectionTex", roadReflection);
  coming = true;
  going = false;
}

// Leaves from wherever the bike is now, even halfway in; only the clock restarts.
void ShowroomStage::GoMoto() {
  if (!currentCar) return;
  totalTime = 0;
  coming = false;
  going = true;
}

void ShowroomStage::HideMoto() {
  if (!currentCar) return;
  currentCar->gameObject()->setActive(false);
  if (currentCar->presentation) currentCar->presentation->SetLights(false);
}

// Moves first, cues second: a cue noticed in this frame moves the bike from the next one.
void ShowroomStage::update() {
  step(engine::Time::deltaTime());
  followMenu();
}

// Turns the tyres by 120 per unit travelled, so a move of 0.5 gives 60 about their own x axis.
void ShowroomStage::turnWheels(float distance) {
  for (auto* tire : currentCar->tires)
    if (tire) tire->rotate({distance * 120, 0, 0}, engine::Space::Self);
}

void ShowroomStage::step(float dt) {
  if (currentCar && (coming || going)) {
    const BikeModel* entry = GameRoot::getCarWithModel(currentCar->model);
    // Used twice: as the body's roll, and divided by 30 as the steering goal, so the fallback of
    // 20 steers to about 0.67.
    const float lean = entry ? entry->xRotationFactor : 20;
    engine::Transform* car = currentCar->carTransform;
    engine::Transform* body = currentCar->bodyTransform;
    engine::Transform* look = riderController ? riderController->lookatPivot : nullptr;
    // Kept to measure how far the bike really moved, which turns the wheels below.
    const Vector3 before = car->localPosition();
    const Vector3 cameraGoal = coming ? kCameraIn : kCameraOut;
    // The share of the remaining gap closed this frame. Coming in it depends on the frame alone:
    // 0.02 s at speed 5 closes 0.1, quick at first and soft at the end. Going out it grows with
    // the time ridden, 0.1 after one second, so the bike pulls away slowly and gathers pace.
    float t;
    if (coming) {
      t = mathf::clamp01(dt * animSpeed);
    } else {
      totalTime += dt;
      t = mathf::clamp01(totalTime / 10);
    }
    if (roadCameraContainer)
      roadCameraContainer->setLocalPosition(lerp(roadCameraContainer->localPosition(), cameraGoal, t));
    currentCar->steeringAngle = mathf::lerp(currentCar->steeringAngle, coming ? lean / 30 : 0.0f, t);
    car->setLocalPosition(lerp(before, coming ? kBikeIn : kBikeOut, t));
    car->setLocalRotation(
        Quaternion::slerp(car->localRotation(), coming ? Quaternion::euler(0, 7.15f, 0) : Quaternion::identity(), t));
    if (body)
      body->setLocalRotation(Quaternion::slerp(
          body->localRotation(), coming ? Quaternion::euler(0, -0.51f, -lean) : Quaternion::identity(), t));
    if (look && roadCameraContainer)
      look->setPosition(lerp(look->position(), roadCameraContainer->position() + (coming ? Vector3{0, -1, 2} : Vector3{0, 0, 20}), t));
    turnWheels(Vector3::distance(before, car->localPosition()));
    // The camera alone decides arrival. Bike and camera share t, so when the camera is 0.01 from
    // its goal after 8.34 of travel, the bike is about 0.02 from its own after 19.4.
    const bool arrived = !roadCameraContainer || Vector3::distance(roadCameraContainer->localPosition(), cameraGoal) <= kArrived;
    if (arrived) coming = going = false;
  }
  // The tilt works with or without a ride. A reading of 1 on x turns the camera 5 degrees, and at
  // 0.02 s a frame 0.4 of the gap is closed.
  if (roadCameraOrbit) {
    const Vector3 tilt = engine::Input::acceleration();
    roadCameraOrbit->setLocalRotation(Quaternion::slerp(roadCameraOrbit->localRotation(),
                                                        Quaternion::euler(-5 * tilt.y, 5 * tilt.x, 0),
                                                        mathf::clamp01(dt * 20)));
  }
}

// The home screen's cues: the bike rides in when the road comes into view,
// away while the player is asked whether to quit, and is put by while the road
// is out of sight (its camera off then, so nothing is drawn for nobody).
void ShowroomStage::followMenu() {
  auto* controller = MainMenuController::instance();
  const bool home = controller && MainMenuController::menuState == MenuState::PLAYNOWSCREEN && controller->containerGO &&
                    controller->containerGO->activeInHierarchy();
  // Acts on the change only; calling ShowMoto every frame would hold the bike at its start.
  if (home != homeShown_) {
    homeShown_ = home;
    if (home) ShowMoto();
    else HideMoto();
  }
  // The quit question counts only on the home screen. If that screen goes away while the question
  // is up, the test for home below keeps the bike that was just hidden from being shown again.
  const bool quitting = home && ExitDialog::isOpen();
  if (quitting && !askedToQuit_) GoMoto();
  else if (!quitting && askedToQuit_ && home) ShowMoto();
  askedToQuit_ = quitting;

  if (roadCamera) roadCamera->setEnabled(home);
  const auto* garage = GarageScreen::instance();
  const bool filmingBike = garage && garage->showroomCamera && garage->showroomCamera->activeInHierarchy();
  // The flat picture fills in only when neither the road camera nor the garage's showroom camera
  // is filming.
  if (backdrop) backdrop->setActive(!home && !filmingBike);
}

}  // namespace game
