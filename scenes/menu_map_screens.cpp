// The menu's map screens: the career's gangs, the police chase and the free
// ride, each a row of map cards; and the mission map, a tall scrolling ladder
// of the catalogue's missions with its information panel.
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/mission_catalog.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "menus/free_ride_map_select_screen.h"
#include "menus/gang_select_screen.h"
#include "menus/menu_rules.h"
#include "menus/mission_map_screen.h"
#include "menus/police_map_select_screen.h"
#include "menus/rotate_ui.h"
#include "scenes/main_menu_parts.h"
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

// Mostly opaque at 0.82 alpha: the picture under a band shows through faintly while the text on it
// keeps its contrast.
const Color kBand{0.05f, 0.06f, 0.08f, 0.82f};

// A map card: the map's picture as the button, its name in a band on top and
// the lock over it all ("half_transparent_bw" with "lockTitle").
GameObject* mapCard(GameObject* row, MapType map, Vector2 pos, Vector2 size) {
  // The button gets an empty caption because the name comes from the band's own label. The object
  // carries the enum name of the map, and it is the same object the screens receive as card in
  // their handlers and in mapButtons.
  auto* b = B::button(row, enumName(map), {0.5f, 0.5f}, pos, size, MenuSprites::mapThumb(map), "");
  auto* card = b->gameObject();
  // The offset of 26 is half the band's height, so the band sits flush with the card's top edge;
  // change both together. Cards narrower than 200, such as the gangs' 160, take font size 20, and
  // the 280 wide race cards take 26.
  auto* nameBack = uiNode("nameBack", card, {0.5f, 1}, {0, -26}, {size.x, 52});
  B::decor(nameBack, "square", kBand);
  B::label(nameBack, "name", "map_" + MenuRules::mapTerm(map), size.x < 200 ? 20 : 26, TextAnchor::MiddleCenter,
           Color::white(), true, true, 4);
  return card;
}

// Later siblings are drawn over earlier ones, so this has to be the last part added to a card; the
// shade then dims the name band and the records as well.
void mapLock(GameObject* card) {
  auto* lock = uiStretched("half_transparent_bw", card, false);
  B::decor(lock, "square", Color(0.03f, 0.03f, 0.05f, 0.7f));
  B::decor(uiPlaced("icon", lock, {0, 26}, {56, 56}), "icon_lock", Color::white());
  uiText(uiPlaced("lockTitle", lock, {0, -30}, {240, 44}), "", 26, TextAnchor::MiddleCenter, Color::white(), true);
}

// A row of cards centred on the screen below the title.
std::vector<Vector2> rowPositions(int count, float width, float gap, float y) {
  std::vector<Vector2> out;
  const float step = width + gap;
  // A card's offset is its distance from the middle index, which keeps the row symmetric about x =
  // 0. Four cards of 280 with gaps of 16 step by 296 and land at -444, -148, 148 and 444. A count
  // of 0 gives an empty list.
  for (int i = 0; i < count; ++i) out.push_back({(static_cast<float>(i) - (count - 1) / 2.0f) * step, y});
  return out;
}

// Builds the frame the card screens share. The component sits on the root while the content goes
// into the container child, and the builders switch off only that child, so hiding a screen does
// not deactivate the component's own object. The component comes back through screen, the
// container as the result.
template <typename Screen>
GameObject* screenRoot(GameObject* canvas, const std::string& name, const std::string& titleTerm, Screen*& screen) {
  auto* root = uiStretched(name, canvas);
  screen = root->addComponent<Screen>();
  auto* container = MenuLayout::screenContainer(root);
  screen->container = container;
  MenuLayout::screenTitle(container, titleTerm);
  // Although screen is a reference parameter, the lambda copies the pointer it refers to, so the
  // handler outlives the caller's local variable. The component must be assigned before this line,
  // or the handler would hold null.
  B::onClick(MenuLayout::backButton(container), [screen] { screen->OnButtonBackClicked(); });
  return container;
}

