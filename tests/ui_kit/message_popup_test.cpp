/*
 * Tests the message popup through its static calls and through scripted clicks on its real
 * widgets. A message is asked for with display() and addButton() and opens at the end of the
 * frame, so the tests step a frame before they look at it. Buttons come from a fixed pool, moving
 * from usableButtons to activeButtons and back when the box closes. Sounds are checked by counting
 * play calls on the silent audio backend.
 */
#include "ui_kit/message_popup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/menu_sound_manager.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"
#include "tests/ui_kit/ui_kit_render.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/png_size.h"
#include "tests/support/ui_driver.h"

using namespace game;

namespace {

class MessagePopupTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // The base goes first: it clears the world and makes the app, which would otherwise wipe out
    // what is created below.
    EngineFixture::SetUp();
    engine::Screen::setSize(1280, 720);
    sounds = MenuSoundManager::create();
    MessagePopup::registerTemplate();
    // The template has to be registered before it can be instantiated by its path, and instance()
    // is asked for after that.
    root = engine::Resources::instantiate(MessagePopup::kTemplatePath);
    popup = MessagePopup::instance();
    step();
  }
  // Counts plays since SetUp over all sources that share the effect, so expected numbers add up
  // within a test. A source without a voice adds nothing.
  int heard(SoundEffectId id) {
    int n = 0;
    for (auto* s : sounds->pool[sounds->audioList.at(id)].sources) {
      const auto* v = engine::AudioDevice::silentBackend()->voice(s->voiceId());
      if (v) n += static_cast<int>(std::count(v->calls.begin(), v->calls.end(), "play"));
    }
    return n;
  }
  // The shown buttons' labels, left to right as they stand.
  std::vector<std::string> shownLabels() {
    std::vector<std::string> out;
    // Hidden pool buttons stay children of the row, hence the check for active ones; child order
    // is taken as the order on screen.
    auto* row = root->find("container/box/buttons");
    for (int i = 0; i < row->childCount(); ++i)
      if (row->child(i)->activeSelf()) out.push_back(row->child(i)->find("label")->getComponent<engine::Text>()->text());
    return out;
  }
  std::vector<std::string> names(const std::vector<MessagePopupButton>& buttons) {
    std::vector<std::string> out;
    for (auto& b : buttons) out.push_back(b.gameObject->name());
    return out;
  }

  // Plain pointers: the fixture does not delete these objects.
  MenuSoundManager* sounds = nullptr;
  engine::GameObject* root = nullptr;
  MessagePopup* popup = nullptr;
};

