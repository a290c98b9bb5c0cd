// The coach's guide on a small menu: its lines typed and read tap by tap, its
// pointing at a control whose press closes it, its topics' flags and lines.
#include "ui_kit/tutorial_trainer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/typewriter.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/png_size.h"
#include "tests/support/ui_driver.h"
#include "tests/ui_kit/ui_kit_render.h"

using namespace game;
using engine::GameObject;

namespace {

// A menu of two buttons with the guide above it, plus the profile and sounds the guide works with.
// Presses are counted under each button's name, so a test can tell whether a tap on the guide's
// catcher reached the real button.
class TutorialTrainerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::setSize(1280, 720);
    profile = GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
    sounds = MenuSoundManager::create();
    canvas = GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::RectTransform::of(canvas);
    garage = control("GarageButton", {150, 560});
    upgrade = control("UpgradeButton", {900, 300});
    TutorialTrainer::registerTemplate();
    // Instantiated after the two buttons, so it is the canvas's last child and lies over them.
    // Tests that add controls later have to move it to the end again.
    engine::Resources::instantiate(TutorialTrainer::kTemplatePath, canvas);
    trainer = TutorialTrainer::instance();
    ASSERT_NE(trainer, nullptr);
    // The scenario is displayed without a control of its own; its last line points at this button
    // instead.
    trainer->garageButton = garage;
    step();
  }
  // A button of the menu at a canvas point, counting its presses.
  engine::Image* control(const std::string& name, engine::Vector2 at) {
    auto* go = GameObject::create(name, canvas);
    engine::RectTransform::of(go)->place({0, 0}, at, {200, 80});
    auto* image = go->addComponent<engine::Image>("button_orange");
    auto* b = go->addComponent<engine::Button>();
    // The name is captured by value, since the reference passed in may be gone by the time the
    // button is pressed. The set keeps the subscriptions together for the life of the fixture.
    links += b->onClick.subscribe([this, name] { ++presses[name]; });
    return image;
  }
  testing_support::UiDriver ui() { return testing_support::UiDriver(*app); }
  // Taps the box: a line still typing shows at once, a shown one moves on.
  void tapBox() { ui().clickPath("Canvas/TutorialTrainer/container/box"); }
  // Steps until the box is up and its line typed.
  void untilLineShown() {
    // A failed ASSERT leaves only this helper, not the test, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. The box must be fully faded in as well as done typing, within 600
    // steps or ten seconds.
    ASSERT_TRUE(stepUntil([this] { return trainer->boxGroup->alpha >= 1 && !trainer->textTyper->isTyping(); }, 600));
  }
  // Takes the colour tags off, so that lines can be compared as the player reads them.
  std::string shownLine() { return engine::RichText::strip(trainer->label->text()); }
  // A guide uses one of two catchers, for a button or for a toggle. Either one being active means
  // the control can now be pressed.
  bool catcherReady() { return trainer->eventButton->activeSelf() || trainer->eventToggle->activeSelf(); }

  PlayerProfile* profile = nullptr;
  MenuSoundManager* sounds = nullptr;
  GameObject* canvas = nullptr;
  engine::Image *garage = nullptr, *upgrade = nullptr;
  TutorialTrainer* trainer = nullptr;
  std::map<std::string, int> presses;
  engine::SubscriptionSet links;
};

