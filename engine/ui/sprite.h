// A named picture the UI draws procedurally (the game ships no art): a shape
// drawn into a rect in a colour, with a native size and a base colour.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiPainter;

struct Sprite {
  using Draw = std::function<void(UiPainter&, const UiRect&, const Color&)>;
  std::string name;
  Vector2 nativeSize{64, 64};
  Color color = Color::white();  // multiplied with the image's colour
  Draw draw;
};

}  // namespace engine
