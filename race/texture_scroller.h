// Scrolls its renderer's main texture with the game clock (road glow, screens).
// The offset is kept as the material's "_MainTexOffsetX/Y" values.
#pragma once

#include "engine/core/component.h"

namespace game {

class TextureScroller : public engine::Component {
 public:
  float scrollSpeed_X = 0.5f;
  float scrollSpeed_Y = 0.5f;
  void update() override;
};

}  // namespace game
