/*
 * Moves the content by drag and by inertia, and reports its normalised position. A drag places the
 * content from the positions saved at its start, while lateUpdate() measures the speed, runs the
 * glide after release and raises onValueChanged. Bounds are compared in canvas units, and the
 * result is converted back into the content parent's units before it is stored.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* ScrollRect::view() const { return viewport ? viewport : RectTransform::of(gameObject()); }

// The parent's origin is not subtracted, so only the difference between two results is meaningful,
// which is how a drag uses it.
Vector2 ScrollRect::pointerLocal(Vector2 screen) const {
  Canvas* canvas = view()->canvas();
  Vector2 p = canvas ? canvas->screenToCanvas(screen) : screen;
  // In the content parent's units, so the content follows the finger at any scale.
  RectTransform* parent = content ? content->parentRect() : nullptr;
  Vector2 s = parent ? parent->canvasScale() : Vector2{1, 1};
  return {p.x / (s.x != 0 ? s.x : 1), p.y / (s.y != 0 ? s.y : 1)};
}

Vector2 ScrollRect::clamped(Vector2 pos) const {
  if (!content) return pos;
  RectTransform* parent = content->parentRect();
  Vector2 s = parent ? parent->canvasScale() : Vector2{1, 1};
  UiRect c = content->canvasRect();
  // Predicts where the content rectangle would lie at `pos` without moving it.
  Vector2 move = pos - content->anchoredPosition();
  c.x += move.x * s.x;
  c.y += move.y * s.y;
  UiRect v = view()->canvasRect();
  Vector2 shift;
  if (horizontal) {
    // With the view at 0..100 and content 300 wide, a left edge at 10 is shifted by -10, and one
    // at -250 (right edge 50) by +50.
    if (c.width <= v.width) shift.x = v.x - c.x;  // short content stays at the left
    else if (c.x > v.x) shift.x = v.x - c.x;
    else if (c.xMax() < v.xMax()) shift.x = v.xMax() - c.xMax();
  }
  if (vertical) {
    if (c.height <= v.height) shift.y = v.yMax() - c.yMax();  // and at the top
    else if (c.yMax() < v.yMax()) shift.y = v.yMax() - c.yMax();
    else if (c.y > v.y) shift.y = v.y - c.y;
  }
  // A position already within bounds comes back unchanged, which lets lateUpdate() compare with !=
  // to detect an end.
  return {pos.x + shift.x / (s.x != 0 ? s.x : 1), pos.y + shift.y / (s.y != 0 ? s.y : 1)};
}

void ScrollRect::setContentPosition(Vector2 pos) {
  if (!content) return;
  Vector2 old = content->anchoredPosition();
  if (!horizontal) pos.x = old.x;
  if (!vertical) pos.y = old.y;
  content->setAnchoredPosition(pos);
}

Vector2 ScrollRect::normalizedPosition() const {
  if (!content) return {};
  UiRect c = content->canvasRect(), v = view()->canvasRect();
  // With a view at 0 that is 100 wide and content at -50 that is 300 wide, this is 50 / 200 =
  // 0.25. Content that fits reports 0, the left end, and 1 vertically, the top, matching where
  // clamped() pins it.
  float h = c.width > v.width ? mathf::clamp01((v.x - c.x) / (c.width - v.width)) : 0.0f;
  float vert = c.height > v.height ? mathf::clamp01((v.y - c.y) / (c.height - v.height)) : 1.0f;
  return {h, vert};
}

void ScrollRect::setNormalizedPosition(Vector2 n) {
  if (!content) return;
  RectTransform* parent = content->parentRect();
  Vector2 s = parent ? parent->canvasScale() : Vector2{1, 1};
  UiRect c = content->canvasRect(), v = view()->canvasRect();
  Vector2 shift;
  if (c.width > v.width) shift.x = (v.x - mathf::clamp01(n.x) * (c.width - v.width)) - c.x;
  if (c.height > v.height) shift.y = (v.y - mathf::clamp01(n.y) * (c.height - v.height)) - c.y;
  Vector2 pos = content->anchoredPosition() + Vector2{shift.x / s.x, shift.y / s.y};
  content->setAnchoredPosition(clamped(pos));
  // Otherwise a running glide would carry the content away from the requested place.
  velocity_ = {};
}

// A press alone stops the glide, before any drag begins.
void ScrollRect::onPointerDown(const PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(const PointerEventData& e) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {};
  dragStartContent_ = content->anchoredPosition();
  dragStartPointer_ = pointerLocal(e.position);
  prevPosition_ = dragStartContent_;
  onBeginDragEvent.raise(e);
}

void ScrollRect::onDrag(const PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Measured from the start of the drag rather than added up per event, so clamping at an end
  // builds up no offset between finger and content.
  Vector2 pos = dragStartContent_ + (pointerLocal(e.position) - dragStartPointer_);
  setContentPosition(clamped(pos));
  onDragEvent.raise(e);
}

void ScrollRect::onEndDrag(const PointerEventData& e) {
  if (!dragging_) return;
  dragging_ = false;
  onEndDragEvent.raise(e);
}

// Drops the drag without raising onEndDragEvent.
void ScrollRect::onDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::lateUpdate() {
  if (!content) return;
  // The UI moves in real time: a paused game still scrolls its menus.
  float dt = Time::unscaledDeltaTime();
  // The speed below divides by dt.
  if (dt <= 0) return;
  Vector2 pos = content->anchoredPosition();
  if (dragging_ && inertia) {
    Vector2 now = (pos - prevPosition_) / dt;
    // Blends towards the speed of this frame, so one uneven frame does not decide the glide after
    // release.
    velocity_ = Vector2::lerp(velocity_, now, dt * 10);
  } else if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0)) {
    // Raising to dt makes the slowdown independent of frame rate: at 0.135, half a second keeps
    // about 0.37 of the speed.
    velocity_ *= std::pow(mathf::clamp01(decelerationRate), dt);
    // Exponential decay never reaches zero by itself, so speeds under one unit per second are cut
    // off.
    if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
    Vector2 wanted = pos + velocity_ * dt;
    Vector2 kept = clamped(wanted);
    // Hitting an end stops the glide on that axis.
    if (kept.x != wanted.x) velocity_.x = 0;
    if (kept.y != wanted.y) velocity_.y = 0;
    setContentPosition(kept);
    // Read back because setContentPosition() holds a disabled axis in place.
    pos = content->anchoredPosition();
  } else if (!dragging_) {
    velocity_ = {};
  }
  prevPosition_ = pos;
  Vector2 n = normalizedPosition();
  if (n != lastReported_) {
    // The initial -1 marks that nothing was recorded yet, so the first position is stored without
    // an event.
    if (lastReported_.x >= 0) onValueChanged.raise(n);
    lastReported_ = n;
  }
}

}  // namespace engine
