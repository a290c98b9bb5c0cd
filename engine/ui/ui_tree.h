// Walks the enabled root canvases back to front: applies layout groups, and
// lists every visible graphic with its canvas, group alpha, raycast blocking
// and mask clip. Drawing and hit testing share this order, so the graphic
// drawn on top is the one that takes the hit.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class Graphic;

struct UiNode {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool clipped = false;
  UiRect clip;
};

class UiTree {
 public:
  static std::vector<UiNode> collect();
  // The top-most raycast target under a screen point (pixels, origin top-left).
  static Graphic* raycast(Vector2 screenPoint);
};

}  // namespace engine
