// Scrolls its renderer's main texture with the game clock (rain running down
// the visor, drifting snow): the material's texture offset follows the clock.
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
