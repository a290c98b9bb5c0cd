// The online races screen of the menu: the four rooms in a row, the map's win
// track below them, the find button low in the middle and, over the rooms while
// a search runs, the turning globe. Also the win track as a panel of its own
// (the map screen embeds one) and the room card.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/catalog_loader.h"
#include "core/game_types.h"
#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle_group.h"
#include "menus/globe_markers.h"
#include "menus/online_lobby_screen.h"
#include "menus/online_room_card.h"
#include "menus/online_win_rewards_panel.h"
#include "scenes/core_services.h"
#include "scenes/main_menu_parts.h"
#include "scenes/menu_sprites.h"
#include "ui_kit/choice_toggle.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using B = UiBuild;

namespace {

const Color kBand{0.05f, 0.06f, 0.08f, 0.82f};
// Fills the disc laid over a reward point; kPoint is the disc beneath it.
const Color kReached = Color::fromBytes(60, 190, 80);
const Color kPoint = Color::fromBytes(60, 64, 80);

// Order from left to right. The first entry also becomes the lobby's firstRoomBG.
constexpr MapType kRoomMaps[] = {MapType::City, MapType::Village, MapType::Winter, MapType::Desert};
// Rooms and track from the top, the find button at the bottom: together they fit
// the shorter canvas of a 21:9 window (about 632 high).
constexpr float kRoomWidth = 280, kRoomHeight = 200, kRoomGap = 16;
constexpr float kContentWidth = 4 * kRoomWidth + 3 * kRoomGap;  // 1168
// The y values are centres measured down from the container's top. The rooms start 80 below the
// top bar, so the centre is at -(topBarHeight + 180).
constexpr float kRoomsY = -(MenuLayout::topBarHeight + 80 + kRoomHeight / 2);
// Must equal the height in kWideTrack: the panel takes its size from the shape, while its position
// is worked out from this constant.
constexpr float kTrackHeight = 152;  // the wide track's
// With a gap of 12 under the rooms the track ends at topBarHeight + 444, while the find button
// takes the lowest 96. Growing a part of this stack uses up what is left between them.
constexpr float kTrackY = kRoomsY - kRoomHeight / 2 - 12 - kTrackHeight / 2;

// ---------------------------------------------------------------- the win track

// The bar's segments end at these fills; the reward points sit in the gaps.
constexpr float kPointAt[] = {0.19f, 0.619f, 1.0f};

// The measures of the track: wide under the lobby's rooms, narrow in the map
// screen's room panel (shorter captions, smaller buttons whose case names wrap).
struct TrackShape {
  // The two shapes below are filled by position, so adding or reordering a field means changing
  // both lists. Many neighbours are plain numbers, and a swapped pair would still compile.
  float height, captionX, captionY;
  int captionFont;
  const char *mapTerm, *endsTerm;
  float endsWidth, timeWidth;
  int endsFont;
  float barLeft, barRight, barY, pointSize;
  int pointFont;
  Vector2 buttonSize;
  // Distance from the bar's centre line down to the button's centre. The wide buttons are 56 high
  // and centred 116 below the panel's top, so they end at 144 of 152.
  float buttonBelow, iconSize;
  int amountFont;
};
constexpr TrackShape kWideTrack{152, 24, -26, 24, "onlinetrackmap", "onlineseasonends", 260, 120, 18,
                                48, 144, -64, 44, 20, {216, 56}, 52, 40, 22};
constexpr TrackShape kNarrowTrack{136, 20, -18, 18, "onlinetrackwins", "onlineseasonendsshort", 80, 96, 16,
                                  16, 66, -58, 32, 16, {120, 48}, 46, 24, 16};
// A width of 719 gets the narrow shape and 720 the wide one. The reference stays valid because
// both shapes have static storage.
const TrackShape& shapeFor(float width) { return width < 720 ? kNarrowTrack : kWideTrack; }

// A reward's button: its icon and amount, which the track fills for the shown map.
engine::Button* rewardButton(GameObject* panel, const TrackShape& shape, int index, float x, float y,
                             std::function<void(int)> collect) {
  auto* b =
      B::button(panel, "reward" + std::to_string(index + 1), {0, 1}, {x, y}, shape.buttonSize, "button_green", "");
  // Not reached: a dark grey; collected: half transparent (drawn by the track).
  b->colors.disabled = Color(0.32f, 0.34f, 0.4f, 1);
  // Widths above 150 mean the wide shape's button. There the 40 icon covers 14 to 54 and the
  // amount starts at 62 with 150 of room; on the narrow 120 button the 24 icon covers 6 to 30 and
  // the amount starts at 36 with 80.
  const float iconX = shape.buttonSize.x > 150 ? 34 : 6 + shape.iconSize / 2;
  B::decor(uiNode("icon", b->gameObject(), {0, 0.5f}, {iconX, 0}, {shape.iconSize, shape.iconSize}), "icon_coin",
           UiPalette::coinColor);
  const float amountX = iconX + shape.iconSize / 2 + (shape.buttonSize.x > 150 ? 8 : 6);
  auto* amount = uiText(uiNode("amount", b->gameObject(), {0, 0.5f}, {amountX, 0},
                               {shape.buttonSize.x - amountX - 4, shape.buttonSize.y - 4}, {0, 0.5f}),
                        "", shape.amountFont, TextAnchor::MiddleLeft, Color::white(), true);
  // Long case names break into a second line within the button's height instead of running past
  // its edge.
  amount->wrap = true;
  // The index passed on counts from 0, although the object's name counts from 1. The lambda keeps
  // its own copy of collect, so the caller's function object may go away.
  B::onClick(b, [collect, index] {
    MenuSoundManager::play(SoundEffectId::UI_CLICK);
    collect(index);
  });
  return b;
}

// The track inside `panel` (its width): caption, countdown, bar, points and buttons.
void buildTrack(GameObject* panel, float width, OnlineWinTrack& track, engine::Text** mapLabel,
                std::function<void(int)> collect) {
  // Serves both the lobby and the separate panel: it fills the caller's OnlineWinTrack with the
  // widgets, except the map label, which comes back through mapLabel for the caller to store.
  const TrackShape& shape = shapeFor(width);
  track.setRewards(ensureCoreServices().onlineRewards);
  track.silverCaseIcon = MenuSprites::silverCase;
  track.goldCaseIcon = MenuSprites::goldCase;

  track.mapLabelTerm = shape.mapTerm;
  // The top line is laid out from the right: countdown, a gap of 10, the season caption, and the
  // map caption gets what remains. In the lobby that is 1168 - 24 - 154 - 260 = 730; in the narrow
  // shape it is width - 226, so a panel has to be clearly wider than that.
  const float endsRight = shape.captionX + shape.timeWidth + 10;
  const float captionWidth = width - shape.captionX - endsRight - shape.endsWidth;
  auto* caption = uiNode("caption", panel, {0, 1}, {shape.captionX, shape.captionY}, {captionWidth, 36}, {0, 0.5f});
  *mapLabel = uiText(caption, "", shape.captionFont, TextAnchor::MiddleLeft, Color::white(), true);
  auto* ends = uiNode("endsCaption", panel, {1, 1}, {-endsRight, shape.captionY}, {shape.endsWidth, 30}, {1, 0.5f});
  uiTerm(ends, shape.endsTerm, shape.endsFont, TextAnchor::MiddleRight, UiLook::dim, false);
  auto* left = uiNode("remainingTime", panel, {1, 1}, {-shape.captionX, shape.captionY}, {shape.timeWidth, 36},
                      {1, 0.5f});
  // The text is a placeholder until the track writes the real countdown.
  track.remainingTimeText = uiText(left, "72:00:00", shape.captionFont, TextAnchor::MiddleRight, UiLook::gold, true);

  // The last point stands at the bar's end, its button under it inside the panel.
  const float barWidth = width - shape.barLeft - shape.barRight, barY = shape.captionY + shape.barY + 26;
  auto* back = uiNode("barBack", panel, {0, 1}, {shape.barLeft, barY}, {barWidth, 16}, {0, 0.5f});
  B::decor(back, "bar", Color::fromBytes(18, 20, 28));
  auto* line = uiStretched("rewardLine", back);
  track.rewardLine = B::decor(line, "bar", UiPalette::coinColor);
  // As a filled image the line keeps its full size and shows only the share given by fillAmount,
  // from 0 to 1. The fractions in kPointAt are on the same scale, so a fill of 0.619 ends at the
  // second point.
  track.rewardLine->type = engine::ImageType::Filled;
  track.rewardLine->fillMethod = engine::FillMethod::Horizontal;
  track.rewardLine->fillAmount = 0;

  // Pointers to the track's separate members let one loop fill them. Both lists must stay in step
  // with kPointAt.
  engine::Image** points[] = {&track.rewardPoint1, &track.rewardPoint2, &track.rewardPoint3};
  engine::Button** buttons[] = {&track.rewardButton1, &track.rewardButton2, &track.rewardButton3};
  for (int i = 0; i < 3; ++i) {
    // The lobby's bar is 1168 - 48 - 144 = 976 wide, which puts the points at about 233, 652 and
    // 1024. The last button, 216 wide, then reaches 1132 and stays inside the panel.
    const float x = shape.barLeft + kPointAt[i] * barWidth;
    auto* point = uiNode("rewardPoint" + std::to_string(i + 1), panel, {0, 1}, {x, barY},
                         {shape.pointSize, shape.pointSize});
    *points[i] = B::decor(point, "circle", kPoint);
    auto* active = uiStretched("active", point);
    // Only the image is switched off, not the object, so the Text child can show on a point that
    // is not reached.
    B::decor(active, "circle", kReached)->setEnabled(false);
    B::label(active, "Text", "", shape.pointFont, TextAnchor::MiddleCenter, Color::white(), true);
    *buttons[i] = rewardButton(panel, shape, i, x, barY - shape.buttonBelow, collect);
  }
}

GameObject* trackPanel(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, float width) {
  // The height follows from the width through shapeFor; buildTrack has to be given the same width
  // or the contents will not match the panel.
  auto* panel = uiNode(name, parent, anchor, pos, {width, shapeFor(width).height});
  uiImage(panel, "panel", UiLook::panel);
  return panel;
}

// ---------------------------------------------------------------- the rooms

GameObject* roomButton(GameObject* row, MapType map, Vector2 pos, engine::ToggleGroup* group,
                       OnlineLobbyScreen* lobby) {
  // Two objects stand for a room: the slot, which carries the map's name and goes to the click
  // handler, and the button inside it, which holds the toggle and goes into mapButtons. Mixing
  // them up would hand the lobby the wrong level of the tree.
  auto* slot = uiNode(enumName(map), row, {0.5f, 0.5f}, pos, {kRoomWidth, kRoomHeight});
  auto* button = uiStretched("button", slot);
  uiImage(button, MenuSprites::mapThumb(map));
  auto* toggle = button->addComponent<ChoiceToggle>();

  auto* bottom = uiNode("bottomBar", button, {0.5f, 0}, {0, 30}, {kRoomWidth, 60});
  B::decor(bottom, "square", kBand);
  uiText(uiNode("distance", bottom, {0, 0.5f}, {16, 0}, {120, 44}, {0, 0.5f}), "", 26, TextAnchor::MiddleLeft,
         Color::white(), true);
  uiText(uiNode("prize", bottom, {1, 0.5f}, {-16, 0}, {140, 44}, {1, 0.5f}), "", 26, TextAnchor::MiddleRight,
         Color::white(), true);

  // Drawn over the picture and the bottom bar, so a locked room's distance and prize are dimmed.
  auto* lock = uiStretched("half_transparent_bw", button, false);
  B::decor(lock, "square", Color(0.03f, 0.03f, 0.05f, 0.72f));
  B::decor(uiPlaced("icon", lock, {0, 18}, {52, 52}), "icon_lock", Color::white());
  uiText(uiPlaced("lockTitle", lock, {0, -34}, {240, 44}), "", 28, TextAnchor::MiddleCenter, Color::white(), true);
  // Above the lock's shade: a locked room's name stays readable.
  auto* titleBack = uiNode("titleBack", button, {0.5f, 1}, {0, -28}, {kRoomWidth, 56});
  B::decor(titleBack, "square", kBand);
  B::label(titleBack, "title", "", 28, TextAnchor::MiddleCenter, Color::white(), true, false, 6);

  // Comes last so that the selection frame lies over the bands and the shade. Its image starts
  // disabled because no room is chosen yet.
  auto* selected = uiStretched("selected", button);
  toggle->graphic = B::decor(selected, "frame", UiPalette::coinColor);
  toggle->graphic->setEnabled(false);
  toggle->setGroup(group);
  // Listens to the click rather than to the toggle's value, so switching rooms off from code does
  // not by itself count as a press.
  B::keep(button, toggle->onClick.subscribe([lobby, slot] { lobby->OnRoomButtonClicked(slot); }));
  lobby->mapButtons.push_back(button);
  return button;
}

// ---------------------------------------------------------------- the search

// Places on the globe: longitude and latitude in degrees.
constexpr struct {
  float longitude, latitude;
} kPlaces[] = {{0, 30}, {50, -10}, {95, 45}, {140, 5}, {190, -35}, {235, 20}, {280, -5}, {325, 50}};

// Pairs two sets of objects by index: places that turn with the spin frame, and flat marker images
// that stay in the disc's own plane. The markers are not children of the frame, so its scale and
// rotation leave them alone; GlobeMarkers gets both through its points.
void buildGlobe(GameObject* parent, float diameter) {
  auto* disc = uiNode("globe", parent, {0, 0.5f}, {40 + diameter / 2, 0}, {diameter, diameter});
  B::decor(disc, MenuSprites::globe, Color::white());
  // The turning frame: the places are its children at 0.5 from its centre; it draws nothing.
  auto* spin = GameObject::create("spin", disc);
  // Scaling by the diameter turns the places' distance of 0.5 into the disc's radius, 100 for a
  // diameter of 200.
  spin->transform().setLocalScale({diameter, diameter, diameter});
  auto* markers = uiStretched("markers", disc);
  auto* globe = spin->addComponent<GlobeMarkers>();
  int i = 0;
  for (const auto& place : kPlaces) {
    auto* at = GameObject::create("place" + std::to_string(i), spin);
    const float lon = place.longitude * engine::mathf::Deg2Rad, lat = place.latitude * engine::mathf::Deg2Rad;
    // Spherical to Cartesian with y up: longitude 0 faces +z and 90 faces +x. The first place,
    // longitude 0 and latitude 30, becomes (0, 0.25, 0.433), which is 50 above the centre after
    // scaling.
    at->transform().setLocalPosition(
        {0.5f * std::cos(lat) * std::sin(lon), 0.5f * std::sin(lat), 0.5f * std::cos(lat) * std::cos(lon)});
    // The yaw follows the longitude alone; latitude does not tilt the place.
    at->transform().setLocalEulerAngles({0, place.longitude, 0});
    auto* marker = uiNode("marker" + std::to_string(i), markers, {0.5f, 0.5f}, {0, 0}, {40, 40});
    WorldPointData point;
    point.tranform = at;
    // Markers begin fully transparent and at the hidden scale, so none shows before GlobeMarkers
    // updates it.
    point.image = B::decor(marker, MenuSprites::globeMarker, Color(1, 1, 1, 0));
    marker->transform().setLocalScale({GlobeMarkers::kHiddenScale, GlobeMarkers::kHiddenScale, 1});
    globe->points.push_back(point);
    ++i;
  }
}

GameObject* buildSearching(GameObject* container) {
  // Centred on the rooms and 16 larger both ways, so it overlaps the row by 8 on all sides and
  // still stops 4 above the track.
  auto* searching = uiNode("searching", container, {0.5f, 1}, {0, kRoomsY}, {kContentWidth + 16, kRoomHeight + 16}, {0.5f, 0.5f},
                           false);
  uiImage(searching, "panel", UiLook::panel.withAlpha(1));  // keeps presses off the rooms below
  // The globe takes 40 to 240 from the left edge, and the texts start at 300; a larger diameter
  // would need them moved.
  buildGlobe(searching, 200);
  uiTerm(uiNode("title", searching, {0, 0.5f}, {300, 24}, {820, 56}, {0, 0.5f}), "searchingopponent", 40,
         TextAnchor::MiddleLeft, UiLook::gold, true);
  uiTerm(uiNode("hint", searching, {0, 0.5f}, {300, -30}, {820, 40}, {0, 0.5f}), "searchinghint", 24,
         TextAnchor::MiddleLeft, UiLook::dim, false);
  return searching;
}

}  // namespace

