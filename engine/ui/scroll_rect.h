// Scrolls its content inside a viewport by dragging, on the enabled axes, kept
// within bounds; on release the content glides on and slows down by the
// deceleration rate (the fraction of speed kept after one second). Normalised
// position: 0 shows the left / bottom end, 1 the right / top end.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // its own rect when unset
  bool horizontal = true, vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;

  Event<const PointerEventData&> onBeginDragEvent, onDragEvent, onEndDragEvent;
  Event<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }
  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float v) { setNormalizedPosition({v, normalizedPosition().y}); }
  void setVerticalNormalizedPosition(float v) { setNormalizedPosition({normalizedPosition().x, v}); }
  void stopMovement() { velocity_ = {}; }

  int pointerEvents() const override { return kPointerDown | kBeginDrag | kDrag | kEndDrag; }
  void onPointerDown(const PointerEventData& e) override;
  void onBeginDrag(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;
  void onEndDrag(const PointerEventData& e) override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  RectTransform* view() const;
  // The content position nearest to `pos` that keeps the viewport covered.
  Vector2 clamped(Vector2 pos) const;
  void setContentPosition(Vector2 pos);
  Vector2 pointerLocal(Vector2 screen) const;

  bool dragging_ = false;
  Vector2 velocity_, prevPosition_, dragStartContent_, dragStartPointer_;
  Vector2 lastReported_{-1, -1};
};

}  // namespace engine
