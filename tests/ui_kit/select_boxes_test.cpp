// The ON/OFF switch and the two drop-down lists, worked by clicks on a canvas.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/flag_pictures.h"
#include "core/game_root.h"
#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"
#include "ui_kit/country_select_box.h"
#include "ui_kit/localized_select_box.h"
#include "ui_kit/toggle_switch.h"
#include "ui_kit/ui_builder.h"

using namespace game;
using engine::GameObject;
using engine::RectTransform;

namespace {

// Gives each test a canvas with a full-size panel to build its control in. Clicks name their
// target by its path from the root, so the object names used here and by the controls are part of
// what the tests rely on.
class SelectBoxesTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::setSize(1280, 720);
    canvas = GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    RectTransform::of(canvas);
    panel = uiStretched("panel", canvas);
  }
  void click(const std::string& path) { testing_support::UiDriver(*app).clickPath(path); }
  // The Text must sit on the very object passed in, because the component is used without a null
  // check.
  static std::string text(GameObject* go) { return go->getComponent<engine::Text>()->text(); }

  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
};

// The knob is placed only when the value changes. The odd position 5, 7 matches neither end of the
// switch, so any move at all would be noticed.
TEST_F(SelectBoxesTest, TheSwitchsKnobStaysWhereItWasPutUntilTheValueChanges) {
  ToggleSwitch* sw = ToggleSwitch::build(panel, "sound", {0, 0});
  auto* knob = RectTransform::of(sw->toggleTransform);
  knob->setAnchoredPosition({5, 7});  // wherever the scene left it
  std::vector<bool> heard;
  auto sub = sw->eventListener.subscribe([&](bool on) { heard.push_back(on); });

  // A new switch is off, so this sets the value it has: the knob stays and no listener is called.
  sw->setIsChecked(false);  // its value already
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(5, 7));
  EXPECT_TRUE(heard.empty());

  click("Canvas/panel/sound");
  EXPECT_TRUE(sw->isChecked());
  // The knob stands 44 to the right when on and 44 to the left when off, 2 below the middle in
  // both cases.
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(44, -2));
  EXPECT_TRUE(sw->activeTransform->activeSelf());
  EXPECT_EQ(sw->toggleLabel->text(), "ON");
  click("Canvas/panel/sound");
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(-44, -2));
  EXPECT_FALSE(sw->activeTransform->activeSelf());
  EXPECT_EQ(sw->toggleLabel->text(), "OFF");
  // Exactly two events, one for each click; the call that changed nothing added none.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// Follows one list through opening, choosing, setting by code and closing from outside. Events are
// gathered in one vector for the whole test, so its final size also proves which steps were
// silent.
TEST_F(SelectBoxesTest, TheListOpensOverTheCanvasAndReChoosingItsValueRaisesNothing) {
  LocalizedSelectBox* box = LocalizedSelectBox::build(panel, "quality", {0, 100}, {272, 56});
  // The options and the starting value are filled in before Init, which makes one row for each
  // option and finds the current one.
  box->options = {"low", "medium", "high"};
  box->value = "low";
  std::vector<std::string> heard;
  auto sub = box->eventListener.subscribe([&](const std::string& v) { heard.push_back(v); });
  box->Init();
  ASSERT_EQ(box->selectBoxOptions.size(), 3u);
  EXPECT_EQ(box->currentOption->value, "low");
  EXPECT_FALSE(box->list->activeSelf());

  click("Canvas/panel/quality");
  ASSERT_TRUE(box->isOpen);
  // The list belongs to the canvas and not to its box, which is why the row paths below start at
  // Canvas/qualityOptions.
  EXPECT_EQ(box->list->parent(), canvas) << "over everything, named after its box";
  EXPECT_EQ(box->list->name(), "qualityOptions");
  EXPECT_TRUE(box->bg->activeSelf());
  // Canvas y runs upward, so the list's top edge must be no higher than the box's bottom edge.
  EXPECT_LE(RectTransform::of(box->list)->canvasRect().yMax(), RectTransform::of(box->gameObject())->canvasRect().y)
      << "under the box";
  click("Canvas/qualityOptions/contents/low");  // the value it has
  EXPECT_FALSE(box->isOpen);
  EXPECT_TRUE(heard.empty());

  click("Canvas/panel/quality");
  click("Canvas/qualityOptions/contents/high");
  EXPECT_EQ(heard, std::vector<std::string>{"high"});
  EXPECT_EQ(box->value, "high");
  EXPECT_EQ(text(box->label->gameObject()), "high");

  // A value that no option carries is refused: the old one stays and nothing is raised.
  box->setValue("ultra");  // no such row
  EXPECT_EQ(box->value, "high");
  box->setValue("medium");
  EXPECT_EQ(heard.back(), "medium");

  // A click beside the list, on the backdrop, closes it and chooses nothing.
  click("Canvas/panel/quality");
  ASSERT_TRUE(box->isOpen);
  // The point is near the screen's corner, well away from the box and its rows in the middle.
  testing_support::UiDriver(*app).click({40, 40});
  EXPECT_FALSE(box->isOpen);
  EXPECT_FALSE(box->list->activeSelf());
  // The two events are "high" and "medium". Neither the refused "ultra" nor the backdrop click
  // added one.
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SelectBoxesTest, RowsShowTheirTermTheirOwnTextOrTheRawValue) {
  engine::Localization::setLanguage("en");
  LocalizedSelectBox* termed = LocalizedSelectBox::build(panel, "camera", {0, 100}, {272, 56});
  termed->options = {"top", "helmet"};
  termed->value = "helmet";
  // With a prefix set, the row text comes from the localization term for the value, so "helmet"
  // shows as "Helmet" in English and "Helm" in German.
  termed->localizationPrefix = "camera";
  termed->Init();
  EXPECT_EQ(text(termed->label->gameObject()), "Helmet");
  click("Canvas/panel/camera");
  EXPECT_EQ(text(termed->list->find("contents/top/label")), "Top");
  // Nothing is initialised or opened again after this call, so the label has to follow the
  // language change by itself.
  engine::Localization::setLanguage("de");
  EXPECT_EQ(text(termed->label->gameObject()), "Helm") << "the terms follow the language";

  LocalizedSelectBox* named = LocalizedSelectBox::build(panel, "language", {0, -100}, {272, 56});
  named->options = {"de", "xx"};
  named->optionTexts = {{"de", "Deutsch"}, {"xx", ""}};
  named->Init();
  click("Canvas/panel/language");
  EXPECT_EQ(text(named->list->find("contents/de/label")), "Deutsch");
  EXPECT_EQ(text(named->list->find("contents/xx/label")), "xx") << "no text of its own: the value";
  // The language is shared by the whole program, so it is put back to English for the tests that
  // run later.
  engine::Localization::setLanguage("en");
}

