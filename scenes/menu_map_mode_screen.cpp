// The map and mode screen: a band of map tabs under the top bar, the map's
// strip (its card and the mode toggles at the start, then its race and room
// points) and, on the right, the panel of the mode or point chosen.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/catalog_loader.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "menus/main_menu_controller.h"
#include "menus/map_mode_rules.h"
#include "menus/map_mode_screen.h"
#include "menus/menu_rules.h"
#include "menus/rotate_ui.h"
#include "scenes/core_services.h"
#include "scenes/main_menu_parts.h"
#include "scenes/map_mode_sprites.h"
#include "scenes/menu_sprites.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using B = UiBuild;

namespace {

// Tints the tab band alone. The strip's viewport starts right under the top bar, so the band lies
// over its top 72 units, and the 0.82 alpha lets the map show through there.
const Color kBand{0.05f, 0.06f, 0.08f, 0.82f};
// The panels' column runs from under the map tabs to the bottom edge: 544 high
// at 1280x720, 452 in a 21:9 window's shorter canvas. Their contents keep to
// the top 360 and the main button to the bottom 92.
constexpr float kPanelWidth = 408, kPanelTop = MenuLayout::topBarHeight + 72 + 8, kPanelBottom = 16;
// Race points run from just past the modes to where the strip's end still
// shows them left of the panels.
constexpr float kFirstPointX = 780, kEndMargin = 620;

// Maps a slot's weather to its time-of-day term. Every value other than Evening and Night falls
// through to "day", so a new dark weather type needs its own case here.
std::string timeOfDayTerm(WeatherType type) {
  switch (type) {
    case WeatherType::Evening: return "evening";
    case WeatherType::Night: return "night";
    default: return "day";
  }
}

// Looks the screen up at the moment of the event, by walking up from the pressed control. The
// result is null when no screen sits above it, so each handler below tests it before calling.
MapModeScreen* screenOf(GameObject* go) { return go->getComponentInParent<MapModeScreen>(); }

// Add the object's Image before calling this: the target graphic is read once, here. The check
// graphic is what the toggle shows while it is on, and the group keeps one choice among its
// members.
engine::Toggle* toggle(GameObject* go, engine::ToggleGroup* group, engine::Graphic* check) {
  auto* t = go->addComponent<engine::Toggle>();
  t->graphic = check;
  t->targetGraphic = go->getComponent<engine::Image>();
  t->setGroup(group);
  return t;
}

// Ties a toggle to a screen method that takes the toggle's object. The new state is dropped, so
// the method runs both when the toggle goes on and when it goes off, and has to tell the two apart
// from the object it is given.
template <typename Handler>
void onToggle(engine::Toggle* t, Handler handler) {
  GameObject* go = t->gameObject();
  B::keep(go, t->onValueChanged.subscribe([go, handler](bool) {
    if (auto* s = screenOf(go)) (s->*handler)(go);
  }));
}

// A tap on the toggle already on runs it again (its panel back, the strip back
// to the modes) instead of doing nothing.
void reselectable(engine::Toggle* t) {
  // Switching off has to be allowed, or a tap on the chosen toggle would change nothing and raise
  // no event. The setting belongs to the whole group, so each toggle in it needs this call; one
  // without it could be tapped off and leave nothing chosen.
  if (auto* group = t->group()) group->allowSwitchOff = true;
  B::keep(t->gameObject(), t->onValueChanged.subscribe([t](bool on) {
    // When another toggle takes over, the group already has one on and this one stays off. Only a
    // tap on the chosen toggle leaves the group empty; setting it on again raises a second change,
    // which is what makes the screen's handler run anew.
    if (!on && t->group() && !t->group()->anyTogglesOn()) t->setIsOn(true);
  }));
}

// Like onToggle but for buttons: the screen method takes no arguments, and the button comes back
// so that callers can go on to keep its object or its image.
template <typename Handler>
engine::Button* bind(engine::Button* b, Handler handler) {
  GameObject* go = b->gameObject();
  B::onClick(b, [go, handler] {
    if (auto* s = screenOf(go)) (s->*handler)();
  });
  return b;
}

// The box hangs from its left middle, whatever the text's alignment. A centred caption therefore
// needs x at minus half its width: with a panel 408 wide, a caption of 408 - 64 = 344 goes at -172
// and spans -172 to 172.
engine::Text* caption(GameObject* parent, const std::string& name, const std::string& term, Vector2 anchor, Vector2 pos,
                      Vector2 size, int fontSize = 18, TextAnchor align = TextAnchor::MiddleLeft,
                      Color colour = UiLook::dim, bool bold = false) {
  return uiTerm(uiNode(name, parent, anchor, pos, size, {0, 0.5f}), term, fontSize, align, colour, bold);
}

// The mirror of caption: the box hangs from its right middle, so x is where the figure ends and
// longer numbers grow to the left. The text starts empty for the screen to fill.
engine::Text* figure(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                     int fontSize, Color colour = Color::white(), TextAnchor align = TextAnchor::MiddleRight) {
  return uiText(uiNode(name, parent, anchor, pos, size, {1, 0.5f}), "", fontSize, align, colour, true);
}

// A bar that shows a value and takes no presses.
engine::Slider* bar(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                    float maxValue, Color fill) {
  auto* go = uiNode(name, parent, anchor, pos, size, {0, 0.5f});
  // The track's image sits on the slider's own object, not on a child, which is how buildMapCard
  // can tint its bar again through the slider.
  B::decor(go, "bar", Color::fromBytes(60, 64, 80));
  auto* fillGo = uiStretched("fill", go);
  B::decor(fillGo, "bar", fill);
  auto* s = go->addComponent<engine::Slider>();
  s->maxValue = maxValue;
  s->fillRect = RectTransform::of(fillGo);
  s->setInteractable(false);
  s->setValue(0, false);
  return s;
}

// A lock plate over a control: the icon and what opens it.
GameObject* lockPlate(GameObject* parent, const std::string& name, const std::string& term, float width) {
  // The centre position is only a start: each caller moves the plate over the button it stands in
  // for. The label begins at 48 and is width - 56 wide, so on a 300 plate it ends at 292, 8 short
  // of the edge.
  auto* lock = uiNode(name, parent, {0.5f, 0.5f}, {0, 0}, {width, 64});
  B::decor(uiNode("icon", lock, {0, 0.5f}, {24, 0}, {32, 32}), "icon_lock", UiLook::dim);
  caption(lock, "label", term, {0, 0.5f}, {48, 0}, {width - 56, 56}, 20, TextAnchor::MiddleLeft, UiLook::dim, true)
      ->wrap = true;
  lock->setActive(false);
  return lock;
}

// Each panel fills the same column and starts hidden, so the screen must show one at a time. The
// full alpha matters because the strip runs on behind the column and would show through the text.
GameObject* panel(GameObject* panels, const std::string& name) {
  auto* go = uiStretched(name, panels, false);
  uiImage(go, "panel", UiLook::panel.withAlpha(1));
  return go;
}

// A title kept on its term, or, without one, the screen's to set.
engine::Text* panelTitle(GameObject* p, const std::string& term, float y = -40) {
  auto* go = uiNode("title", p, {0.5f, 1}, {0, y}, {kPanelWidth - 48, 48});
  return term.empty() ? uiText(go, "", 32, TextAnchor::MiddleCenter, UiLook::gold, true)
                      : uiTerm(go, term, 32, TextAnchor::MiddleCenter, UiLook::gold, true);
}

// The one place for a panel's main action. Centred 52 up and 68 high, it covers 18 to 86, inside
// the bottom 92 that the contents leave free. Buttons and plates that share this place must take
// turns being shown.
engine::Button* mainButton(GameObject* p, const std::string& name, const std::string& term,
                           const std::string& sprite = "button_green") {
  return B::button(p, name, {0.5f, 0}, {0, 52}, {280, 68}, sprite, term, 30);
}

// ---------------------------------------------------------------- the strip

struct ModeToggle {
  // Becomes the name of the toggle's object. The click handler receives that object and nothing
  // else, so a rename here can reach the screen's logic too.
  const char* name;
  // The title and the caption are translation terms passed to caption, not text to show as it
  // stands.
  const char* title;
  const char* captionTerm;
  // A sprite name: either "glyph_" followed by a UTF-8 character, or a plain icon name such as
  // "icon_menu".
  const char* glyph;
  Color accent;
};

// Builds one mode's card with its lock on top. The toggle, the texts and the lock are children of
// one object, so handlers on either the toggle or the lock find the same screen above them.
engine::Toggle* modeToggle(GameObject* modes, engine::ToggleGroup* group, const ModeToggle& m, Vector2 pos) {
  const Vector2 size{200, 112};
  auto* go = uiNode(m.name, modes, {0, 1}, pos, size);
  uiImage(go, "panel", UiLook::card);
  auto* check = B::decor(uiStretched("selected", go), "frame", UiPalette::coinColor);
  B::decor(uiNode("accent", go, {0, 0.5f}, {6, 0}, {12, size.y}), "button", m.accent);
  caption(go, "title", m.title, {0, 1}, {24, -30}, {size.x - 36, 36}, 24, TextAnchor::MiddleLeft, Color::white(), true);
  // The width keeps the wrapped caption clear of the icon: on a 200 card it runs from 24 to 152,
  // while the icon, centred at 170 and 32 wide, begins at 154.
  caption(go, "caption", m.captionTerm, {0, 1}, {24, -68}, {size.x - 72, 44}, 16)->wrap = true;
  B::decor(uiNode("icon", go, {1, 0}, {-30, 28}, {32, 32}), m.glyph, m.accent);
  B::decor(uiNode("arrow", go, {1, 1}, {-22, -24}, {24, 24}), "icon_arrow_right", UiLook::dim);
  auto* t = toggle(go, group, check);
  onToggle(t, &MapModeScreen::buttonModeClicked);
  reselectable(t);
  // The lock over a mode above the player's level; a tap says which level opens it.
  auto* lock = uiStretched("Lock", go, false);
  // While the lock is shown, its full-size image takes the press, so the tap reaches the lock's
  // own button and not the toggle beneath it. That keeps a locked mode from being chosen.
  uiImage(lock, "panel", Color(0.04f, 0.05f, 0.07f, 0.88f));
  auto* lockButton = lock->addComponent<engine::Button>();
  B::onClick(lockButton, [lock] {
    if (auto* s = screenOf(lock)) s->buttonModeLockClicked(lock);
  });
  B::decor(uiNode("icon", lock, {0, 0.5f}, {40, 0}, {36, 36}), "icon_lock", UiLook::dim);
  caption(lock, "caption", "level", {0, 0.5f}, {72, 16}, {110, 26}, 18);
  // Left empty here; the level that opens the mode has to be written by the screen, which can find
  // this child by its name from the lock object passed to the handler.
  uiText(uiNode("Text", lock, {0, 0.5f}, {72, -14}, {110, 40}, {0, 0.5f}), "", 30, TextAnchor::MiddleLeft,
         Color::white(), true);
  return t;
}

void buildMapCard(GameObject* strip, MapModeScreen* s) {
  // Centred at 348 and 632 wide, the card spans 32 to 664, the same as the three mode columns
  // below it. Its top lies 80 down, 8 under the 72-high tab band.
  auto* card = uiNode("mapCard", strip, {0, 1}, {348, -155}, {632, 150});
  uiImage(card, "panel", UiLook::panel);
  s->mapBossBg = B::decor(uiNode("bossBg", card, {0, 0.5f}, {80, 0}, {120, 120}), "circle_grey");
  s->mapBossPhoto = B::decor(uiPlaced("bossPhoto", s->mapBossBg->gameObject(), {0, 0}, {100, 100}), "circle_grey");
  s->mapTitle = uiText(uiNode("title", card, {0, 0.5f}, {160, 28}, {280, 52}, {0, 0.5f}), "", 40, TextAnchor::MiddleLeft,
                       UiLook::gold, true);
  caption(card, "progressCaption", "completed", {0, 0.5f}, {160, -18}, {200, 24}, 16);
  // The bar's maximum is 1, so the screen must give it a fraction of the races done, not a count
  // or a percentage.
  s->mapRacesProgress = bar(card, "progress", {0, 0.5f}, {160, -44}, {260, 14}, 1, UiPalette::coinColor);
  s->mapRacesProgress->gameObject()->getComponent<engine::Image>()->setColor(Color::fromBytes(78, 84, 104));
  auto* garage = B::button(card, "GarageButton", {1, 0.5f}, {-92, 0}, {152, 100}, "button_orange", "");
  // Goes straight to the main menu's controller instead of through the map screen. The controller
  // is fetched at the press, and without one the press does nothing.
  B::onClick(garage, [] {
    if (auto* c = MainMenuController::instance()) c->buttonGarageClicked("map");
  });
  // The field holds the icon's image, not the button around it, so a change of sprite or colour
  // through it leaves the orange plate as it is.
  s->mapGarageButton = B::decor(uiNode("icon", garage->gameObject(), {0.5f, 1}, {0, -34}, {40, 40}), "icon_menu");
  caption(garage->gameObject(), "label", "garage", {0.5f, 0}, {-60, 26}, {120, 32}, 22, TextAnchor::MiddleCenter,
          Color::white(), true);
  // Hidden until the screen shows it. It hangs on the garage button's top right corner, so it
  // moves and hides with the button.
  s->mapGarageUpgrade = uiNode("upgrade", garage->gameObject(), {1, 1}, {-8, -8}, {32, 32}, {0.5f, 0.5f}, false);
  B::decor(s->mapGarageUpgrade, "circle_green");
  B::decor(uiPlaced("icon", s->mapGarageUpgrade, {0, 0}, {20, 20}), "icon_arrow_up");
}

void buildModes(GameObject* strip, MapModeScreen* s) {
  auto* modes = uiStretched("modes", strip);
  auto* group = modes->addComponent<engine::ToggleGroup>();
  const ModeToggle list[] = {
      {"Racing", "modes_racing", "modes_racing_caption", "glyph_\xE2\x99\x9B", UiPalette::coinColor},
      {"Daily", "modes_daily", "modes_daily_caption", "glyph_\xE2\x98\x80", Color::fromBytes(170, 110, 230)},
      {"Missions", "modes_missions", "modes_missions_caption", "glyph_\xE2\x9A\x91", Color::fromBytes(245, 140, 30)},
      {"Police", "modes_police", "modes_police_caption", "glyph_\xE2\x98\x85", Color::fromBytes(70, 140, 235)},
      {"Multiplayer", "modes_online", "modes_online_caption", "glyph_\xE2\x9A\xA1", Color::fromBytes(40, 200, 220)},
      {"Customizable", "modes_custom", "modes_custom_caption", "icon_menu", Color::fromBytes(240, 100, 170)},
  };
  // Pairs with the list above by index: the first entry becomes racesToggle, the last
  // customizableToggle. Adding or moving a mode means changing the list, this array and the loop's
  // count of 6 together, or a toggle ends up in the wrong field.
  engine::Toggle** fields[] = {&s->racesToggle, &s->dailyToggle, &s->missionsToggle,
                               &s->policeToggle, &s->onlineToggle, &s->customizableToggle};
  for (int i = 0; i < 6; ++i) {
    // Three to a row. For i = 4 the column is 1 and the row 1, giving x = 132 + 216 = 348 and y =
    // -306 - 128 = -434. Cards of 200 by 112 leave gaps of 16 both ways.
    const Vector2 pos{132 + 216 * static_cast<float>(i % 3), -306 - 128 * static_cast<float>(i / 3)};
    *fields[i] = modeToggle(modes, group, list[i], pos);
  }
}

// A point of the strip: its disc, the ring that marks it chosen, the stretch of
// road to the next point and its icon.
GameObject* point(GameObject* points, engine::ToggleGroup* group, const std::string& name, const std::string& tag,
                  Vector2 at, Vector2 next, bool last, float disc) {
  // Positions count from the strip's bottom left corner. The object is 20 larger than its disc, 10
  // on each side. No handler is attached here: the caller adds the one for races or for rooms.
  auto* go = uiNode(name, points, {0, 0}, at, {disc + 20, disc + 20});
  go->setTag(tag);
  // The pivot is at the line's left end, so the rotation below swings it out from its start point;
  // with a centred pivot it would turn about its middle and miss the next point.
  auto* line = uiNode("line", go, {0.5f, 0.5f}, {0, 0}, {0, 10}, {0, 0.5f});
  B::decor(line, "square", UiPalette::racePointLine);
  if (!last) {
    // The line starts on this disc's rim and is shortened by one disc, half for each end. With a
    // disc of 60 and a step of (160, 130), the distance is about 206, the line about 146 long,
    // turned 39 degrees, and it starts about (23, 19) from the centre. Points closer than one disc
    // get length 0, not a negative one.
    const Vector2 d = next - at;
    const float length = std::sqrt(d.x * d.x + d.y * d.y), angle = std::atan2(d.y, d.x);
    RectTransform::of(line)->setAnchoredPosition({std::cos(angle) * disc / 2, std::sin(angle) * disc / 2});
    RectTransform::of(line)->setSizeDelta({std::max(0.0f, length - disc), 10});
    line->transform().setLocalEulerAngles({0, 0, angle * engine::mathf::Rad2Deg});
  } else {
    line->setActive(false);
  }
  // Each point starts in the locked colour, so a point the screen has not yet updated looks closed
  // and not open.
  auto* bg = uiImage(uiPlaced("bg", go, {0, 0}, {disc, disc}), "circle", UiPalette::racePointLocked);
  auto* selected = B::decor(uiPlaced("selected", go, {0, 0}, {disc + 22, disc + 22}), MenuSprites::ring, Color::white());
  B::decor(uiPlaced("icon", go, {0, 0}, {36, 36}), MapModeSprites::raceMode(RaceMode::Normal));
  auto* t = go->addComponent<engine::Toggle>();
  t->graphic = selected;
  t->targetGraphic = bg;
  t->setGroup(group);
  return go;
}

// Spreads the points evenly and zigzags them. For width 3000 and 5 races the span is 1600, so x
// runs 780, 1180, 1580, 1980, 2380 and y runs 230, 360, 230, 360, 300. A single race sits at 780
// without dividing by zero, and a count of 0 gives an empty list.
std::vector<Vector2> racePositions(int count, float width) {
  std::vector<Vector2> out;
  const float span = width - kEndMargin - kFirstPointX;
  for (int i = 0; i < count; ++i) {
    const float x = kFirstPointX + (count > 1 ? span * static_cast<float>(i) / static_cast<float>(count - 1) : 0);
    // Here the last place counts as the boss's whatever race stands there, while buildMapPoints
    // picks the larger disc by the race's mode. The two agree as long as a map's boss race comes
    // last.
    const bool boss = i == count - 1;
    out.push_back({x, boss ? 300.0f : (i % 2 == 0 ? 230.0f : 360.0f)});
  }
  return out;
}

GameObject* buildMapPoints(GameObject* racePoints, const CareerMapEntry& entry, const MapRaceList& list) {
  // One hidden container per map, named after the map. All of them lie in the same space on the
  // strip, so the screen has to show only the chosen map's.
  auto* points = uiStretched(enumName(entry.type), racePoints, false);
  // No point is chosen until the player or the race list chooses one.
  auto* group = points->addComponent<engine::ToggleGroup>();
  group->allowSwitchOff = true;
  const float width = static_cast<float>(entry.mapBackgroundLength);
  const auto at = racePositions(list.raceCount(), width);
  for (int i = 0; i < list.raceCount(); ++i) {
    const bool boss = list.races[static_cast<size_t>(i)].raceMode == RaceMode::Boss;
    const bool last = i + 1 == list.raceCount();
    // The object's name is the race's index, which lets a handler given only the object tell which
    // race it is. The last point gets an empty next position, since reading one past the end would
    // go out of bounds and its line is hidden anyway.
    auto* go = point(points, group, std::to_string(i), "Race", at[static_cast<size_t>(i)],
                     last ? Vector2{} : at[static_cast<size_t>(i + 1)], last, boss ? 96.0f : 60.0f);
    if (boss) {
      // The portrait is added after the point's own icon and would cover it, so the icon moves
      // down. At -58 and 36 high it spans 40 to 76 below the centre, under the 84-wide portrait.
      auto* mask = uiPlaced("mask", go, {0, 0}, {84, 84});
      B::decor(uiStretched("avatar", mask), "circle_grey");
      RectTransform::of(go->find("icon"))->setAnchoredPosition({0, -58});
    }
    onToggle(go->getComponent<engine::Toggle>(), &MapModeScreen::buttonRaceClicked);
  }
  // Room points share the group with the race points, so choosing a room clears the chosen race
  // and the other way round.
  if (MapModeRules::hasRoomPoints(entry.type)) {
    const float span = width - kEndMargin - kFirstPointX;
    for (int k = 0; k < 4; ++k) {
      // Rooms sit at 12, 37, 62 and 87 percent of the span, on a row at 96, below the lowest race
      // points at 230. For width 3000 that gives x = 972, 1372, 1772 and 2172.
      auto room = [&](int j) { return Vector2{kFirstPointX + span * (0.12f + 0.25f * static_cast<float>(j)), 96}; };
      // Room names start at 100 so that they do not clash with the race indices used as names in
      // the same container; this holds while a map has at most 100 races.
      auto* go = point(points, group, std::to_string(100 + k), "Room", room(k), room(k + 1), k == 3, 52);
      go->find("icon")->getComponent<engine::Image>()->setSprite("glyph_\xE2\x9A\xA1");
      onToggle(go->getComponent<engine::Toggle>(), &MapModeScreen::buttonRoomClicked);
    }
  }
  return points;
}

void buildStrip(GameObject* container, MapModeScreen* s, const GameData& data) {
  auto* scrollGo = uiStretched("mapScroll", container);
  // The viewport stops under the top bar but runs on behind the tabs and the panels, which are
  // built later and so lie over it.
  RectTransform::of(scrollGo)->setOffsets({0, 0}, {0, -MenuLayout::topBarHeight});
  auto* scroll = scrollGo->addComponent<engine::ScrollRect>();
  scroll->horizontal = true;
  scroll->vertical = false;
  s->mapScroll = scroll;
  B::keep(scrollGo, scroll->onBeginDragEvent.subscribe([s](const auto&) { s->scrollBeginDrag(); }));

  auto* mapGo = GameObject::create("mapImage", scrollGo);
  auto* mapRt = RectTransform::of(mapGo);
  // Anchored to the left edge and stretched in height, so the strip follows the window's height
  // while its width comes from the size alone. The 3000 is only this object's starting width: the
  // points are laid out from each map's own mapBackgroundLength.
  mapRt->setAnchors({0, 0}, {0, 1});
  mapRt->setPivot({0, 0.5f});
  mapRt->setSizeDelta({3000, 0});
  mapRt->setAnchoredPosition({0, 0});
  // The first map's picture stands in until a map is chosen. The empty check comes first because
  // front() on an empty list is undefined.
  s->mapImage = uiImage(mapGo, data.career.mapEntries.empty() ? "square" : data.career.mapEntries.front().mapSprite);
  scroll->content = mapRt;

  buildMapCard(mapGo, s);
  buildModes(mapGo, s);
  auto* racePoints = uiStretched("racePoints", mapGo);
  // The screen gets its own list, since the loop writes each map's points container into it and
  // the loaded data is const.
  s->levels = data.career.mapEntries;
  // Entries and race lists are paired by index, so both must be in the same order. The loop ends
  // at the shorter list, and entries beyond it get no points built.
  for (size_t i = 0; i < s->levels.size() && i < data.career.maps.size(); ++i)
    s->levels[i].racePoints = buildMapPoints(racePoints, s->levels[i], data.career.maps[i]);
  // Parked at a height of 1000, above the visible strip, until the screen moves it to a point.
  // Being added last, it lies over the points.
  auto* ring = uiNode("mapRing", mapGo, {0, 0}, {0, 1000}, {112, 112});
  B::decor(ring, MenuSprites::dashedRing, UiPalette::coinColor);
  ring->addComponent<RotateUI>()->speed = 0.6f;
  s->mapRing = RectTransform::of(ring);
}

// The seven maps as tabs under the top bar, in the career's order.
void buildMapTabs(GameObject* container, MapModeScreen* s) {
  auto* band = GameObject::create("maps", container);
  auto* rt = RectTransform::of(band);
  rt->setAnchors({0, 1}, {1, 1});
  rt->setPivot({0.5f, 1});
  rt->setSizeDelta({0, 72});
  rt->setAnchoredPosition({0, -MenuLayout::topBarHeight});
  B::decor(band, "square", kBand);
  auto* group = band->addComponent<engine::ToggleGroup>();
  // The first tab's centre: 72 kept clear past the edge, plus half of a tab's 148. Each step of
  // 156 leaves a gap of 8, so seven tabs take 7 * 148 + 6 * 8 = 1084.
  float x = MenuLayout::edge + 72 + 74;
  for (MapType map : RaceCatalog::unlockOrder) {
    auto* tab = uiNode(enumName(map), band, {0, 0.5f}, {x, 0}, {148, 56});
    uiImage(tab, "button", UiLook::card);
    auto* check = B::decor(uiNode("selected", tab, {0.5f, 0}, {0, 4}, {132, 6}), "bar", UiPalette::coinColor);
    B::label(tab, "name", "map_" + MenuRules::mapTerm(map), 20, TextAnchor::MiddleCenter, Color::white(), true, true, 4);
    // Locked: the tab dark, the map's name small over the level that opens it.
    auto* lock = uiStretched("lock", tab, false);
    // Unlike the lock over a mode, this one has no button of its own, so nothing here answers a
    // tap on a locked map separately.
    B::decor(lock, "button", Color::fromBytes(22, 24, 32));
    B::decor(uiNode("icon", lock, {0, 0.5f}, {20, 0}, {22, 22}), "icon_lock", UiLook::dim);
    uiTerm(uiNode("name", lock, {0, 0.5f}, {36, 11}, {108, 22}, {0, 0.5f}), "map_" + MenuRules::mapTerm(map), 16,
           TextAnchor::MiddleLeft, UiLook::dim, false);
    uiText(uiNode("level", lock, {0, 0.5f}, {36, -11}, {108, 22}, {0, 0.5f}), "", 16, TextAnchor::MiddleLeft,
           Color::white(), true);
    auto* t = toggle(tab, group, check);
    onToggle(t, &MapModeScreen::buttonMapClicked);
    reselectable(t);
    // The list follows unlockOrder, so an index into it is a place in that order and not a MapType
    // value. It only grows, so the tabs must be built once per screen.
    s->mapToggles.push_back(t);
    x += 148 + 8;
  }
}

// ---------------------------------------------------------------- the panels

void buildRacesPanel(GameObject* panels, MapModeScreen* s) {
  auto* p = panel(panels, "racesContainer");
  s->racesContainer = p;
  s->racesTitle = panelTitle(p, "");
  s->racesBossBg = B::decor(uiNode("bossBg", p, {0.5f, 1}, {0, -146}, {150, 150}), "circle_grey");
  s->racesBossPhoto = B::decor(uiPlaced("bossPhoto", s->racesBossBg->gameObject(), {0, 0}, {126, 126}), "circle_grey");
  caption(p, "progressCaption", "completed", {0.5f, 1}, {-100, -240}, {200, 26}, 18, TextAnchor::MiddleCenter);
  s->racesProgress = uiText(uiNode("progress", p, {0.5f, 1}, {0, -272}, {200, 40}), "%0", 34, TextAnchor::MiddleCenter,
                            UiLook::gold, true);
  caption(p, "comment", "racescomment", {0.5f, 1}, {-(kPanelWidth - 64) / 2, -326}, {kPanelWidth - 64, 48}, 20,
          TextAnchor::MiddleCenter)
      ->wrap = true;
  auto* go = bind(mainButton(p, "buttonGoRaceList", "races"), &MapModeScreen::buttonGoRaceList);
  // Keeps the button's image, not the button, so this field serves to change its look and not its
  // action.
  s->mapRaceButton = go->gameObject()->getComponent<engine::Image>();
}

// The name does double duty: it picks the sprite and names the object. The position is left at
// zero because the row's layout group places the icons.
GameObject* conditionIcon(GameObject* row, const std::string& name, const std::string& term) {
  auto* go = uiNode(name, row, {0, 0.5f}, {0, 0}, {84, 52});
  B::decor(uiNode("image", go, {0.5f, 1}, {0, -15}, {30, 30}), MapModeSprites::condition(name), Color::white());
  uiTerm(uiNode("caption", go, {0.5f, 0}, {0, 9}, {84, 18}), term, 16, TextAnchor::MiddleCenter, UiLook::dim, false);
  return go;
}

void buildRaceInfoPanel(GameObject* panels, MapModeScreen* s) {
  auto* p = panel(panels, "raceInfoContainer");
  s->raceInfoContainer = p;
  s->raceIconBg = uiImage(uiNode("raceIconBg", p, {0, 1}, {52, -48}, {60, 60}), "circle", UiPalette::racePointActive);
  // Keeps this decoration from catching presses.
  s->raceIconBg->raycastTarget = false;
  s->raceIcon = B::decor(uiPlaced("raceIcon", s->raceIconBg->gameObject(), {0, 0}, {40, 40}),
                         MapModeSprites::raceMode(RaceMode::Normal));
  // Despite its name, this field is the text that shows the mode, not a mode value.
  s->raceMode = uiText(uiNode("raceMode", p, {0, 1}, {96, -32}, {kPanelWidth - 112, 36}, {0, 0.5f}), "", 28,
                       TextAnchor::MiddleLeft, Color::white(), true);
  s->raceComment = uiText(uiNode("raceComment", p, {0, 1}, {96, -66}, {kPanelWidth - 112, 40}, {0, 0.5f}), "", 16,
                          TextAnchor::MiddleLeft, UiLook::dim, false);

  auto* icons = uiNode("icons", p, {0.5f, 1}, {0, -114}, {kPanelWidth - 32, 52});
  // The row holds four icons: 4 * 84 + 3 * 8 = 360 of its 376. That is one each for time of day,
  // weather, police and traffic. All ten are built shown, so the screen must hide those that do
  // not apply.
  auto* row = icons->addComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childAlignment = TextAnchor::MiddleCenter;
  s->iconsContainer = icons;
  // The first pair is spelled out to give the list its element type; the bare braces after it rely
  // on that. Names and terms can differ: "sunny" shows the term "clear".
  for (auto [name, term] : {std::pair{"day", "day"}, {"evening", "evening"}, {"night", "night"}, {"sunny", "clear"},
                            {"rain", "rain"}, {"snow", "snow"}, {"police", "police"}, {"noPolice", "nopolice"},
                            {"traffic", "traffic"}, {"noTraffic", "notraffic"}})
    conditionIcon(icons, name, term);

  // The rivals: three portraits, or the boss with his stars, or the clock.
  auto* rivals = uiNode("rivals", p, {0.5f, 1}, {0, -178}, {kPanelWidth - 32, 72});
  // Portraits of 70 at -100, 0 and 100. They share this band with the boss and the clock, and none
  // of the three is hidden here, so the screen must leave only the one that fits the race.
  for (int i = 0; i < 3; ++i) {
    auto* bg = uiImage(uiPlaced("racer" + std::to_string(i), rivals, {-100.0f + 100 * static_cast<float>(i), 0}, {70, 70}),
                       "circle", UiPalette::racerBgEmpty);
    bg->raycastTarget = false;
    s->racerBg[static_cast<size_t>(i)] = bg;
    s->racerPhoto[static_cast<size_t>(i)] = B::decor(uiPlaced("photo", bg->gameObject(), {0, 0}, {60, 60}), "circle_grey");
  }
  s->bossBg = uiImage(uiPlaced("boss", rivals, {-110, 0}, {72, 72}), "circle", Color::white());
  s->bossBg->raycastTarget = false;
  s->bossPhoto = B::decor(uiPlaced("photo", s->bossBg->gameObject(), {0, 0}, {62, 62}), "circle_grey");
  // A child of the boss's disc, as the stars are, so hiding the disc hides the name and stars with
  // it.
  s->bossName = uiText(uiNode("name", s->bossBg->gameObject(), {1, 0.5f}, {24, 14}, {220, 36}, {0, 0.5f}), "", 26,
                       TextAnchor::MiddleLeft, Color::white(), true);
  s->bossStars = B::decor(uiNode("stars", s->bossBg->gameObject(), {1, 0.5f}, {24, -20}, {120, 24}, {0, 0.5f}), "Stars/level_1");
  s->timedBg = uiPlaced("timed", rivals, {0, 0}, {280, 72});
  B::decor(uiNode("icon", s->timedBg, {0, 0.5f}, {28, 0}, {48, 48}), MapModeSprites::raceMode(RaceMode::Timed),
           UiPalette::coinColor);
  caption(s->timedBg, "caption", "timelimit", {0, 0.5f}, {68, 16}, {200, 24}, 18);
  s->timedLabel = uiText(uiNode("time", s->timedBg, {0, 0.5f}, {68, -14}, {200, 40}, {0, 0.5f}), "", 34,
                         TextAnchor::MiddleLeft, UiLook::gold, true);

  const float left = 24, right = -24;
  caption(p, "difficultyCaption", "difficulty", {0, 1}, {left, -234}, {140, 28});
  // A bar hangs from its left end while the figures below hang from their right, so 200 is taken
  // off here to make all of them end at the same 24 from the edge.
  s->difficultyBar = bar(p, "difficultyBar", {1, 1}, {right - 200, -234}, {200, 14}, 10, UiPalette::valueDecreaseColor);
  s->distanceLabel = caption(p, "distanceCaption", "distance", {0, 1}, {left, -266}, {160, 30}, 20);
  s->distance = figure(p, "distance", {1, 1}, {right, -266}, {200, 30}, 24);
  caption(p, "prizeCaption", "prize", {0, 1}, {left, -298}, {160, 30}, 20);
  s->prizeCoin = figure(p, "prize", {1, 1}, {right, -298}, {200, 34}, 28, UiLook::gold);
  // The comment runs from 24 to 274 and the bonus figure, 110 wide and ending at 384, starts at
  // 274. They just meet, so widening either one makes them overlap.
  s->bonusComment = uiText(uiNode("bonusComment", p, {0, 1}, {left, -336}, {250, 40}, {0, 0.5f}), "", 16,
                           TextAnchor::MiddleLeft, UiLook::dim, false);
  s->bonusCoin = figure(p, "bonus", {1, 1}, {right, -336}, {110, 30}, 22, UiLook::gold);

  auto* start = bind(mainButton(p, "raceButton", "race"), &MapModeScreen::gotoRace);
  s->raceButton = start->gameObject();
  s->raceButtonBg = start->gameObject()->getComponent<engine::Image>();
  s->buttonRedSprite = "button_green";  // a first run: the game's go colour
  s->buttonYellowSprite = "button_yellow";
  // Relies on the button's caption being a child named "label"; the result is used at once,
  // without a null check.
  start->gameObject()->find("label")->getComponent<engine::Text>()->setColor(Color::white());
  s->raceLocked = lockPlate(p, "raceLocked", "winpreviousrace", 300);
  // Lock, finished mark and start button share one place. The first two start hidden, and the
  // screen must show just one of the three for the chosen race.
  RectTransform::of(s->raceLocked)->place({0.5f, 0}, {0, 52}, {300, 64});
  s->raceDone = uiNode("raceDone", p, {0.5f, 0}, {0, 52}, {220, 64});
  B::decor(uiNode("icon", s->raceDone, {0, 0.5f}, {24, 0}, {36, 36}), "icon_check", UiPalette::ticketColor);
  caption(s->raceDone, "label", "racedone", {0, 0.5f}, {52, 0}, {160, 48}, 26, TextAnchor::MiddleLeft,
          UiPalette::ticketColor, true);
  s->raceDone->setActive(false);

  s->raceNormalSprite = MapModeSprites::raceMode(RaceMode::Normal);
  s->raceNoNitroSprite = MapModeSprites::raceMode(RaceMode::NoNitro);
  s->raceNoTrafficSprite = MapModeSprites::raceMode(RaceMode::NoTraffic);
  s->raceNoCrashSprite = MapModeSprites::raceMode(RaceMode::NoCrash);
  s->raceTimedSprite = MapModeSprites::raceMode(RaceMode::Timed);
  s->raceEliminationSprite = MapModeSprites::raceMode(RaceMode::Elimination);
  s->raceBossSprite = MapModeSprites::raceMode(RaceMode::Boss);
}

void buildWeatherPanel(GameObject* panels, MapModeScreen* s, const GameData& data) {
  auto* p = panel(panels, "weathersContainer");
  s->weathersContainer = p;
  s->weathersTitle = panelTitle(p, "");
  s->weathersComment = uiText(uiNode("comment", p, {0.5f, 1}, {0, -86}, {kPanelWidth - 48, 52}), "", 20,
                              TextAnchor::MiddleCenter, UiLook::dim, false);
  auto* slots = uiNode("slots", p, {0.5f, 1}, {0, -212}, {kPanelWidth - 24, 184});
  auto* group = slots->addComponent<engine::ToggleGroup>();
  s->weathers = data.weatherSlots;
  const int count = static_cast<int>(s->weathers.size());
  for (int i = 0; i < count; ++i) {
    // Has to be a reference: the objects made below are stored in the screen's own slots, and a
    // copy would lose them at the end of the turn.
    WeatherSlot& slot = s->weathers[static_cast<size_t>(i)];
    // Centres the row for odd and even counts: three slots go at -126, 0 and 126, two at -63 and
    // 63. Three take 370 of the 384 available; a fourth would need 496 and run over the panel.
    const float x = (static_cast<float>(i) - (count - 1) / 2.0f) * 126;
    auto* go = uiPlaced(enumName(slot.type), slots, {x, 0}, {118, 184});
    uiImage(go, "panel", UiLook::card);
    slot.containerGO = go;
    slot.image = uiPlaced("image", go, {0, 34}, {102, 78});
    uiImage(slot.image, "square")->raycastTarget = false;
    // Covers exactly the picture's rectangle and starts shown, so a slot looks locked until the
    // screen hides this.
    slot.lockGO = uiPlaced("lock", go, {0, 34}, {102, 78});
    // The picture washed grey under the lock (drawn pictures keep their colours otherwise).
    B::decor(slot.lockGO, "square", Color(0.36f, 0.38f, 0.42f, 0.72f));
    B::decor(uiPlaced("icon", slot.lockGO, {0, 0}, {34, 34}), "icon_lock");
    uiTerm(uiNode("name", go, {0.5f, 0}, {0, 54}, {110, 26}), timeOfDayTerm(slot.type), 20, TextAnchor::MiddleCenter,
           Color::white(), true);
    slot.icon = uiNode("coin", go, {0, 0}, {22, 22}, {24, 24});
    B::decor(slot.icon, "icon_coin", UiPalette::coinColor);
    slot.score = uiNode("score", go, {1, 0}, {-8, 22}, {80, 28}, {1, 0.5f});
    uiText(slot.score, "", 20, TextAnchor::MiddleRight, UiLook::gold, true);
    // One object in two roles: the slot keeps it for the screen, and its image is also the
    // toggle's check graphic.
    slot.selection = uiStretched("selection", go);
    auto* check = B::decor(slot.selection, "frame", UiPalette::coinColor);
    // Not made reselectable, unlike the maps and modes: a second tap on the chosen slot has no
    // need to run anything again.
    onToggle(toggle(go, group, check), &MapModeScreen::buttonWeatherClicked);
  }
  s->weatherScoreSprite = MapModeSprites::cup;
  s->weatherCoinSprite = "icon_coin";
  auto* next = bind(mainButton(p, "weatherNextButton", "ride"), &MapModeScreen::gotoGame);
  s->weatherNextButton = next->gameObject();
  // The image of the same button as weatherNextButton: that field is for showing and hiding it,
  // this one for its look.
  s->mapPlayButton = next->gameObject()->getComponent<engine::Image>();
  // Lies exactly over the ride button and starts hidden. The screen should show one or the other,
  // depending on whether the chosen weather still has to be bought.
  s->weatherBuyButton = bind(mainButton(p, "weatherBuyButton", "buy"), &MapModeScreen::buttonBuyWeather)->gameObject();
  s->weatherBuyButton->setActive(false);
}

void buildOnlinePanels(GameObject* panels, MapModeScreen* s) {
  auto* online = panel(panels, "onlineContainer");
  s->onlineContainer = online;
  panelTitle(online, "mode_online");
  s->onlineBg = B::decor(uiNode("bg", online, {0.5f, 1}, {0, -150}, {150, 150}), "circle_grey");
  caption(online, "note", "noroom", {0.5f, 1}, {-(kPanelWidth - 64) / 2, -276}, {kPanelWidth - 64, 56}, 22,
          TextAnchor::MiddleCenter)
      ->wrap = true;
  bind(mainButton(online, "buttonGoRoomList", "rooms", "button_grey"), &MapModeScreen::buttonGoRoomList);

  auto* p = panel(panels, "roomInfoContainer");
  s->roomInfoContainer = p;
  panelTitle(p, "onlineroom");
  // The room's details and the search view are two layers under one title. The details start shown
  // and the search hidden, and the screen swaps them through roomGO and searchingGO.
  auto* card = uiStretched("room", p);
  s->roomGO = card;
  s->roomTitle = uiText(uiNode("name", card, {0.5f, 1}, {0, -88}, {kPanelWidth - 48, 48}), "", 36,
                        TextAnchor::MiddleCenter, Color::white(), true);
  const float left = 32, right = -32;
  // Adds one row, a caption at the left and its figure at the right, and returns the figure for
  // the screen to fill. Rows go 34 apart.
  auto line = [&](const char* name, const char* term, float y, Color colour) {
    caption(card, std::string(name) + "Caption", term, {0, 1}, {left, y}, {180, 32}, 20);
    return figure(card, name, {1, 1}, {right, y}, {180, 34}, 26, colour);
  };
  s->roomOnline = line("online", "playersonline", -134, Color::white());
  s->roomDistance = line("distance", "distance", -168, Color::white());
  s->roomPrize = line("prize", "stake", -202, UiLook::gold);
  // The map's win track just above the find button; on a 21:9 window's shorter canvas it meets the figures.
  s->multiplayerController = buildOnlineWinRewardsPanel(card, {0.5f, 0}, {0, 84 + 10 + 62}, kPanelWidth);
  s->findButtonGO = bind(mainButton(card, "findButton", "findrival"), &MapModeScreen::buttonFindClicked)->gameObject();
  s->roomLockGO = lockPlate(card, "roomLock", "winracehere", 320);
  RectTransform::of(s->roomLockGO)->place({0.5f, 0}, {0, 52}, {320, 64});
  s->vipLockGO = lockPlate(card, "vipLock", "viprequired", 320);
  // Set higher than the room lock so that both can be seen at once: that one reaches up to 52 + 32
  // = 84, and this one starts at 124 - 32 = 92.
  RectTransform::of(s->vipLockGO)->place({0.5f, 0}, {0, 124}, {320, 64});

  auto* searching = uiStretched("searching", p, false);
  s->searchingGO = searching;
  auto* ring = uiNode("spinner", searching, {0.5f, 0.5f}, {0, 40}, {120, 120});
  B::decor(ring, MenuSprites::dashedRing, UiPalette::coinColor);
  ring->addComponent<RotateUI>()->speed = 1.2f;
  caption(searching, "label", "searchingrival", {0.5f, 0.5f}, {-(kPanelWidth - 48) / 2, -64}, {kPanelWidth - 48, 40}, 24,
          TextAnchor::MiddleCenter, Color::white(), true);
  // Belongs to the search layer, so it appears and goes with it, in the same place the find button
  // has on the details layer.
  bind(mainButton(searching, "cancelButton", "cancel", "button_grey"), &MapModeScreen::buttonCancelSearchClicked);
}

void buildDailyPanel(GameObject* panels, MapModeScreen* s) {
  auto* p = panel(panels, "dailyContainer");
  s->dailyContainer = p;
  panelTitle(p, "mode_daily");
  // The same glyph and colour as the daily entry in buildModes, written out in both places, so a
  // change to one needs the other changed too.
  B::decor(uiNode("icon", p, {0.5f, 1}, {0, -150}, {120, 120}), "glyph_\xE2\x98\x80", Color::fromBytes(170, 110, 230));
  s->dailyInfo = uiText(uiNode("info", p, {0.5f, 1}, {0, -270}, {kPanelWidth - 48, 80}), "", 24,
                        TextAnchor::MiddleCenter, Color::white(), true);
  bind(mainButton(p, "buttonDailyRace", "race"), &MapModeScreen::gotoDailyRace);
}

void buildCustomLockPanel(GameObject* panels, MapModeScreen* s) {
  auto* p = panel(panels, "customizableContainer");
  s->customizableContainer = p;
  panelTitle(p, "mode_custom");
  // The badge is drawn once for level 5, while the requirement text below is set by the screen. A
  // different required level has to be changed in both.
  B::decor(uiNode("badge", p, {0.5f, 1}, {0, -122}, {112, 88}), MenuSprites::vipBadge(5));
  s->customizableVipLock = uiText(uiNode("requirement", p, {0.5f, 1}, {0, -196}, {kPanelWidth - 48, 40}), "", 26,
                                  TextAnchor::MiddleCenter, UiPalette::vipBgColor, true);
  caption(p, "comment", "customlockcomment", {0.5f, 1}, {-(kPanelWidth - 64) / 2, -246}, {kPanelWidth - 64, 56}, 20,
          TextAnchor::MiddleCenter)
      ->wrap = true;
  // Spans 98 to 158 from the bottom, just above the try button, whose top is at 86.
  auto* vip = B::button(p, "vipButton", {0.5f, 0}, {0, 128}, {280, 60}, "button_purple", "vipplans", 28);
  bind(vip, &MapModeScreen::goToVIPPanel);
  bind(mainButton(p, "tryButton", "trycustom", "button_grey"), &MapModeScreen::tryCustomizableMode);
}

}  // namespace

