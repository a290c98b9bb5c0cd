/*
 * Holds the bike portraits that are shown as sprites and the reset of the screen hooks. spriteOf
 * registers a sprite for a new name, whose draw function shares a slot with g_portraits; later
 * calls only change the picture in the slot. The reset is handed to ProcessState during static
 * initialisation and drops hooks, event subscribers and slots alike.
 */
#include "ui_kit/shared_screens.h"

#include <algorithm>
#include <map>

#include "engine/core/process_state.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_texture.h"

namespace game {

namespace {
// The picture each portrait sprite draws: the sprite stays, the picture is swapped,
// so no image is left pointing at a sprite that was replaced.
using PictureSlot = std::shared_ptr<std::shared_ptr<engine::UiTexture>>;
std::map<std::string, PictureSlot> g_portraits;
}  // namespace

std::string BikePortraitLink::spriteOf(const BikeSnapshot& loadout, const std::string& name) {
  auto picture = of(loadout);
  // Nothing drawn: an earlier picture under this name stays as it is.
  if (!picture) return "";
  PictureSlot& slot = g_portraits[name];
  if (!slot) {
    slot = std::make_shared<std::shared_ptr<engine::UiTexture>>();
    // The sprite keeps the first picture's size; drawing uses the current picture's.
    const engine::Vector2 size{static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    engine::SpriteRegistry::add(engine::Sprite{
        name, size, engine::Color::white(),
        [slot = slot](engine::UiPainter& p, const engine::UiRect& r, const engine::Color& c) {
          const auto& tex = *slot;
          if (!tex || tex->width() <= 0 || tex->height() <= 0) return;
          const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
          // The smaller ratio fits both sides: 200 x 100 in a 100 x 100 slot gives 0.5, so 100 x
          // 50, centred.
          const float k = std::min(r.width / w, r.height / h);
          const engine::UiRect fit{r.center().x - w * k / 2, r.center().y - h * k / 2, w * k, h * k};
          p.texture(tex->get(p.device(), false), fit, c);
        }});
  }
  *slot = std::move(picture);
  return name;
}

void resetSharedScreenLinks() {
  StoreScreenLink::display = nullptr;
  StoreScreenLink::hide = nullptr;
  StoreScreenLink::isOpen = nullptr;
  StoreScreenLink::ticketPurchased.clear();
  StoreScreenLink::customModePurchased.clear();
  PromotionPopupLink::hasPromotion = nullptr;
  PromotionPopupLink::display = nullptr;
  SettingsScreenLink::display = nullptr;
  SettingsScreenLink::hide = nullptr;
  SettingsScreenLink::isOpen = nullptr;
  LoadingScreenLink::display = nullptr;
  LoadingScreenLink::hide = nullptr;
  LoadingScreenLink::isOpen = nullptr;
  BikePortraitLink::render = nullptr;
  BikePortraitLink::renderModel = nullptr;
  // A draw function made earlier still owns its slot through its own copy.
  g_portraits.clear();
}

namespace {
const bool registered = engine::ProcessState::add("SharedScreenLinks", resetSharedScreenLinks);
}

}  // namespace game
