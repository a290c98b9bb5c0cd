// 2D layout of a UI object inside its parent's rectangle: anchors (fractions of
// the parent's rect), a pivot (fraction of its own), the pivot's offset from the
// anchors and the size beyond the anchors' span. Canvas units, y up. The
// object's Transform adds its local scale (and rotation about z when drawn).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  // The object's RectTransform, added when it has none.
  static RectTransform* of(GameObject* object);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vector2 v) { anchorMin_ = v; }
  void setAnchorMax(Vector2 v) { anchorMax_ = v; }
  void setAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; }
  void setPivot(Vector2 v) { pivot_ = v; }
  void setAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  void setSizeDelta(Vector2 v) { sizeDelta_ = v; }
  // Edges relative to the anchors: offsetMin is the bottom-left, offsetMax the top-right.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void setOffsets(Vector2 min, Vector2 max);
  // Fills the parent with the given inset on every side.
  void stretch(float inset = 0);
  // Anchors and pivot at one point of the parent (0..1 each), at a position and size.
  void place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f});

  // Own rectangle, relative to the pivot, in own units.
  UiRect rect() const;
  Vector2 size() const { return rect().size(); }
  // Sets the size whatever the anchors span.
  void setSize(Vector2 size);
  // The rectangle on the canvas (origin at the canvas' bottom-left), scales applied.
  UiRect canvasRect() const;
  // Canvas position of the pivot and the accumulated scale.
  Vector2 canvasPivot() const;
  Vector2 canvasScale() const;
  // Canvas point -> own local point (relative to the pivot) and back.
  Vector2 canvasToLocal(Vector2 canvasPoint) const;
  RectTransform* parentRect() const;
  // The root canvas this object draws on (null outside any).
  Canvas* canvas() const;

 private:
  struct Frame {
    Vector2 pivot;   // canvas position of the pivot
    Vector2 scale;   // canvas units per local unit
    UiRect local;    // own rect, relative to the pivot
  };
  Frame frame() const;

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{}, sizeDelta_{100, 100};
};

}  // namespace engine