// ---------------------------------------------------------------- screens

void buildOnlineLobbyScreen(GameObject* canvas) {
  // The rooms, track, find button and search panel are siblings in that order. The search panel
  // must come after the rooms, or it would neither cover them nor catch their presses.
  auto* root = uiStretched("OnlineLobbyScreen", canvas);
  auto* lobby = root->addComponent<OnlineLobbyScreen>();
  auto* container = MenuLayout::screenContainer(root);
  lobby->container = container;
  MenuLayout::screenTitle(container, "onlinelobby");
  B::onClick(MenuLayout::backButton(container), [lobby] { lobby->OnButtonBackClicked(); });

  auto* rooms = uiNode("rooms", container, {0.5f, 1}, {0, kRoomsY}, {kContentWidth, kRoomHeight});
  auto* group = rooms->addComponent<engine::ToggleGroup>();
  group->allowSwitchOff = true;  // a press never turns a room off; the lobby switches them all off to choose one
  for (size_t i = 0; i < std::size(kRoomMaps); ++i) {
    // The middle of four indices is 1.5, so the rooms stand at -444, -148, 148 and 444.
    const float x = (static_cast<float>(i) - 1.5f) * (kRoomWidth + kRoomGap);
    GameObject* button = roomButton(rooms, kRoomMaps[i], {x, 0}, group, lobby);
    if (i == 0) lobby->firstRoomBG = button;
  }

  auto* track = trackPanel(container, "track", {0.5f, 1}, {0, kTrackY}, kContentWidth);
  engine::Text* mapLabel = nullptr;
  buildTrack(track, kContentWidth, lobby->track, &mapLabel, [lobby](int reward) { lobby->CollectReward(reward); });
  // Completes the track: buildTrack hands the label back and does not store it itself.
  lobby->track.mapLabel = mapLabel;

  // An offset of 24 plus half the height leaves 24 free below the button. The lobby gets both this
  // holder and the button inside it, so it can treat them separately.
  auto* find = uiNode("FindButton", container, {0.5f, 0}, {0, 24 + 36}, {420, 72});
  lobby->buttonSearchOpponentGO = find;
  auto* button = B::button(find, "button", {0.5f, 0.5f}, {0, 0}, {420, 72}, lobby->buttonRed, "");
  B::label(button->gameObject(), "label", "findopponent", 32, TextAnchor::MiddleCenter, Color::white(), true, false, 6);
  B::onClick(button, [lobby] { lobby->buttonFindClicked(); });
  lobby->buttonSearch = button->gameObject();

  lobby->searchingGO = buildSearching(container);
  container->setActive(false);
}

