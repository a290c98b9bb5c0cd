// The "mainmenu" scene loaded on a store the test fills first, with the wall
// clock fixed, a 1280x720 screen and clicks by object path.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/game_root.h"
#include "engine/app/screen.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/main_menu_controller.h"
#include "scenes/scene_catalog.h"
#include "services/ads_show_container.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"
#include "ui_kit/message_popup.h"

namespace game {

class MenuSceneFixture : public testing_support::EngineFixture {
 protected:
  // 2026-04-30 12:00 UTC, day 120 of the year.
  static constexpr int64_t kNow = 1777550400;

  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::setSize(1280, 720);
    engine::Clock::setFixed(kNow, 0);
    registerScenes();
  }
  void TearDown() override {
    engine::Clock::useSystem();
    EngineFixture::TearDown();
  }
  // A rider who went through the first launch: a name, a bike and the story guide read.
  void returningRider(const std::string& bike = "aprilia_sm750") {
    store.setString("name", "Rider 4242");
    if (!bike.empty()) store.setString("lastSelectedCarModel", bike);
    store.setInt("trainingScenario", 0);
    // The login calendar was collected today.
    store.setString("nextLoginBonusDate", "2026-05-01");
  }
  // Builds the scene; its start-up runs on the first step. The pre-race panel's
  // 5 s wait is the advert tests' subject: here a race starts as the panel opens.
  void load() {
    engine::SceneManager::loadSceneNow("mainmenu");
    if (auto* panel = AdsShowContainer::instance()) panel->AdsTime = 0;
  }
  void open() {
    load();
    step();
  }

  MainMenuController* controller() { return MainMenuController::instance(); }
  // By path from a root, hidden objects included (null when there is none).
  engine::GameObject* at(const std::string& path) {
    const size_t cut = path.find('/');
    engine::GameObject* root = engine::GameObject::findInScene(path.substr(0, cut));
    if (!root || cut == std::string::npos) return root;
    return root->find(path.substr(cut + 1));
  }
  bool shown(const std::string& path) {
    auto* go = at(path);
    return go && go->activeInHierarchy();
  }
  void click(const std::string& path) { testing_support::UiDriver(*app).clickPath(path); }
  void back() { testing_support::UiDriver(*app).tapKey(engine::Key::Escape); }
  std::string popupTitle() {
    auto* p = MessagePopup::instance();
    return MessagePopup::isOpen() && p->titleLabel ? p->titleLabel->text() : "";
  }
  // Presses the popup's button of that colour where a player would.
  void answerPopup(MessageButtonColor color) {
    auto* p = MessagePopup::instance();
    ASSERT_TRUE(MessagePopup::isOpen());
    const engine::Sprite* want = color == MessageButtonColor::YELLOW ? p->yellowSprite : p->graySprite;
    for (auto& b : p->activeButtons)
      if (b.buttonSprite->sprite() == want) {
        auto* rt = b.gameObject->getComponent<engine::RectTransform>();
        testing_support::UiDriver(*app).click(rt->canvas()->canvasToScreen(rt->canvasRect().center()));
        return;
      }
    FAIL() << "no button of that colour";
  }
};

}  // namespace game