// Walks through the longest path of the guide: four lines read one by one, then the garage button
// pointed at, pressed through the catcher, and the guide closed by that press.
TEST_F(TutorialTrainerTest, TheScenarioIsReadTapByTapPointsAtTheGarageOnItsLastLineAndClosesByIt) {
  // The name holds something that looks like a tag. It has to appear as typed and must not turn
  // the rest of the line bold.
  profile->setPlayerName("<b>Ann");
  engine::log::Capture log;
  TutorialTrainer::display(TrainerTopic::Scenario, nullptr, 60, true, 0);
  EXPECT_TRUE(TutorialTrainer::isOpen());
  // The flag is cleared as soon as the topic is displayed, not when it has been read.
  EXPECT_FALSE(profile->shouldDisplayTrainerForScenario());
  ASSERT_NO_FATAL_FAILURE(untilLineShown());
  EXPECT_NE(shownLine().find("<b>Ann"), std::string::npos) << "the name as typed: " << shownLine();
  // The scenario has four lines, and the one on show has already left the queue, so three wait.
  EXPECT_EQ(trainer->dialogueLines.size(), 3u);
  {
    const std::string path = ui_kit_test::pngPath("tutorial_trainer_line.png");
    ASSERT_TRUE(ui_kit_test::renderPng(1280, 720, path));
  }
  for (int line = 2; line <= 3; ++line) {
    tapBox();
    ASSERT_NO_FATAL_FAILURE(untilLineShown());
    // Each tap comes after the line is fully typed, so it moves on and takes one more line from
    // the queue: 4 - 2 = 2 left on line two, 4 - 3 = 1 on line three.
    EXPECT_EQ(trainer->dialogueLines.size(), static_cast<size_t>(4 - line));
  }
  // The last line: the garage is pointed at while it types, the box is gone.
  tapBox();
  EXPECT_TRUE(trainer->dialogueLines.empty());
  // The box is hidden within the tap itself; no step is taken before this check.
  EXPECT_FLOAT_EQ(trainer->boxGroup->alpha, 0);
  ASSERT_TRUE(stepUntil([this] { return catcherReady(); }, 120));
  EXPECT_TRUE(trainer->arrow->activeSelf());
  EXPECT_TRUE(trainer->garageObject->activeSelf());
  // The catcher is centred on the garage button, which the fixture placed at 150, 560.
  EXPECT_EQ(engine::RectTransform::of(trainer->eventButton)->canvasRect().center(), (engine::Vector2{150, 560}));
  EXPECT_EQ(trainer->background->material, engine::UiMaterial::Spotlight) << "the garage stays clear of the dark";
  {
    const std::string path = ui_kit_test::pngPath("tutorial_trainer_pointing.png");
    ASSERT_TRUE(ui_kit_test::renderPng(1280, 720, path));
  }
  tapBox();
  EXPECT_TRUE(TutorialTrainer::isOpen()) << "taps on the hidden box do nothing more";
  ui().clickPath("Canvas/TutorialTrainer/container/eventButton");
  EXPECT_EQ(presses["GarageButton"], 1) << "the catcher works the garage button";
  EXPECT_TRUE(log.contains("hide: Scenario"));
  // Closing fades out over several frames, so the guide still counts as open right after the
  // press.
  ASSERT_TRUE(stepUntil([] { return !TutorialTrainer::isOpen(); }, 60));
}

// The catcher's press runs the button's own handler, which displays a new guide before the old one
// has finished closing. The closing that belongs to the old guide must then leave the new one
// alone.
TEST_F(TutorialTrainerTest, APressThatOpensTheNextGuideLeavesThatGuideOpen) {
  // The upgrade button opens its own guide, as a screen's button would.
  links += upgrade->gameObject()->getComponent<engine::Button>()->onClick.subscribe(
      [this] { TutorialTrainer::display(TrainerTopic::FirstUpgrade, garage, 60, true, 0); });
  TutorialTrainer::display(TrainerTopic::FirstMotoBuy, upgrade, 60, true, 0);
  EXPECT_FALSE(trainer->boxGroup->gameObject()->activeSelf()) << "a topic without lines shows no box";
  // Arrow and catcher 1.1 s after the display: 0.1 s, 0.8 s and 0.2 s.
  const double opened = engine::Time::time();
  ASSERT_TRUE(stepUntil([this] { return catcherReady(); }, 200));
  // Two frames of tolerance cover the rounding of the three waits to whole steps.
  EXPECT_NEAR(engine::Time::time() - opened, 1.1, 2.0 / 60);
  ui().clickPath("Canvas/TutorialTrainer/container/eventButton");
  EXPECT_EQ(presses["UpgradeButton"], 1);
  // The new topic is current straight after the click, so the handler ran within the press.
  EXPECT_EQ(trainer->currentType, TrainerTopic::FirstUpgrade);
  ASSERT_TRUE(stepUntil([this] { return catcherReady(); }, 200));
  EXPECT_TRUE(TutorialTrainer::isOpen()) << "the newer guide stays";
  EXPECT_EQ(engine::RectTransform::of(trainer->eventButton)->canvasRect().center(), (engine::Vector2{150, 560}));
  ui().clickPath("Canvas/TutorialTrainer/container/eventButton");
  EXPECT_EQ(presses["GarageButton"], 1);
  ASSERT_TRUE(stepUntil([] { return !TutorialTrainer::isOpen(); }, 60));
}

