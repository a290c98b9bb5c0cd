#include "menus/rotate_ui.h"

#include "engine/core/transform.h"

namespace game {

void RotateUI::update() {
  transform().rotate({0, 0, speed});
}

}  // namespace game
