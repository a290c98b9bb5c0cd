// Root of a UI tree. Lays its widgets out on a reference resolution (1280x720)
// scaled to the screen, between matching the width (0) and the height (1).
// Canvases draw in sortingOrder, later ones on top; the first one updated each
// frame steps the event system.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas : public Component {
 public:
  Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const { return scaleFor(Vector2(static_cast<float>(screenWidth()), static_cast<float>(screenHeight()))); }
  float scaleFor(Vector2 screenPixels) const;
  // Canvas size in canvas units.
  Vector2 size() const;
  // Screen pixels (origin top-left, y down) <-> canvas units (origin bottom-left, y up).
  Vector2 screenToCanvas(Vector2 screen) const;
  Vector2 canvasToScreen(Vector2 canvas) const;
  // Canvas size of the screen with the default reference (objects outside a canvas).
  static Vector2 screenCanvasSize();

  // Enabled root canvases in drawing order.
  static std::vector<Canvas*> roots();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  static int screenWidth();
  static int screenHeight();
};

}  // namespace engine
