/*
 * Chooses the lightmap set for the time of day, copies it into the static list shared by every
 * instance, then turns this renderer's share of one lightmap into a single colour. All of it
 * happens in awake, so the weather type and the slots have to be set beforehand. The order inside
 * matters: the list is refilled first, because the slot's index is then looked up in it. A
 * component without a mesh renderer still fills the list and stops there.
 */
#include "race/light_map_prefab.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "core/game_root.h"

namespace game {

namespace {
// The mean colour of a texture over a rectangle of its coordinates, v up from
// the bottom row as lightmap coordinates run; at least one texel.
engine::Color meanOver(const engine::Texture& t, float u0, float v0, float u1, float v1) {
  const int w = t.width(), h = t.height();
  auto column = [w](float u) {
    if (!std::isfinite(u)) u = 0;
    return std::clamp(static_cast<int>(std::floor(u * static_cast<float>(w))), 0, w - 1);
  };
  auto row = [h](float v) {
    if (!std::isfinite(v)) v = 0;
    // Row 0 is the top of the picture while v grows upward, hence 1 - v; v = 1 lands on row 0, and
    // v = 0 is clamped to h - 1.
    return std::clamp(static_cast<int>(std::floor((1 - v) * static_cast<float>(h))), 0, h - 1);
  };
  // The tiny step back keeps a right edge lying on a texel border from taking in the next column:
  // with w = 4, u from 0 to 0.5 reads columns 0 and 1.
  const int x0 = column(std::min(u0, u1)), x1 = std::max(x0, column(std::max(u0, u1) - 1e-6f));
  const int y0 = row(std::max(v0, v1) - 1e-6f), y1 = std::max(y0, row(std::min(v0, v1)));
  double r = 0, g = 0, b = 0;
  const auto& px = t.pixels();
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
      r += px[i];
      g += px[i + 1];
      b += px[i + 2];
    }
  const double n = 255.0 * (x1 - x0 + 1) * (y1 - y0 + 1);
  return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1};
}

const bool registered = engine::ProcessState::add("LightMapPrefab", [] { LightMapPrefab::sceneLightmaps.clear(); });
}

void LightMapPrefab::awake() {
  (void)registered;
  if (!isActive) return;
  // 0 day, 1 afternoon, 2 night; a missing afternoon or night set falls back to the day's.
  int pick = 0;
  if (isTestMode) pick = TestIndex == 1 ? 0 : TestIndex == 2 ? 1 : 2;
  else if (GameRoot::currentWeatherType == WeatherType::Evening) pick = 1;
  else if (GameRoot::currentWeatherType == WeatherType::Night) pick = 2;

  auto set = pick == 1 && SceneLightmapInfoAfternoon ? SceneLightmapInfoAfternoon
             : pick == 2 && SceneLightmapInfoNight   ? SceneLightmapInfoNight
                                                     : SceneLightmapInfoDay;
  if (set) {
    sceneLightmaps.clear();
    for (size_t i = 0; i < set->lightmapColorTextures.size(); ++i)
      sceneLightmaps.push_back({set->lightmapColorTextures[i],
                                i < set->lightmapDirTextures.size() ? set->lightmapDirTextures[i] : nullptr});
  }
  if (!getComponent<engine::MeshRenderer>()) return;
  // Tests the same conditions as the choice of set, since a slot's index has meaning only in the
  // set it was baked for.
  const LightmapInfo& slot = pick == 1 && SceneLightmapInfoAfternoon ? lightDataAfternoon
                             : pick == 2 && SceneLightmapInfoNight   ? lightDataNight
                                                                     : lightDataDay;
  // An index of -1 means no slot, and the renderer keeps its material as it was.
  if (slot.lightmapIndex != -1) {
    rendererLightmapIndex = slot.lightmapIndex;
    rendererLightmapScaleOffset = slot.lightmapScaleOffset;
    applyToRenderer();
  }
}

void LightMapPrefab::applyToRenderer() {
  auto* r = getComponent<engine::MeshRenderer>();
  const int index = rendererLightmapIndex;
  if (!r || index < 0) return;
  if (index >= static_cast<int>(sceneLightmaps.size()) || !sceneLightmaps[static_cast<size_t>(index)].lightmapColor) {
    engine::log::warn("{} names lightmap {}, which the scene's set does not have; left lit by the scene's lights",
                      gameObject()->name(), index);
    return;
  }
  // Scale comes first, then offset: {0.25, 0.5, 0.5, 0} covers u 0.5 to 0.75 and v 0 to 0.5.
  const auto& [sx, sy, ox, oy] = rendererLightmapScaleOffset;
  bakedLight = meanOver(*sceneLightmaps[static_cast<size_t>(index)].lightmapColor, ox, oy, ox + sx, oy + sy);
  // Black base and the lit colour as emission: the scene's lights add nothing,
  // the fog still covers it, and a texture still multiplies the result.
  engine::Material* m = r->material();
  // Both colours are read before either is written, as the emission needs the base that is about
  // to turn black. Base 0.5, light 0.8 and glow 0.1 give 0.5.
  const engine::Color albedo = m->color(), glow = m->emission();
  m->setEmission({albedo.r * bakedLight.r + glow.r, albedo.g * bakedLight.g + glow.g, albedo.b * bakedLight.b + glow.b, 1});
  m->setColor(engine::Color(0, 0, 0, albedo.a));
}

}  // namespace game
