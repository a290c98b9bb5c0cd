#include "engine/ui/ui_painter.h"

#include <SDL.h>

#include <cmath>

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

void UiPainter::triangles(const std::vector<Vector2>& pts, const Color& c) {
  if (pts.size() < 3) return;
  SDL_Color col = bytes(c, alpha_);
  if (col.a == 0) return;
  std::vector<SDL_Vertex> v;
  v.reserve(pts.size());
  for (const Vector2& p : pts) {
    Vector2 q = turn(toPixels(p));
    v.push_back({{q.x, q.y}, col, {0, 0}});
  }
  SDL_RenderGeometry(device_.renderer(), nullptr, v.data(), static_cast<int>(v.size() / 3 * 3), nullptr, 0);
}

void UiPainter::fan(const std::vector<Vector2>& pts, const Color& c) {
  if (pts.size() < 3) return;
  std::vector<Vector2> tris;
  tris.reserve((pts.size() - 2) * 3);
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    tris.push_back(pts[0]);
    tris.push_back(pts[i]);
    tris.push_back(pts[i + 1]);
  }
  triangles(tris, c);
}

void UiPainter::fillRect(const UiRect& r, const Color& c) {
  if (angle_ == 0) {
    SDL_Color col = bytes(c, alpha_);
    if (col.a == 0) return;
    UiRect p = toPixels(r);
    SDL_FRect rect{p.x, p.y, p.width, p.height};
    SDL_SetRenderDrawColor(device_.renderer(), col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(device_.renderer(), &rect);
    return;
  }
  fan({{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, c);
}

int UiPainter::segmentsFor(float radius) const {
  // About one segment per 3 pixels of arc keeps corners smooth at any scale.
  return std::clamp(static_cast<int>(radius * scale_ * mathf::PI / 2 / 3), 2, 16);
}

std::vector<Vector2> UiPainter::roundedOutline(const UiRect& r, float radius, int segments) const {
  radius = std::max(0.0f, std::min(radius, std::min(r.width, r.height) / 2));
  std::vector<Vector2> out;
  const Vector2 centres[4] = {{r.xMax() - radius, r.yMax() - radius},
                              {r.x + radius, r.yMax() - radius},
                              {r.x + radius, r.y + radius},
                              {r.xMax() - radius, r.y + radius}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= segments; ++i) {
      float a = (corner * 90.0f + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) * mathf::Deg2Rad;
      out.push_back(centres[corner] + Vector2{std::cos(a), std::sin(a)} * radius);
    }
  return out;
}

void UiPainter::roundedRect(const UiRect& r, float radius, const Color& c) {
  if (r.empty()) return;
  if (radius <= 0) {
    fillRect(r, c);
    return;
  }
  std::vector<Vector2> pts{r.center()};
  auto outline = roundedOutline(r, radius, segmentsFor(radius));
  pts.insert(pts.end(), outline.begin(), outline.end());
  pts.push_back(outline.front());
  fan(pts, c);
}

void UiPainter::roundedFrame(const UiRect& r, float radius, float thickness, const Color& c) {
  if (r.empty()) return;
  thickness = std::min(thickness, std::min(r.width, r.height) / 2);
  UiRect inner{r.x + thickness, r.y + thickness, r.width - 2 * thickness, r.height - 2 * thickness};
  // Equal point counts pair each outer point with an inner one.
  int segments = segmentsFor(radius);
  auto outer = roundedOutline(r, radius, segments);
  auto in = roundedOutline(inner, radius - thickness, segments);
  size_t n = std::min(in.size(), outer.size());
  std::vector<Vector2> tris;
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    tris.insert(tris.end(), {outer[i], outer[j], in[i], in[i], outer[j], in[j]});
  }
  triangles(tris, c);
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
