/*
 * Sets up a level's weather and lays its road when the level wakes. awake() picks the settings for
 * the current weather type, pushes them into the global render settings and shader values,
 * switches the night decorations, and then builds the road from the level's own tiles and copies
 * of their templates. start() and later quality changes decide whether fog is drawn, and in winter
 * by day a routine slowly thickens it. Other code reaches the level through instance().
 */
#include "race/level_environment.h"

#include <cmath>
#include <string>

#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "race/looping_mover.h"
#include "core/game_root.h"
#include "race/race_profile_reads.h"
#include "race/road_tile.h"

namespace game {

using engine::GameObject;

namespace {
// Set by awake() or by the first instance() call that finds a level, and cleared when that level
// is destroyed or by the callback registered below.
LevelEnvironment* g_instance = nullptr;
const bool registered = engine::ProcessState::add("LevelEnvironment", [] { g_instance = nullptr; });

// A lap that never comes back to the start tile would lay road forever.
constexpr int kMaxTilesPerPass = 4096;

void collect(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (int i = 0; i < o->childCount(); ++i) collect(o->transform().getChild(i)->gameObject(), out);
}

// "halo" and "glow" objects (lamp halos, lit windows) shine once the day ends.
void showNightDecorations(GameObject* root) {
  const bool night = GameRoot::currentWeatherType != WeatherType::Day;
  std::vector<GameObject*> all;
  collect(root, all);
  for (GameObject* o : all) {
    const std::string& n = o->name();
    if (n.find("halo") != std::string::npos || n.find("glow") != std::string::npos) o->setActive(night);
  }
}

// Any value other than 2 or 3 gives linear fog.
engine::FogMode fogModeOf(int mode) {
  switch (mode) {
    case 2: return engine::FogMode::Exponential;
    case 3: return engine::FogMode::ExponentialSquared;
    default: return engine::FogMode::Linear;
  }
}
}  // namespace

LevelEnvironment* LevelEnvironment::instance() {
  (void)registered;
  if (!g_instance) g_instance = GameObject::findObjectOfType<LevelEnvironment>(true);
  return g_instance;
}

// Falls back to the first entry when no entry has this type. The result is a reference, so the
// empty case returns a static object that outlives the call.
const WeatherSettings& LevelEnvironment::getWeatherForType(WeatherType type) const {
  static const WeatherSettings none;
  for (const auto& w : weatherDatas)
    if (w.weatherType == type) return w;
  if (weatherDatas.empty()) {
    engine::log::error("level {} has no weather settings", gameObject()->name());
    return none;
  }
  return weatherDatas.front();
}

void LevelEnvironment::awake() {
  g_instance = this;
  // Clamped to a valid weather type: a testIndex of 7 becomes 2.
  if (IsTestMode) GameRoot::currentWeatherType = static_cast<WeatherType>(std::clamp(testIndex, 0, 2));
  currentWeatherData = getWeatherForType(GameRoot::currentWeatherType);
  applyWeather();

  // Has to run before the movers leave the root, because the walk starts at the root and would no
  // longer reach them.
  showNightDecorations(gameObject());
  // Movers travel in world space, free of the level root.
  for (auto* mover : gameObject()->getComponentsInChildren<LoopingMover>(true))
    mover->gameObject()->setParent(nullptr, true);
  prepareTiles();
}

void LevelEnvironment::applyWeather() {
  const WeatherSettings& w = currentWeatherData;
  if (w.skybox)
    engine::RenderSettings::setSkyColors(w.skybox->getColor("_SkyTop", w.fogColor), w.skybox->getColor("_HorizonColor", w.fogColor));
  engine::RenderSettings::setFog(w.isFog);
  engine::RenderSettings::setFogColor(w.fogColor);
  engine::RenderSettings::setFogMode(fogModeOf(w.fogMode));
  engine::RenderSettings::setFogDensity(w.fogDensity);
  engine::RenderSettings::setAmbientLight(w.ambientColor);
  if (lightPlayer) lightPlayer->color = w.lightPlayerColor;
  const float lights = GameRoot::currentWeatherType == WeatherType::Day ? 0.0f : 1.0f;
  engine::Shader::setGlobalFloat("_Lights", lights);
  engine::Shader::setGlobalFloat("_TrafficLights", lights);
}

// A tile's position in this list is the number that nextTileTypes refers to, so adding, removing,
// disabling or reordering tiles in the level changes where the chain leads.
std::vector<RoadTile*> LevelEnvironment::getTiles() const {
  std::vector<RoadTile*> out;
  for (auto* t : gameObject()->getComponentsInChildren<RoadTile>(false))
    if (t->enabled() && !t->isCopy) out.push_back(t);
  return out;
}

// Pass 0 lays the lap and fixes levelLength; pass 1 continues from there, so there is road past
// the finish. Take a start tile of length 100 followed by tile 1 of length 50 with repeat 1, which
// leads back to 0. Tile 0 goes to 0, tile 1 to 100 and its copy to 150, so levelLength is 200.
// Pass 1 then puts a copy of the start tile at 200.
void LevelEnvironment::prepareTiles() {
  std::vector<RoadTile*> T = getTiles();
  if (T.empty()) {
    engine::log::error("level {} has no road tiles", gameObject()->name());
    levelLength = 0;
    return;
  }
  auto layCopy = [&](RoadTile* t, float z) {
    GameObject* copy = t->tileTemplate ? t->tileTemplate->instantiate(gameObject()) : nullptr;
    if (!copy) return;
    copy->setName(t->gameObject()->name());
    copy->transform().setPosition({0, 0, z});
    // Copies carry their own RoadTile (for its quality details) but are not part of the chain.
    if (auto* rt = copy->getComponent<RoadTile>()) rt->isCopy = true;
    // A copy is built afresh from the template, so it takes the time of day's
    // decorations that the tile itself took when the level woke.
    showNightDecorations(copy);
  };

  // One copy of the start tile lies behind the origin, so the road does not begin right at the
  // start. It is not counted in sum or levelLength.
  layCopy(T[0], -T[0]->tileLength());
  float sum = 0;
  for (int pass = 0; pass < 2; ++pass) {
    size_t k = 0;
    for (int laid = 0;; ++laid) {
      if (laid >= kMaxTilesPerPass) {
        engine::log::error("road tiles of {} never lead back to the start tile; the road ends at {}",
                           gameObject()->name(), sum);
        break;
      }
      RoadTile* t = T[k];
      const float len = t->tileLength();
      int extra = 0;
      // The level's own tile is used on the first visit and only copies after that. With repeat 2
      // the first visit covers three lengths and later ones two; with repeat 0 the extra copy
      // makes each later visit cover one.
      if (!t->placed) {
        t->placed = true;
        t->transform().setPosition({0, 0, sum});
        sum += len;
      } else {
        extra = t->repeat == 0 ? 1 : 0;
      }
      // Limits the road past the finish: a start tile with repeat 30 covers 31 lengths in pass 0
      // but only 10 here. The new value stays on the tile.
      if (pass == 1 && k == 0 && t->repeat > 10) t->repeat = 10;
      for (int i = 0; i < t->repeat + extra; ++i) {
        layCopy(t, sum);
        sum += len;
      }
      // Each visit takes the next entry of the tile's list: with {2, 5} the first visit leads to
      // tile 2, the second to 5, and the third begins again at 2. The start tile does not begin
      // again but ends the pass. Its counter carries over from pass 0, so with a single entry pass
      // 1 stops right after the start tile's copies.
      int next;
      if (t->currentNextTileId < static_cast<int>(t->nextTileTypes.size())) {
        next = t->nextTileTypes[static_cast<size_t>(t->currentNextTileId)];
        t->currentNextTileId += 1;
      } else if (k == 0) {
        break;
      } else if (t->nextTileTypes.empty()) {
        engine::log::error("road tile {} of {} has no following tile; the road ends at {}", k,
                           gameObject()->name(), sum);
        break;
      } else {
        next = t->nextTileTypes[0];
        t->currentNextTileId = 1;
      }
      if (next < 0 || next >= static_cast<int>(T.size())) {
        engine::log::error("road tile {} of {} names tile {}, which the level does not have; the road ends at {}", k,
                           gameObject()->name(), next, sum);
        break;
      }
      // Coming back to tile 0 closes the lap, and the start tile is not laid again in this pass.
      if (next == 0) break;
      k = static_cast<size_t>(next);
    }
    // Taken before pass 1 adds to sum, so the extra road does not count towards the lap.
    if (pass == 0) levelLength = sum;
  }
}

void LevelEnvironment::start() {
  // Reads the fog switch as the weather set it in awake(), so this test must come before the
  // quality level overwrites it below.
  if (GameRoot::currentLevelType == MapType::Winter &&
      GameRoot::currentWeatherType == WeatherType::Day && engine::RenderSettings::fog())
    startRoutine(fogDrift());
  engine::RenderSettings::setFog(raceQualityLevel() > 1);
}

// Raises the density by up to 0.05 at a random rate per second. A full 0.05 takes about 10 seconds
// at the fastest rate, 0.005, and about 500 at the slowest. moveTowards does not overshoot, so the
// loop ends once the gap is within 0.0001.
engine::Routine LevelEnvironment::fogDrift() {
  const float target = currentWeatherData.fogDensity + engine::Random::range(0.0f, 0.05f);
  const float rate = engine::Random::range(0.0001f, 0.005f);
  while (std::fabs(engine::RenderSettings::fogDensity() - target) > 0.0001f) {
    co_await engine::EndOfFrame{};
    engine::RenderSettings::setFogDensity(
        engine::mathf::moveTowards(engine::RenderSettings::fogDensity(), target, rate * engine::Time::deltaTime()));
  }
}

void LevelEnvironment::setQuality(int level) { engine::RenderSettings::setFog(level > 1); }

void LevelEnvironment::hideSkyLight() {
  currentWeatherData.isLightsOpen = false;
  if (currentWeatherData.skyLight) currentWeatherData.skyLight->setActive(false);
}

void LevelEnvironment::onEnable() {
  subscriptions_ += PlayerProfile::qualityChanged.subscribe([this](int level) { setQuality(level); });
}

void LevelEnvironment::onDisable() { subscriptions_.clear(); }

void LevelEnvironment::onDestroy() {
  // Another level may have taken over the pointer in its awake() before this one is destroyed, and
  // it must keep it.
  if (g_instance == this) g_instance = nullptr;
}

}  // namespace game
