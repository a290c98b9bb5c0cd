// Starts and steps tweens. Targets are held weakly: a tween whose object is
// destroyed stops quietly. Stepped once a frame by a hidden persistent object.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;

class Tweens {
 public:
  // A UI object (with a RectTransform) moves its anchored position, any other its local position.
  static Tween move(GameObject* target, const Vector3& to, float duration);
  static Tween scale(GameObject* target, const Vector3& to, float duration);
  // Local Euler angles in degrees, interpolated per axis.
  static Tween rotate(GameObject* target, const Vector3& eulerTo, float duration);
  // A CanvasGroup's alpha when the object has one, else the alpha of its graphics.
  static Tween fade(GameObject* target, float alphaTo, float duration);
  // Calls onValue with from..to; it stops with `owner` when one is given.
  static Tween value(float from, float to, float duration, std::function<void(float)> onValue,
                     GameObject* owner = nullptr);

  static void killAll(GameObject* target, bool complete = false);
  static int activeCount();
  // Advances every tween; the runner object calls it each frame.
  static void step();

 private:
  static Tween add(std::shared_ptr<Tween::State> state);
};

}  // namespace engine
