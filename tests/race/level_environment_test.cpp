#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/graphics/quality_settings.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "race/level_environment.h"
#include "race/looping_mover.h"
#include "race/rain_effect.h"
#include "race/road_tile.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

using engine::GameObject;

struct TileSpec {
  int repeat;
  std::vector<int> next;
};

class LevelTest : public testing_support::EngineFixture {
 protected:
  // A level of 10-long tiles named T0, T1, ... awake with the given chain.
  LevelEnvironment* makeLevel(const std::vector<TileSpec>& specs, std::vector<WeatherSettings> weathers = {{}}) {
    auto* root = GameObject::create("level", nullptr, false);
    auto* env = root->addComponent<LevelEnvironment>();
    env->weatherDatas = std::move(weathers);
    for (size_t i = 0; i < specs.size(); ++i) {
      const std::string name = "T" + std::to_string(i);
      engine::Resources::registerPrefab("Test/" + name, [name](GameObject* parent) {
        auto* t = GameObject::create(name, parent);
        auto* ground = t->addComponent<engine::MeshRenderer>(engine::Mesh::box({4, 0.1f, 10}), nullptr);
        t->addComponent<RoadTile>()->tileGround = {ground};
        return t;
      });
      auto* tile = engine::Resources::instantiate("Test/" + name, root)->getComponent<RoadTile>();
      tile->repeat = specs[i].repeat;
      tile->nextTileTypes = specs[i].next;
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
    for (auto& [name, zs] : out) std::sort(zs.begin(), zs.end());
    return out;
  }
};

TEST_F(LevelTest, TilesLayTheStartBehindThenTwoPassesOfTheChain) {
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
  EXPECT_FLOAT_EQ(env->levelLength, 260);
  auto zs = layout(env)["T0"];
  ASSERT_EQ(zs.size(), 1u + 1u + 25u + 10u);
  EXPECT_FLOAT_EQ(zs.front(), -10);
  EXPECT_FLOAT_EQ(zs[1], 0);
  EXPECT_FLOAT_EQ(zs.back(), 350);
}

TEST_F(LevelTest, TileMetAgainWithoutRepeatStillAddsOneCopy) {
  // T0 -> T1 -> T2 -> T1 again -> T2 again -> back to the start.
  auto* env = makeLevel({{0, {1}}, {0, {2}}, {0, {1, 0}}});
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
  const std::vector<Case> cases{
      {"follower out of range", {{0, {1}}, {0, {7}}}, "does not have"},
      {"never returns", {{0, {1}}, {0, {2}}, {0, {1}}}, "never lead back"},
      {"no follower", {{0, {1}}, {0, {}}}, "no following tile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::log::Capture log;
    auto* env = makeLevel(c.tiles);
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
    auto* glow = GameObject::create("windows_glow", root, false);
    auto* plain = GameObject::create("Halo", root);  // not a match: the names are case-sensitive
    root->setActive(true);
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
  engine::RenderSettings::setFogDensity(0.007f);  // as the race sets it with snow
  step(60 * 120);
  const float settled = engine::RenderSettings::fogDensity();
  EXPECT_GE(settled, 0.01f - 0.0001f);
  EXPECT_LE(settled, 0.06f + 0.0001f);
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
  mover->startPos = mover->endPos = {3, 4, 5};
  mover->speed = 10;
  step(30);
  EXPECT_TRUE(mover->move);
  EXPECT_EQ(o->transform().position(), (engine::Vector3{3, 4, 5}));
}

}  // namespace
}  // namespace game
