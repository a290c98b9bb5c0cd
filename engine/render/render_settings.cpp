/*
 * Keeps the scene-wide look in one static struct and works out fog coverage from it. Setters take
 * effect at the next read, and reset puts every value back to its default.
 */
#include "engine/render/render_settings.h"

#include "engine/core/process_state.h"

namespace engine {
namespace {
struct Settings {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  FogMode mode = FogMode::ExponentialSquared;
  float density = 0.01f;
  float start = 0.0f, end = 300.0f;
  Color ambient{0.2f, 0.2f, 0.2f, 1};
  Color skyTop{0.25f, 0.45f, 0.8f, 1};
  Color skyHorizon{0.7f, 0.8f, 0.9f, 1};
};
Settings g;
// Registers the reset callback during static initialisation; g is declared above it and so is
// initialised first.
const bool registered = ProcessState::add("RenderSettings", [] { RenderSettings::reset(); });
}  // namespace

bool RenderSettings::fog() { return g.fog; }
void RenderSettings::setFog(bool on) { g.fog = on; }
Color RenderSettings::fogColor() { return g.fogColor; }
void RenderSettings::setFogColor(const Color& c) { g.fogColor = c; }
FogMode RenderSettings::fogMode() { return g.mode; }
void RenderSettings::setFogMode(FogMode mode) { g.mode = mode; }
float RenderSettings::fogDensity() { return g.density; }
// A negative density would make the exponential fog factor negative.
void RenderSettings::setFogDensity(float d) { g.density = std::max(0.0f, d); }
float RenderSettings::fogStartDistance() { return g.start; }
float RenderSettings::fogEndDistance() { return g.end; }
void RenderSettings::setFogDistances(float start, float end) {
  // The order of the two is not enforced here; fogFactor copes with an end at or before the start.
  g.start = start;
  g.end = end;
}
Color RenderSettings::ambientLight() { return g.ambient; }
void RenderSettings::setAmbientLight(const Color& c) { g.ambient = c; }
Color RenderSettings::skyTopColor() { return g.skyTop; }
Color RenderSettings::skyHorizonColor() { return g.skyHorizon; }
void RenderSettings::setSkyColors(const Color& top, const Color& horizon) {
  g.skyTop = top;
  g.skyHorizon = horizon;
}

float RenderSettings::fogFactor(float distance) {
  if (!g.fog) return 0.0f;
  switch (g.mode) {
    case FogMode::Linear:
      // Equal distances would divide by zero: treat as a wall of fog at that distance.
      if (g.end - g.start <= 1e-6f) return distance >= g.end ? 1.0f : 0.0f;
      // With start 0 and end 300, a point at 75 is a quarter covered.
      return mathf::clamp01((distance - g.start) / (g.end - g.start));
    case FogMode::Exponential:
      // Density 0.01 covers about 39% at distance 50 and 63% at 100.
      return 1.0f - std::exp(-g.density * distance);
    case FogMode::ExponentialSquared: {
      float d = g.density * distance;
      // Squaring thins the fog up close: density 0.01 covers about 22% at distance 50, yet the
      // same 63% at 100.
      return 1.0f - std::exp(-d * d);
    }
  }
  return 0.0f;
}

// Assigning a fresh Settings means a new field with a default initialiser is reset without a
// change here.
void RenderSettings::reset() { g = Settings{}; }

}  // namespace engine
