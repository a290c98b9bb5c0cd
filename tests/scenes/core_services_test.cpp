// What every scene stands on: the interface sounds, the message popup and the
// sound manager come with each scene, and a sync asked for at launch outlives
// the boot scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/game_root.h"
#include "core/interface_sounds.h"
#include "core/menu_sound_manager.h"
#include "ui_kit/message_popup.h"
#include "core/player_profile.h"
#include "engine/app/launch_options.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/store/key_value_store.h"
#include "scenes/scene_catalog.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/ui_driver.h"

using namespace game;

namespace {

class CoreServicesTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::setSize(1280, 720);
    registerScenes();
  }
  void TearDown() override {
    engine::LaunchOptions::clear();
    EngineFixture::TearDown();
  }
  // Boots as a later launch does, so the boot loader goes on to "mainmenu".
  void bootToMainMenu() {
    engine::Prefs::setInt("scenarioVideo", 0);
    engine::SceneManager::loadSceneNow("boot");
    ASSERT_TRUE(stepUntil([] { return engine::SceneManager::activeSceneName() == "mainmenu"; }, 200));
    step();
  }
  static int played(MenuSoundManager* sounds, SoundEffectId id) {
    int n = 0;
    for (auto* s : sounds->pool[sounds->audioList.at(id)].sources)
      if (const auto* v = engine::AudioDevice::silentBackend()->voice(s->voiceId()))
        n += static_cast<int>(std::count(v->calls.begin(), v->calls.end(), "play"));
    return n;
  }
};

TEST_F(CoreServicesTest, TheMainMenuHasTheInterfaceSoundsThePopupAndTheSoundManager) {
  bootToMainMenu();
  for (int i = 0; i < enumCount<SoundEffectId>(); ++i)
    for (const auto& path : interfaceSoundPaths(static_cast<SoundEffectId>(i)))
      EXPECT_NE(engine::Resources::get<engine::AudioClip>(path), nullptr) << path;
  EXPECT_NE(engine::Resources::get<engine::AudioClip>(kMenuMusicPath), nullptr);
  EXPECT_TRUE(engine::Resources::exists(MessagePopup::kTemplatePath));

  // One of each, belonging to this scene rather than carried over from the boot scene.
  auto managers = engine::GameObject::findObjectsOfType<MenuSoundManager>(true);
  auto popups = engine::GameObject::findObjectsOfType<MessagePopup>(true);
  ASSERT_EQ(managers.size(), 1u);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(MenuSoundManager::instance(), managers[0]);
  EXPECT_EQ(MessagePopup::instance(), popups[0]);
  EXPECT_FALSE(managers[0]->gameObject()->persistent());
  EXPECT_FALSE(popups[0]->gameObject()->persistent());

  // They work: a question opens, its button clicks, closes and runs its action.
  testing_support::UiDriver ui(*app);
  bool answered = false;
  MessagePopup::display("Store", "Buy?");
  MessagePopup::addButton("Yes", [&] { answered = true; }, MessageButtonColor::YELLOW);
  step();
  ASSERT_TRUE(MessagePopup::isOpen());
  EXPECT_EQ(played(managers[0], SoundEffectId::UI_POPUP), 1);
  const int clicksBefore = played(managers[0], SoundEffectId::UI_CLICK);  // the menu's own start-up may click
  ui.clickPath("MessagePopup/container/box/buttons/" + popups[0]->activeButtons.at(0).gameObject->name());
  EXPECT_TRUE(answered);
  EXPECT_FALSE(MessagePopup::isOpen());
  EXPECT_EQ(played(managers[0], SoundEffectId::UI_CLICK), clicksBefore + 1);
  MenuSoundManager::startMenuMusic();
  EXPECT_TRUE(managers[0]->menuMusicSource->isPlaying());
}

TEST_F(CoreServicesTest, AQuestionLeftOpenDoesNotFollowIntoTheNextScene) {
  bootToMainMenu();
  bool ran = false;
  MessagePopup::display("Race", "Leave the race?");
  MessagePopup::addButton("Yes", [&] { ran = true; }, MessageButtonColor::YELLOW);
  step();
  ASSERT_TRUE(MessagePopup::isOpen());

  engine::SceneManager::loadScene("mainmenu");
  step(2);
  EXPECT_FALSE(MessagePopup::isOpen()) << "the new scene's box starts closed";
  ASSERT_NE(MessagePopup::instance(), nullptr);
  EXPECT_TRUE(MessagePopup::instance()->activeButtons.empty());
  EXPECT_EQ(engine::GameObject::findObjectsOfType<MessagePopup>(true).size(), 1u);
  EXPECT_EQ(engine::GameObject::findObjectsOfType<MenuSoundManager>(true).size(), 1u);
  EXPECT_FALSE(ran);
}

// The referrer arrives at launch, in the boot scene, whose root the next scene
// replaces a second later. A server slower than that must still be heard.
TEST_F(CoreServicesTest, ALaunchSyncOutlivesTheBootScene) {
  std::atomic<bool> answer{false};
  testing_support::LoopbackHttpServer server([&](const auto&, httplib::Response& res) {
    for (int i = 0; i < 20000 && !answer; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    res.set_content(R"({"userID":4242,"level":1,"pass":"issued-pass"})", "application/json");
  });
  engine::LaunchOptions::set("sync-server", server.url());
  engine::LaunchOptions::set("referrer", "campaign-7");

  bootToMainMenu();
  ASSERT_TRUE(testing_support::pumpUntil([&] { step(); }, [&] { return server.requestCount() == 1; }));
  auto* profile = PlayerProfile::instance();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->referrer(), "campaign-7");
  EXPECT_EQ(profile->user_id(), 0);

  answer = true;  // only now, with the boot scene gone
  ASSERT_TRUE(testing_support::pumpUntil([&] { step(); }, [&] { return profile->user_id() == 4242; }));
  EXPECT_EQ(profile->pass(), "issued-pass");
  EXPECT_FALSE(GameRoot::instance()->syncedData.syncing());
  EXPECT_EQ(server.requestCount(), 1u) << "delivered once per process";
}

}  // namespace
