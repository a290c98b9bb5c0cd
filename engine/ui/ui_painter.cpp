#include "engine/ui/ui_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/app/screen.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {
SDL_Color bytes(const Color& c, float alpha) {
  auto b = [](float f) { return static_cast<Uint8>(mathf::clamp01(f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a * alpha)};
}
}  // namespace

UiPainter::UiPainter(GraphicsDevice& device, const Canvas& canvas) : device_(device) {
  // The canvas lays out on the screen's size; a device of another size shows it scaled.
  float deviceScale = static_cast<float>(device.width()) / static_cast<float>(std::max(1, Screen::width()));
  scale_ = canvas.scaleFactor() * deviceScale;
  height_ = static_cast<float>(device.height());
}

UiPainter::~UiPainter() { SDL_RenderSetClipRect(device_.renderer(), nullptr); }

Vector2 UiPainter::toPixels(Vector2 p) const { return {p.x * scale_, height_ - p.y * scale_}; }

UiRect UiPainter::toPixels(const UiRect& r) const {
  return {r.x * scale_, height_ - r.yMax() * scale_, r.width * scale_, r.height * scale_};
}

void UiPainter::setRotation(Vector2 canvasPivot, float degrees) {
  angle_ = degrees;
  pivotPx_ = toPixels(canvasPivot);
}

Vector2 UiPainter::turn(Vector2 p) const {
  if (angle_ == 0) return p;
  // Counter-clockwise on screen, where y points down.
  float a = -angle_ * mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
  Vector2 d = p - pivotPx_;
  return {pivotPx_.x + d.x * c - d.y * s, pivotPx_.y + d.x * s + d.y * c};
}

void UiPainter::pushClip(const UiRect& r) {
  clips_.push_back(clips_.empty() ? r : clips_.back().intersect(r));
  applyClip();
}

void UiPainter::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

bool UiPainter::clippedAway(const UiRect& r) const { return !clips_.empty() && clips_.back().intersect(r).empty(); }

void UiPainter::applyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(device_.renderer(), nullptr);
    return;
  }
  UiRect p = toPixels(clips_.back());
  int x0 = static_cast<int>(std::floor(p.x + 0.5f)), y0 = static_cast<int>(std::floor(p.y + 0.5f));
  int x1 = static_cast<int>(std::floor(p.xMax() + 0.5f)), y1 = static_cast<int>(std::floor(p.yMax() + 0.5f));
  // SDL reads an empty clip rect as "no clipping": keep one pixel off-screen instead.
  SDL_Rect rect = (x1 > x0 && y1 > y0) ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(device_.renderer(), &rect);
}

void UiPainter::geometry(const Vector2* pts, size_t count, const std::vector<int>* indices, const SDL_Color& col) {
  vertices_.clear();
  for (size_t i = 0; i < count; ++i) {
    Vector2 q = turn(toPixels(pts[i]));
    vertices_.push_back({{q.x, q.y}, col, {0, 0}});
  }
  SDL_RenderGeometry(device_.renderer(), nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices ? indices->data() : nullptr, indices ? static_cast<int>(indices->size()) : 0);
}

void UiPainter::triangles(const std::vector<Vector2>& pts, const Color& c) {
  if (pts.size() < 3) return;
  SDL_Color col = bytes(c, alpha_);
  if (col.a == 0) return;
  geometry(pts.data(), pts.size() / 3 * 3, nullptr, col);
}