TEST_F(MessagePopupTest, OpensAtTheEndOfTheFrameWithTwoButtonsInCallOrder) {
  ASSERT_TRUE(popup);
  MessagePopup::display("Quit race", "Your progress will be lost.");
  MessagePopup::addButton("No", nullptr, MessageButtonColor::GRAY);
  MessagePopup::addButton("Yes", nullptr, MessageButtonColor::YELLOW);
  // The wait leaves the caller time to add buttons after display(), so the box and its sound come
  // once the message is complete.
  EXPECT_FALSE(MessagePopup::isOpen()) << "not before the frame ends";
  EXPECT_EQ(heard(SoundEffectId::UI_POPUP), 0);
  step();
  EXPECT_TRUE(MessagePopup::isOpen());
  EXPECT_EQ(popup->titleLabel->text(), "Quit race");
  EXPECT_EQ(popup->messageLabel->text(), "Your progress will be lost.");
  EXPECT_EQ(shownLabels(), (std::vector<std::string>{"No", "Yes"}));
  EXPECT_EQ(heard(SoundEffectId::UI_POPUP), 1);

  const auto& no = popup->activeButtons[0];
  const auto& yes = popup->activeButtons[1];
  // The one colour argument decides both the sprite and the label colour: white on grey, a dark
  // tone on yellow.
  EXPECT_EQ(no.buttonSprite->sprite(), engine::SpriteRegistry::find("button_grey"));
  EXPECT_EQ(no.buttonLabel->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(yes.buttonSprite->sprite(), engine::SpriteRegistry::find("button_yellow"));
  EXPECT_EQ(yes.buttonLabel->color(), (engine::Color{0.26f, 0.19f, 0, 1}));
}

TEST_F(MessagePopupTest, AClickPlaysTheClickClosesTheBoxThenRunsTheAction) {
  testing_support::UiDriver ui(*app);
  bool ranWhileClosed = false, ran = false;
  MessagePopup::display("Store", "Buy 1000 coins?");
  MessagePopup::addButton("No", nullptr, MessageButtonColor::GRAY);
  MessagePopup::addButton("Buy", [&] {
    ran = true;
    // Notes the state at the moment the action runs; checked after the click, it could not tell
    // whether closing came before or after the action.
    ranWhileClosed = !MessagePopup::isOpen() && MessagePopup::instance()->activeButtons.empty();
  }, MessageButtonColor::YELLOW);
  step();
  // Which pool button carries a label depends on earlier use, so the path is built from the
  // button's actual name.
  const std::string buy = "MessagePopup/container/box/buttons/" + popup->activeButtons[1].gameObject->name();
  ui.clickPath(buy);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(ranWhileClosed);
  EXPECT_EQ(heard(SoundEffectId::UI_CLICK), 1);
  // All buttons are back in the pool, including "No", which was not clicked.
  EXPECT_EQ(popup->usableButtons.size(), static_cast<size_t>(MessagePopup::kPoolSize));

  // A button without an action only closes; the close control does too.
  MessagePopup::display("Notice", "Done.");
  MessagePopup::addButton("OK", nullptr, MessageButtonColor::YELLOW);
  step();
  ui.clickPath("MessagePopup/container/box/buttons/" + popup->activeButtons[0].gameObject->name());
  EXPECT_FALSE(MessagePopup::isOpen());
  // A message without any buttons, which the close control can still dismiss.
  MessagePopup::display("Notice", "Again.");
  step();
  ui.clickPath("MessagePopup/container/box/close");
  EXPECT_FALSE(MessagePopup::isOpen());
  // One click each for Buy, OK and the close control.
  EXPECT_EQ(heard(SoundEffectId::UI_CLICK), 3);
}

// Depends on the box closing before the action runs: if it closed afterwards, it would take the
// second message away with the first.
TEST_F(MessagePopupTest, AnActionMayOpenTheNextMessage) {
  testing_support::UiDriver ui(*app);
  MessagePopup::display("First", "one");
  MessagePopup::addButton("Next", [] {
    MessagePopup::display("Second", "two");
    MessagePopup::addButton("OK", nullptr, MessageButtonColor::GRAY);
  }, MessageButtonColor::YELLOW);
  step();
  ui.clickPath("MessagePopup/container/box/buttons/" + popup->activeButtons[0].gameObject->name());
  // No step() is needed: clickPath runs one more frame after the release, and the second message
  // has opened by the end of it.
  EXPECT_TRUE(MessagePopup::isOpen());
  EXPECT_EQ(popup->titleLabel->text(), "Second");
  EXPECT_EQ(shownLabels(), (std::vector<std::string>{"OK"}));
}

TEST_F(MessagePopupTest, ButtonsRotateThroughThePool) {
  EXPECT_EQ(names(popup->usableButtons), (std::vector<std::string>{"button0", "button1", "button2"}));
  MessagePopup::display("a", "a");
  MessagePopup::addButton("1", nullptr, MessageButtonColor::GRAY);
  MessagePopup::addButton("2", nullptr, MessageButtonColor::GRAY);
  step();
  MessagePopup::hide();
  EXPECT_TRUE(popup->activeButtons.empty());
  // Buttons 0 and 1 were taken from the front, leaving button2; closing puts them at the back, in
  // order.
  EXPECT_EQ(names(popup->usableButtons), (std::vector<std::string>{"button2", "button0", "button1"}))
      << "the longest free goes first next time";
  MessagePopup::display("b", "b");
  MessagePopup::addButton("x", nullptr, MessageButtonColor::GRAY);
  // Checked without a step: addButton takes its button at once, even though the box is not open
  // yet.
  EXPECT_EQ(popup->activeButtons[0].gameObject->name(), "button2");
  // A free button that kept its subscribers would run an old message's action when it is used
  // again.
  for (auto& b : popup->usableButtons)
    EXPECT_FALSE(b.buttonSprite->gameObject()->getComponent<engine::Button>()->onClick.hasSubscribers());
}

TEST_F(MessagePopupTest, SecondDisplayWinsHideCancelsAPendingDisplayAndAFullPoolLogs) {
  // Has to exist before the pool runs out, to catch the line logged then.
  engine::log::Capture log;
  MessagePopup::display("Old", "old");
  MessagePopup::addButton("Old button", nullptr, MessageButtonColor::GRAY);
  // Comes in the same frame as the first message, so it replaces the title and also drops "Old
  // button".
  MessagePopup::display("New", "new");
  MessagePopup::addButton("New button", nullptr, MessageButtonColor::YELLOW);
  step();
  EXPECT_EQ(popup->titleLabel->text(), "New");
  EXPECT_EQ(shownLabels(), (std::vector<std::string>{"New button"}));
  EXPECT_EQ(heard(SoundEffectId::UI_POPUP), 1) << "the cancelled display makes no sound";

  MessagePopup::display("Gone", "gone");
  MessagePopup::hide();
  // The frame end at which the message would have opened; hide() must have cancelled it, leaving
  // the sound count at 1.
  step();
  EXPECT_FALSE(MessagePopup::isOpen());
  EXPECT_EQ(heard(SoundEffectId::UI_POPUP), 1);

  MessagePopup::display("Many", "many");
  // The <= asks for one button more than the pool holds: four for a pool of three. The extra one
  // is refused and logged with its label, and the others stay.
  for (int i = 0; i <= MessagePopup::kPoolSize; ++i) MessagePopup::addButton("b", nullptr, MessageButtonColor::GRAY);
  EXPECT_EQ(popup->activeButtons.size(), static_cast<size_t>(MessagePopup::kPoolSize));
  EXPECT_TRUE(log.contains("Message popup has no free button for 'b'"));
}

TEST_F(MessagePopupTest, RendersAsADimmedBoxWithTitleTextAndTwoButtons) {
  // A screen behind it, to show the dimming.
  auto* screen = engine::GameObject::create("screen");
  screen->addComponent<engine::Canvas>();
  auto* bg = engine::GameObject::create("bg", screen);
  engine::RectTransform::of(bg)->stretch();
  bg->addComponent<engine::Image>("square_blue");
  auto* heading = engine::GameObject::create("heading", screen);
  engine::RectTransform::of(heading)->place({0.5f, 1}, {0, -60}, {1200, 80});
  auto* text = heading->addComponent<engine::Text>("GARAGE");
  text->fontSize = 56;
  text->bold = true;
  text->alignment = engine::TextAnchor::MiddleCenter;

  MessagePopup::display("Not enough coins", "You need 2,500 more coins for this bike. Visit the store?");
  MessagePopup::addButton("No", nullptr, MessageButtonColor::GRAY);
  MessagePopup::addButton("Store", nullptr, MessageButtonColor::YELLOW);
  // The box opens at the end of the first frame; the second runs with it open before the picture
  // is taken.
  step(2);
  const std::string path = ui_kit_test::pngPath("message_popup.png");
  ASSERT_TRUE(ui_kit_test::renderPng(1280, 720, path));
  // Reads the size back from the file, which shows that a PNG of the right size was written. How
  // the box looks is left to a person opening the picture.
  auto size = testing_support::pngSize(path);
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, std::make_pair(1280, 720));
}

}  // namespace
