/*
 * Loads the boot scene, steps frames by hand and checks what a start leaves behind: the stored
 * launch count and versions, the next scene, the frame rate and shader detail, and the values
 * handed over by launch flags. Preferences and flags have to be set before the scene is loaded,
 * because the start reads them. The root and the profile outlive a scene change, so a test that
 * boots more than once must clear the world in between. The last test skips the boot scene and
 * builds a root by hand to try its lookups.
 */
#include <gtest/gtest.h>

#include "core/boot_loader.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/app/launch_options.h"
#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/world.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/quality_settings.h"
#include "engine/store/key_value_store.h"
#include "scenes/scene_catalog.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using engine::Prefs;

namespace {

class BootTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The tests load scenes by name, so the names have to be registered first.
    registerScenes();
  }
  void TearDown() override {
    // Launch options are shared by the whole process, and a flag left behind would reach the next
    // test's start.
    engine::LaunchOptions::clear();
    EngineFixture::TearDown();
  }
};

TEST_F(BootTest, AFreshInstallMarksTheFirstLaunchAndLoadsTheIntroAfterOneSecond) {
  // The capture opens before the scene loads, so lines logged during the load are counted too.
  engine::log::Capture capture;
  engine::SceneManager::loadSceneNow("boot");
  int frames = 0;
  // The limit of 200 frames ends the loop if the scene never changes.
  while (engine::SceneManager::activeSceneName() == "boot" && frames < 200) {
    step();
    ++frames;
  }
  // The loader starts with the first frame (game time 1/60 s) and waits one second from there.
  EXPECT_EQ(frames, 61);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "scenario");
  EXPECT_TRUE(engine::Screen::sleepTimeoutNever());
  EXPECT_EQ(Prefs::getInt("launchCount", 0), 1);
  EXPECT_EQ(Prefs::getString("firstlaunch_check_version", ""), "1.0.0");
  EXPECT_EQ(Prefs::getString("maplock_check_version", ""), "1.0.0");
  EXPECT_TRUE(GameRoot::isFirstLaunch);
  int firstLaunchLines = 0;
  for (auto& l : capture.lines()) firstLaunchLines += l.find("FIRST_LAUNCH") != std::string::npos;
  EXPECT_EQ(firstLaunchLines, 1);
  // The profile outlived the load; the scenario's root did not count another launch.
  ASSERT_NE(PlayerProfile::instance(), nullptr);
  EXPECT_EQ(PlayerProfile::launchCount(), 1);
  ASSERT_NE(GameRoot::instance(), nullptr);
}

TEST_F(BootTest, ALaterLaunchCountsOnAndGoesToTheMenuOnceTheIntroWasSeen) {
  Prefs::setInt("launchCount", 1);
  // A stored 0 sends the start to the menu. In the test above the key is not set, and the intro is
  // loaded.
  Prefs::setInt("scenarioVideo", 0);
  engine::log::Capture capture;
  engine::SceneManager::loadSceneNow("boot");
  step(61);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu");
  EXPECT_EQ(Prefs::getInt("launchCount", 0), 2);
  EXPECT_FALSE(GameRoot::isFirstLaunch);
  for (auto& l : capture.lines()) EXPECT_EQ(l.find("FIRST_LAUNCH"), std::string::npos);
}

TEST_F(BootTest, QualityLevelSetsFrameRateAndShaderDetail) {
  struct Case { int quality, fps, lod; };
  for (Case c : {Case{0, 30, 200}, Case{1, 60, 250}, Case{2, 60, 500}, Case{3, 60, 500}}) {
    // The objects that survive a scene load must go, or the next case would find the last one's
    // root still there. The preferences are wiped before the quality level is written, since the
    // other order would delete it again.
    engine::World::current().clear(true);
    engine::ProcessState::resetAll();
    Prefs::deleteAll();
    Prefs::setInt("qualityLevel", c.quality);
    engine::SceneManager::loadSceneNow("boot");
    step(1);
    EXPECT_EQ(engine::Time::targetFrameRate(), c.fps) << c.quality;
    EXPECT_EQ(engine::QualitySettings::globalMaximumLOD(), c.lod) << c.quality;
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), c.quality);
  }
}

