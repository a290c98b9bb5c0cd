// The ears of the scene: the master volume and the global pause of all sound.
#pragma once

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static float volume();
  static void setVolume(float volume);  // 0..1
  static bool pause();
  static void setPause(bool paused);
};

}  // namespace engine
