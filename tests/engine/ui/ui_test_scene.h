// Small UI trees for the widget tests: a canvas at 1280x720 and helpers that
// place objects by anchor, position and size.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

inline engine::GameObject* canvas(const std::string& name = "ui") {
  auto* go = engine::GameObject::create(name);
  go->addComponent<engine::Canvas>();
  return go;
}

// An object centred on `pos` from its parent's centre.
inline engine::GameObject* place(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                 engine::Vector2 size) {
  auto* go = engine::GameObject::create(name, parent);
  engine::RectTransform::of(go)->place({0.5f, 0.5f}, pos, size);
  return go;
}

// A placed object with an Image, so it takes pointer hits.
inline engine::GameObject* panel(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                 engine::Vector2 size, const std::string& sprite = "panel") {
  auto* go = place(name, parent, pos, size);
  go->addComponent<engine::Image>(sprite);
  return go;
}

}  // namespace ui_test
