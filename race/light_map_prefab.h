// Per-time-of-day baked light for one level renderer: picks the scene's
// lightmap set and this renderer's slot in it, and lights the renderer with it.
// The flat-shaded renderer has no second texture, so the baked light is the
// average of the renderer's region of its lightmap, applied to its own material:
// the surface then shows its colour times that light (still fogged) in place of
// the scene's lights, as a lightmapped surface does.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Texture;
}

namespace game {

struct LightmapInfo {
  int lightmapIndex = -1;
  std::array<float, 4> lightmapScaleOffset{1, 1, 0, 0};
};

struct SceneLightmapInfo {
  std::vector<std::shared_ptr<engine::Texture>> lightmapColorTextures;
  std::vector<std::shared_ptr<engine::Texture>> lightmapDirTextures;
};

struct LightmapData {
  std::shared_ptr<engine::Texture> lightmapColor, lightmapDir;
};

class LightMapPrefab : public engine::Component {
 public:
  bool isActive = false;
  LightmapInfo lightDataDay, lightDataAfternoon, lightDataNight;
  std::shared_ptr<SceneLightmapInfo> SceneLightmapInfoDay, SceneLightmapInfoAfternoon, SceneLightmapInfoNight;
  bool isTestMode = false;
  int TestIndex = 1;

  // The scene's lightmaps, and the slot of each renderer that took one.
  static inline std::vector<LightmapData> sceneLightmaps;
  int rendererLightmapIndex = -1;
  std::array<float, 4> rendererLightmapScaleOffset{1, 1, 0, 0};
  // The light baked for this renderer (white until a lightmap applies).
  engine::Color bakedLight = engine::Color::white();

  void awake() override;

 private:
  void applyToRenderer();
};

}  // namespace game
