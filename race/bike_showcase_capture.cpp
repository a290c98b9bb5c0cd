/*
 * Puts one model at a time on display and renders it to a PNG at double screen resolution.
 * Stepping to another model goes through show(), which replaces the displayed object and keeps
 * current within the list. A picture is taken either straight from Space in lateUpdate() or, when
 * other code sets takeScreen, at the end of a frame by the routine that start() launches. Both
 * paths end in takeScreenShot(), which names the file after the model on display if shotPathFor is
 * set.
 */
#include "race/bike_showcase_capture.h"

#include <filesystem>
#include <memory>

#include "core/game_root.h"
#include "core/garage_item.h"
#include "engine/app/data_folder.h"
#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/png_file.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_renderer.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"

namespace game {

using engine::GameObject;

// Call this before start(), because show() reads the prefix and suffix as soon as the component
// starts. A name N then loads "Tires/N/model".
void BikeShowcaseCapture::forTyreIcons() {
  templatePrefix = "Tires/";
  templateSuffix = "/model";
  shotPathFor = [](const std::string& name) { return engine::DataFolder::path() + "/Tires/" + name + "/icon.png"; };
}

void BikeShowcaseCapture::start() {
  show();
  startRoutine(afterRender());
}

void BikeShowcaseCapture::show() {
  // The old model goes first and the pointer is cleared, so an empty list or a failed load below
  // leaves carGO null rather than pointing at a destroyed object.
  if (carGO) GameObject::destroy(carGO);
  carGO = nullptr;
  if (cars.empty()) return;
  if (current < 0 || current >= static_cast<int>(cars.size())) current = 0;
  const std::string& model = cars[current];
  GameObject* pos = GameObject::findInScene("carPos");
  if (!pos) engine::log::warn("No carPos in the scene: the bike stands at the origin");
  carGO = engine::Resources::instantiate(templatePrefix + model + templateSuffix, pos);
  if (!carGO) return;
  // Bikes and tyre models share this path, so each component is looked up and skipped when the
  // model lacks it.
  if (auto* bike = carGO->getComponent<BikeController>()) {
    bike->setEnabled(false);  // a still model: the drive model would ride it off
    if (bike->shadowGameTransform) bike->shadowGameTransform->gameObject()->setActive(false);
  }
  if (auto* look = carGO->getComponent<BikePresentation>()) {
    // getCarWithModel falls back to the first bike; another bike's paint would mislead.
    const BikeModel* entry = GameRoot::getCarWithModel(model);
    if (entry && entry->model == model && !entry->availableColors.empty()) look->setColor(entry->availableColors.front());
    DecalItem plain;
    plain.folder = "0";
    look->setDecal(plain);
    look->setTires(TireItem{});
  }
  carGO->transform().setLocalPosition({0, 0, 0});
  carGO->transform().setLocalEulerAngles({0, 0, 0});
}

void BikeShowcaseCapture::lateUpdate() {
  if (engine::Input::getKeyUp(engine::Key::Space)) takeScreenShot();
  if (engine::Input::getKeyUp(engine::Key::RightArrow) && !cars.empty()) {
    // Wraps to the first model after the last: with three names, index 2 becomes (2 + 1) % 3 = 0.
    current = (current + 1) % static_cast<int>(cars.size());
    show();
  }
}

engine::Routine BikeShowcaseCapture::afterRender() {
  for (;;) {
    co_await engine::EndOfFrame{};
    if (takeScreen) {
      // Cleared before the shot, so one request gives one attempt, even if that attempt fails.
      takeScreen = false;
      takeScreenShot();
    }
  }
}

bool BikeShowcaseCapture::takeScreenShot() {
  engine::Camera* cam = engine::Camera::main();
  engine::GraphicsDevice* device = engine::GraphicsDevice::current();
  if (!cam || !device) {
    engine::log::warn("No camera or picture to take the screenshot with");
    return false;
  }
  // Twice the screen in each direction stands in for multisampling, which the
  // software renderer does not have; it sorts triangles, so no depth buffer either.
  auto target = std::make_shared<engine::RenderTexture>(engine::Screen::width() * 2, engine::Screen::height() * 2);
  // The camera draws into the texture only for this one extra render. The local pointer keeps the
  // texture alive after the camera lets go of it, as its size is still needed for writing the
  // file.
  cam->targetTexture = target;
  engine::SceneRenderer::renderCamera(*cam, *device);
  const auto pixels = target->readPixels();
  cam->targetTexture.reset();
  // shotPathFor wins when there is a name to give it, then screenShotPath, then the default file
  // in the data folder.
  const std::string path = shotPathFor && !cars.empty() ? shotPathFor(cars[static_cast<size_t>(current)])
                           : screenShotPath.empty() ? engine::DataFolder::file("ScreenShot.png")
                                                    : screenShotPath;
  if (shotPathFor) engine::DataFolder::ensure(std::filesystem::path(path).parent_path().string());
  if (pixels.empty() || !engine::writePng(path, target->width(), target->height(), pixels, 4)) return false;
  if (shotPathFor) engine::log::info("Tyre icon saved to {}", path);
  else engine::log::info("ScreenShot saved to Project folder (ScreenShot.png)");
  return true;
}

}  // namespace game
