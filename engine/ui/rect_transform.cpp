/*
 * Resolves anchors, pivot and size into rectangles on the canvas. Nothing is cached: frame()
 * climbs through the parent rectangles on each call, and the size, canvas rectangle, pivot, scale
 * and point conversion are all read from its result. A changed field therefore shows at the next
 * query, and deep trees pay for the whole climb each time.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

// Null gives null. Otherwise the object may gain a component here, even when the caller only
// wanted to look.
RectTransform* RectTransform::of(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = object->getComponent<RectTransform>()) return rt;
  return object->addComponent<RectTransform>();
}

// With position 10, size 100 and pivot 0.5, the two offsets are -40 and 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::setOffsets(Vector2 min, Vector2 max) {
  sizeDelta_ = max - min;
  // Needs the new sizeDelta_, so the size has to be stored first.
  anchoredPosition_ = min + Vector2::scale(sizeDelta_, pivot_);
}

void RectTransform::stretch(float inset) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  setOffsets({inset, inset}, {-inset, -inset});
}

void RectTransform::place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
  anchorMin_ = anchorMax_ = anchor;
  pivot_ = pivot;
  anchoredPosition_ = position;
  sizeDelta_ = size;
}

RectTransform* RectTransform::parentRect() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* rt = p->getComponent<RectTransform>()) return rt;
  return nullptr;
}

Canvas* RectTransform::canvas() const {
  // The climb does not stop at the first hit, so an outer canvas replaces a nested one.
  Canvas* found = nullptr;
  for (GameObject* g = gameObject(); g; g = g->parent())
    if (auto* c = g->getComponent<Canvas>()) found = c;
  return found;
}

RectTransform::Frame RectTransform::frame() const {
  Vector2 localScale{transform().localScale().x, transform().localScale().y};
  if (auto* c = gameObject()->getComponent<Canvas>(); c && !parentRect()) {
    // A root canvas covers the whole screen whatever its own fields say.
    Vector2 size = c->size();
    return {size / 2, {1, 1}, {-size.x / 2, -size.y / 2, size.x, size.y}};
  }
  Frame parent;
  if (RectTransform* p = parentRect()) {
    parent = p->frame();
  } else {
    Vector2 size = Canvas::screenCanvasSize();
    parent = {size / 2, {1, 1}, {-size.x / 2, -size.y / 2, size.x, size.y}};
  }
  const UiRect& pr = parent.local;
  Vector2 aMin{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
  Vector2 aMax{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
  // In a parent 800 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 780.
  Vector2 size = (aMax - aMin) + sizeDelta_;
  Vector2 pivotInParent = aMin + Vector2::scale(aMax - aMin, pivot_) + anchoredPosition_;
  Frame f;
  f.pivot = parent.pivot + Vector2::scale(pivotInParent, parent.scale);
  f.scale = Vector2::scale(parent.scale, localScale);
  f.local = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  return f;
}

UiRect RectTransform::rect() const { return frame().local; }

void RectTransform::setSize(Vector2 size) {
  // What the anchors contribute. In the 800 wide parent that is 780 + 20 = 800, so asking for 300
  // stores -500.
  Vector2 span = rect().size() - sizeDelta_;
  sizeDelta_ = size - span;
}

UiRect RectTransform::canvasRect() const {
  Frame f = frame();
  Vector2 min = f.pivot + Vector2::scale(f.local.min(), f.scale);
  Vector2 max = f.pivot + Vector2::scale(f.local.max(), f.scale);
  // A negative scale swaps the corners; sorting them keeps width and height from going negative.
  return {std::min(min.x, max.x), std::min(min.y, max.y), std::fabs(max.x - min.x), std::fabs(max.y - min.y)};
}

Vector2 RectTransform::canvasPivot() const { return frame().pivot; }
Vector2 RectTransform::canvasScale() const { return frame().scale; }

Vector2 RectTransform::canvasToLocal(Vector2 p) const {
  Frame f = frame();
  // Keeps a collapsed scale from dividing by zero.
  auto safe = [](float s) { return std::fabs(s) < 1e-6f ? 1e-6f : s; };
  return {(p.x - f.pivot.x) / safe(f.scale.x), (p.y - f.pivot.y) / safe(f.scale.y)};
}

}  // namespace engine
