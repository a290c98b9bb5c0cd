// A component whose colour a clip's colour and alpha tracks drive (widgets,
// sprites). A mesh renderer without one gets its own material's colour driven.
#pragma once

#include "engine/core/math.h"

namespace engine {

class ColorAnimatable {
 public:
  virtual ~ColorAnimatable() = default;
  virtual Color animatedColor() const = 0;
  virtual void setAnimatedColor(const Color& color) = 0;
};

}  // namespace engine