void UiPainter::fanPoints(const Vector2* pts, size_t count, const SDL_Color& col) {
  if (count < 3 || col.a == 0) return;
  indices_.clear();
  for (int i = 1; i + 1 < static_cast<int>(count); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  geometry(pts, count, &indices_, col);
}

void UiPainter::fan(const std::vector<Vector2>& pts, const Color& c) {
  fanPoints(pts.data(), pts.size(), bytes(c, alpha_));
}

void UiPainter::fillRect(const UiRect& r, const Color& c) {
  SDL_Color col = bytes(c, alpha_);
  if (col.a == 0) return;
  if (angle_ == 0) {
    UiRect p = toPixels(r);
    SDL_FRect rect{p.x, p.y, p.width, p.height};
    SDL_SetRenderDrawColor(device_.renderer(), col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(device_.renderer(), &rect);
    return;
  }
  const Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  fanPoints(corners, 4, col);
}

int UiPainter::segmentsFor(float radius) const {
  // About one segment per 3 pixels of arc keeps corners smooth at any scale.
  return std::clamp(static_cast<int>(radius * scale_ * mathf::PI / 2 / 3), 2, 16);
}

void UiPainter::roundedOutline(const UiRect& r, float radius, int segments, std::vector<Vector2>& out) const {
  radius = std::max(0.0f, std::min(radius, std::min(r.width, r.height) / 2));
  out.clear();
  const Vector2 centres[4] = {{r.xMax() - radius, r.yMax() - radius},
                              {r.x + radius, r.yMax() - radius},
                              {r.x + radius, r.y + radius},
                              {r.xMax() - radius, r.y + radius}};
  // Arc ends exactly on the axes: where two arcs meet (a circle, a pill) their
  // ends are then the same point, not two a rounding apart.
  const Vector2 axes[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= segments; ++i) {
      float a = (corner * 90.0f + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) * mathf::Deg2Rad;
      Vector2 d = i == 0 ? axes[corner] : i == segments ? axes[(corner + 1) % 4] : Vector2{std::cos(a), std::sin(a)};
      out.push_back(centres[corner] + d * radius);
    }
}

// SDL's software renderer fills each blended triangle through a scratch surface
// the size of its bounding box, so a fan from the middle of a panel costs many
// times the panel's area. Filled rects blend straight into the target, so the
// shape goes out as one rect per run of equal pixel rows instead. Rows and ends
// follow the triangle rasteriser: corners truncated to whole pixels, a pixel
// drawn when its centre is inside, or on a left edge.
bool UiPainter::fillConvexBySpans(const std::vector<Vector2>& outline, const SDL_Color& col) {
  SDL_Renderer* renderer = device_.renderer();
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (scaleX != 1 || scaleY != 1 || outline.size() < 3) return false;
  constexpr float kLimit = 1 << 24;  // beyond this floats skip whole pixels
  points_.clear();
  float top = kLimit, bottom = -kLimit;
  for (const Vector2& p : outline) {
    Vector2 q = toPixels(p);
    if (!(std::fabs(q.x) < kLimit && std::fabs(q.y) < kLimit)) return false;
    points_.push_back({std::trunc(q.x), std::trunc(q.y)});
    top = std::min(top, points_.back().y);
    bottom = std::max(bottom, points_.back().y);
  }
  // Rows off the device never show.
  const int64_t y0 = std::max<int64_t>(static_cast<int64_t>(top), 0);
  const int64_t y1 = std::min<int64_t>(static_cast<int64_t>(bottom), device_.height());
  if (y1 <= y0) return true;
  spans_.assign(static_cast<size_t>(y1 - y0), Span{0, 0, 0});
  const int64_t xLimit = device_.width() + 1;
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vector2 a = points_[i], b = points_[(i + 1) % points_.size()];
    const auto ax = static_cast<int64_t>(a.x), ay = static_cast<int64_t>(a.y);
    const auto bx = static_cast<int64_t>(b.x), by = static_cast<int64_t>(b.y);
    if (ay == by) continue;  // no pixel centre lies on a horizontal edge
    const int64_t dy = by - ay;
    const int64_t d = 2 * (dy < 0 ? -dy : dy);
    for (int64_t y = std::max(std::min(ay, by), y0); y < std::min(std::max(ay, by), y1); ++y) {
      // First pixel whose centre is at or right of the edge at this row's centre:
      // ceil(x - 0.5) with x = ax + (bx - ax) * (y + 0.5 - ay) / dy, exactly.
      int64_t n = 2 * ax * dy + (bx - ax) * (2 * y + 1 - 2 * ay) - dy;
      if (dy < 0) n = -n;
      const int64_t edge = std::clamp<int64_t>(n >= 0 ? (n + d - 1) / d : -((-n) / d), -1, xLimit);
      Span& s = spans_[static_cast<size_t>(y - y0)];
      const int x = static_cast<int>(edge);
      if (s.crossings == 0) {
        s.left = s.right = x;
      } else {
        s.left = std::min(s.left, x);
        s.right = std::max(s.right, x);
      }
      ++s.crossings;
    }
  }
  rects_.clear();
  for (size_t row = 0; row < spans_.size(); ++row) {
    const Span& s = spans_[row];
    if (s.crossings != 2) return false;  // not convex after all: leave it to the triangles
    if (s.right <= s.left) continue;     // SDL would widen an empty rect to a pixel
    const float y = static_cast<float>(y0 + static_cast<int64_t>(row));
    if (!rects_.empty() && rects_.back().y + rects_.back().h == y &&
        rects_.back().x == static_cast<float>(s.left) && rects_.back().w == static_cast<float>(s.right - s.left)) {
      rects_.back().h += 1;
    } else {
      rects_.push_back({static_cast<float>(s.left), y, static_cast<float>(s.right - s.left), 1});
    }
  }
  if (rects_.empty()) return true;
  SDL_SetRenderDrawColor(renderer, col.r, col.g, col.b, col.a);
  SDL_RenderFillRectsF(renderer, rects_.data(), static_cast<int>(rects_.size()));
  return true;
}

Vector2 UiPainter::spotlightCentre(Vector2 p, float w, float h) {
  if (w <= 0) return {};
  return {p.x / w, (h - p.y + (w - h) * 0.5f) / w};
}

void UiPainter::spotlight(const UiRect& r, Vector2 centre, float radius, const Color& c) {
  if (r.empty()) return;
  SDL_Color col = bytes(c, alpha_);
  if (col.a == 0) return;
  const float w = static_cast<float>(device_.width()), h = static_cast<float>(device_.height());
  // The mask's square has the screen's width, the screen centred in it.
  const Vector2 centrePx{centre.x * w, h - (centre.y * w - (w - h) * 0.5f)};
  const float radiusPx = std::max(0.0f, radius * w);
  const UiRect rectPx = toPixels(r);
  float farthest = 0;
  for (Vector2 corner : {rectPx.min(), rectPx.max(), Vector2{rectPx.x, rectPx.yMax()}, Vector2{rectPx.xMax(), rectPx.y}})
    farthest = std::max(farthest, (corner - centrePx).magnitude());
  if (radiusPx >= farthest) return;  // the circle clears the whole rect
  if (radiusPx < 0.5f) {
    fillRect(r, c);
    return;
  }
  if (angle_ == 0 && device_.software()) {
    spotlightBySpans(rectPx, centrePx, radiusPx, col);
    return;
  }
  // A ring from the circle out to a square round the centre that holds the
  // rect, cut to the rect. Rays every 360/n degrees, n a multiple of 8, meet
  // the square's corners, so the ring leaves no gap there.
  const float half = std::max(farthest, radiusPx) + 1;
  const int n = std::clamp(static_cast<int>(radiusPx * mathf::PI * 2 / 6) / 8 * 8, 32, 256);
  points_.clear();
  auto canvasPoint = [this](Vector2 px) { return Vector2{px.x / scale_, (height_ - px.y) / scale_}; };
  for (int i = 0; i < n; ++i) {
    const float a = 2 * mathf::PI * static_cast<float>(i) / static_cast<float>(n);
    const Vector2 dir{std::cos(a), std::sin(a)};
    const float reach = half / std::max(std::fabs(dir.x), std::fabs(dir.y));
    points_.push_back(canvasPoint(centrePx + dir * radiusPx));
    points_.push_back(canvasPoint(centrePx + dir * reach));
  }
  indices_.clear();
  for (int i = 0; i < n; ++i) {
    const int inner = 2 * i, outer = 2 * i + 1, nextInner = 2 * ((i + 1) % n), nextOuter = nextInner + 1;
    indices_.insert(indices_.end(), {inner, outer, nextOuter, inner, nextOuter, nextInner});
  }
  pushClip(r);
  geometry(points_.data(), points_.size(), &indices_, col);
  popClip();
}

// Each row of whole pixels keeps what lies left and right of the circle, a
// pixel kept when its centre is outside it; equal rows merge into one rect.
void UiPainter::spotlightBySpans(const UiRect& rectPx, Vector2 centrePx, float radiusPx, const SDL_Color& col) {
  const float dh = static_cast<float>(device_.height()), dw = static_cast<float>(device_.width());
  const float left = std::clamp(std::round(rectPx.x), 0.0f, dw), right = std::clamp(std::round(rectPx.xMax()), 0.0f, dw);
  const int top = static_cast<int>(std::clamp(std::round(rectPx.y), 0.0f, dh));
  const int bottom = static_cast<int>(std::clamp(std::round(rectPx.yMax()), 0.0f, dh));
  if (right <= left || bottom <= top) return;
  rects_.clear();
  auto add = [this](float x0, float x1, float y) {
    if (x1 <= x0) return;
    for (size_t i = rects_.size(); i-- > 0;) {
      SDL_FRect& prev = rects_[i];
      if (prev.y + prev.h < y) break;  // only the last row's rects can grow
      if (prev.y + prev.h == y && prev.x == x0 && prev.w == x1 - x0) {
        prev.h += 1;
        return;
      }
    }
    rects_.push_back({x0, y, x1 - x0, 1});
  };
  for (int y = top; y < bottom; ++y) {
    const float row = static_cast<float>(y);
    const float dy = row + 0.5f - centrePx.y;
    if (std::fabs(dy) >= radiusPx) {
      add(left, right, row);
      continue;
    }
    const float dx = std::sqrt(radiusPx * radiusPx - dy * dy);
    // Pixels whose centre lies inside (cx - dx, cx + dx) stay clear.
    const float clearFrom = std::clamp(std::floor(centrePx.x - dx + 0.5f), left, right);
    const float clearTo = std::clamp(std::ceil(centrePx.x + dx - 0.5f), left, right);
    add(left, clearFrom, row);
    add(clearTo, right, row);
  }
  if (rects_.empty()) return;
  SDL_SetRenderDrawColor(device_.renderer(), col.r, col.g, col.b, col.a);
  SDL_RenderFillRectsF(device_.renderer(), rects_.data(), static_cast<int>(rects_.size()));
}

void UiPainter::roundedRect(const UiRect& r, float radius, const Color& c) {
  if (r.empty()) return;
  if (radius <= 0) {
    fillRect(r, c);
    return;
  }
  SDL_Color col = bytes(c, alpha_);
  if (col.a == 0) return;
  const int segments = segmentsFor(radius);
  roundedOutline(r, radius, segments, outline_);
  // Only SDL's software rasteriser is slow at triangles; others keep their own edges.
  if (angle_ == 0 && device_.software() && fillConvexBySpans(outline_, col)) return;
  points_.assign(1, r.center());
  points_.insert(points_.end(), outline_.begin(), outline_.end());
  points_.push_back(outline_.front());
  fanPoints(points_.data(), points_.size(), col);
}

void UiPainter::roundedFrame(const UiRect& r, float radius, float thickness, const Color& c) {
  if (r.empty()) return;
  SDL_Color col = bytes(c, alpha_);
  if (col.a == 0) return;
  thickness = std::min(thickness, std::min(r.width, r.height) / 2);
  UiRect inner{r.x + thickness, r.y + thickness, r.width - 2 * thickness, r.height - 2 * thickness};
  // Equal point counts pair each outer point with an inner one.
  int segments = segmentsFor(radius);
  roundedOutline(r, radius, segments, outline_);
  roundedOutline(inner, radius - thickness, segments, innerOutline_);
  const int n = static_cast<int>(outline_.size());
  // Outer points first, then inner ones.
  points_.assign(outline_.begin(), outline_.end());
  points_.insert(points_.end(), innerOutline_.begin(), innerOutline_.end());
  indices_.clear();
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    indices_.insert(indices_.end(), {i, j, n + i, n + i, j, n + j});
  }
  geometry(points_.data(), points_.size(), &indices_, col);
}

