// Draws a sprite (by name, procedural) or a texture in its rect, in a colour.
// Filled images show a fraction of themselves: from one side (horizontal,
// vertical) or as a clockwise sweep from the top (radial). The desaturated
// material greys it out (locked items). The spotlight material fills the rect
// in the image's colour but for a clear circle: the vector "_Center" (x, y) and
// the float "_Radius" of materialProperties() place it, in screen widths (see
// UiPainter::spotlight).
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {

struct Sprite;
class Material;
class UiTexture;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class UiMaterial { Default, Desaturated, Spotlight };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(const std::string& spriteName) { setSprite(spriteName); }

  // Unknown names are logged by the registry and draw nothing.
  void setSprite(const std::string& name);
  void setSprite(const Sprite* sprite) {
    sprite_ = sprite;
    missing_ = false;
  }
  const Sprite* sprite() const { return sprite_; }
  void setTexture(std::shared_ptr<UiTexture> texture) { texture_ = std::move(texture); }
  const std::shared_ptr<UiTexture>& texture() const { return texture_; }

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom, 1 from the top.
  int fillOrigin = 0;
  bool preserveAspect = false;
  UiMaterial material = UiMaterial::Default;
  // The named values the material reads, made on first use ("_Center", "_Radius").
  Material& materialProperties();

  Vector2 nativeSize() const override;
  void draw(UiPainter& painter) override;

 private:
  void drawContent(UiPainter& painter, const UiRect& r, const Color& c);
  const Sprite* sprite_ = nullptr;
  bool missing_ = false;  // named a sprite that does not exist: draws nothing
  std::shared_ptr<UiTexture> texture_;
  std::shared_ptr<Material> properties_;
};

}  // namespace engine