void buildMapModeScreen(GameObject* canvas) {
  // Comes first because the strip and the weather panel are built from the loaded data.
  const GameData& data = ensureCoreServices();
  auto* root = uiStretched("MapModeScreen", canvas);
  auto* s = root->addComponent<MapModeScreen>();
  // The screen component sits on the root and the visible parts in this container, so the
  // container can be hidden without switching the component's own object off.
  auto* container = MenuLayout::screenContainer(root);
  s->container = container;

  // The order sets what lies on top: the strip first, then the tabs, the back button and the
  // panels over it. Moving the strip later would cover them.
  buildStrip(container, s, data);
  buildMapTabs(container, s);
  B::onClick(MenuLayout::backButton(container), [s] { s->buttonBackClicked(); });

  auto* panels = GameObject::create("panels", container);
  auto* column = RectTransform::of(panels);
  column->setAnchors({1, 0}, {1, 1});
  // Both sides are measured from the right edge, and their difference is exactly kPanelWidth. Top
  // and bottom are fixed margins, so on a shorter canvas the column shrinks and its width stays.
  column->setOffsets({-(MenuLayout::edge - 8) - kPanelWidth, kPanelBottom}, {-(MenuLayout::edge - 8), -kPanelTop});
  buildRacesPanel(panels, s);
  buildRaceInfoPanel(panels, s);
  buildWeatherPanel(panels, s, data);
  buildOnlinePanels(panels, s);
  buildDailyPanel(panels, s);
  buildCustomLockPanel(panels, s);
  // With no last boss avatar to hand, the field keeps its default value.
  if (auto avatar = MenuLayout::lastBossAvatar()) s->hiddenBossAvatar = *avatar;
  // Hidden once everything is in place; the screen has to switch the container on to open.
  container->setActive(false);
}

}  // namespace game
