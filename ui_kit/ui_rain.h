// Pictures raining down over an interface object for a few seconds, such as
// the coins and the confetti of a big prize: the object's own children fall
// from its top edge to its bottom, each at its own pace and sway, over and
// over, until `duration` has passed; then the object switches itself off.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class UiRain : public engine::Component {
 public:
  float duration = 3;  // seconds of game time
  float speed = 420;   // canvas units a second, the slowest piece

  float elapsed() const { return elapsed_; }

  void onEnable() override;
  void update() override;

 private:
  struct Drop {
    engine::GameObject* go;
    float x, phase, pace, sway;
  };
  void collect();
  void place();
  std::vector<Drop> drops_;
  float elapsed_ = 0;
};

}  // namespace game
