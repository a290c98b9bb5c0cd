// The boot scene's starter: keeps the screen awake, applies the saved graphics
// quality, waits a second of game time and loads the intro ("scenario") while
// the profile still asks for it, else the main menu.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class BootLoader : public engine::Component {
 public:
  void start() override;

  // Shader level of detail for a quality level: 200, 250, else 500.
  static int shaderLodForQuality(int quality);

 private:
  engine::Routine boot();
};

}  // namespace game
