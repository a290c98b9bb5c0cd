// Children in cells of one size, row by row from the top-left; a fixed column
// count, or as many columns as fit.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  int fixedColumnCount = 0;  // 0: as many as fit
  void apply() override;
};

}  // namespace engine