// Unlike the localized list, this one raises its event even when the chosen country is chosen
// again. The test also covers the height limit, the flag and the refresh on enabling.
TEST_F(SelectBoxesTest, ReChoosingACountryRaisesItsEventAgainAndTheListKeepsToItsHeight) {
  // Created inactive so that the country table is full before the root starts.
  auto* rootGo = GameObject::create("GameRoot", nullptr, false);
  auto* root = rootGo->addComponent<GameRoot>();
  FlagPictures::leaderBoardCountries();  // pictures "Flags/de" and so on
  for (const char* code : {"DE", "FR", "IT", "NL", "PL", "SE", "FI"}) {
    std::string picture = std::string("Flags/") + code;
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    // "Flags/DE" becomes "flags/de" here, and the push below restores the capital F to give
    // "Flags/de".
    for (char& c : picture) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    root->countries.push_back({code, code, "F" + picture.substr(1)});
  }
  rootGo->setActive(true);
  CountrySelectBox* box = CountrySelectBox::build(panel, "country", {0, 200}, {480, 60});
  // Seven rows need more room than this, so the limit of four and a half rows decides the height
  // of the open list.
  box->maxHeight = 4.5f * CountrySelectBox::kRowHeight;
  std::vector<std::string> heard;
  auto sub = box->eventListener.subscribe([&](const std::string& v) { heard.push_back(v); });
  // No Init call is made for this box; it fills its rows from the root's table during the step.
  step();
  ASSERT_EQ(box->selectBoxOptions.size(), 7u);
  EXPECT_EQ(box->selectBoxOptions[2]->value, "IT") << "in table order";
  EXPECT_FALSE(box->flag->gameObject()->activeSelf()) << "none chosen: no flag";

  click("Canvas/panel/country");
  EXPECT_FLOAT_EQ(RectTransform::of(box->list)->rect().height, 4.5f * CountrySelectBox::kRowHeight);
  // Rows lie one level deeper than in the localized list, under a mask, and are named after the
  // country code.
  click("Canvas/countryOptions/mask/contents/FR");
  click("Canvas/panel/country");
  click("Canvas/countryOptions/mask/contents/FR");
  EXPECT_EQ(heard, (std::vector<std::string>{"FR", "FR"}));
  // The row is named FR, but the label shows the country's name in the current language.
  EXPECT_EQ(text(box->label->gameObject()), "France");
  EXPECT_TRUE(box->flag->gameObject()->activeSelf());
  ASSERT_NE(box->flag->sprite(), nullptr);
  EXPECT_EQ(box->flag->sprite()->name, "Flags/fr");
  EXPECT_EQ(CountrySelectBox::getCountryDataFromCode("XX"), nullptr);

  // Enabled again, it shows its value in the current language and says so.
  engine::Localization::setLanguage("de");
  // Switching the box off and on makes it write its label and rows again, now in German, and raise
  // its value a third time.
  box->gameObject()->setActive(false);
  box->gameObject()->setActive(true);
  EXPECT_EQ(text(box->label->gameObject()), "Frankreich");
  EXPECT_EQ(text(box->list->find("mask/contents/DE/label")), "Deutschland");
  EXPECT_EQ(heard.size(), 3u);
  engine::Localization::setLanguage("en");
}

}  // namespace
