// Places its active children inside its rect, less the padding: in a row, a
// column or a grid. Applied each frame before drawing and hit testing.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  virtual void apply() = 0;
  // Also laid out when nothing draws (headless), after this frame's changes.
  void lateUpdate() override { apply(); }

 protected:
  std::vector<RectTransform*> children() const;
  // Puts a child's rect with its top-left corner at (x, y) from the group's top-left, y down.
  static void setChildRect(RectTransform* child, float x, float y, float w, float h);
  // 0, 0.5 or 1 of the leftover space, per the alignment's column or row.
  float alignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) / 2.0f; }
  float alignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) / 2.0f; }
};

}  // namespace engine