TEST_F(TutorialTrainerTest, ADisplayDuringTheClosingFadeTakesOver) {
  TutorialTrainer::display(TrainerTopic::FirstMotoBuy, upgrade, 60, true, 0);
  ASSERT_TRUE(stepUntil([this] { return catcherReady(); }, 200));
  trainer->hide();
  step();
  // One step into the fade the guide is closing but not yet gone, which is the moment the next
  // display has to interrupt.
  EXPECT_TRUE(trainer->hiding);
  TutorialTrainer::display(TrainerTopic::Boss, garage, 60, true, 0);
  // Half a second is long enough for a fade to finish, so a closing that had not been cancelled
  // would have shut the new guide by now.
  step(30);
  EXPECT_TRUE(TutorialTrainer::isOpen());
  EXPECT_FALSE(trainer->hiding);
  ASSERT_NO_FATAL_FAILURE(untilLineShown());
  EXPECT_EQ(shownLine(), engine::Localization::get("training_18"));
}

// The badge is a bare image with nothing to press. The guide still puts up a catcher, but without
// an arrow, and a tap on it does nothing except close the guide.
TEST_F(TutorialTrainerTest, AControlWithoutAButtonShowsNoArrowAndTheCatcherOnlyCloses) {
  auto* plain = GameObject::create("Badge", canvas);
  engine::RectTransform::of(plain)->place({0, 0}, {640, 400}, {100, 100});
  auto* badge = plain->addComponent<engine::Image>("circle");
  trainer->gameObject()->setAsLastSibling();  // the guide stands over the menu it guides
  TutorialTrainer::display(TrainerTopic::OnlineRoom, badge, 60, true, 0);
  ASSERT_TRUE(stepUntil([this] { return catcherReady(); }, 200));
  EXPECT_FALSE(trainer->arrow->activeSelf());
  ui().clickPath("Canvas/TutorialTrainer/container/eventButton");
  ASSERT_TRUE(stepUntil([] { return !TutorialTrainer::isOpen(); }, 60));
}

// The control handed over is an icon inside the toggle, not the toggle itself, so the guide has to
// find the toggle among the icon's parents and use the other catcher.
TEST_F(TutorialTrainerTest, AControlInAToggleIsFlippedThroughTheToggleCatcher) {
  auto* row = GameObject::create("MapToggle", canvas);
  engine::RectTransform::of(row)->place({0, 0}, {640, 300}, {300, 100});
  row->addComponent<engine::Image>("panel");
  auto* toggle = row->addComponent<engine::Toggle>();
  auto* icon = GameObject::create("icon", row);
  engine::RectTransform::of(icon)->place({0.5f, 0.5f}, {0, 0}, {60, 60});
  auto* target = icon->addComponent<engine::Image>("circle");
  trainer->gameObject()->setAsLastSibling();
  TutorialTrainer::display(TrainerTopic::FirstRaceFromMap, target, 100, true, 150);
  ASSERT_TRUE(stepUntil([this] { return trainer->eventToggle->activeSelf(); }, 200));
  EXPECT_TRUE(trainer->arrow->activeSelf());
  // The state is remembered and compared, so the test does not depend on whether a new toggle
  // starts on or off.
  const bool before = toggle->isOn();
  ui().clickPath("Canvas/TutorialTrainer/container/eventToggle");
  EXPECT_NE(toggle->isOn(), before);
  ASSERT_TRUE(stepUntil([] { return !TutorialTrainer::isOpen(); }, 60));
}

