/*
 * Builds small widget trees under one canvas, feeds them presses, drags and keys through a driver,
 * and compares the callbacks and widget state that result. Each test hangs its objects under the
 * shared root, subscribes to events with handlers that write into its own locals, and steps the
 * app before the first input. Input is aimed by object path or by a point worked out from an
 * object's centre, so the sizes and offsets in a tree decide what gets hit.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"

using namespace engine;
using ui_test::panel;
using ui_test::place;

namespace {

class WidgetsTest : public testing_support::EngineFixture {
 protected:
  // The base set-up has to come first: the lines after it create objects in the world and
  // dereference app.
  void SetUp() override {
    EngineFixture::SetUp();
    root = ui_test::canvas("popup");
    driver = std::make_unique<testing_support::UiDriver>(*app);
  }
  // The panel's Image is what makes the button a pointer target. The handler keeps a reference to
  // clicks, so the counter must outlive any click sent to this button; the subscription itself is
  // held in subs.
  Button* button(const std::string& name, GameObject* parent, Vector2 pos, int& clicks) {
    auto* b = panel(name, parent, pos, {200, 80}, "button")->addComponent<Button>();
    subs += b->onClick.subscribe([&clicks] { ++clicks; });
    return b;
  }
  GameObject* root = nullptr;
  std::unique_ptr<testing_support::UiDriver> driver;
  SubscriptionSet subs;
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenPressedAndReleasedOverItWhileInteractable) {
  int clicks = 0;
  auto* buttons = place("buttons", root, {0, 0}, {600, 200});
  Button* ok = button("ok", buttons, {0, 0}, clicks);
  // The label has the button's full size, so a click at the button's centre lands within both.
  auto* label = place("label", ok->gameObject(), {0, 0}, {200, 80});
  label->addComponent<Text>("OK");
  step();

  driver->clickPath("popup/buttons/ok");
  EXPECT_EQ(clicks, 1) << "a press on the label still reaches the button";

  Vector2 centre = driver->centreOf("popup/buttons/ok");
  // The button reaches only 40 from its centre vertically, so a release 300 away is well outside
  // it although the press was inside.
  driver->drag(centre, centre + Vector2{0, 300}, 3);
  EXPECT_EQ(clicks, 1) << "released away from the button";

  ok->setInteractable(false);
  driver->clickPath("popup/buttons/ok");
  EXPECT_EQ(clicks, 1) << "not interactable";
  step();
  EXPECT_EQ(ok->getComponent<Image>()->stateTint, ok->colors.disabled);
}

TEST_F(WidgetsTest, PointerEventsGoToTheTopMostTargetAndDragsFollowThePointer) {
  auto* below = panel("below", root, {0, 0}, {400, 400});
  auto* above = panel("above", root, {0, 0}, {200, 200});
  auto* belowEvents = below->addComponent<EventTrigger>();
  auto* aboveEvents = above->addComponent<EventTrigger>();
  std::vector<std::string> seen;
  // Makes one handler per event name. All of them append to the same list, which is what lets the
  // test compare the order across different events.
  auto record = [&seen](const char* what) { return [&seen, what](const PointerEventData&) { seen.push_back(what); }; };
  subs += aboveEvents->onPointerDownEvent.subscribe(record("down"));
  subs += aboveEvents->onPointerUpEvent.subscribe(record("up"));
  subs += aboveEvents->onPointerClickEvent.subscribe(record("click"));
  subs += aboveEvents->onBeginDragEvent.subscribe(record("begin"));
  subs += aboveEvents->onEndDragEvent.subscribe(record("end"));
  int drags = 0;
  Vector2 travelled;
  subs += aboveEvents->onDragEvent.subscribe([&](const PointerEventData& e) {
    ++drags;
    // Summing the deltas checks the whole path whatever number of drag events the moves are split
    // into.
    travelled += e.delta;
  });
  int belowHits = 0;
  subs += belowEvents->onPointerDownEvent.subscribe([&](const PointerEventData&) { ++belowHits; });
  step();

  driver->clickPath("popup/above");
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(belowHits, 0);

  seen.clear();
  driver->dragPath("popup/above", {120, -40}, 6);
  // The release is reported before the end of the drag, and the click is left out altogether.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "up", "end"})) << "a drag is no click";
  EXPECT_GT(drags, 0);
  EXPECT_NEAR(travelled.x, 120, 0.01);
  EXPECT_NEAR(travelled.y, -40, 0.01);

  // Outside the top panel but inside the lower one.
  driver->click(driver->centreOf("popup/below") + Vector2{150, 0});
  // At 150 from the shared centre the point is past the top panel's half width of 100 and within
  // the lower one's 200. The count is 1 because the earlier presses all began on the top panel.
  EXPECT_EQ(belowHits, 1);
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnAndReportsOnlyRealChanges) {
  auto* group = place("tabs", root, {0, 0}, {900, 100})->addComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    std::string name = "tab" + std::to_string(i);
    // The tabs are centred at -300, 0 and 300 and are 200 wide, so gaps of 100 keep a click on one
    // from touching another.
    auto* t = panel(name, group->gameObject(), {-300.0f + 300.0f * i, 0}, {200, 80})->addComponent<Toggle>();
    t->setGroup(group);
    subs += t->onValueChanged.subscribe([&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    toggles.push_back(t);
  }
  step();
  EXPECT_TRUE(toggles[0]->isOn()) << "a group that cannot be all off starts with one on";
  // The group's own first choice is silent: handlers were subscribed before the step, yet none has
  // run.
  EXPECT_TRUE(changes.empty());

  driver->clickPath("popup/tabs/tab2");
  // The tab that loses its place reports before the one that takes it, so a listener hears "off"
  // first.
  EXPECT_EQ(changes, (std::vector<std::string>{"tab0 off", "tab2 on"}));
  changes.clear();

  driver->clickPath("popup/tabs/tab2");
  toggles[2]->setIsOn(true);
  EXPECT_TRUE(changes.empty()) << "the last one on stays on, and setting a value again changes nothing";
  EXPECT_EQ(group->activeToggle(), toggles[2]);

  // The same click that was refused above now turns the last tab off and leaves the group with
  // none on.
  group->allowSwitchOff = true;
  driver->clickPath("popup/tabs/tab2");
  EXPECT_EQ(changes, (std::vector<std::string>{"tab2 off"}));
  EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(WidgetsTest, SliderFollowsPressAndDragAndReportsEachChangeOnce) {
  auto* go = place("volume", root, {0, 0}, {400, 40});
  auto* slider = go->addComponent<Slider>();
  auto* area = place("fillArea", go, {0, 0}, {400, 40});
  RectTransform::of(area)->stretch();
  auto* fill = panel("fill", area, {0, 0}, {0, 0}, "bar_green");
  // With zero offsets the fill spans exactly its anchors, so the slider can size it by moving them
  // alone.
  RectTransform::of(fill)->setOffsets({0, 0}, {0, 0});
  slider->fillRect = RectTransform::of(fill);
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  subs += slider->onValueChanged.subscribe([&](float v) { values.push_back(v); });
  // A graphic to press on: the slider's own image.
  go->addComponent<Image>("bar");
  step();

  Vector2 centre = driver->centreOf("popup/volume");
  driver->click(centre + Vector2{100, 0});  // 3/4 along
  // The bar runs from -200 to 200 about its centre, so +100 is 300/400 = 0.75 of the way. On a
  // range of 0 to 10 that is 7.5, which whole numbers turn into 8.
  EXPECT_EQ(values, (std::vector<float>{8}));
  driver->click(centre + Vector2{100, 0});
  EXPECT_EQ(values.size(), 1u) << "the same value again is no change";

  values.clear();
  // The drag starts on the value already held, 8, and ends 100 beyond the left end, so the result
  // has to be clamped to 0.
  driver->drag(centre + Vector2{100, 0}, centre + Vector2{-300, 0}, 8);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), 0) << "dragged past the left end";
  // Several moves can round to the same whole number; only neighbouring entries are compared,
  // since a repeat there would mean a report without a change.
  for (size_t i = 1; i < values.size(); ++i) EXPECT_NE(values[i], values[i - 1]);
  EXPECT_EQ(slider->value(), 0);
  step();
  EXPECT_EQ(slider->fillRect->anchorMax().x, 0.0f);
  slider->setValue(5);
  step();
  // 5 of 10 is half of the 400 wide area.
  EXPECT_FLOAT_EQ(slider->fillRect->canvasRect().width, 200.0f);
}

TEST_F(WidgetsTest, AScrollViewDraggedAndReleasedGlidesOnAndSettlesWithinItsBounds) {
  auto* view = panel("list", root, {0, 0}, {400, 400});
  view->addComponent<RectMask2D>();
  auto* scroll = view->addComponent<ScrollRect>();
  scroll->horizontal = false;
  auto* content = place("content", view, {0, 0}, {400, 3000});
  auto* crt = RectTransform::of(content);
  // Anchored and pivoted at the top edge, the content has y = 0 at the top of the list, and y
  // grows as it scrolls down. The end is at 3000 - 400 = 2600.
  crt->setAnchors({0, 1}, {1, 1});
  crt->setPivot({0.5f, 1});
  crt->setAnchoredPosition({0, 0});
  crt->setSizeDelta({0, 3000});
  // Rows are placed from the content's centre, 1500 below its top. Row 0 is centred at 1450, 50
  // below the top edge, and row 29 at -1450, 50 above the bottom; a height of 90 leaves 10 between
  // rows.
  for (int i = 0; i < 30; ++i) panel("row" + std::to_string(i), content, {0, 1500.0f - 50 - 100.0f * i}, {380, 90});
  scroll->content = crt;
  int begins = 0, drags = 0, ends = 0;
  subs += scroll->onBeginDragEvent.subscribe([&](const PointerEventData&) { ++begins; });
  subs += scroll->onDragEvent.subscribe([&](const PointerEventData&) { ++drags; });
  subs += scroll->onEndDragEvent.subscribe([&](const PointerEventData&) { ++ends; });
  step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "starts at the top";

  // A quick flick upwards (screen y down): the content follows, then glides on.
  driver->dragPath("popup/list/content/row1", {0, -300}, 5);
  // The press lands on a row, not on the view itself, so these counts also show that a drag begun
  // on a child reaches the scroll view.
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_GT(drags, 0);
  float released = crt->anchoredPosition().y;
  EXPECT_GT(released, 250.0f);
  EXPECT_GT(scroll->velocity().y, 0.0f);

  step(10);
  EXPECT_GT(crt->anchoredPosition().y, released) << "inertia carries it on";
  // The velocity must become exactly zero, not just small, within 1200 steps; the resting position
  // read next depends on it.
  ASSERT_TRUE(stepUntil([&] { return scroll->velocity().y == 0.0f; }, 1200)) << "it comes to rest";
  float rest = crt->anchoredPosition().y;
  step(30);
  EXPECT_EQ(crt->anchoredPosition().y, rest);
  EXPECT_LE(rest, 2600.0f) << "never past the bottom end";
  float n = scroll->verticalNormalizedPosition();
  // Strictly between the ends means the glide ran out by itself and was not stopped by a bound.
  EXPECT_GT(n, 0.0f);
  EXPECT_LT(n, 1.0f);

  // A flick the other way stops at the top end.
  driver->dragPath("popup/list", {0, 390}, 2);
  step(600);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  EXPECT_NEAR(crt->anchoredPosition().y, 0.0f, 0.01f);
}

TEST_F(WidgetsTest, AnInputFieldTakesTypingUpToItsLimitAndEndsOnReturn) {
  auto* go = panel("name", root, {0, 0}, {400, 60});
  auto* field = go->addComponent<InputField>();
  field->textComponent = place("text", go, {0, 0}, {380, 50})->addComponent<Text>();
  field->characterLimit = 8;
  std::vector<std::string> ended;
  int changes = 0;
  subs += field->onEndEdit.subscribe([&](const std::string& s) { ended.push_back(s); });
  subs += field->onValueChanged.subscribe([&](const std::string&) { ++changes; });
  step();

  driver->type("ignored");
  EXPECT_EQ(field->text(), "") << "typing before it has focus";
  driver->clickPath("popup/name");
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(InputField::anyFocused());
  driver->type("Zoë rides fast");
  // The ë takes two bytes in UTF-8, so this text is eight characters but nine bytes; a limit
  // counted in bytes would have dropped the final e.
  EXPECT_EQ(field->text(), "Zoë ride") << "eight characters, not eight bytes";
  driver->tapKey(Key::Backspace);
  EXPECT_EQ(field->text(), "Zoë rid");
  // One change for the whole typed string and one for the backspace: reports are per input, not
  // per character.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(ended.empty());

  driver->tapKey(Key::Return);
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoë rid"}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(InputField::anyFocused());
  driver->type("x");
  EXPECT_EQ(field->text(), "Zoë rid");

  // Focus again, then a press elsewhere ends the edit too.
  driver->clickPath("popup/name");
  driver->click({5, 5});
  // The second edit changed no text, yet losing focus still reports an end.
  EXPECT_EQ(ended.size(), 2u);
}

// One setting of the group's two switches, with the clicks expected on the button inside the group
// and on the one behind it.
struct GroupCase {
  const char* name;
  bool interactable, blocksRaycasts;
  int okClicks, backClicks;
};

TEST_F(WidgetsTest, ACanvasGroupCanTurnItsWidgetsOffOrLetHitsThrough) {
  const GroupCase cases[] = {
      {"open group", true, true, 1, 0},
      {"not interactable: its button is hit but does nothing", false, true, 0, 0},
      {"not blocking: the press reaches what lies beneath", true, false, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from an emptied world, so root has to be made again before anything is
    // placed under it.
    World::current().clear(true);
    root = ui_test::canvas("popup");
    int ok = 0, back = 0;
    button("back", root, {0, 0}, back)->gameObject();
    // Stretched over the whole 1280x720 canvas, the back button lies under the ok button, so a
    // press that passes through the dialog has something to hit.
    RectTransform::of(GameObject::findInScene("popup/back"))->setSizeDelta({1280, 720});
    auto* dialog = place("dialog", root, {0, 0}, {600, 400});
    auto* group = dialog->addComponent<CanvasGroup>();
    button("ok", dialog, {0, 0}, ok);
    group->interactable = c.interactable;
    group->blocksRaycasts = c.blocksRaycasts;
    step();
    driver->clickPath("popup/dialog/ok");
    EXPECT_EQ(ok, c.okClicks);
    EXPECT_EQ(back, c.backClicks);
  }
}

}  // namespace