TEST_F(BootTest, PlatformCallbacksArriveFromTheLaunchFlags) {
  engine::LaunchOptions::set("referrer", "utm_source=friend");
  engine::LaunchOptions::set("push-token", "tok-123");
  engine::LaunchOptions::set("opened-from-notification", "daily");
  engine::SceneManager::loadSceneNow("boot");
  step(1);
  EXPECT_EQ(PlayerProfile::instance()->referrer(), "utm_source=friend");
  EXPECT_EQ(PlayerProfile::instance()->pushToken(), "tok-123");
  EXPECT_EQ(Prefs::getString("pushToken", ""), "tok-123");
  // Being opened from a notification changes nothing.
  auto keys = store.keys();
  GameRoot::instance()->openedFromNotification("anything");
  // This compares the names of the stored keys, so it shows that no key was added or removed.
  EXPECT_EQ(store.keys(), keys);
}

TEST_F(BootTest, RootQueriesAnswerFromTheCatalogue) {
  engine::GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
  // The root is created inactive so that its cars and countries are in place when setActive wakes
  // it. Waking is what numbers the cars and their items.
  auto* object = engine::GameObject::create("Root", nullptr, false);
  auto* root = object->addComponent<GameRoot>();
  root->cars.resize(3);
  root->cars[0].model = "bike_a";
  root->cars[1].model = "bike_b";
  root->cars[1].price = 500;
  root->cars[2].model = "bike_c";
  root->cars[2].price = 900;
  root->cars[2].availableColors.resize(2);
  root->countries = {{"Turkey", "TR", "flag_tr"}, {"Germany", "DE", "flag_de"}};
  object->setActive(true);
  step(1);
  EXPECT_EQ(GameRoot::getCarWithModel("bike_b")->model, "bike_b");
  // An empty or unknown model falls back to the first car. The country and store lookups answer
  // null instead, and country codes are case-sensitive.
  EXPECT_EQ(GameRoot::getCarWithModel("")->model, "bike_a");
  EXPECT_EQ(GameRoot::getCarWithModel("nope")->model, "bike_a");
  EXPECT_EQ(root->cars[2].index, 2);
  EXPECT_EQ(root->cars[2].availableColors[1].index, 1);
  EXPECT_EQ(root->getCountryFromCode("DE")->name, "Germany");
  EXPECT_EQ(root->getCountryFromCode("de"), nullptr);
  EXPECT_EQ(GameRoot::getSKUInfo("com.zkp.coin_1"), nullptr);
  // The store items are a static member, so the lookup finds nothing until the list is filled.
  GameRoot::storeItems = std::vector<StoreItem>{{"Coins", "com.zkp.coin_1", 0.99, "USD"}};
  EXPECT_EQ(GameRoot::getSKUInfo("com.zkp.coin_1")->price, 0.99);
  EXPECT_EQ(root->GetLastPurchasedCar(), "bike_a");  // price 0 is always owned
  Prefs::setInt("carPurchased_bike_b", 1);
  // The answer is the last owned car in list order: bike_c comes later but costs 900 and was not
  // bought.
  EXPECT_EQ(root->GetLastPurchasedCar(), "bike_b");

  // A second root in a later scene neither counts a launch nor renumbers.
  int launches = Prefs::getInt("launchCount", 0);
  // The 9 is a marker: numbering the cars again would turn it back into 2.
  root->cars[2].index = 9;
  engine::GameObject::create("Root2")->addComponent<GameRoot>();
  step(1);
  EXPECT_EQ(Prefs::getInt("launchCount", 0), launches);
  EXPECT_EQ(root->cars[2].index, 9);
}

}  // namespace
