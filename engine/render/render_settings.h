// Scene-wide look: fog, ambient light and the sky gradient behind cameras that clear to the sky.
#pragma once

#include "engine/core/math.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
 public:
  static bool fog();
  static void setFog(bool on);
  static Color fogColor();
  static void setFogColor(const Color& c);
  static FogMode fogMode();
  static void setFogMode(FogMode mode);
  static float fogDensity();
  static void setFogDensity(float density);  // negative reads as 0
  static float fogStartDistance();
  static float fogEndDistance();
  static void setFogDistances(float start, float end);
  static Color ambientLight();
  static void setAmbientLight(const Color& c);
  static Color skyTopColor();
  static Color skyHorizonColor();
  static void setSkyColors(const Color& top, const Color& horizon);

  // How much of the fog colour covers a point at this distance, 0..1 (0 with fog off).
  static float fogFactor(float distance);
  static void reset();
};

}  // namespace engine
