#include "scenes/fps_overlay.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "race/fps_counter.h"
#include "ui_kit/ui_builder.h"

namespace game {

engine::GameObject* addFpsOverlay() {
  if (auto* existing = engine::GameObject::findInScene("FpsOverlay")) return existing;
  auto* root = engine::GameObject::create("FpsOverlay");
  engine::GameObject::dontDestroyOnLoad(root);
  root->addComponent<engine::Canvas>()->sortingOrder = 200;  // over every screen and pop-up
  engine::RectTransform::of(root);
  // Top left, beside the race's pause and camera buttons, clear of the mission bar.
  auto* label = uiNode("fps", root, {0, 1}, {182, -30}, {120, 32}, {0, 1});
  uiImage(label, "square", engine::Color{0, 0, 0, 0.45f})->raycastTarget = false;
  auto* text = uiText(uiStretched("value", label), "", 22, engine::TextAnchor::MiddleCenter, engine::Color::white(), true);
  text->gameObject()->addComponent<FpsCounter>();
  return root;
}

}  // namespace game
