/*
 * Turns pointer positions into a value and the value into anchors for the fill and handle. Press
 * and drag both go through setFromPointer(), then setNormalizedValue() and setValue(), where
 * limits, rounding and the change event are applied.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::setValue(float v, bool notify) {
  // Sorted, because minValue may be larger than maxValue.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = mathf::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // An unchanged value raises no event, so dragging within one whole-number step stays silent.
  if (v == value_) return;
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged.raise(v);
}

// An empty range gives 0 instead of dividing by zero.
float Slider::normalizedValue() const { return maxValue == minValue ? 0.0f : mathf::inverseLerp(minValue, maxValue, value_); }

// With limits 10 and 20, t = 0.25 asks for 12.5, which wholeNumbers rounds to 13.
void Slider::setNormalizedValue(float t, bool notify) { setValue(mathf::lerp(minValue, maxValue, t), notify); }

void Slider::onPointerDown(const PointerEventData& e) {
  Selectable::onPointerDown(e);
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::onDrag(const PointerEventData& e) {
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::setFromPointer(Vector2 screen) {
  Canvas* canvas = RectTransform::of(gameObject())->canvas();
  if (!canvas) return;
  // The area the fill or handle moves in: their parent, else the slider itself.
  RectTransform* areaRect = RectTransform::of(gameObject());
  if (fillRect && fillRect->parentRect()) areaRect = fillRect->parentRect();
  else if (handleRect && handleRect->parentRect()) areaRect = handleRect->parentRect();
  UiRect area = areaRect->canvasRect();
  Vector2 p = canvas->screenToCanvas(screen);
  float t = 0;
  switch (direction) {
    // In an area from x 100 to 300, a pointer at 150 gives 0.25 here and 0.75 from right to left.
    // An area without extent gives 0.
    case SliderDirection::LeftToRight: t = area.width > 0 ? (p.x - area.x) / area.width : 0; break;
    case SliderDirection::RightToLeft: t = area.width > 0 ? (area.xMax() - p.x) / area.width : 0; break;
    case SliderDirection::BottomToTop: t = area.height > 0 ? (p.y - area.y) / area.height : 0; break;
    case SliderDirection::TopToBottom: t = area.height > 0 ? (area.yMax() - p.y) / area.height : 0; break;
  }
  setNormalizedValue(mathf::clamp01(t));
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  if (fillRect) {
    Vector2 min{0, 0}, max{1, 1};
    // References to the components along the sliding axis, so the assignments below change min or
    // max for either orientation.
    float& lo = horizontal ? min.x : min.y;
    float& hi = horizontal ? max.x : max.y;
    // At t = 0.25 a reversed fill spans 0.75 to 1, a normal one 0 to 0.25.
    if (reversed) lo = 1 - t;
    else hi = t;
    fillRect->setAnchors(min, max);
  }
  if (handleRect) {
    float at = reversed ? 1 - t : t;
    // Both anchors coincide along the axis, so the handle keeps its own length there and stretches
    // across.
    if (horizontal) handleRect->setAnchors({at, 0}, {at, 1});
    else handleRect->setAnchors({0, at}, {1, at});
  }
}

void Slider::lateUpdate() {
  Selectable::lateUpdate();
  // Limits, direction and rects are public fields that can change without setValue(), so the
  // anchors are refreshed each frame.
  updateVisuals();
}

}  // namespace engine