// Builds the track for embedding in another screen. The returned component belongs to the new
// panel object, so the pointer is good only while that panel exists. A width below 720 gives the
// narrow shape, and unlike the lobby the panel is left switched on.
OnlineWinRewardsPanel* buildOnlineWinRewardsPanel(GameObject* parent, Vector2 anchor, Vector2 pos, float width) {
  auto* panel = trackPanel(parent, "OnlineWinRewardsPanel", anchor, pos, width);
  auto* component = panel->addComponent<OnlineWinRewardsPanel>();
  engine::Text* mapLabel = nullptr;
  buildTrack(panel, width, component->track, &mapLabel, [component](int reward) { component->CollectReward(reward); });
  component->track.mapLabel = mapLabel;
  return component;
}

// Makes a card with two groups in the same rectangle under the picture, one for an open room and
// one for a locked room. The texts start empty and are reached through the component's members.
OnlineRoomCard* buildOnlineRoomCard(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos) {
  const Vector2 size{320, 400};
  auto* card = uiNode(name, parent, anchor, pos, size);
  uiImage(card, "panel", UiLook::card);
  auto* room = card->addComponent<OnlineRoomCard>();
  room->LevelCityTexture = MenuSprites::mapThumb(MapType::City);
  room->LevelVillageTexture = MenuSprites::mapThumb(MapType::Village);
  room->LevelWinterTexture = MenuSprites::mapThumb(MapType::Winter);
  room->LevelDesertTexture = MenuSprites::mapThumb(MapType::Desert);

  auto* picture = uiNode("picture", card, {0.5f, 1}, {0, -90}, {size.x, 180});
  // The city picture is only the initial one; all four textures are stored on the component so
  // that the image can be changed later.
  room->BgImage = B::decor(picture, room->LevelCityTexture);
  // A strip 6 high directly below the picture, from 180 to 186 under the card's top.
  room->OverlayImage = B::decor(uiNode("overlay", card, {0.5f, 1}, {0, -183}, {size.x, 6}), "square");
  auto* nameBack = uiNode("nameBack", picture, {0.5f, 1}, {0, -26}, {size.x, 52});
  B::decor(nameBack, "square", kBand);
  room->NameLabel = B::label(nameBack, "name", "", 28, TextAnchor::MiddleCenter, Color::white(), true, false, 6);

  auto* open = uiNode("UnlockedGroup", card, {0.5f, 0}, {0, 110}, {size.x, 212});
  room->UnlockedGroup = open;
  // Returns the value's text so that it can be kept in a member; the caption needs no further
  // access. Rows are 48 apart and 40 high, and the fourth ends at 192 of the group's 212.
  auto row = [open, size](const char* name, const char* term, float y, Color colour, int fontSize) {
    auto* line = uiNode(name, open, {0.5f, 1}, {0, y}, {size.x - 32, 40});
    uiTerm(uiNode("caption", line, {0, 0.5f}, {0, 0}, {150, 36}, {0, 0.5f}), term, 20, TextAnchor::MiddleLeft, UiLook::dim,
           false);
    return uiText(uiNode("value", line, {1, 0.5f}, {0, 0}, {150, 36}, {1, 0.5f}), "", fontSize, TextAnchor::MiddleRight,
                  colour, true);
  };
  room->OnlineCountText = row("online", "roomonline", -28, Color::white(), 24);
  room->BetText = row("bet", "roombet", -76, UiLook::gold, 24);
  room->WinnerPaidText = row("winnerPaid", "roomwinnerpaid", -124, UiLook::gold, 28);
  room->TargetText = row("target", "roomtarget", -172, Color::white(), 24);
  // Makes room for the info button, which takes the last 36 of the row. With its right edge 52
  // from the end, the value keeps a gap of 16 to the button.
  engine::RectTransform::of(room->TargetText->gameObject())->setAnchoredPosition({-52, 0});
  // Looks the row up by name, so it must already exist and still be called target.
  auto* info = B::button(open->find("target"), "InfoClickable", {1, 0.5f}, {-18, 0}, {36, 36}, "circle_grey", "");
  B::label(info->gameObject(), "i", "i", 22, TextAnchor::MiddleCenter, Color::white(), true);
  B::onClick(info, [room] { room->InfoClickableClicked(); });
  room->InfoClickable = info;

  auto* locked = uiNode("LockedGroup", card, {0.5f, 0}, {0, 110}, {size.x, 212}, {0.5f, 0.5f}, false);
  room->LockedGroup = locked;
  B::decor(uiPlaced("icon", locked, {0, 36}, {56, 56}), "icon_lock", UiLook::dim);
  room->RoomLockedDescription =
      uiText(uiPlaced("description", locked, {0, -40}, {size.x - 40, 80}), "", 24, TextAnchor::MiddleCenter,
             Color::white(), true);
  return room;
}

}  // namespace game
