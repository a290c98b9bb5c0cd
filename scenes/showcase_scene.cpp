#include "scenes/showcase_scene.h"

#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "race/bike_showcase_capture.h"
#include "race/looks/bike_templates.h"
#include "scenes/boot_scene.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void buildShowcaseScene() {
  GameRoot* root = addGameRootObject();
  registerBikeTemplates(root->cars);
  registerRiderTemplates();

  const Vector3 bikeAt{0, 0, 0};
  GameObject::create("carPos")->transform().setPosition(bikeAt);

  // Three-quarter front view from the right, the whole bike in frame.
  auto* camGo = GameObject::create("Main Camera");
  camGo->setTag("MainCamera");
  const Vector3 eye{3.4f, 1.6f, 3.2f};
  camGo->transform().setPosition(eye);
  camGo->transform().setRotation(engine::Quaternion::lookRotation(bikeAt + Vector3{0, 0.6f, 0} - eye));
  auto* cam = camGo->addComponent<engine::Camera>();
  cam->fieldOfView = 40;
  cam->backgroundColor = engine::Color(0.82f, 0.84f, 0.86f, 1);

  auto* sun = GameObject::create("Directional Light");
  sun->transform().setEulerAngles({45, -30, 0});
  sun->addComponent<engine::Light>()->intensity = 1.1f;

  auto* showcase = GameObject::create("BikeShowcase", nullptr, false)->addComponent<BikeShowcaseCapture>();
  for (const auto& b : root->cars) showcase->cars.push_back(b.model);
  showcase->gameObject()->setActive(true);
}

}  // namespace game
