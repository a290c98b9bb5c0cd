#include "menus/store_screen_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "menus/store_screen.h"
#include "ui_kit/ui_builder.h"

namespace game {

using engine::Color;
using engine::TextAnchor;

StoreScreen* buildStoreScreen(engine::GameObject* parent) {
  const Color box = Color::fromBytes(32, 36, 50);
  const Color gold = Color::fromBytes(250, 210, 40);
  auto* go = uiStretched("storeScreen", parent);
  auto* store = go->addComponent<StoreScreen>();
  auto* container = uiStretched("container", go);
  uiImage(container, "square", Color{0, 0, 0, 0.8f});
  auto* panel = uiPlaced("box", container, {0, 0}, {760, 440});
  uiImage(panel, "panel", box);
  uiTerm(uiPlaced("title", panel, {0, 170}, {700, 60}), "store", 44, TextAnchor::MiddleCenter, gold, true);
  store->tabTitle = uiText(uiPlaced("tab", panel, {0, 110}, {700, 50}), "", 32, TextAnchor::MiddleCenter,
                           Color::white(), true);
  uiTerm(uiPlaced("info", panel, {0, 20}, {660, 110}), "store_unavailable", 26);
  uiButton(panel, "closeButton", "button_grey", "close", {0, -150}, {240, 80}, store->bindings,
           [store] { store->closeClicked(); });
  store->container = container;
  container->setActive(false);
  return store;
}

}  // namespace game
