/*
 * Shows a spotlight on a menu button and checks the dark mask, the text box, the arrows and how
 * taps are passed on. The fixture registers the highlight's template, instantiates it and finds it
 * again through its static instance. Tests place the button, call show and step time forward, then
 * read the circle from the mask material's properties. The circle closes over half a second of
 * game time, so checks on its final size or on the box have to wait for that.
 */
#include "ui_kit/spotlight_highlight.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/screen.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/png_size.h"
#include "tests/support/ui_driver.h"
#include "tests/ui_kit/ui_kit_render.h"

using namespace game;
using engine::Vector2;

namespace {

// Holds one button, the highlight and a count of the button's presses. The count shows whether a
// tap on the overlay reached the control underneath.
class SpotlightHighlightTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::setSize(1280, 720);
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::RectTransform::of(canvas);
    auto* go = engine::GameObject::create("QuestsButton", canvas);
    engine::RectTransform::of(go)->place({0, 0}, {640, 360}, {120, 60});
    image = go->addComponent<engine::Image>("button_green");
    button = go->addComponent<engine::Button>();
    clicks = button->onClick.subscribe([this] { ++pressed; });
    // The template must be registered before it is instantiated by its path, and instance() has
    // something to return only after that.
    SpotlightHighlight::registerTemplate();
    engine::Resources::instantiate(SpotlightHighlight::kTemplatePath);
    h = SpotlightHighlight::instance();
    ASSERT_NE(h, nullptr);
    step();
  }
  // Places the control's middle at a canvas point (1280 x 720, y up).
  void moveTarget(Vector2 at) { engine::RectTransform::of(image->gameObject())->place({0, 0}, at, {120, 60}); }
  // The radius and centre are read from the material itself, so the tests see the values the mask
  // is drawn with.
  float radius() { return h->maskMaterial->materialProperties().getFloat("_Radius"); }
  engine::Vector4 centre() { return h->maskMaterial->materialProperties().getVector("_Center"); }
  bool shown(engine::GameObject* arrow) { return arrow->activeSelf(); }

  SpotlightHighlight* h = nullptr;
  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  engine::Subscription clicks;
  int pressed = 0;
};

TEST_F(SpotlightHighlightTest, PicksTheArrowAndBoxSideByTheHalfTheControlIsIn) {
  // Exactly on a middle counts as left, and as bottom.
  struct Case {
    Vector2 at;
    // A pointer to member lets the table name an arrow of the highlight before a case runs;
    // h->*c.arrow picks the real object.
    engine::GameObject* SpotlightHighlight::*arrow;
    Vector2 pivot;
  };
  const Case cases[] = {
      {{640, 360}, &SpotlightHighlight::arrowBLGO, {0, 0}},
      {{641, 361}, &SpotlightHighlight::arrowTRGO, {1, 1}},
      {{641, 360}, &SpotlightHighlight::arrowBRGO, {1, 0}},
      {{640, 361}, &SpotlightHighlight::arrowTLGO, {0, 1}},
      {{100, 650}, &SpotlightHighlight::arrowTLGO, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    moveTarget(c.at);
    // The step lets the moved control settle before show looks at where it is.
    step();
    SpotlightHighlight::show(image, 60, "Quests", "Your daily goals");
    step();
    int arrows = 0;
    // A shown arrow adds 1 and a hidden one 0, so the sum also catches an arrow left on by the
    // case before.
    for (auto* a : {h->arrowTLGO, h->arrowTRGO, h->arrowBLGO, h->arrowBRGO}) arrows += shown(a);
    EXPECT_EQ(arrows, 1);
    EXPECT_TRUE(shown(h->*c.arrow));
    EXPECT_EQ(h->box->pivot(), c.pivot);
    EXPECT_FLOAT_EQ(centre().x, c.at.x / 1280);
    // Both axes are divided by the width, so the circle stays round. The shorter height is centred
    // by (1280 - 720) / 2 = 280: a y of 360 gives 640 / 1280 = 0.5, the middle.
    EXPECT_FLOAT_EQ(centre().y, (c.at.y + 280) / 1280);
  }
}

TEST_F(SpotlightHighlightTest, TheCircleShrinksOnGameTimeThenTheBoxShows) {
  SpotlightHighlight::show(image, 72, "Quests", "Your daily goals");
  EXPECT_TRUE(SpotlightHighlight::isOpen());
  // Each show starts the circle at 2, far larger than the screen, and here it closes to 72 / 720 =
  // 0.1.
  EXPECT_FLOAT_EQ(radius(), 2);
  EXPECT_FALSE(h->boxGO->activeSelf());
  engine::Time::setTimeScale(0);
  step(20);
  EXPECT_FLOAT_EQ(radius(), 2);  // time stands still, so does the circle
  engine::Time::setTimeScale(1);
  step(15);  // a quarter second
  // The radius follows a quarter sine wave over half a second. Halfway through, the sine is 0.707,
  // so the radius is 2 - 1.9 × 0.707, about 0.66.
  EXPECT_NEAR(radius(), 2 + (0.1f - 2) * std::sin(0.25f / 0.5f * 3.14159265f / 2), 0.02f);
  // With the 15 steps above this makes 31 steps of a sixtieth of a second, just past the half
  // second.
  step(16);
  EXPECT_FLOAT_EQ(radius(), 0.1f);
  EXPECT_TRUE(h->boxGO->activeSelf());
  EXPECT_EQ(h->title->text(), "Quests");
  EXPECT_EQ(h->description->text(), "Your daily goals");
}

TEST_F(SpotlightHighlightTest, ATapInsideTheDrawnCirclePressesTheControlAndOneOutsideDoesNot) {
  // Radius 72 draws 72 / 720 of the 1280 pixels: 128 pixels round the middle.
  moveTarget({400, 300});
  SpotlightHighlight::show(image, 72, "Quests", "");
  step(40);
  testing_support::UiDriver ui(*app);
  // Canvas y runs up but the driver's runs down, so the height is turned over.
  const Vector2 middle{400, 720 - 300};
  // 130 is just outside the circle of 128 pixels, and the 126 below is just inside it. Both miss
  // the button itself, which reaches only 60 sideways and 30 up or down, so the circle alone
  // decides.
  ui.click(middle + Vector2{130, 0});
  EXPECT_TRUE(SpotlightHighlight::isOpen());
  EXPECT_EQ(pressed, 0);
  ui.click(middle + Vector2{0, -126});
  EXPECT_FALSE(SpotlightHighlight::isOpen());
  EXPECT_EQ(pressed, 1);
}

TEST_F(SpotlightHighlightTest, ASecondShowTakesOverTheFirst) {
  SpotlightHighlight::show(image, 72, "First", "");
  step(10);
  SpotlightHighlight::show(image, 36, "Second", "");
  step(40);
  // The second radius is 36 / 720 = 0.05. The first circle was still closing when the second show
  // began and must not write its own 0.1 afterwards.
  EXPECT_FLOAT_EQ(radius(), 0.05f);
  EXPECT_EQ(h->title->text(), "Second");
}

TEST_F(SpotlightHighlightTest, RendersADarkScreenWithTheControlInItsCircle) {
  moveTarget({1000, 560});
  SpotlightHighlight::show(image, 60, "Quests", "Finish them for coins and tickets.");
  step(40);
  const std::string path = ui_kit_test::pngPath("spotlight_highlight.png");
  ASSERT_TRUE(ui_kit_test::renderPng(1280, 720, path));
  // The picture is checked for its size only, not for its contents.
  EXPECT_EQ(testing_support::pngSize(path), std::make_pair(1280, 720));
}

}  // namespace
