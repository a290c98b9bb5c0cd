// Draws a texture as it is, through a uv rectangle (0..1, y down): camera
// pictures and generated images.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiTexture;

class RawImage : public Graphic {
 public:
  RawImage() = default;
  explicit RawImage(std::shared_ptr<UiTexture> texture) : texture_(std::move(texture)) {}
  void setTexture(std::shared_ptr<UiTexture> texture) { texture_ = std::move(texture); }
  const std::shared_ptr<UiTexture>& texture() const { return texture_; }
  UiRect uvRect{0, 0, 1, 1};

  Vector2 nativeSize() const override;
  void draw(UiPainter& painter) override;

 private:
  std::shared_ptr<UiTexture> texture_;
};

}  // namespace engine
