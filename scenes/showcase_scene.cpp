#include "scenes/showcase_scene.h"

#include <memory>

#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "race/bike_showcase_capture.h"
#include "race/looks/bike_templates.h"
#include "scenes/boot_scene.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void buildShowcaseScene() {
  GameRoot* root = addGameRootObject();
  registerBikeTemplates(root->cars);
  registerRiderTemplates();

  const Vector3 bikeAt{0, 0, 0};
  GameObject::create("carPos")->transform().setPosition(bikeAt);

  // A pale studio floor, so the bike stands on something and its dark parts read against it.
  auto* floor = GameObject::create("floor");
  floor->transform().setPosition({0, -0.03f, 0});
  floor->addComponent<engine::MeshRenderer>(engine::Mesh::box({14, 0.05f, 14}),
                                           std::make_shared<engine::Material>("floor", Color(0.72f, 0.73f, 0.75f)));

  // Three-quarter front view from the right, the whole bike in frame.
  auto* camGo = GameObject::create("Main Camera");
  camGo->setTag("MainCamera");
  const Vector3 eye{2.7f, 1.35f, 2.6f};
  camGo->transform().setPosition(eye);
  camGo->transform().setRotation(engine::Quaternion::lookRotation(bikeAt + Vector3{0, 0.62f, 0} - eye));
  auto* cam = camGo->addComponent<engine::Camera>();
  cam->fieldOfView = 40;
  cam->backgroundColor = Color(0.82f, 0.84f, 0.86f, 1);

  // Key light from over the camera's shoulder, a soft ambient fill for the shaded side.
  engine::RenderSettings::setFog(false);
  engine::RenderSettings::setAmbientLight(Color(0.38f, 0.38f, 0.42f));
  auto* key = GameObject::create("Directional Light");
  key->transform().setEulerAngles({38, 215, 0});
  key->addComponent<engine::Light>()->intensity = 0.9f;

  auto* showcase = GameObject::create("BikeShowcase", nullptr, false)->addComponent<BikeShowcaseCapture>();
  for (const auto& b : root->cars) showcase->cars.push_back(b.model);
  showcase->gameObject()->setActive(true);
}

}  // namespace game
