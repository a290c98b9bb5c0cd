/*
 * Tests small interface and scene components on the headless engine: a number stepper, a light
 * fade, a selection marker, the services panel and the resize notifiers. Objects that must start
 * with their settings in place are created inactive, filled in, and then switched on. Frames are
 * stepped by hand, so time-dependent results can be checked at known frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui_kit/game_services_panel.h"
#include "core/light_intensity_fade.h"
#include "ui_kit/numerator.h"
#include "core/player_profile.h"
#include "ui_kit/select_box_parent.h"
#include "ui_kit/select_box_resize_notifier.h"
#include "ui_kit/select_list_resize_notifier.h"
#include "ui_kit/selection_marker.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using engine::GameObject;

namespace {

using InterfaceWidgetsTest = testing_support::EngineFixture;

TEST_F(InterfaceWidgetsTest, TheStepperStaysWithinItsLimitsAndReportsEachValue) {
  auto* go = GameObject::create("police", nullptr, false);
  auto* n = go->addComponent<Numerator>();
  n->label = GameObject::create("label", go)->addComponent<engine::Text>();
  n->buttonPlus = GameObject::create("plus", go)->addComponent<engine::Button>();
  n->buttonMinus = GameObject::create("minus", go)->addComponent<engine::Button>();
  // One step below the upper limit would be 8, so from 9 the first increase overshoots to 11 and
  // has to be cut to 10.
  n->value = 9;
  n->minValue = 0;
  n->maxValue = 10;
  n->step = 2;
  n->unitLabel = "racers";
  std::vector<float> reported;
  // Subscribed before the object is switched on, so that the report of the starting value, 9, is
  // caught as well.
  auto sub = n->eventListener.subscribe([&](float v) { reported.push_back(v); });
  go->setActive(true);
  step();
  EXPECT_EQ(n->label->text(), "9\nracers");

  struct Case {
    bool increase;
    float value;
    bool plus, minus;
  };
  // Up twice, then down six times: 9, 10, 10, 8, 6, 4, 2, 0, 0. The repeats at both ends show that
  // a further step changes nothing, and the button leading past a limit is disabled there.
  const Case cases[] = {{true, 10, false, true}, {true, 10, false, true}, {false, 8, true, true},
                        {false, 6, true, true},  {false, 4, true, true},  {false, 2, true, true},
                        {false, 0, true, false}, {false, 0, true, false}};
  for (const auto& c : cases) {
    c.increase ? n->Increase() : n->Decrease();
    EXPECT_EQ(n->value, c.value);
    EXPECT_EQ(n->buttonPlus->interactable(), c.plus) << c.value;
    EXPECT_EQ(n->buttonMinus->interactable(), c.minus) << c.value;
  }
  EXPECT_EQ(reported.front(), 9);
  EXPECT_EQ(reported[1], 10);
  EXPECT_EQ(reported.back(), 0);

  // Without a unit the label is the number alone, with no line break after it.
  n->unitLabel.clear();
  n->step = 0.1f;
  // Starts from the 0 left by the cases above. 0.1 has no exact float form, so the sum of three
  // steps is not exactly 0.3 and the label has to round it.
  for (int i = 0; i < 3; ++i) n->Increase();
  EXPECT_EQ(n->label->text(), "0.3") << "no float noise in the label";
}

// The frame counts take 60 frames to the second: the delay of 0.5 s is 30 frames and the ramp of 1
// s is 60, which puts the end at frame 90.
TEST_F(InterfaceWidgetsTest, TheLightFadeWaitsItsDelayThenRampsAndMayRemoveItself) {
  auto* go = GameObject::create("lamp", nullptr, false);
  auto* light = go->addComponent<engine::Light>();
  light->intensity = 0;
  auto* fade = go->addComponent<LightIntensityFade>();
  fade->delay = 0.5f;
  fade->duration = 1;
  fade->finalIntensity = 2;
  fade->autodestruct = true;
  go->setActive(true);
  EXPECT_FALSE(light->enabled()) << "dark through the delay";
  step(30);
  EXPECT_TRUE(light->enabled());
  // Frame 61, about 0.5 s into the ramp from 0 to 2. A frame adds about 0.033, so the tolerance of
  // 0.05 allows for one frame either way.
  step(31);
  EXPECT_NEAR(light->intensity, 1.0f, 0.05f) << "half way up";
  // Frame 90 in all; the object must still exist here, since light is read through a plain
  // pointer.
  step(29);
  EXPECT_NEAR(light->intensity, 2.0f, 0.05f) << "at the top, on its last frame";
  // A few frames to spare for the removal. After this, light and fade must not be used.
  step(3);
  EXPECT_FALSE(GameObject::findInScene("lamp")) << "removed once done";

  auto* on = GameObject::create("on", nullptr, false);
  auto* l2 = on->addComponent<engine::Light>();
  l2->intensity = 1;
  // delay keeps its default here, and the ramp begins from the light's own intensity of 1 rather
  // than from 0.
  auto* f2 = on->addComponent<LightIntensityFade>();
  f2->finalIntensity = 3;
  on->setActive(true);
  step();
  EXPECT_TRUE(l2->enabled()) << "no delay: stays on";
  step();
  EXPECT_GT(l2->intensity, 1.0f) << "and ramps from its first frames";
}

TEST_F(InterfaceWidgetsTest, TheSelectionMarkerSwapsWithTheDefaultIconWhenThereIsOne) {
  auto* go = GameObject::create("row");
  auto* marker = go->addComponent<SelectionMarker>();
  marker->selection = GameObject::create("selected", go);
  // defaultIcon is still unset, so this also shows that a marker without one can be selected.
  marker->select(true);
  EXPECT_TRUE(marker->selection->activeSelf());
  marker->defaultIcon = GameObject::create("icon", go);
  marker->select(false);
  EXPECT_FALSE(marker->selection->activeSelf());
  EXPECT_TRUE(marker->defaultIcon->activeSelf());
  marker->select(true);
  EXPECT_FALSE(marker->defaultIcon->activeSelf());
}

TEST_F(InterfaceWidgetsTest, TheGamesPanelOpensClosesAndCallsTheServiceWhenThereIsOne) {
  auto* go = GameObject::create("services");
  auto* panel = go->addComponent<GameServicesPanel>();
  panel->container = GameObject::create("container", go);
  // Closed at the start, so that isOpen() below can be put down to display().
  panel->container->setActive(false);
  step();
  EXPECT_EQ(GameServicesPanel::instance(), panel);
  GameServicesPanel::display();
  EXPECT_TRUE(GameServicesPanel::isOpen());
  int boards = 0;
  GameServicesPanel::showLeaderBoard = [&] { ++boards; };
  panel->buttonHighScoresClicked();
  panel->buttonAchievementsClicked();  // no service wired: logged, nothing breaks
  EXPECT_EQ(boards, 1);
  panel->buttonCloseClicked();
  EXPECT_FALSE(GameServicesPanel::isOpen());
}

// Both lists' notifiers ask their list to lay out again once per change of size,
// and not for the size they had when enabled.
TEST_F(InterfaceWidgetsTest, ResizeNotifiersReportEachNewSizeOnce) {
  // Stands in for a real list and counts the requests to lay out again.
  struct List : SelectBoxParent {
    int resized = 0;
    void optionSelected(SelectBoxOption*) override {}
    void resizeContents() override { ++resized; }
  };
  struct Case {
    const char* kind;
    std::function<SizeChangeNotifier*(GameObject*)> add;
  };
  const Case cases[] = {
      {"country list", [](GameObject* g) { return g->addComponent<SelectBoxResizeNotifier>(); }},
      {"language list", [](GameObject* g) { return g->addComponent<SelectListResizeNotifier>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // A new list for each kind, so the counter starts at 0.
    List list;
    auto* go = GameObject::create("content", nullptr, false);
    auto* rect = engine::RectTransform::of(go);
    rect->setSize({300, 200});
    // Set while the object is inactive: the notifier has its list from the moment it is enabled,
    // and the 0 below really means that the first size was not reported.
    c.add(go)->parentSelectBox = &list;
    go->setActive(true);
    step(2);
    EXPECT_EQ(list.resized, 0);
    // Height alone changes, and two frames are run: a notifier that reported on each frame would
    // give 2 here.
    rect->setSize({300, 480});
    step(2);
    EXPECT_EQ(list.resized, 1);
    // Width alone counts as a change too.
    rect->setSize({320, 480});
    step();
    EXPECT_EQ(list.resized, 2);
    // The notifier holds the address of the local list, so its object is destroyed and a frame run
    // while the list still exists.
    GameObject::destroy(go);
    step();
  }
}

}  // namespace