void UiPainter::circle(Vector2 centre, float radius, const Color& c) {
  roundedRect({centre.x - radius, centre.y - radius, radius * 2, radius * 2}, radius, c);
}

void UiPainter::texture(SDL_Texture* tex, const UiRect& r, const Color& c, const UiRect& uv) {
  if (!tex || r.empty()) return;
  SDL_Color col = bytes(c, alpha_);
  if (col.a == 0) return;
  SDL_Vertex v[4];
  const Vector2 corners[4] = {{r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}, {r.x, r.y}};
  const SDL_FPoint uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
  for (int i = 0; i < 4; ++i) {
    Vector2 q = turn(toPixels(corners[i]));
    v[i] = {{q.x, q.y}, col, uvs[i]};
  }
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(device_.renderer(), tex, v, 4, idx, 6);
}

void UiPainter::texturePixels(SDL_Texture* tex, Vector2 topLeft, int w, int h, const Color& c, int srcW) {
  if (!tex || w <= 0 || h <= 0) return;
  SDL_Color col = bytes(c, alpha_);
  if (col.a == 0) return;
  SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(tex, col.a);
  Vector2 p = toPixels(topLeft);
  int sw = srcW < 0 ? w : std::min(srcW, w);
  SDL_Rect src{0, 0, sw, h};
  SDL_FRect dst{std::round(p.x), std::round(p.y), static_cast<float>(sw), static_cast<float>(h)};
  if (angle_ == 0) {
    SDL_RenderCopyF(device_.renderer(), tex, &src, &dst);
  } else {
    SDL_FPoint centre{pivotPx_.x - dst.x, pivotPx_.y - dst.y};
    SDL_RenderCopyExF(device_.renderer(), tex, &src, &dst, -angle_, &centre, SDL_FLIP_NONE);
  }
}

}  // namespace engine
