#include "race/light_map_prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/render/mesh_renderer.h"
#include "core/game_root.h"

namespace game {

namespace {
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
  const LightmapInfo& slot = pick == 1 && SceneLightmapInfoAfternoon ? lightDataAfternoon
                             : pick == 2 && SceneLightmapInfoNight   ? lightDataNight
                                                                     : lightDataDay;
  if (slot.lightmapIndex != -1) {
    rendererLightmapIndex = slot.lightmapIndex;
    rendererLightmapScaleOffset = slot.lightmapScaleOffset;
  }
}

}  // namespace game