// Lays out the career's cards from left to right in the order of RaceCatalog::unlockOrder, with a
// leader's portrait disc and a completion figure on top of what mapCard provides.
void buildGangs(GameObject* canvas) {
  GangSelectScreen* screen = nullptr;
  auto* container = screenRoot(canvas, "GangSelectScreen", "mode_career", screen);
  // The last map's boss stays in the dark until the rider reaches that race.
  if (auto avatar = MenuLayout::lastBossAvatar()) screen->hiddenBossAvatar = *avatar;
  auto* row = uiStretched("maps", container);
  const Vector2 size{160, 440};
  // Seven places step by 172, from x = -516 to 516, and span 1192 with the card widths. The
  // indexing below is unchecked, so the count must not be smaller than the length of unlockOrder;
  // a larger one would leave the row off centre.
  auto pos = rowPositions(7, size.x, 12, -70);
  int i = 0;
  for (MapType map : RaceCatalog::unlockOrder) {
    auto* card = mapCard(row, map, pos[static_cast<size_t>(i++)], size);
    B::decor(uiPlaced("leader", card, {0, 10}, {108, 108}), "circle_grey", Color::white());
    // Centred 34 above the bottom edge, the 68 high band ends flush with it. The caption hangs
    // from the band's top and the figure stands on its bottom.
    auto* percentBack = uiNode("percentBack", card, {0.5f, 0}, {0, 34}, {size.x, 68});
    B::decor(percentBack, "square", kBand);
    uiTerm(uiNode("caption", percentBack, {0.5f, 1}, {0, -14}, {size.x, 22}), "completed", 16, TextAnchor::MiddleCenter, UiLook::dim, false);
    uiText(uiNode("percent", percentBack, {0.5f, 0}, {0, 22}, {size.x, 36}), "%0", 28, TextAnchor::MiddleCenter, UiLook::gold, true);
    mapLock(card);
    B::onClick(card->getComponent<engine::Button>(), [screen, card] { screen->OnButtonMapClicked(card); });
    screen->mapButtons.push_back(card);
  }
  container->setActive(false);
}

// The police and free-ride screens: four maps whose buttons start the race.
template <typename Screen, typename Decorate>
void raceMapScreen(GameObject* canvas, const std::string& name, const std::string& titleTerm, Decorate decorate) {
  // Callers have to name Screen explicitly because no argument reveals it; Decorate is deduced
  // from the function they pass.
  Screen* screen = nullptr;
  auto* container = screenRoot(canvas, name, titleTerm, screen);
  auto* row = uiStretched("maps", container);
  const Vector2 size{280, 440};
  auto pos = rowPositions(4, size.x, 16, -70);
  const MapType maps[] = {MapType::Village, MapType::Desert, MapType::Winter, MapType::City};
  for (int i = 0; i < 4; ++i) {
    auto* card = mapCard(row, maps[i], pos[static_cast<size_t>(i)], size);
    // The records go on before the lock so that its shade covers them on a locked map.
    decorate(card, size);
    mapLock(card);
    // The type of card depends on Screen, by way of the container that screenRoot returns, so the
    // template keyword is required here; without it the < would be read as a comparison.
    B::onClick(card->template getComponent<engine::Button>(), [screen, card] { screen->OnButtonStartRace(card); });
    screen->mapButtons.push_back(card);
  }
  container->setActive(false);
}

// A police map's records in a bar along its bottom.
void policeRecords(GameObject* card, Vector2 size) {
  auto* bar = uiNode("bottomBar", card, {0.5f, 0}, {0, 56}, {size.x, 112});
  B::decor(bar, "square", kBand);
  // One helper makes both halves of a row: a caption from a term on the left, or an empty figure
  // on the right, in which case term is ignored. The boxes run from -125 to 25 and from 15 to 125;
  // their overlap of 10 is tolerable because the texts are aligned to opposite sides.
  auto line = [bar](const char* name, const char* term, float y, bool figure) {
    auto* go = uiNode(name, bar, {0.5f, 0.5f}, {figure ? 70.0f : -50.0f, y}, {figure ? 110.0f : 150.0f, 40});
    if (figure) uiText(go, "", 26, TextAnchor::MiddleRight, Color::white(), true);
    else uiTerm(go, term, 18, TextAnchor::MiddleLeft, UiLook::dim, false);
  };
  line("labelDistance", "bestdistance", 26, false);
  line("distance", "", 26, true);
  line("labelPolice", "policeeliminated", -26, false);
  line("police", "", -26, true);
}

