// Draws UI shapes and textures given in canvas units onto a graphics device:
// maps to pixels (y down), multiplies a group alpha, clips to nested
// rectangles and turns shapes about a pivot.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;
struct SDL_FRect;

namespace engine {

class Canvas;
class GraphicsDevice;

class UiPainter {
 public:
  UiPainter(GraphicsDevice& device, const Canvas& canvas);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  GraphicsDevice& device() { return device_; }
  // Device pixels per canvas unit.
  float scale() const { return scale_; }
  Vector2 toPixels(Vector2 canvasPoint) const;
  UiRect toPixels(const UiRect& canvasRect) const;  // x, y top-left in pixels

  void setAlpha(float alpha) { alpha_ = alpha; }
  float alpha() const { return alpha_; }
  // Following shapes turn by `degrees` (counter-clockwise) about a canvas point.
  void setRotation(Vector2 canvasPivot, float degrees);
  void pushClip(const UiRect& canvasRect);
  void popClip();
  // True when nothing of the rect can show.
  bool clippedAway(const UiRect& canvasRect) const;

  void fillRect(const UiRect& r, const Color& c);
  void roundedRect(const UiRect& r, float radius, const Color& c);
  void roundedFrame(const UiRect& r, float radius, float thickness, const Color& c);
  void circle(Vector2 centre, float radius, const Color& c);
  // A fan from the first point: convex shapes and shapes star-shaped about it.
  void fan(const std::vector<Vector2>& points, const Color& c);
  // Independent triangles, three points each.
  void triangles(const std::vector<Vector2>& points, const Color& c);
  // The rect in colour c but for a clear circle: its centre in screen widths
  // from the left and, upwards, from the bottom of a square of the screen's
  // width with the screen centred in it; its radius in screen widths (so the
  // circle stays round on any screen, and a radius of 2 clears everything).
  void spotlight(const UiRect& r, Vector2 centre, float radius, const Color& c);
  // The spotlight's centre for a point of the screen (pixels, y down from the top).
  static Vector2 spotlightCentre(Vector2 screenPixel, float screenWidth, float screenHeight);
  // uv in 0..1 of the texture, y down.
  void texture(SDL_Texture* texture, const UiRect& r, const Color& c, const UiRect& uv = {0, 0, 1, 1});
  // A texture at pixel size (text lines): top-left corner in canvas units.
  void texturePixels(SDL_Texture* texture, Vector2 topLeftCanvas, int widthPx, int heightPx, const Color& c,
                     int srcWidthPx = -1);

 private:
  void applyClip();
  int segmentsFor(float radius) const;
  // Corner arcs, segments + 1 points each: top-right, top-left, bottom-left, bottom-right.
  void roundedOutline(const UiRect& r, float radius, int segments, std::vector<Vector2>& out) const;
  // The spotlight's darkened part as rows of rects, in device pixels.
  void spotlightBySpans(const UiRect& rectPx, Vector2 centrePx, float radiusPx, const SDL_Color& col);
  // Fills the outline (a convex polygon in canvas units) row by row; false when it can't.
  bool fillConvexBySpans(const std::vector<Vector2>& outline, const SDL_Color& col);
  void fanPoints(const Vector2* points, size_t count, const SDL_Color& col);
  // Triangles from canvas points, through `indices` when given.
  void geometry(const Vector2* points, size_t count, const std::vector<int>* indices, const SDL_Color& col);
  Vector2 turn(Vector2 pixel) const;

  GraphicsDevice& device_;
  float scale_ = 1;
  float height_ = 0;
  float alpha_ = 1;
  float angle_ = 0;
  Vector2 pivotPx_;
  std::vector<UiRect> clips_;  // canvas units, each inside the one before
  // Scratch buffers reused by every shape, so drawing allocates nothing once warm.
  std::vector<Vector2> outline_, innerOutline_, points_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  struct Span {
    int left, right, crossings;
  };
  std::vector<Span> spans_;
  std::vector<SDL_FRect> rects_;
};

}  // namespace engine
