/*
 * Draws a texture, a sprite or a plain rectangle, in that order of preference, through the
 * painter. The spotlight material takes its own short path; otherwise the rect is fitted, the
 * colour combined and the rotation set before the fill decides what shows. Partial fills clip the
 * full drawing, except that a radial fill without a texture becomes a flat polygon.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_texture.h"

namespace engine {
namespace {
Color grey(const Color& c) {
  // The weights add up to 1, so white stays white.
  float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {l, l, l, c.a};
}

// Where a ray from the centre at `deg` (clockwise from up) leaves the rect.
Vector2 edgePoint(const UiRect& r, float deg) {
  float a = deg * mathf::Deg2Rad;
  Vector2 d{std::sin(a), std::cos(a)};
  Vector2 c = r.center();
  // Distance along the ray to the side edges and to the top or bottom; the nearer one is the exit.
  // In a 200 x 100 rect at 45 degrees these are about 141 and 71, giving a point 50 right and 50
  // up. A ray parallel to a pair of edges never meets them, hence infinity.
  float tx = std::fabs(d.x) > 1e-6f ? (r.width / 2) / std::fabs(d.x) : INFINITY;
  float ty = std::fabs(d.y) > 1e-6f ? (r.height / 2) / std::fabs(d.y) : INFINITY;
  return c + d * std::min(tx, ty);
}
}  // namespace

void Image::setSprite(const std::string& name) {
  sprite_ = SpriteRegistry::find(name);
  // Keeps an unknown name, which draws nothing, apart from no sprite at all, which draws a
  // rectangle.
  missing_ = !sprite_;
}

Vector2 Image::nativeSize() const {
  if (texture_) return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
  if (sprite_) return sprite_->nativeSize;
  return Graphic::nativeSize();
}

Material& Image::materialProperties() {
  if (!properties_) properties_ = std::make_shared<Material>("UI/Spotlight");
  return *properties_;
}

void Image::drawContent(UiPainter& painter, const UiRect& r, const Color& c) {
  if (texture_) {
    painter.texture(texture_->get(painter.device(), material == UiMaterial::Desaturated), r, c);
  } else if (sprite_ && sprite_->draw) {
    sprite_->draw(painter, r, c);
  } else if (!sprite_ && !missing_) {
    painter.fillRect(r, c);  // no sprite: a plain rectangle, as an empty image shows
  }
}

void Image::draw(UiPainter& painter) {
  RectTransform* rt = rectTransform();
  UiRect r = rt->canvasRect();
  // Returns before aspect, rotation and fill, so none of them affect a spotlight.
  if (material == UiMaterial::Spotlight) {
    Vector4 centre = properties_ ? properties_->getVector("_Center") : Vector4{};
    float radius = properties_ ? properties_->getFloat("_Radius", 2) : 2.0f;
    painter.spotlight(r, {centre.x, centre.y}, radius, tinted());
    return;
  }
  if (preserveAspect) {
    Vector2 n = nativeSize();
    if (n.x > 0 && n.y > 0) {
      // The smaller ratio fits both sides: 50 x 50 content in a 200 x 100 rect gets k = 2 and is
      // centred at 100 x 100.
      float k = std::min(r.width / n.x, r.height / n.y);
      Vector2 c = r.center();
      r = {c.x - n.x * k / 2, c.y - n.y * k / 2, n.x * k, n.y * k};
    }
  }
  // A sprite's own colour counts only when no texture hides it.
  Color c = tinted() * (sprite_ && !texture_ ? sprite_->color : Color::white());
  if (material == UiMaterial::Desaturated) c = grey(c);
  float turn = gameObject()->transform().localEulerAngles().z;
  if (turn != 0) painter.setRotation(rt->canvasPivot(), turn);

  float amount = mathf::clamp01(fillAmount);
  if (type == ImageType::Simple || amount >= 1.0f) {
    drawContent(painter, r, c);
  } else if (amount > 0.0f && fillMethod != FillMethod::Radial360) {
    UiRect part = r;
    if (fillMethod == FillMethod::Horizontal) {
      part.width = r.width * amount;
      if (fillOrigin == 1) part.x = r.xMax() - part.width;
    } else {
      part.height = r.height * amount;
      if (fillOrigin == 1) part.y = r.yMax() - part.height;
    }
    // The content is still drawn at the full rect, so a partial fill cuts the picture instead of
    // squeezing it.
    painter.pushClip(part);
    drawContent(painter, r, c);
    painter.popClip();
  } else if (amount > 0.0f) {
    // A fan from the centre along the rect's edge, corners included so the edges stay straight.
    float sweep = amount * 360.0f;
    std::vector<float> angles{0.0f};
    // Angle from straight up to the top right corner. For a square it is 45, so a half fill (sweep
    // 180) gets the angles 0, 45, 135 and 180.
    float corner = std::atan2(r.width, r.height) * mathf::Rad2Deg;
    for (float a : {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner})
      if (a < sweep) angles.push_back(a);
    angles.push_back(sweep);
    std::vector<Vector2> pts{r.center()};
    for (float a : angles) pts.push_back(edgePoint(r, a));
    if (texture_) {
      // Textures cannot be cut along a fan: clip to its bounding box instead.
      float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
      for (auto& p : pts) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      painter.pushClip({minX, minY, maxX - minX, maxY - minY});
      drawContent(painter, r, c);
      painter.popClip();
    } else {
      painter.fan(pts, c);
    }
  }
  // Rotation stays set on the painter, so it is reset before the next graphic draws.
  if (turn != 0) painter.setRotation({}, 0);
}

}  // namespace engine
