// An axis-aligned rectangle in canvas units: x, y is the bottom-left corner (y up).
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

// Width and height are derived edges' distances from the corner, so the methods compute the far
// edges afresh on each call.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 size() const { return {width, height}; }
  // Points on an edge count as inside, so two touching rects both contain a point on their shared
  // edge.
  bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  // Rects that lie apart give a zero size, which empty() reports: x spans 0..10 and 20..30 give x0
  // = 20, x1 = 10 and width max(0, -10) = 0.
  UiRect intersect(const UiRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  bool operator==(const UiRect&) const = default;
};

}  // namespace engine