// A free-ride map's best distance along its bottom.
void freeRideRecord(GameObject* card, Vector2 size) {
  // An 88 high band centred at 44 rests on the card's bottom edge. The title text starts empty and
  // is the place for the distance.
  auto* back = uiNode("titleBack", card, {0.5f, 0}, {0, 44}, {size.x, 88});
  B::decor(back, "square", kBand);
  uiTerm(uiNode("caption", back, {0.5f, 1}, {0, -18}, {size.x, 24}), "bestdistance", 18, TextAnchor::MiddleCenter, UiLook::dim, false);
  uiText(uiNode("title", back, {0.5f, 0}, {0, 28}, {size.x, 40}), "", 30, TextAnchor::MiddleCenter, Color::white(), true);
}

}  // namespace

// Finds the boss as the first racer of the last race on the last map in unlockOrder. A missing
// catalogue, map, race, racer or profile gives nullopt, and buildGangs then leaves
// hiddenBossAvatar as it was.
std::optional<std::string> MenuLayout::lastBossAvatar() {
  auto* catalog = RaceCatalog::instance();
  if (!catalog) return std::nullopt;
  auto* last = catalog->getMapFromLevelType(RaceCatalog::unlockOrder[std::size(RaceCatalog::unlockOrder) - 1]);
  // The order of these tests matters: back() and front() on an empty list are undefined, so
  // emptiness is ruled out before either is called.
  if (!last || last->races.empty() || last->races.back().racers.empty()) return std::nullopt;
  const RacerProfile* boss = catalog->getRacerDataFromName(last->races.back().racers.front());
  if (!boss) return std::nullopt;
  return boss->avatar.avatar;
}

void buildModeMapScreens(GameObject* canvas) {
  buildGangs(canvas);
  raceMapScreen<PoliceMapSelectScreen>(canvas, "PoliceMapSelectScreen", "mode_police", policeRecords);
  raceMapScreen<FreeRideMapSelectScreen>(canvas, "FreeRideMapSelectScreen", "mode_freeride", freeRideRecord);
}

// ---------------------------------------------------------------- mission map

