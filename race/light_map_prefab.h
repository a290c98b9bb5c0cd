// Per-time-of-day baked light for one level renderer: picks the scene's
// lightmap set and this renderer's slot in it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"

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

  void awake() override;
};

}  // namespace game