TEST_F(TutorialTrainerTest, TopicsQueueTheirColouredLinesAndClearTheirFlags) {
  struct Case {
    TrainerTopic topic;
    size_t lines;
    const char* last;
  };
  // The expected count and the last term of each topic. Topics with no lines only point at their
  // control, so they have no last term to compare.
  const Case cases[] = {{TrainerTopic::Scenario, 4, "training_4"}, {TrainerTopic::Map, 3, "training_7"},
                        {TrainerTopic::Vip, 1, "training_7"},      {TrainerTopic::FinalRace, 8, "training_28"},
                        {TrainerTopic::FirstMotoBuy, 0, nullptr},  {TrainerTopic::OnlineRoom, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(trainerTopicName(c.topic));
    auto lines = TutorialTrainer::topicLines(c.topic);
    ASSERT_EQ(lines.size(), c.lines);
    if (c.last) {
      // The term as written, its span marks turned into colour.
      std::string plain = engine::Localization::get(c.last);
      // The terms mark coloured words with angle brackets. Dropping just the brackets keeps the
      // words, which matches a finished line with its colour tags stripped.
      std::erase_if(plain, [](char ch) { return ch == '<' || ch == '>'; });
      EXPECT_EQ(engine::RichText::strip(lines.back()), plain) << "it ends on " << c.last;
    }
  }
  // Spans in angle brackets take the line's colour.
  EXPECT_EQ(TutorialTrainer::applyColor("a <b> c", "#FF9933"), "a <color=#FF9933>b</color> c");
  // Every line of this topic must carry at least one span in its own colour.
  for (const auto& line : TutorialTrainer::topicLines(TrainerTopic::Police))
    EXPECT_NE(line.find("<color=#3366FF>"), std::string::npos) << line;

  // Both flags are raised first, so that a cleared one can be told from one that was never set.
  profile->setShouldDisplayTrainerForCaseOpen(true);
  profile->setShouldDisplayTrainerForFreeMode(true);
  TutorialTrainer::display(TrainerTopic::CaseOpen, upgrade, 60, true, 0);
  EXPECT_FALSE(profile->shouldDisplayTrainerForCaseOpen());
  // This display comes while the guide before it is still open and simply replaces it.
  TutorialTrainer::display(TrainerTopic::FreeMode, upgrade, 60, true, 0);
  EXPECT_TRUE(profile->shouldDisplayTrainerForFreeMode()) << "its screen clears that one";
}

// The map topic has three lines. Closing on the first leaves two in the queue, and the next topic
// adds its own behind them, so the line shown next is the map's second, index 1.
TEST_F(TutorialTrainerTest, LinesLeftWhenAGuideClosesComeBeforeTheNextTopics) {
  TutorialTrainer::display(TrainerTopic::Map, upgrade, 60, true, 0);
  ASSERT_NO_FATAL_FAILURE(untilLineShown());
  trainer->hide();
  step(30);
  ASSERT_FALSE(TutorialTrainer::isOpen());
  TutorialTrainer::display(TrainerTopic::Boss, upgrade, 60, true, 0);
  ASSERT_NO_FATAL_FAILURE(untilLineShown());
  EXPECT_EQ(shownLine(), engine::RichText::strip(TutorialTrainer::topicLines(TrainerTopic::Map)[1]));
}

// Counts the one-shot sounds whose clip name holds the typing tick, as recorded by the silent
// audio backend.
TEST_F(TutorialTrainerTest, TypingClicksOnlyWithSoundEffectsOn) {
  auto plays = [] {
    const auto& shots = engine::AudioDevice::silentBackend()->oneShots();
    return static_cast<int>(std::count_if(shots.begin(), shots.end(),
                                          [](const auto& s) { return s.clip.find("ui_minigametick") != std::string::npos; }));
  };
  // The silent run must come first: the recorded shots are not cleared between the rounds, so
  // ticks from a loud run would spoil the check for zero.
  for (float volume : {0.0f, 1.0f}) {
    SCOPED_TRACE(volume);
    profile->setSfxVolume(volume);
    TutorialTrainer::display(TrainerTopic::Boss, nullptr, 60, true, 0);
    ASSERT_NO_FATAL_FAILURE(untilLineShown());
    if (volume == 0) {
      EXPECT_EQ(plays(), 0);
    } else {
      EXPECT_GT(plays(), 0);
    }
    // The guide is closed and its fade given half a second, so the next round starts its display
    // from a closed guide.
    trainer->hide();
    step(30);
  }
}

}  // namespace
