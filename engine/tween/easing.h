// Easing curves: progress 0..1 in, eased progress out (back and elastic overshoot).
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
};

class Easing {
 public:
  static float evaluate(Ease ease, float t);
};

}  // namespace engine
