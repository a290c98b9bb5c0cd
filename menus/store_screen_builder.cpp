#include "menus/store_screen_builder.h"

#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/store_screen.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::TextAnchor;

StoreScreen* buildStoreScreen(engine::GameObject* parent) {
  const Color box = Color::fromBytes(32, 36, 50);
  auto* go = uiStretched("storeScreen", parent);
  auto* store = go->addComponent<StoreScreen>();
  auto* container = uiStretched("container", go);
  uiImage(container, "square", Color{0, 0, 0, 0.8f});
  auto* panel = uiPlaced("box", container, {0, 0}, {960, 640});
  uiImage(panel, "panel", box);
  uiTerm(uiPlaced("title", panel, {0, 272}, {700, 60}), "store", 44, TextAnchor::MiddleCenter, UiPalette::coinColor,
         true);
  // The tabs; display() colours the open one.
  auto tab = [&](const char* name, const char* term, StoreTab t) {
    return uiButton(panel, name, "button_grey", term, {t == StoreTab::Coin ? -110.0f : 110.0f, 208}, {200, 52},
                    store->bindings, [store, t] {
                      MenuSoundManager::play(SoundEffectId::UI_CLICK);
                      store->display(t);
                    });
  };
  store->coinTab = tab("coinTab", "coins", StoreTab::Coin);
  store->ticketTab = tab("ticketTab", "tickets", StoreTab::Ticket);
  store->packList = uiPlaced("packs", panel, {0, 0}, {880, 360});
  store->statusLabel = uiText(uiPlaced("status", panel, {0, -205}, {880, 40}), "", 24);
  uiButton(panel, "closeButton", "button_grey", "close", {0, -268}, {220, 64}, store->bindings,
           [store] { store->closeClicked(); });
  store->container = container;
  container->setActive(false);
  return store;
}

}  // namespace game
