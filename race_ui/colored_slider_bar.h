// A slider whose fill runs from a "low" colour at 0 to a "high" colour at its maximum.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class ColoredSliderBar : public engine::Component {
 public:
  engine::Image* FillImage = nullptr;
  engine::Color MaxValueColor{0, 1, 0, 1};
  engine::Color MinValueColor{1, 0, 0, 1};
  engine::Slider* slider = nullptr;

  void UpdateSliderBar(float val);
  void awake() override;
};

}  // namespace game
