/*
 * Sizes and paints a graphic from a shared texture that may be absent, with the same uv rectangle
 * governing both.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_texture.h"

namespace engine {

Vector2 RawImage::nativeSize() const {
  if (!texture_) return Graphic::nativeSize();
  // A texture 200 pixels wide with uvRect.width 0.5 reports a width of 100.
  return {static_cast<float>(texture_->width()) * uvRect.width, static_cast<float>(texture_->height()) * uvRect.height};
}

void RawImage::draw(UiPainter& painter) {
  if (!texture_) return;
  painter.texture(texture_->get(painter.device(), false), rectTransform()->canvasRect(), tinted(), uvRect);
}

}  // namespace engine