namespace {

// The ladder winds left and right over the left of the map, clear of the
// information panel at the bottom right: 8 steps of 80 each way. Its top stays
// below the title band when the map is scrolled to its end.
Vector2 missionPointPosition(int index, int count, float height) {
  // The x position repeats after 16 points. Phase 0 gives -500, phase 4 gives -180, phase 8 turns
  // at 140, phase 9 is back at 60 and phase 15 reaches -420, one step before the next left turn.
  const int phase = index % 16;
  const float x = -180.0f + (phase <= 8 ? -320.0f + 80.0f * phase : 320.0f - 80.0f * (phase - 8));
  const float bottom = 150, top = height - 260;
  // Spreads the points evenly from 150 up to height - 260, whatever their count. A single mission
  // stays at the bottom, which also avoids dividing by zero.
  const float y = count > 1 ? bottom + (top - bottom) * static_cast<float>(index) / static_cast<float>(count - 1) : bottom;
  return {x, y};
}

// Makes one mission's point, named and labelled with its id. The order of the children is the
// drawing order: disc, ring, road, then the number on top.
GameObject* missionPoint(GameObject* racePoints, engine::ToggleGroup* group, MissionMapScreen* screen, int id,
                         Vector2 at, Vector2 next, bool last) {
  auto* point = uiNode(std::to_string(id), racePoints, {0.5f, 0}, at, {72, 72});
  point->setTag("Race");
  uiImage(uiPlaced("bg", point, {0, 0}, {52, 52}), "circle", UiPalette::racePointLocked);
  auto* selected = B::decor(uiPlaced("selected", point, {0, 0}, {76, 76}), MenuSprites::ring, UiPalette::racePointLocked);
  // The stretch of road to the next point, from edge to edge of the two discs.
  auto* line = uiNode("line", point, {0.5f, 0.5f}, {0, 0}, {0, 8}, {0, 0.5f});
  B::decor(line, "square", UiPalette::racePointLine);
  if (!last) {
    // Both positions are in the parent's space, so their difference serves directly as an offset
    // from this point's centre. Neighbours on the ladder are 80 apart sideways, so the length is
    // at least 80.
    Vector2 d = next - at;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = std::atan2(d.y, d.x);
    // The road's pivot is its left end, so it is placed 32 from the centre along the direction and
    // turned about that end. With d = (80, 60) the length is 100, the start is (25.6, 19.2) and
    // the road is 36 long, stopping 32 short of the next centre. The discs have a radius of 26,
    // which leaves a gap of 6 at both ends.
    RectTransform::of(line)->setAnchoredPosition({std::cos(angle) * 32, std::sin(angle) * 32});
    RectTransform::of(line)->setSizeDelta({std::max(0.0f, length - 64), 8});
    // atan2 works in radians and the Euler angles are in degrees.
    line->transform().setLocalEulerAngles({0, 0, angle * engine::mathf::Rad2Deg});
  } else {
    line->setActive(false);
  }
  B::label(point, "label", std::to_string(id), 22, TextAnchor::MiddleCenter, Color::white(), true);
  auto* toggle = point->addComponent<engine::Toggle>();
  toggle->graphic = selected;
  toggle->targetGraphic = point->find("bg")->getComponent<engine::Image>();
  toggle->setGroup(group);
  // The new value is dropped: the handler receives the point whether the toggle reports on or off.
  // Subscribing after setGroup keeps a change made while joining the group from reaching the
  // screen.
  B::keep(point, toggle->onValueChanged.subscribe([screen, point](bool) { screen->buttonRaceClicked(point); }));
  return point;
}

// Adds a caption and its value at height y, measured from the panel's top. The value's text goes
// straight into the screen's member through out.
void infoLine(GameObject* info, const char* name, const char* captionTerm, float y, int size, Color colour,
              engine::Text** out) {
  uiTerm(uiNode(std::string(name) + "Caption", info, {0, 1}, {24, y}, {120, 30}, {0, 0.5f}), captionTerm, 18, TextAnchor::MiddleLeft, UiLook::dim, false);
  *out = uiText(uiNode(name, info, {0, 1}, {140, y}, {250, 34}, {0, 0.5f}), "", size, TextAnchor::MiddleLeft, colour, true);
}

}  // namespace

