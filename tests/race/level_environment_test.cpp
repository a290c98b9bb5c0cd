/*
 * Checks how a level lays out its road and sets lights, fog, weather effects and baked lightmaps,
 * by building small scenes in code and reading back the result. Levels and lightmapped walls are
 * created inactive, get their fields filled in, and do their work when they are activated. Map,
 * time of day and game mode reach them through static fields of GameRoot, so a test that depends
 * on one sets it before that point. Results are read from tile positions, shader globals,
 * RenderSettings, materials and log lines. Loops that build a scene per case destroy it and step a
 * frame before the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/quality_settings.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "race/level_environment.h"
#include "race/light_map_prefab.h"
#include "race/race_environment.h"
#include "race/looping_mover.h"
#include "race/rain_effect.h"
#include "race/road_tile.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

// One tile of a test chain. On the first visit repeat counts the copies laid after the tile
// itself; on a later visit it counts the pieces laid, with at least one. The numbers in next are
// indexes into the same list of specs.
struct TileSpec {
  int repeat;
  std::vector<int> next;
};

class LevelTest : public testing_support::EngineFixture {
 protected:
  // A level of 10-long tiles named T0, T1, ... awake with the given chain.
  LevelEnvironment* makeLevel(const std::vector<TileSpec>& specs, std::vector<WeatherSettings> weathers = {{}}) {
    // Created inactive, so the level does not wake until its weather entries and tiles are in
    // place; setActive at the end starts the layout.
    auto* root = GameObject::create("level", nullptr, false);
    auto* env = root->addComponent<LevelEnvironment>();
    // Unless a test passes its own list, this holds one default entry, so the level does not wake
    // with an empty one.
    env->weatherDatas = std::move(weathers);
    for (size_t i = 0; i < specs.size(); ++i) {
      const std::string name = "T" + std::to_string(i);
      // The name is captured by value because the factory is kept and can run again after this
      // pass of the loop has ended.
      engine::Resources::registerPrefab("Test/" + name, [name](GameObject* parent) {
        auto* t = GameObject::create(name, parent);
        auto* ground = t->addComponent<engine::MeshRenderer>(engine::Mesh::box({4, 0.1f, 10}), nullptr);
        t->addComponent<RoadTile>()->tileGround = {ground};
        GameObject::create("lamp_halo", t, false);  // lit by the level once the day ends
        return t;
      });
      auto* tile = engine::Resources::instantiate("Test/" + name, root)->getComponent<RoadTile>();
      tile->repeat = specs[i].repeat;
      tile->nextTileTypes = specs[i].next;
      // repeat and nextTileTypes are set on this instance only; the registered prefab does not
      // carry them.
      tile->tileTemplate = engine::Resources::load("Test/" + name);
    }
    root->setActive(true);
    return env;
  }
  // z of every piece of road by tile name, sorted.
  std::map<std::string, std::vector<float>> layout(LevelEnvironment* env) {
    std::map<std::string, std::vector<float>> out;
    for (auto* t : env->gameObject()->getComponentsInChildren<RoadTile>(true))
      out[t->gameObject()->name()].push_back(t->transform().position().z);
    // Components come back in hierarchy order, which need not be the order along the road, so the
    // positions are sorted before they are compared.
    for (auto& [name, zs] : out) std::sort(zs.begin(), zs.end());
    return out;
  }
};

TEST_F(LevelTest, TilesLayTheStartBehindThenTwoPassesOfTheChain) {
  // The lap is T0 at 0 with copies at 10 and 20, then T1 at 30, which leads back to the start at
  // 40. The second pass lays T0 at 40 and 50, takes its second follower, and puts T2 at 60 with
  // one copy at 70. The piece at -10 is the start laid behind the line.
  auto* env = makeLevel({{2, {1, 2}}, {0, {0}}, {1, {0}}});
  EXPECT_FLOAT_EQ(env->levelLength, 40);
  auto zs = layout(env);
  EXPECT_EQ(zs["T0"], (std::vector<float>{-10, 0, 10, 20, 40, 50}));
  EXPECT_EQ(zs["T1"], (std::vector<float>{30}));
  EXPECT_EQ(zs["T2"], (std::vector<float>{60, 70}));
}

TEST_F(LevelTest, LongStartRepeatIsCappedInThePassBeyondTheLapAndTheStartStays) {
  // No followers at all: the start tile stays at the start line in both passes.
  auto* env = makeLevel({{25, {}}});
  // The start tile and its 25 copies make 26 pieces of 10.
  EXPECT_FLOAT_EQ(env->levelLength, 260);
  auto zs = layout(env)["T0"];
  // One piece behind the line, the start itself, its 25 copies, and 10 in the second pass, where
  // the repeat of 25 is capped. Those ten run from 260 to 350.
  ASSERT_EQ(zs.size(), 1u + 1u + 25u + 10u);
  EXPECT_FLOAT_EQ(zs.front(), -10);
  EXPECT_FLOAT_EQ(zs[1], 0);
  EXPECT_FLOAT_EQ(zs.back(), 350);
}

TEST_F(LevelTest, TileMetAgainWithoutRepeatStillAddsOneCopy) {
  // T0 -> T1 -> T2 -> T1 again -> T2 again -> back to the start.
  auto* env = makeLevel({{0, {1}}, {0, {2}}, {0, {1, 0}}});
  // Five pieces make the lap: T0 at 0, T1 at 10, T2 at 20, then T1 and T2 once more at 30 and 40.
  // T2 leads to T1 on its first visit and to the start on its second.
  EXPECT_FLOAT_EQ(env->levelLength, 50);
  auto zs = layout(env);
  EXPECT_EQ(zs["T1"], (std::vector<float>{10, 30}));
  EXPECT_EQ(zs["T2"], (std::vector<float>{20, 40}));
}

TEST_F(LevelTest, BrokenChainsAreRejectedWithALogLine) {
  struct Case {
    const char* what;
    std::vector<TileSpec> tiles;
    const char* logged;
  };
  // The first chain names tile 7 where there are two, the second circles between T1 and T2 without
  // reaching T0, and the third stops at T1.
  const std::vector<Case> cases{
      {"follower out of range", {{0, {1}}, {0, {7}}}, "does not have"},
      {"never returns", {{0, {1}}, {0, {2}}, {0, {1}}}, "never lead back"},
      {"no follower", {{0, {1}}, {0, {}}}, "no following tile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The capture has to exist before makeLevel, because the chain is walked and the complaint
    // logged while the level wakes.
    engine::log::Capture log;
    auto* env = makeLevel(c.tiles);
    // Even a rejected chain must leave the level with a positive length.
    EXPECT_GT(env->levelLength, 0);
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find(c.logged) != std::string::npos; }));
    GameObject::destroy(env->gameObject());
    step();
  }
}

TEST_F(LevelTest, TimeOfDaySetsLightsValuesHalosAndTheEntryItFinds) {
  struct Case {
    WeatherType type;
    float lights;
    bool halos;
  };
  for (const Case c : {Case{WeatherType::Day, 0, false}, Case{WeatherType::Evening, 1, true},
                       Case{WeatherType::Night, 1, true}}) {
    SCOPED_TRACE(enumName(c.type));
    // Set before the root is activated below, since the level reads the time of day as it wakes.
    GameRoot::currentWeatherType = c.type;
    WeatherSettings day, night;
    day.weatherType = WeatherType::Day;
    day.fogColor = {0.8f, 0.8f, 0.9f, 1};
    night.weatherType = WeatherType::Night;
    night.fogColor = {0.05f, 0.05f, 0.1f, 1};
    auto* root = GameObject::create("level", nullptr, false);
    auto* env = root->addComponent<LevelEnvironment>();
    env->weatherDatas = {day, night};
    auto* lamp = GameObject::create("lamp", root);
    auto* halo = GameObject::create("lamp_halo", lamp);
    // The glow starts off and the halo starts on, so the level has to switch one of them in each
    // case: the halo off by day, the glow on at evening and night.
    auto* glow = GameObject::create("windows_glow", root, false);
    auto* plain = GameObject::create("Halo", root);  // not a match: the names are case-sensitive
    root->setActive(true);
    // A global that was never set reads as -1 here and fails, where a default of 0 would pass as
    // daylight.
    EXPECT_EQ(engine::Shader::globalFloat("_Lights").value_or(-1), c.lights);
    EXPECT_EQ(engine::Shader::globalFloat("_TrafficLights").value_or(-1), c.lights);
    EXPECT_EQ(halo->activeSelf(), c.halos);
    EXPECT_EQ(glow->activeSelf(), c.halos);
    EXPECT_TRUE(plain->activeSelf());
    // Evening has no entry of its own and rides the first one.
    const auto expectedFog = c.type == WeatherType::Night ? night.fogColor : day.fogColor;
    EXPECT_EQ(engine::RenderSettings::fogColor(), expectedFog);
    GameObject::destroy(root);
    step();
  }
}

TEST_F(LevelTest, FogFollowsQualityWhenTheLevelStarts) {
  for (int quality : {0, 1, 2, 3}) {
    SCOPED_TRACE(quality);
    engine::QualitySettings::setQualityLevel(quality);
    WeatherSettings w;
    w.isFog = true;
    auto* env = makeLevel({{0, {}}}, {w});
    // Waking turns the fog on at any of the four qualities; it is the start step that takes it
    // away again at 0 and 1.
    EXPECT_TRUE(engine::RenderSettings::fog());
    step();  // the start step
    EXPECT_EQ(engine::RenderSettings::fog(), quality > 1);
    GameObject::destroy(env->gameObject());
    step();
  }
}

TEST_F(LevelTest, WinterDayFogDriftsOnceTowardItsTarget) {
  GameRoot::currentLevelType = MapType::Winter;
  GameRoot::currentWeatherType = WeatherType::Day;
  WeatherSettings w;
  w.isFog = true;
  w.fogDensity = 0.01f;
  auto* env = makeLevel({{0, {}}}, {w});
  // Set after the level has woken, and below the entry's own 0.01, so the density has to climb to
  // reach its target. The way to 0.06 is 0.053, which at 0.0001 a second gives the 530 s; 540 s of
  // frames leave a margin.
  engine::RenderSettings::setFogDensity(0.007f);  // as the race sets it with snow
  // The slowest drift (0.0001 a second) to the farthest target (0.06) takes 530 s.
  step(60 * 540);
  const float settled = engine::RenderSettings::fogDensity();
  // The target may lie anywhere from the entry's density to 0.06, so only the range is checked,
  // with a little slack for rounding.
  EXPECT_GE(settled, 0.01f - 0.0001f);
  EXPECT_LE(settled, 0.06f + 0.0001f);
  // One more second must change nothing, hence the exact comparison: the drift ends at its target
  // and does not pick a new one.
  step(60);
  EXPECT_EQ(engine::RenderSettings::fogDensity(), settled);
  (void)env;
}

TEST(PrecipitationRatesTest, RatesAndOverlayByQuality) {
  struct Case {
    int quality;
    float rain, splash, snow;
    bool overlay;
  };
  // The rates do not simply rise with quality: snow is 1500 at level 1 but 1000 at level 2. A
  // level outside 0 to 3, such as 7, gets the same row as level 0.
  for (const Case c : {Case{0, 500, 200, 500, false}, Case{1, 1500, 300, 1500, true}, Case{2, 2000, 500, 1000, true},
                       Case{3, 3000, 1000, 3000, true}, Case{7, 500, 200, 500, false}}) {
    SCOPED_TRACE(c.quality);
    const auto r = PrecipitationRates::forQuality(c.quality);
    EXPECT_EQ(r.rain, c.rain);
    EXPECT_EQ(r.splash, c.splash);
    EXPECT_EQ(r.snow, c.snow);
    EXPECT_EQ(r.overlay, c.overlay);
  }
}

TEST_F(LevelTest, LoopingMoverWithEqualEndsStaysAtItsStart) {
  auto* o = GameObject::create("cloud");
  auto* mover = o->addComponent<LoopingMover>();
  // Equal ends make a path of length zero, where a step scaled by the distance would divide by
  // zero and spoil the position.
  mover->startPos = mover->endPos = {3, 4, 5};
  mover->speed = 10;
  step(30);
  EXPECT_TRUE(mover->move);
  EXPECT_EQ(o->transform().position(), (engine::Vector3{3, 4, 5}));
}

TEST_F(LevelTest, EveryCopyOfATileShinesAtNightLikeTheTileItself) {
  for (WeatherType w : {WeatherType::Day, WeatherType::Evening, WeatherType::Night}) {
    SCOPED_TRACE(enumName(w));
    GameRoot::currentWeatherType = w;
    auto* env = makeLevel({{2, {1}}, {1, {0}}});
    int halos = 0;
    for (auto* t : env->gameObject()->getComponentsInChildren<RoadTile>(true)) {
      // The prefab creates this halo inactive, so a copy that the level missed would stay dark at
      // evening and night.
      GameObject* halo = t->gameObject()->find("lamp_halo");
      ASSERT_NE(halo, nullptr);
      EXPECT_EQ(halo->activeSelf(), w != WeatherType::Day) << t->gameObject()->name() << " at " << t->transform().position().z;
      ++halos;
    }
    // The chain has two tiles of its own, so more than four pieces means that at least three
    // copies were checked.
    EXPECT_GT(halos, 4) << "the tiles and their copies";
    GameObject::destroy(env->gameObject());
    step();
  }
}

// A level renderer with lightmaps for each time of day: each set is one 2x2 map.
class LightmapTest : public testing_support::EngineFixture {
 protected:
  // Both rows are the same, so only left and right can be told apart and a vertical flip would not
  // show. Adding 0.5 rounds to the nearest byte: 0.1 becomes 25.5 + 0.5 = 26.
  static std::shared_ptr<engine::Texture> map(const Color& left, const Color& right) {
    std::vector<uint8_t> px;
    for (int row = 0; row < 2; ++row)
      for (const Color& c : {left, right})
        for (float f : {c.r, c.g, c.b, 1.0f}) px.push_back(static_cast<uint8_t>(f * 255 + 0.5f));
    return std::make_shared<engine::Texture>(2, 2, std::move(px));
  }
  static std::shared_ptr<SceneLightmapInfo> set(std::shared_ptr<engine::Texture> t) {
    auto s = std::make_shared<SceneLightmapInfo>();
    s->lightmapColorTextures = {std::move(t)};
    return s;
  }
  // Built inactive and woken once its fields are set, as a level renderer wakes.
  LightMapPrefab* makeRenderer(bool afternoonSet, bool nightSet, bool active = true, int testIndex = 0) {
    auto* o = GameObject::create("wall", nullptr, false);
    // Five units ahead of the origin and 20 wide and high, so a camera left at its default place
    // has the wall across the middle of its view.
    o->transform().setPosition({0, 0, 5});
    auto material = std::make_shared<engine::Material>("wall", kAlbedo);
    o->addComponent<engine::MeshRenderer>(engine::Mesh::box({20, 20, 1}), material);
    auto* l = o->addComponent<LightMapPrefab>();
    l->isActive = active;
    l->isTestMode = testIndex != 0;
    l->TestIndex = testIndex;
    l->SceneLightmapInfoDay = set(dayMap);
    // A set that is not asked for stays null, which is how the tests reach the fallback to the day
    // set.
    if (afternoonSet) l->SceneLightmapInfoAfternoon = set(afternoonMap);
    if (nightSet) l->SceneLightmapInfoNight = set(nightMap);
    l->lightDataDay = {0, {1, 1, 0, 0}};
    l->lightDataAfternoon = {0, {1, 1, 0, 0}};
    // The first number is the index of the map in its set; the rest are scale x and y, then offset
    // x and y. A u from 0 to 1 becomes 0.5 to 1, the right half. Without the offset the darker
    // left half would be mixed in.
    l->lightDataNight = {0, {0.5f, 1, 0.5f, 0}};  // the right half of the night map
    o->setActive(true);
    return l;
  }
  // Baked light multiplies the wall's own colour channel by channel. For the right half of the
  // night map that is 0.5 * 0.2, 0.8 * 0.3 and 1 * 0.9, or 0.1, 0.24 and 0.9.
  static Color expectedLit(const Color& light) { return {kAlbedo.r * light.r, kAlbedo.g * light.g, kAlbedo.b * light.b, 1}; }
  // The tolerance covers the rounding to bytes: 0.1 is stored as 26 and reads back as about 0.102.
  static bool near(const Color& a, const Color& b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
  }

  // The three channels differ, so a swapped channel or a result that leaves out the wall's colour
  // shows up in the comparison.
  static constexpr Color kAlbedo{0.5f, 0.8f, 1.0f, 1};
  std::shared_ptr<engine::Texture> dayMap = map({1, 1, 1}, {1, 1, 1});
  std::shared_ptr<engine::Texture> afternoonMap = map({1, 0.6f, 0.3f}, {1, 0.6f, 0.3f});
  std::shared_ptr<engine::Texture> nightMap = map({0.1f, 0.1f, 0.1f}, {0.2f, 0.3f, 0.9f});
};

TEST_F(LightmapTest, TimeOfDayPicksTheSetAndTheRendererShowsItsBakedLight) {
  enum Set { DaySet, AfternoonSet, NightSet };
  struct Case {
    const char* why;
    WeatherType weather;
    bool afternoonSet, nightSet;
    int testIndex;  // 0: no test mode
    Set expected;
    Color baked;
  };
  const Color white{1, 1, 1}, orange{1, 0.6f, 0.3f}, nightRight{0.2f, 0.3f, 0.9f};
  for (const Case& c : {Case{"day", WeatherType::Day, true, true, 0, DaySet, white},
                        Case{"evening", WeatherType::Evening, true, true, 0, AfternoonSet, orange},
                        Case{"night, its half of the map", WeatherType::Night, true, true, 0, NightSet, nightRight},
                        Case{"night without a night set", WeatherType::Night, true, false, 0, DaySet, white},
                        Case{"evening without an afternoon set", WeatherType::Evening, false, true, 0, DaySet, white},
                        Case{"test mode 2 by day", WeatherType::Day, true, true, 2, AfternoonSet, orange}}) {
    SCOPED_TRACE(c.why);
    GameRoot::currentWeatherType = c.weather;
    LightMapPrefab* l = makeRenderer(c.afternoonSet, c.nightSet, true, c.testIndex);
    // Indexed by the Set enum, so the order must stay day, afternoon, night.
    const std::shared_ptr<engine::Texture> maps[] = {dayMap, afternoonMap, nightMap};
    // The list is static and shared by all renderers. Each set holds one map, so a second entry
    // would mean that the maps of an earlier case had piled up.
    ASSERT_EQ(LightMapPrefab::sceneLightmaps.size(), 1u);
    EXPECT_EQ(LightMapPrefab::sceneLightmaps[0].lightmapColor, maps[c.expected]);
    EXPECT_TRUE(near(l->bakedLight, c.baked)) << l->bakedLight.r << " " << l->bakedLight.g << " " << l->bakedLight.b;
    const engine::Material& m = l->getComponent<engine::MeshRenderer>()->drawMaterial();
    // The baked light is shown as emission, and the colour checked next is black, so lights that
    // multiply the colour have nothing to work on. Its alpha must still be the wall's own.
    EXPECT_TRUE(near(m.emission(), expectedLit(c.baked)));
    EXPECT_EQ(m.color().r + m.color().g + m.color().b, 0.0f) << "the scene's lights add nothing";
    EXPECT_EQ(m.color().a, kAlbedo.a);
    GameObject::destroy(l->gameObject());
    step();
  }
}

TEST_F(LightmapTest, BakedLightIsWhatTheViewShowsWhateverTheSceneLights) {
  GameRoot::currentWeatherType = WeatherType::Night;
  engine::RenderSettings::setAmbientLight(Color(1, 1, 1));  // would wash the wall out if it counted
  engine::RenderSettings::setFog(false);
  auto* cam = GameObject::create("camera")->addComponent<engine::Camera>();
  makeRenderer(true, true);
  auto device = engine::GraphicsDevice::createOffscreen(40, 30);
  engine::SceneRenderer::renderCamera(*cam, *device);
  // The middle of the 40 by 30 picture, which the wall covers.
  const Color seen = device->pixel(20, 15);
  EXPECT_TRUE(near(seen, expectedLit({0.2f, 0.3f, 0.9f}), 0.03f)) << seen.r << " " << seen.g << " " << seen.b;
}

TEST_F(LightmapTest, InactiveOrUnknownSlotsLeaveTheRendererToTheSceneLights) {
  GameRoot::currentWeatherType = WeatherType::Day;
  auto* off = makeRenderer(true, true, false);
  EXPECT_EQ(off->getComponent<engine::MeshRenderer>()->drawMaterial().color(), kAlbedo);

  // Built by hand because makeRenderer gives its renderers index 0, which is in range.
  auto* o = GameObject::create("wall", nullptr, false);
  o->addComponent<engine::MeshRenderer>(engine::Mesh::box({1, 1, 1}), std::make_shared<engine::Material>("wall", kAlbedo));
  auto* l = o->addComponent<LightMapPrefab>();
  l->isActive = true;
  l->SceneLightmapInfoDay = set(dayMap);
  l->lightDataDay = {3, {1, 1, 0, 0}};  // the set has one map
  // The index is looked up as the object wakes, so the capture starts before setActive.
  engine::log::Capture log;
  o->setActive(true);
  EXPECT_EQ(o->getComponent<engine::MeshRenderer>()->drawMaterial().color(), kAlbedo);
  EXPECT_TRUE(log.contains("lightmap 3"));
}

TEST_F(LevelTest, WeatherEffectByRaceMapAndTimeOfDay) {
  auto* catalogObject = GameObject::create("RaceCatalog", nullptr, false);
  auto* catalog = catalogObject->addComponent<RaceCatalog>();
  catalog->currentRacingType = RacingType::Customized;  // its race is customizedRace
  catalogObject->setActive(true);
  auto* profile = GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
  profile->setCustomizableModeIsRacing(true);
  // Left at snow through the whole loop, so the dry custom race, which expects None, shows that
  // the race record is used and not this setting.
  profile->setCustomizableModeWeatherMode("snow");  // the custom free ride's setting, not the race's
  using E = RaceWeatherEffect;
  struct Case {
    const char* why;
    GameMode mode;
    MapType map;
    WeatherType time;
    bool raceSnow, raceRain;
    E expected;
  };
  // Career races go by the record's two flags alone. The free ride, police and missions rows go by
  // map and time: Winter gives snow by day, rain at night and nothing at dusk, while Winter2 and
  // City give nothing. The raceSnow and raceRain values matter only where the mode uses a record.
  for (const Case& c : {Case{"career race in snow", GameMode::Racing, MapType::City, WeatherType::Day, true, false, E::Snow},
                        Case{"career race in rain", GameMode::Racing, MapType::Desert, WeatherType::Day, false, true, E::Rain},
                        Case{"career race, dry, even on Winter", GameMode::Racing, MapType::Winter, WeatherType::Day, false,
                             false, E::None},
                        Case{"Winter by day", GameMode::FreeRide, MapType::Winter, WeatherType::Day, true, true, E::Snow},
                        Case{"Winter at night", GameMode::Police, MapType::Winter, WeatherType::Night, false, false, E::Rain},
                        Case{"Winter at dusk", GameMode::Missions, MapType::Winter, WeatherType::Evening, false, false, E::None},
                        Case{"Winter2 by day", GameMode::FreeRide, MapType::Winter2, WeatherType::Day, false, false, E::None},
                        Case{"City at night", GameMode::FreeRide, MapType::City, WeatherType::Night, false, false, E::None},
                        // A custom race against rivals rides its record's weather, as a career race does.
                        Case{"custom race in snow", GameMode::Customizable, MapType::City, WeatherType::Day, true, false,
                             E::Snow},
                        Case{"custom race in rain", GameMode::Customizable, MapType::Winter, WeatherType::Day, false, true,
                             E::Rain},
                        Case{"custom race, dry", GameMode::Customizable, MapType::Winter, WeatherType::Day, false, false,
                             E::None}}) {
    SCOPED_TRACE(c.why);
    GameRoot::currentGameType = c.mode;
    GameRoot::currentLevelType = c.map;
    GameRoot::currentWeatherType = c.time;
    catalog->customizedRace.snow = c.raceSnow;
    catalog->customizedRace.rain = c.raceRain;
    EXPECT_EQ(raceWeatherEffect(), c.expected);
  }
  // A custom run without rivals keeps the weather of its own settings.
  profile->setCustomizableModeIsRacing(false);
  GameRoot::currentGameType = GameMode::Customizable;
  EXPECT_EQ(raceWeatherEffect(), E::Snow);
  // The map is still Winter by day from the last case, which would mean snow on a free ride, and
  // the record is dry. None here shows that the profile's setting alone decides.
  profile->setCustomizableModeWeatherMode("open");
  EXPECT_EQ(raceWeatherEffect(), E::None);
}

}  // namespace
}  // namespace game
