// An invisible surface that still catches touches (the backdrop of a drop-down list).
#pragma once

#include "engine/ui/graphic.h"

namespace game {

class EmptyGraphic : public engine::Graphic {
 public:
  void draw(engine::UiPainter&) override {}
};

}  // namespace game
