#include "race_ui/colored_slider_bar.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace game {

void ColoredSliderBar::awake() { slider = getComponent<engine::Slider>(); }

void ColoredSliderBar::UpdateSliderBar(float val) {
  if (!slider) slider = getComponent<engine::Slider>();
  if (!slider) return;
  slider->setValue(val);
  // A slider without a positive maximum shows the low colour.
  float t = slider->maxValue > 0 ? engine::mathf::clamp01(val / slider->maxValue) : 0.0f;
  if (FillImage) FillImage->setColor(MinValueColor + (MaxValueColor - MinValueColor) * t);
}

}  // namespace game
