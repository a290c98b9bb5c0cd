// Base of everything the UI draws. Its colour is multiplied by the state tint
// a selectable sets on it and by the alpha of the canvas groups above it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;
class UiPainter;

class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  // Whether pointer hits stop here (and go to the handlers of this object and its parents).
  bool raycastTarget = true;
  // Set by a Button, Toggle or Slider for its normal, pressed and disabled looks.
  Color stateTint = Color::white();

  RectTransform* rectTransform() const;
  // The size its content has by itself (a sprite's, a texture's, a text's unwrapped size).
  virtual Vector2 nativeSize() const;
  void setNativeSize();
  // Draws in the painter's canvas space; the painter carries the group alpha.
  virtual void draw(UiPainter& painter) = 0;

  void awake() override;

 protected:
  Color tinted() const { return color_ * stateTint; }
  Color color_ = Color::white();
};

}  // namespace engine
