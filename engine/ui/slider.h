// A value between min and max set by pressing or dragging along it. The fill
// rect's anchors follow the value, and so does the handle. onValueChanged
// fires only on a real change.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  Event<float> onValueChanged;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;

  float value() const { return value_; }
  void setValue(float v, bool notify = true);
  float normalizedValue() const;
  void setNormalizedValue(float t, bool notify = true);

  int pointerEvents() const override { return kPointerDown | kPointerUp | kBeginDrag | kDrag | kEndDrag; }
  void onPointerDown(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;
  void lateUpdate() override;

 private:
  void setFromPointer(Vector2 screen);
  void updateVisuals();
  float value_ = 0;
};

}  // namespace engine
