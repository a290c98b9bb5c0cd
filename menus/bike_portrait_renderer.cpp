/*
 * Builds, paints and photographs a bike within a single call. Both getCarTexture() overloads lead
 * to render(), which instantiates the model at the anchor, draws it through camOrtho and copies
 * the pixels into a new UiTexture. awake() offers the overloads through the BikePortraitLink hooks
 * and onDestroy() withdraws them. carGO and carController serve as working state during a render
 * and are null again once it completes.
 */
#include "menus/bike_portrait_renderer.h"

#include <vector>

#include "core/bike_model.h"
#include "core/bike_snapshot.h"
#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/graphics/graphics_device.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/ui_texture.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "ui_kit/shared_screens.h"

namespace game {

using engine::GameObject;

namespace {

BikePortraitRenderer* g_instance = nullptr;
// The callback drops the cached pointer, so the next instance() call searches the scene again.
const bool g_registered = engine::ProcessState::add("BikePortraitRenderer", [] { g_instance = nullptr; });

// The item at a loadout's id; the first one, logged, for an id the bike does not have.
template <typename Item>
const Item* checkedItem(const std::vector<Item>& items, int id, const BikeModel& bike, const char* kind) {
  // Null comes back just for an empty list, and paintLoadout() then skips that item. With 3 items,
  // id 3 or -1 logs a line and yields items[0]. The pointer refers into the bike's own list.
  if (items.empty()) return nullptr;
  if (id >= 0 && id < static_cast<int>(items.size())) return &items[static_cast<size_t>(id)];
  engine::log::warn("bike {} has no {} {}; painted with its first", bike.model, kind, id);
  return &items.front();
}

}  // namespace

BikePortraitRenderer* BikePortraitRenderer::instance() {
  (void)g_registered;
  if (!g_instance) g_instance = GameObject::findObjectOfType<BikePortraitRenderer>(true);
  return g_instance;
}

void BikePortraitRenderer::awake() {
  g_instance = this;
  // Both hooks capture this object, so they have to be cleared before it goes away.
  BikePortraitLink::render = [this](const BikeSnapshot& loadout) { return getCarTexture(loadout); };
  BikePortraitLink::renderModel = [this](const std::string& model) { return getCarTexture(model); };
}

void BikePortraitRenderer::onDestroy() {
  // Another renderer may have taken over in its awake(); its pointer and hooks must outlast this
  // one.
  if (g_instance != this) return;
  g_instance = nullptr;
  BikePortraitLink::render = nullptr;
  BikePortraitLink::renderModel = nullptr;
}

void BikePortraitRenderer::paintLoadout(BikePresentation& look, const BikeModel& bike, int colorId, int decalId,
                                        int tireId) {
  if (const auto* decal = checkedItem(bike.availableDecals, decalId, bike, "decal")) look.setDecal(*decal);
  if (const auto* tire = checkedItem(bike.availableTires, tireId, bike, "tyre")) look.setTires(*tire);
  if (const auto* color = checkedItem(bike.availableColors, colorId, bike, "colour")) look.setColor(*color);
}

std::shared_ptr<engine::UiTexture> BikePortraitRenderer::getCarTexture(const BikeSnapshot& carData) {
  return render(carData.CarModel, carData.ColorID, carData.DecalID, carData.TireID, loadoutWidth, loadoutHeight);
}

std::shared_ptr<engine::UiTexture> BikePortraitRenderer::getCarTexture(const std::string& carModel) {
  return render(carModel, 0, 0, 0, modelWidth, modelHeight);
}

std::shared_ptr<engine::UiTexture> BikePortraitRenderer::render(const std::string& model, int colorId, int decalId,
                                                                int tireId, int width, int height) {
  const BikeModel* entry = GameRoot::getCarWithModel(model);
  // The name is compared as well, so an entry for a different model counts as not found instead of
  // being drawn under the wrong name.
  if (!entry || entry->model != model) {
    engine::log::warn("no picture of bike {}: it is not in the catalogue", model);
    return nullptr;
  }
  engine::GraphicsDevice* device = engine::GraphicsDevice::current();
  if (!camOrtho || !device) {
    engine::log::warn("no picture of bike {}: {}", model, camOrtho ? "nothing to draw on" : "no camera");
    return nullptr;
  }
  // Hides the first bike already at the anchor, so that it does not share the picture with the new
  // one.
  if (carPosTransform && carPosTransform->childCount() > 0) carPosTransform->getChild(0)->gameObject()->setActive(false);

  carGO = engine::Resources::instantiate("Cars/" + model);
  if (!carGO) return nullptr;
  carController = carGO->getComponentInChildren<BikeController>(true);
  if (carController) {
    // The bike just poses here: its controller is disabled and its lights are switched off before
    // the draw.
    carController->setEnabled(false);
    if (carController->stoplight) carController->stoplight->setActive(false);
    if (auto* look = carController->presentation) {
      if (look->headlight) look->headlight->setActive(false);
      paintLoadout(*look, *entry, colorId, decalId, tireId);
    }
  }
  if (carPosTransform) carGO->transform().setParent(carPosTransform, false);
  // Set after parenting, so the bike sits exactly at the anchor with the anchor's turn.
  carGO->transform().setLocalPosition({0, 0, 0});
  carGO->transform().setLocalRotation(engine::Quaternion::identity());

  // The software renderer sorts its triangles, so the target needs no depth buffer.
  auto target = std::make_shared<engine::RenderTexture>(width, height);
  camOrtho->targetTexture = target;
  camOrtho->clearFlags = engine::CameraClearFlags::SolidColor;
  camOrtho->backgroundColor = engine::Color(0, 0, 0, 0);
  // The road's fog is for the road; the card shows the bike clean.
  const bool fog = engine::RenderSettings::fog();
  engine::RenderSettings::setFog(false);
  engine::SceneRenderer::renderCamera(*camOrtho, *device);
  engine::RenderSettings::setFog(fog);
  std::vector<uint8_t> pixels = target->readPixels();
  // Released once the pixels are in memory, so the camera does not hold on to the target.
  camOrtho->targetTexture.reset();

  // Hidden first, so the bike is out of sight even if its removal takes effect later.
  carGO->setActive(false);
  GameObject::destroy(carGO);
  carGO = nullptr;
  carController = nullptr;
  // UiTexture pads missing bytes with transparent black, so an empty read would otherwise pass for
  // a valid blank picture.
  if (pixels.empty()) return nullptr;
  return std::make_shared<engine::UiTexture>(width, height, std::move(pixels));
}

}  // namespace game
