/*
 * Works out the column and row counts, aligns the whole block of cells in the padded rect, then
 * places each child by its index.
 */
#include "engine/ui/grid_layout_group.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void GridLayoutGroup::apply() {
  auto kids = children();
  if (kids.empty()) return;
  Vector2 size = RectTransform::of(gameObject())->size();
  float innerW = size.x - padding.left - padding.right, innerH = size.y - padding.top - padding.bottom;
  int columns = fixedColumnCount;
  if (columns <= 0) {
    float step = cellSize.x + spacing.x;
    // The last column has no gap after it, so one spacing is added: width 320, cells 100, spacing
    // 10 give 330 / 110 = 3.
    columns = step > 0 ? static_cast<int>(std::floor((innerW + spacing.x) / step)) : 1;
  }
  columns = std::max(1, std::min(columns, static_cast<int>(kids.size())));
  // Rounds up: 7 children in 3 columns need 3 rows.
  int rows = (static_cast<int>(kids.size()) + columns - 1) / columns;
  float usedW = columns * cellSize.x + (columns - 1) * spacing.x;
  float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
  float x0 = padding.left + (innerW - usedW) * alignX(), y0 = padding.top + (innerH - usedH) * alignY();
  for (size_t i = 0; i < kids.size(); ++i) {
    int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    setChildRect(kids[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
}

}  // namespace engine
