// A light the scene renderer shades with: directional (along its forward) or
// point (from its position, fading to nothing at its range).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  ~Light() override;
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;  // point lights only

  // Enabled lights on active objects.
  static const std::vector<Light*>& all();

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