// Does not use screenRoot, because that would create the title and back button before the map, and
// the map would then be drawn over them.
void buildMissionMapScreen(GameObject* canvas) {
  auto* root = uiStretched("MissionMapScreen", canvas);
  auto* screen = root->addComponent<MissionMapScreen>();
  auto* container = uiStretched("container", root);
  screen->container = container;

  auto* scrollGo = uiStretched("mapScroll", container);
  auto* scroll = scrollGo->addComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->vertical = true;
  screen->mapScroll = scroll;
  B::keep(scrollGo, scroll->onBeginDragEvent.subscribe([screen](const auto&) { screen->scrollBeginDrag(); }));

  auto* mapGo = GameObject::create("mapImage", scrollGo);
  auto* mapRt = RectTransform::of(mapGo);
  // Anchored along the bottom edge with its pivot there, the map takes the full width and grows
  // upward. At position 0 the view shows its lower end, where mission 1 stands.
  mapRt->setAnchors({0, 0}, {1, 0});
  mapRt->setPivot({0.5f, 0});
  mapRt->setSizeDelta({0, screen->mapBackgroundHeigth});
  mapRt->setAnchoredPosition({0, 0});
  screen->mapImage = uiImage(mapGo, MenuSprites::missionMap);
  scroll->content = mapRt;

  auto* points = uiStretched("racePoints", mapGo);
  screen->racePoints = points;
  auto* group = points->addComponent<engine::ToggleGroup>();
  // Pressing the chosen point again leaves it chosen.
  group->allowSwitchOff = false;
  // Without a catalogue the ladder is still built, with 100 points.
  const int count = MissionCatalog::instance() ? MissionCatalog::instance()->GetNumMissions() : 100;
  for (int i = 0; i < count; ++i) {
    Vector2 at = missionPointPosition(i, count, screen->mapBackgroundHeigth);
    // For the last point this lies beyond the ladder's top, but missionPoint ignores it when last
    // is true.
    Vector2 next = missionPointPosition(i + 1, count, screen->mapBackgroundHeigth);
    missionPoint(points, group, screen, i + 1, at, next, i + 1 == count);
  }
  // Uses the same bottom centre anchor as the points, and racePoints fills the map, so a point's
  // anchored position places the ring on it unchanged. The height of 1000 is only a starting
  // value.
  auto* ring = uiNode("mapRing", mapGo, {0.5f, 0}, {0, 1000}, {104, 104});
  B::decor(ring, MenuSprites::dashedRing, UiPalette::coinColor);
  ring->addComponent<RotateUI>()->speed = 0.6f;
  screen->mapRing = RectTransform::of(ring);

  // Fixed over the map: a band with the back button and the title.
  auto* band = GameObject::create("header", container);
  auto* bandRt = RectTransform::of(band);
  bandRt->setAnchors({0, 1}, {1, 1});
  bandRt->setPivot({0.5f, 1});
  bandRt->setSizeDelta({0, 72});
  bandRt->setAnchoredPosition({0, -(MenuLayout::topBarHeight + 8)});
  B::decor(band, "square", kBand);
  MenuLayout::screenTitle(container, "mode_missions");
  B::onClick(MenuLayout::backButton(container), [screen] { screen->OnButtonBackClicked(); });

  // The offsets are the screen margin plus half the button's size, so its left and bottom edges
  // lie exactly at the margin. The information panel's offsets follow the same rule from the
  // right.
  auto* current = B::button(container, "CurrentButton", {0, 0}, {MenuLayout::edge + 130, MenuLayout::edge + 32},
                            {260, 64}, "button_grey", "currentmission", 26);
  B::onClick(current, [screen] { screen->buttonGotoCurrentMission(); });

  // The information panel of the chosen point.
  auto* info = uiNode("info", container, {1, 0}, {-(MenuLayout::edge + 220), MenuLayout::edge + 150}, {440, 300});
  uiImage(info, "panel", UiLook::panel);
  screen->missionInfoContainer = info;
  screen->infoMissionTitle = uiText(uiNode("title", info, {0, 1}, {24, -36}, {400, 44}, {0, 0.5f}), "", 32, TextAnchor::MiddleLeft, UiLook::gold, true);
  screen->infoMissionDescription = uiText(uiNode("description", info, {0, 1}, {24, -64}, {396, 64}, {0, 1}), "", 22, TextAnchor::UpperLeft, Color::white(), false);
  infoLine(info, "map", "map", -152, 22, Color::white(), &screen->infoMissionMap);
  infoLine(info, "prize", "prize", -190, 26, UiLook::gold, &screen->infoMissionPrize);
  auto* race = B::button(info, "buttonRace", {1, 0}, {-124, 48}, {200, 64}, "button_green", "race", 30);
  B::onClick(race, [screen] { screen->OnButtonStartMission(); });
  screen->buttonRace = race->gameObject();
  // Shares the place and size of buttonRace, so the two occupy one slot and the screen gets both
  // to switch between. The done mark ends 180 from the left, clear of that slot, which begins at
  // 216.
  auto* lock = uiNode("buttonLock", info, {1, 0}, {-124, 48}, {200, 64});
  B::decor(lock, "button_dark", Color::white());
  B::decor(uiNode("icon", lock, {0, 0.5f}, {34, 0}, {32, 32}), "icon_lock", UiLook::dim);
  uiTerm(uiNode("label", lock, {0, 0.5f}, {60, 0}, {130, 44}, {0, 0.5f}), "locked", 24, TextAnchor::MiddleLeft, UiLook::dim, true);
  screen->buttonLock = lock;
  auto* done = uiNode("buttonDone", info, {0, 0}, {100, 48}, {160, 64});
  B::decor(uiNode("icon", done, {0, 0.5f}, {20, 0}, {32, 32}), "icon_check", UiPalette::ticketColor);
  uiTerm(uiNode("label", done, {0, 0.5f}, {44, 0}, {120, 44}, {0, 0.5f}), "missiondone", 24, TextAnchor::MiddleLeft, UiPalette::ticketColor, true);
  screen->buttonDone = done;
  // Nothing is chosen yet, so the panel starts hidden apart from the screen itself.
  info->setActive(false);
  container->setActive(false);
}

}  // namespace game
