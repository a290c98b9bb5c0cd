// The custom race screen: a modal panel with the mode and the road on the
// left (weather, traffic, police), the lanes of a free ride or the settings of
// a race on the right, and the prize with the start button below them.
#include <string>

#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "menus/custom_race_screen.h"
#include "scenes/main_menu_parts.h"
#include "scenes/map_mode_sprites.h"
#include "ui_kit/numerator.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using B = UiBuild;
using Screen = CustomRaceScreen;

namespace {

// Sized to fit a 16:10 window's narrower canvas and a 21:9 one's shorter one.
constexpr float kColumn = 536, kRow = 56, kBodyHeight = 472;

// Fixed to the middle of the parent's left edge and as tall as a row. The Text is returned so that
// a caller can move it, as the lane comment does.
engine::Text* caption(GameObject* parent, const std::string& term, float width = 200, int size = 22) {
  return uiTerm(uiNode("caption", parent, {0, 0.5f}, {0, 0}, {width, kRow}, {0, 0.5f}), term, size,
                TextAnchor::MiddleLeft, UiLook::dim, false);
}

// Placed by its top left corner, so pos.y is the row's upper edge and rows stack by subtracting
// their height.
GameObject* row(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos) {
  return uiNode(name, parent, anchor, pos, {kColumn, kRow}, {0, 1});
}

// A slider the player drags: the track, its gold fill and a round handle.
engine::Slider* slider(GameObject* rowGo, float minValue, float maxValue, bool whole, float width,
                       void (Screen::*handler)(float), Screen* screen) {
  // The offset is half the width plus 8: a track of 320 has its middle 168 in from the row's right
  // edge and ends 8 short of it.
  auto* go = uiNode("slider", rowGo, {1, 0.5f}, {-(width / 2 + 8), 0}, {width, 16});
  uiImage(go, "bar", Color::fromBytes(60, 64, 80));
  auto* fill = uiStretched("fill", go);
  B::decor(fill, "bar", UiPalette::coinColor);
  auto* handle = uiNode("handle", go, {0, 0.5f}, {0, 0}, {30, 30});
  auto* knob = B::decor(handle, "circle", Color::white());
  auto* s = go->addComponent<engine::Slider>();
  s->targetGraphic = knob;  // a fixed control shows it on its knob
  s->minValue = minValue;
  s->maxValue = maxValue;
  s->wholeNumbers = whole;
  s->fillRect = RectTransform::of(fill);
  s->handleRect = RectTransform::of(handle);
  // The starting value is set before the handler is subscribed, so building the control never
  // calls the screen.
  s->setValue(minValue, false);
  // The handler is a pointer to a method of the screen, which lets one builder serve all the
  // sliders.
  B::keep(go, s->onValueChanged.subscribe([screen, handler](float v) { (screen->*handler)(v); }));
  return s;
}

// The plus-and-minus number of the police and the rivals.
Numerator* numerator(GameObject* rowGo, float minValue, float maxValue, void (Screen::*handler)(float), Screen* screen) {
  auto* go = uiNode("numerator", rowGo, {1, 0.5f}, {-112, 0}, {208, 52});
  auto* n = go->addComponent<Numerator>();
  n->minValue = minValue;
  n->maxValue = maxValue;
  // Set while nothing listens yet, so the screen isn't told of the starting value.
  n->value = minValue;
  n->step = 1;
  n->buttonMinus = B::iconButton(go, "minus", {0, 0.5f}, {26, 0}, 52, "icon_minus");
  n->buttonPlus = B::iconButton(go, "plus", {1, 0.5f}, {-26, 0}, 52, "icon_plus");
  n->label = uiText(uiPlaced("value", go, {0, 0}, {96, 52}), "", 30, TextAnchor::MiddleCenter, Color::white(), true);
  // A click only steps the number. The screen isn't called from here but hears of the change
  // through eventListener, subscribed below.
  B::onClick(n->buttonMinus, [n] {
    MenuSoundManager::play(SoundEffectId::UI_CLICK);
    n->Decrease();
  });
  B::onClick(n->buttonPlus, [n] {
    MenuSoundManager::play(SoundEffectId::UI_CLICK);
    n->Increase();
  });
  B::keep(go, n->eventListener.subscribe([screen, handler](float v) { (screen->*handler)(v); }));
  return n;
}

// One option of a group: the gold frame is the toggle's mark for being on, the card behind it the
// part that reacts to the pointer. No handler is attached, as callers differ in what they listen
// for. pos gives the middle of the left edge.
engine::Toggle* choice(GameObject* parent, const std::string& name, const std::string& term, Vector2 anchor, Vector2 pos,
                       Vector2 size, engine::ToggleGroup* group, int fontSize = 22) {
  auto* go = uiNode(name, parent, anchor, pos, size, {0, 0.5f});
  auto* bg = uiImage(go, "button", UiLook::card);
  auto* check = B::decor(uiStretched("selected", go), "frame", UiPalette::coinColor);
  B::label(go, "label", term, fontSize, TextAnchor::MiddleCenter, Color::white(), true, true, 6);
  auto* t = go->addComponent<engine::Toggle>();
  t->graphic = check;
  t->targetGraphic = bg;
  t->setGroup(group);
  return t;
}

// Everything hangs from the top edge: the mode button takes 96, the weather row starts at -120,
// the three sliders at -192, -256 and -320, and the police row at -384. That row ends at -440,
// inside the body height of 472, so one more row wouldn't fit.
void buildLeftColumn(GameObject* body, Screen* s) {
  auto* left = uiNode("left", body, {0, 1}, {0, 0}, {kColumn, kBodyHeight}, {0, 1});
  // The mode: a button that opens the list of modes.
  auto* mode = B::button(left, "modeSelect", {0, 1}, {kColumn / 2, -48}, {kColumn, 96}, "panel", "");
  mode->gameObject()->getComponent<engine::Image>()->setColor(UiLook::card);
  B::onClick(mode, [s] { s->openModeSelect(); });
  auto* iconBg = B::decor(uiNode("iconBg", mode->gameObject(), {0, 0.5f}, {48, 0}, {64, 64}), "circle",
                          UiPalette::racePointActive);
  s->modeIcon = B::decor(uiPlaced("icon", iconBg->gameObject(), {0, 0}, {40, 40}), MapModeSprites::freeRide);
  s->modeLabel = uiText(uiNode("label", mode->gameObject(), {0, 1}, {96, -30}, {kColumn - 160, 36}, {0, 0.5f}), "", 28,
                        TextAnchor::MiddleLeft, Color::white(), true);
  s->modeComment = uiText(uiNode("comment", mode->gameObject(), {0, 1}, {96, -66}, {kColumn - 160, 40}, {0, 0.5f}), "",
                          16, TextAnchor::MiddleLeft, UiLook::dim, false);
  B::decor(uiNode("arrow", mode->gameObject(), {1, 0.5f}, {-32, 0}, {28, 28}), "icon_arrow_down", UiLook::dim);

  auto* weather = row(left, "weather", {0, 1}, {0, -120});
  caption(weather, "weather", 130);
  auto* weathers = weather->addComponent<engine::ToggleGroup>();
  const char* modes[] = {"open", "rain", "snow"};
  // Paired with modes by index, so both lists must keep the same order. The toggles start at 128,
  // 264 and 400, each 128 wide, and end at 528 of the 536 available.
  engine::Toggle** fields[] = {&s->weatherOpen, &s->weatherRain, &s->weatherSnow};
  for (int i = 0; i < 3; ++i) {
    auto* t = choice(weather, modes[i], "weather_" + std::string(modes[i]), {0, 0.5f},
                     {128 + 136 * static_cast<float>(i), 0}, {128, 52}, weathers);
    const std::string name = modes[i];
    // Choosing another weather changes two toggles, the one going off and the one coming on. Only
    // the latter is passed on, so the screen gets one call with the new name. The lambda keeps its
    // own copy of name, as the loop's is gone by then.
    B::keep(t->gameObject(), t->onValueChanged.subscribe([s, name](bool on) {
      if (on) s->weatherChanged(name);
    }));
    *fields[i] = t;
  }

  // Ties a row's name and caption to the screen's field and method, so that one loop can build all
  // three.
  struct SliderRow {
    const char* name;
    const char* term;
    engine::Slider** field;
    void (Screen::*handler)(float);
  };
  const SliderRow traffic[] = {
      {"trafficRate", "trafficrate", &s->trafficRateSlider, &Screen::trafficRateChanged},
      {"trafficSpeed", "trafficspeed", &s->trafficSpeedSlider, &Screen::trafficSpeedChanged},
      {"trafficMobility", "trafficmobility", &s->trafficMobilitySlider, &Screen::trafficMobilityChanged},
  };
  float y = -192;
  for (const SliderRow& r : traffic) {
    auto* go = row(left, r.name, {0, 1}, {0, y});
    caption(go, r.term);
    *r.field = slider(go, 0, 1, false, 320, r.handler, s);
    y -= kRow + 8;
  }
  auto* police = row(left, "police", {0, 1}, {0, y});
  caption(police, "policerate");
  s->policeRateNumerator = numerator(police, 0, Screen::maxPolice, &Screen::policeRateChanged, s);
}

void buildRightColumn(GameObject* body, Screen* s) {
  auto* right = uiNode("right", body, {1, 1}, {0, 0}, {kColumn, kBodyHeight}, {1, 1});
  s->rightTitle = uiText(uiNode("title", right, {0, 1}, {0, -24}, {kColumn, 44}, {0, 0.5f}), "", 28,
                         TextAnchor::MiddleLeft, UiLook::gold, true);

  // laneSettings and racingSettings start at the same place, under the title, so they can't be
  // shown together. Both are left active here, and the screen gets a pointer to each to switch
  // them.
  auto* lanes = uiNode("laneSettings", right, {0, 1}, {0, -64}, {kColumn, 140}, {0, 1});
  s->laneSettings = lanes;
  auto* group = lanes->addComponent<engine::ToggleGroup>();
  s->oneWayRow = choice(lanes, "oneWay", "oneway", {0, 1}, {0, -60}, {260, 120}, group, 26);
  s->twoWayRow = choice(lanes, "twoWay", "twoway", {0, 1}, {276, -60}, {260, 120}, group, 26);
  // One subscription covers both toggles: in a group of two, one way going off means two way has
  // come on, so the bool alone carries the choice.
  B::keep(s->oneWayRow->gameObject(), s->oneWayRow->onValueChanged.subscribe([s](bool on) { s->laneModeChanged(on); }));
  // caption would put it halfway down the left edge; place moves it below the toggles, which end
  // at -120.
  caption(lanes, "lanecomment", kColumn, 18)->rectTransform()->place({0, 1}, {0, -148}, {kColumn, 40}, {0, 0.5f});

  auto* racing = uiNode("racingSettings", right, {0, 1}, {0, -64}, {kColumn, 300}, {0, 1});
  s->racingSettings = racing;
  // The layout group stacks the rows, which is why makeRow gives each the position {0, 0}. All
  // four take 4 * 56 + 3 * 8 = 248 and end about 50 above the prize title.
  auto* column = racing->addComponent<engine::VerticalLayoutGroup>();
  column->spacing = 8;
  auto makeRow = [racing](const char* name, const char* term) {
    auto* go = uiNode(name, racing, {0, 1}, {0, 0}, {kColumn, kRow}, {0, 1});
    caption(go, term);
    return go;
  };
  s->raceDifficultyRow = makeRow("raceDifficulty", "difficulty");
  s->raceDifficultySlider = slider(s->raceDifficultyRow, 0, 1, false, 300, &Screen::raceDifficultyChanged, s);
  s->raceRacerCountRow = makeRow("racerCount", "rivals");
  s->racerCountNumerator = numerator(s->raceRacerCountRow, 1, 5, &Screen::racerCountChanged, s);
  s->raceDistanceRow = makeRow("raceDistance", "distance");
  // Narrower than the difficulty slider to leave room for the value: the label spans 170 to 260
  // and this track starts at 308, while one of 300 would start at 228 and cover it. Whole steps
  // only.
  s->raceDistanceSlider = slider(s->raceDistanceRow, 1, 20, true, 220, &Screen::raceDistanceChanged, s);
  s->raceDistanceLabel = uiText(uiNode("value", s->raceDistanceRow, {0, 0.5f}, {170, 0}, {90, kRow}, {0, 0.5f}), "",
                                22, TextAnchor::MiddleLeft, Color::white(), true);
  s->raceTimeRow = makeRow("raceTime", "racetime");
  // The upper limit comes from the race rules, so the slider can't offer a longer time than they
  // name.
  s->raceTimeSlider = slider(s->raceTimeRow, 10, CustomRaceRules::maxRaceTime, true, 220, &Screen::raceTimeChanged, s);
  s->raceTimeLabel = uiText(uiNode("value", s->raceTimeRow, {0, 0.5f}, {170, 0}, {90, kRow}, {0, 0.5f}), "", 22,
                            TextAnchor::MiddleLeft, Color::white(), true);

  // The prize and the main action, low on the right.
  s->prizeTitle = uiText(uiNode("prizeTitle", right, {0, 0}, {0, 96}, {240, 28}, {0, 0.5f}), "", 20,
                         TextAnchor::MiddleLeft, UiLook::dim, false);
  s->prizeText = uiText(uiNode("prize", right, {0, 0}, {0, 48}, {240, 56}, {0, 0.5f}), "", 44, TextAnchor::MiddleLeft,
                        UiLook::gold, true);
  auto* start = B::button(right, "startButton", {1, 0}, {-150, 48}, {300, 84}, "button_green", "start", 34);
  B::onClick(start, [s] { s->buttonStartClicked(); });
}

// The list of modes, over the left column under the mode button.
void buildModeList(GameObject* body, Screen* s) {
  // Starts 4 below the mode button and covers the rows under it. The 7 is the number of modes: the
  // first option spans -10 to -56 and the last ends at -356 of 366, so another mode needs a taller
  // list.
  auto* list = uiNode("modeList", body, {0, 1}, {0, -100}, {kColumn, 7 * 50 + 16}, {0, 1});
  uiImage(list, "panel", UiLook::panel.withAlpha(1));
  s->modeList = list;
  auto* group = list->addComponent<engine::ToggleGroup>();
  for (size_t i = 0; i < Screen::modeNames.size(); ++i) {
    const std::string name = Screen::modeNames[i];
    auto* t = choice(list, name, "race_opt_" + name, {0, 1}, {8, -33 - 50 * static_cast<float>(i)}, {kColumn - 16, 46},
                     group);
    // Found by the name that choice gives its text, so the two must change together. The icon
    // spans 18 to 50, and the offset of 64 starts the text clear of it.
    auto* label = t->gameObject()->find("label");
    RectTransform::of(label)->setOffsets({64, 0}, {0, 0});
    label->getComponent<engine::Text>()->alignment = TextAnchor::MiddleLeft;
    // Name and icon are matched by index, and modeIcons must be filled before this runs.
    B::decor(uiNode("icon", t->gameObject(), {0, 0.5f}, {34, 0}, {32, 32}), s->modeIcons[i]);
    B::keep(t->gameObject(), t->onValueChanged.subscribe([s, name](bool on) {
      if (on) s->raceModeChanged(name);
    }));
  }
  // Starts closed; the mode button's click goes to openModeSelect.
  list->setActive(false);
}

}  // namespace

void buildCustomRaceScreen(GameObject* canvas) {
  auto* root = uiStretched("CustomRaceScreen", canvas);
  auto* s = root->addComponent<Screen>();
  TitledPanel p = B::titledPanel(root, "container", "mode_custom", {1184, 600}, [s] { s->buttonCloseClicked(); });
  s->container = p.root;
  // One icon for each entry of Screen::modeNames, in the same order. Set before buildModeList,
  // which reads them.
  s->modeIcons = {MapModeSprites::freeRide,
                  MapModeSprites::raceMode(RaceMode::Normal),
                  MapModeSprites::raceMode(RaceMode::NoCrash),
                  MapModeSprites::raceMode(RaceMode::NoNitro),
                  MapModeSprites::raceMode(RaceMode::NoTraffic),
                  MapModeSprites::raceMode(RaceMode::Elimination),
                  MapModeSprites::raceMode(RaceMode::Timed)};
  buildLeftColumn(p.body, s);
  buildRightColumn(p.body, s);
  buildModeList(p.body, s);
  // Only the panel is hidden. The root, which carries the screen component, stays active, and the
  // panel is reached through container.
  p.root->setActive(false);
}

}  // namespace game
