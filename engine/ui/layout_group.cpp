/*
 * Gathers the children to lay out and converts top-left, y-down positions into anchored ones.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::children() const {
  std::vector<RectTransform*> out;
  for (auto& c : gameObject()->children())
    if (c->activeSelf() && !c->isDestroyed())
      if (auto* rt = c->getComponent<RectTransform>()) out.push_back(rt);
  return out;
}

void LayoutGroup::setChildRect(RectTransform* child, float x, float y, float w, float h) {
  child->setAnchors({0, 1}, {0, 1});
  child->setSizeDelta({w, h});
  Vector2 pivot = child->pivot();
  // With a centred pivot, a 100 x 40 child at (10, 20) gets the anchored position (60, -40).
  child->setAnchoredPosition({x + pivot.x * w, -(y + (1 - pivot.y) * h)});
}

}  // namespace engine
