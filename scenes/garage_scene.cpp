// The garage's part of the "mainmenu" scene: its screen over the showroom (the
// bike's name, the carousel, the stat panel, the four tabs with their lists and
// upgrades, the race and buy buttons, the photo button), the photo mode over
// it, and the 3D sets behind the menu: the road the player's bike rides in on,
// the garage's showroom with its orbiting camera and billboard, and the stand
// where the bike pictures are taken.
#include <memory>
#include <string>

#include "core/game_root.h"
#include "core/game_types.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "menus/bike_portrait_renderer.h"
#include "menus/garage_orbit_camera.h"
#include "menus/garage_screen.h"
#include "menus/main_menu_controller.h"
#include "menus/photo_mode_screen.h"
#include "menus/promo_billboard.h"
#include "menus/showroom_stage.h"
#include "race/looks/bike_templates.h"
#include "race/looks/theme_templates.h"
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
using engine::Vector3;
using B = UiBuild;

namespace {

constexpr float kEdge = MenuLayout::edge;
const Color kPanel = UiLook::panel;
const Color kTrack = Color::fromBytes(16, 18, 26, 255);
const Color kUpgraded = UiPalette::valueIncreaseColor;
const Color kBase = Color::fromBytes(236, 238, 244);

// Where the sets stand: far enough apart that no camera sees another's set.
const Vector3 kShowroomAt{0, -400, 0};
// The road set stays at the origin, so the three sets are stacked 400 units apart. The longest far
// plane among their cameras is the road camera's 250, which falls short of the next set; a longer
// one would need more distance here.
const Vector3 kPortraitStandAt{0, -800, 0};

// Sized so that a 16:10 window's narrower canvas keeps the tab row clear of the
// main button, and a 21:9 window's shorter one keeps the stat panel between the
// title and the lists.
constexpr float kTabWidth = 192, kTabGap = 14, kRowWidth = 4 * kTabWidth + 3 * kTabGap;
// The stat rows start kStatTop below the panel's upper edge and follow each other at kStatStep.
// The panel's height has to grow with either of them, or with a further row.
constexpr float kStatPanelHeight = 244, kStatTop = 66, kStatStep = 34;

engine::RectTransform* rectOf(GameObject* go) { return go->getComponent<RectTransform>(); }

// ---------------------------------------------------------------- list entries

// A list entry: the swatch ("image" with "specular" and "reflection", or the
// picture "decal"), its price, the not-owned mark and the selection frame.
GameObject* buildEntry(GameObject* parent, const std::string& name, bool decal) {
  // Every copy is anchored to the middle of its parent's left edge at offset zero, so entries put
  // into one list start on top of each other until something spaces them. The 146 by 100 size is
  // the footprint to space them by.
  auto* entry = uiNode(name, parent, {0, 0.5f}, {0, 0}, {146, 100}, {0, 0.5f});
  uiImage(entry, "button", Color::fromBytes(24, 26, 36));
  entry->addComponent<engine::Button>();
  auto* image = uiNode("image", entry, {0.5f, 1}, {0, 0}, {146, 92}, {0.5f, 1});
  B::decor(image, "button", decal ? Color::fromBytes(70, 74, 90) : Color::white());
  // The two kinds carry different children: a decal entry has no "specular" or "reflection", and a
  // paint or tyre entry has no "decal" or "none". Code that fills an entry has to look for the
  // children of its own kind.
  if (decal) {
    auto* picture = uiStretched("decal", image);
    RectTransform::of(picture)->stretch(8);
    B::decor(picture, "square");
    // The plain-decal caption and the picture occupy the same swatch and both start active; the
    // template does not choose between them.
    auto* none = uiStretched("none", image);
    uiTerm(none, "plaindecal", 18, TextAnchor::MiddleCenter, UiLook::dim, false);
  } else {
    // The paint's sheen: a thin highlight along the top and a glint in its corner.
    auto* spec = uiNode("specular", image, {0.5f, 1}, {0, -8}, {110, 4});
    B::decor(spec, "bar");
    auto* gloss = uiNode("reflection", image, {0, 1}, {20, -20}, {14, 14});
    B::decor(gloss, "circle");
  }
  // The price is centred 22 above the lower edge and is 32 high, so it spans 6 to 38 and overlaps
  // the swatch, which begins at 8. It is created after the swatch so that it draws on top.
  auto* price = uiNode("price", entry, {0.5f, 0}, {0, 22}, {140, 32});
  uiText(price, "", 20, TextAnchor::MiddleCenter, UiPalette::coinColor, true);
  // The lock and the selection frame both start hidden, so a fresh entry looks owned and
  // unselected until its state is applied.
  auto* purchase = uiNode("purchase", entry, {1, 1}, {-16, -16}, {26, 26}, {0.5f, 0.5f}, false);
  B::decor(purchase, "icon_lock", Color(1, 1, 1, 0.9f));
  auto* selected = uiStretched("selected", entry, false);
  B::decor(selected, "frame", UiLook::gold);
  return entry;
}

// Registers builders rather than finished objects: a fresh entry is built under the given parent
// when a path is instantiated. Paints and tyres share one look under two paths. This has to run
// before buildGarageScreen, which loads all three paths.
void registerEntryTemplates() {
  for (const auto& [path, decal] : {std::pair{"UI/Garage/ColorEntry", false}, std::pair{"UI/Garage/DecalEntry", true},
                                    std::pair{"UI/Garage/TireEntry", false}}) {
    // The flag is copied into a plain variable and captured by value, because the pairs die with
    // the loop while the registered builder is called later.
    const bool isDecal = decal;
    engine::Resources::registerPrefab(path, [isDecal](GameObject* parent) {
      return buildEntry(parent, isDecal ? "DecalEntry" : "Entry", isDecal);
    });
  }
}

// ---------------------------------------------------------------- the stat panel

struct StatWidgets {
  // The parts of one stat row that the screen needs later, handed back by statRow. The pointers do
  // not own anything; the objects belong to the panel's hierarchy. The bars are kept as rectangles
  // because their extent shows the value.
  engine::RectTransform *base = nullptr, *upgraded = nullptr;
  engine::Text* figure = nullptr;
  GameObject* row = nullptr;
};

// Builds one row hanging from the panel's top edge, so y is negative and grows more negative
// downwards. The figure is left empty and both bars fill the track until the screen sets them.
StatWidgets statRow(GameObject* panel, const std::string& name, const std::string& term, float y) {
  StatWidgets w;
  w.row = uiNode(name, panel, {0.5f, 1}, {0, y}, {352, kStatStep}, {0.5f, 1});
  uiTerm(uiNode("label", w.row, {0, 1}, {0, -10}, {220, 22}, {0, 0.5f}), term, 18, TextAnchor::MiddleLeft, UiLook::dim,
         false);
  w.figure = uiText(uiNode("value", w.row, {1, 1}, {0, -13}, {110, 28}, {1, 0.5f}), "", 24, TextAnchor::MiddleRight,
                    Color::white(), true);
  auto* track = uiNode("track", w.row, {0, 0}, {0, 5}, {250, 10}, {0, 0.5f});
  B::decor(track, "bar", kTrack);
  // The upgraded bar is made before the base bar so that the base draws over it. With a base of 60
  // percent and an upgraded value of 75, the white bar covers the first 60 and only the last 15
  // show in the upgrade colour. Swapping the two would hide the base.
  auto* upgraded = uiStretched("upgraded", track);
  B::decor(upgraded, "bar", kUpgraded);
  auto* base = uiStretched("base", track);
  B::decor(base, "bar", kBase);
  w.base = rectOf(base);
  w.upgraded = rectOf(upgraded);
  return w;
}

// Creates the panel at the corner, stores its two resting places in the screen and moves it to the
// lower one. The labels, bars and figures are written straight into the screen's fields, so the
// screen needs no lookup by name.
GameObject* buildStatPanel(GameObject* container, GarageScreen* g) {
  // Under the title; raised a little over the upgrades.
  auto* panel = uiNode("carProperties", container, {0, 1}, {0, 0}, {384, kStatPanelHeight}, {0, 1});
  panel->addComponent<engine::CanvasGroup>();
  uiImage(panel, "panel", kPanel);
  // The title's lower edge lies 16 + 56 below the top bar, and 12 more are left as a gap. The
  // offset is negative because the panel hangs from the top.
  const float underTitle = -(MenuLayout::topBarHeight + 16 + 56 + 12);
  g->carPropertiesPosition = {kEdge, underTitle};
  // Adding 8 moves the panel up, since y grows upwards; 4 of the 12 units between title and panel
  // then remain. A raise of more than 12 would run into the title.
  g->carPropertiesRaisedPosition = {kEdge, underTitle + 8};
  rectOf(panel)->setAnchoredPosition(g->carPropertiesPosition);

  uiTerm(uiNode("ratingCaption", panel, {0, 1}, {16, -20}, {200, 22}, {0, 0.5f}), "rating", 18, TextAnchor::MiddleLeft,
         UiLook::dim, false);
  g->carPRValue = uiText(uiNode("rating", panel, {0, 1}, {16, -44}, {220, 34}, {0, 0.5f}), "", 30, TextAnchor::MiddleLeft,
                         UiLook::gold, true);
  auto* life = uiNode("extraLife", panel, {1, 1}, {-16, -34}, {120, 52}, {1, 0.5f});
  g->extraLifeSprite = B::decor(uiNode("icon", life, {1, 0.5f}, {-14, 10}, {28, 28}), "icon_heart",
                                Color::fromBytes(240, 80, 90));
  uiTerm(uiNode("label", life, {1, 0}, {0, 4}, {120, 20}, {1, 0}), "extralife", 16, TextAnchor::MiddleRight, UiLook::dim,
         false);

  // The rows begin at -66, -100, -134, -168 and -202. The last one ends at -236, which leaves 8
  // units inside the 244 high panel.
  const float top = -kStatTop, step = kStatStep;
  auto s0 = statRow(panel, "maxSpeed", "stat_maxspeed", top);
  auto s1 = statRow(panel, "acceleration", "stat_acceleration", top - step);
  auto s2 = statRow(panel, "handling", "stat_handling", top - 2 * step);
  auto s3 = statRow(panel, "braking", "stat_braking", top - 3 * step);
  auto s4 = statRow(panel, "nitro", "stat_nitro", top - 4 * step);
  // Each group takes base, upgraded and figure from the same row. A mix-up between rows would
  // still compile, as all the bars have one type, and would show one stat's value in another's
  // place.
  g->barMaxSpeed = s0.base, g->barMaxSpeedUpgrade = s0.upgraded, g->barMaxSpeedValue = s0.figure;
  g->barAcceleration = s1.base, g->barAccelerationUpgrade = s1.upgraded, g->barAccelerationValue = s1.figure;
  g->barHandling = s2.base, g->barHandlingUpgrade = s2.upgraded, g->barHandlingValue = s2.figure;
  g->barBraking = s3.base, g->barBrakingUpgrade = s3.upgraded, g->barBrakingValue = s3.figure;
  g->barNitro = s4.base, g->barNitroUpgrade = s4.upgraded, g->barNitroValue = s4.figure;
  // Nitro is the one row handed over whole, so it can be switched on and off as a unit. Being the
  // last row, it leaves no gap between the others when it is hidden.
  g->propertiesNitroGO = s4.row;
  return panel;
}

// ---------------------------------------------------------------- tabs and lists

const Vector2 kListPos{kEdge, kEdge + 64 + 12};  // above the tab row, from the bottom left
// The width is that of the four tabs with their gaps, 4 * 192 + 3 * 14 = 810, so a list lines up
// with the tab row on both sides.
const Vector2 kListSize{kRowWidth, 112};

// Builds one tab button and returns its parts by value; x is the button's centre from the left
// edge. The list the tab opens is not set here, since the caller has already stored it in the
// screen's own tab.
GarageTab tab(GameObject* row, GarageScreen* g, GarageTabKind kind, const std::string& name, const std::string& term,
              const std::string& icon, float x) {
  GarageTab t;
  t.type = kind;
  // The centre sits half the 64 unit height above the margin, which puts the button's lower edge
  // exactly on kEdge.
  auto* b = B::button(row, name, {0, 0}, {x, kEdge + 32}, {kTabWidth, 64}, "button", "");
  b->gameObject()->getComponent<engine::Image>()->setColor(Color::fromBytes(34, 38, 52, 240));
  t.button = b->gameObject();
  t.highlight = uiStretched("highlight", t.button, false);
  B::decor(t.highlight, "frame", UiLook::gold);
  // The icon's centre at 34 and width of 36 make it span 16 to 52. The label starts at 62 and is
  // 122 wide, so it ends at 184, 8 short of the button's right edge.
  t.icon = B::decor(uiNode("icon", t.button, {0, 0.5f}, {34, 0}, {36, 36}), icon, g->normalTabColor);
  uiTerm(uiNode("label", t.button, {0, 0.5f}, {62, 0}, {kTabWidth - 70, 40}, {0, 0.5f}), term, 22, TextAnchor::MiddleLeft,
         Color::white(), true);
  // The callback keeps the button's object and not a reference to the local tab, which is gone
  // once this function returns. The screen tells the tabs apart by that object.
  GameObject* go = t.button;
  B::onClick(b, [g, go] { g->tabClicked(go); });
  return t;
}

// A list panel: its first child is the content the entries go into; a drag of it
// holds the orbit camera still.
GameObject* listPanel(GameObject* container, const std::string& name, engine::ScrollRect** scroll, GarageScreen* g) {
  // Starts hidden, with its lower left corner at kListPos. All three lists and the upgrades use
  // the same position and size, so they replace each other in place and just one should be active
  // at a time.
  auto* panel = uiNode(name, container, {0, 0}, kListPos, kListSize, {0, 0}, false);
  auto* content = GameObject::create("content", panel);
  auto* rt = RectTransform::of(content);
  // The content is tied to the panel's left edge and stretched over its height. With both
  // horizontal anchors at 0, the x of the size delta is the actual width and the y of 0 means the
  // panel's full height.
  rt->setAnchors({0, 0}, {0, 1});
  // The pivot on the left edge makes the content grow to the right when it is widened for more
  // entries, so the first entry stays where it is.
  rt->setPivot({0, 0.5f});
  rt->setSizeDelta({kListSize.x, 0});
  rt->setAnchoredPosition({0, 0});
  uiImage(panel, "panel", kPanel);  // the entries' parent stays the panel's first child
  // Cuts off entries that lie outside the panel; without it a long list would run across the
  // screen beside the tab row.
  panel->addComponent<engine::RectMask2D>();
  auto* sr = panel->addComponent<engine::ScrollRect>();
  sr->content = rt;
  sr->vertical = false;
  // Whichever list is dragged, the begin and end events reach the same pair of calls on the
  // screen. They have to stay paired, because a start without its finish would leave the camera
  // held.
  B::keep(panel, sr->onBeginDragEvent.subscribe([g](const engine::PointerEventData&) { g->scrollerDragStarted(); }));
  B::keep(panel, sr->onEndDragEvent.subscribe([g](const engine::PointerEventData&) { g->scrollerDragFinished(); }));
  *scroll = sr;
  return panel;
}

// Five upgrades side by side in the list panel's width.
constexpr float kUpgradeWidth = 146, kUpgradeStep = kUpgradeWidth + 10;

// Creates one upgrade button and writes its two changing labels through the level and price
// pointers, which must not be null. The out pointer is optional and receives the whole button.
// Here x is the button's centre, measured from the panel's left edge.
void upgradeButton(GameObject* panel, GarageScreen* g, const std::string& name, const std::string& term, float x,
                   engine::Text** level, engine::Text** price, GameObject** out = nullptr) {
  auto* b = B::button(panel, name, {0, 0.5f}, {x, 0}, {kUpgradeWidth, 96}, "button", "");
  b->gameObject()->getComponent<engine::Image>()->setColor(Color::fromBytes(44, 48, 64));
  auto* go = b->gameObject();
  uiTerm(uiNode("title", go, {0.5f, 1}, {0, -15}, {kUpgradeWidth - 6, 24}), term, 18, TextAnchor::MiddleCenter,
         UiLook::dim, false);
  *level = uiText(uiNode("percent", go, {0.5f, 0.5f}, {0, 2}, {kUpgradeWidth - 6, 32}), "", 26, TextAnchor::MiddleCenter,
                  Color::white(), true);
  *price = uiText(uiNode("price", go, {0.5f, 0}, {0, 19}, {kUpgradeWidth - 6, 30}), "", 24, TextAnchor::MiddleCenter,
                  UiPalette::coinColor, true);
  // The name doubles as the key passed to the screen on a click, so renaming a button also changes
  // what buttonUpgradeClicked receives. The callback holds its own copy because the argument is a
  // temporary string that ends with the call.
  const std::string button = name;
  B::onClick(b, [g, button] { g->buttonUpgradeClicked(button); });
  if (out) *out = go;
}

// Unlike the lists, this panel has a fixed set of five buttons and does not scroll. It returns the
// panel, which becomes the upgrades tab's container.
GameObject* buildUpgrades(GameObject* container, GarageScreen* g) {
  auto* panel = uiNode("upgrades", container, {0, 0}, kListPos, kListSize, {0, 0}, false);
  auto* content = uiStretched("content", panel);
  // The backing is the content's first child, so the buttons added afterwards draw over it.
  uiImage(uiStretched("back", content), "panel", kPanel);
  // The first centre is 12 + 73 = 85 and the step is 156, which puts the fifth at 709. Its right
  // edge is then at 782, inside the 810 wide panel; a sixth button would not fit.
  const float step = kUpgradeStep, first = 12 + kUpgradeWidth / 2;
  upgradeButton(content, g, "maxSpeed", "stat_maxspeed", first, &g->upgradeMaxSpeedPercent,
                &g->upgradeMaxSpeedCoinLabel);
  upgradeButton(content, g, "acceleration", "stat_acceleration", first + step, &g->upgradeAccelerationPercent,
                &g->upgradeAccelerationCoinLabel);
  upgradeButton(content, g, "handling", "stat_handling", first + 2 * step, &g->upgradeHandlingPercent,
                &g->upgradeHandlingCoinLabel);
  upgradeButton(content, g, "braking", "stat_braking", first + 3 * step, &g->upgradeBrakingPercent,
                &g->upgradeBrakingCoinLabel);
  // Nitro passes the extra argument so that its button can be switched on and off on its own. It
  // is last in the row, so the other four keep their places.
  upgradeButton(content, g, "nitro", "stat_nitro", first + 4 * step, &g->upgradeNitroPercent,
                &g->upgradeNitroCoinLabel, &g->upgradeNitroGO);
  return panel;
}

// ---------------------------------------------------------------- the screen

struct GarageParts {
  // What the showroom needs from the screen built before it: the screen that receives the camera
  // and bike anchor, and the caption text that lies on the canvas but is driven by the billboard
  // in the 3D set.
  GarageScreen* screen = nullptr;
  engine::Text* billboardCaption = nullptr;
};

// Builds the garage interface, fills the screen's fields and links the screen to the controller,
// which must not be null. The component sits on the root while everything visible sits in the
// container, so hiding the container does not deactivate the screen itself. The returned parts go
// to buildShowroom.
GarageParts buildGarageScreen(GameObject* canvas, MainMenuController* controller) {
  auto* root = uiStretched("GarageScreen", canvas);
  auto* g = root->addComponent<GarageScreen>();
  controller->garageController = g;
  // No backdrop: the showroom behind shows through.
  auto* container = uiStretched("container", root);
  g->container = container;
  // The controller is looked up when the button is pressed, and the press does nothing if there is
  // none by then.
  B::onClick(MenuLayout::backButton(container), [] {
    if (auto* c = MainMenuController::instance()) c->buttonGarageBackClicked();
  });
  auto* title = uiNode("title", container, {0, 1}, {kEdge + 72, -(MenuLayout::topBarHeight + 16 + 28)}, {700, 56},
                       {0, 0.5f});
  g->bikeName = uiText(title, "", 40, TextAnchor::MiddleLeft, UiLook::gold, true);

  auto* photo = B::iconButton(container, "PhotoButton", {1, 1}, {-(kEdge + 28), -(MenuLayout::topBarHeight + 16 + 28)},
                              56, MenuSprites::camera);
  // Photo mode is built after this screen, so there is no pointer to capture yet; the click asks
  // for the instance instead.
  B::onClick(photo, [] {
    if (auto* p = PhotoModeScreen::instance()) p->buttonPictureClicked();
  });
  // The right edge lies 56 + 16 in from the margin: the photo button's width and a gap of 16. The
  // strip starts hidden with an empty text.
  g->testDriveGO = uiNode("testDrive", container, {1, 1}, {-(kEdge + 56 + 16), -(MenuLayout::topBarHeight + 16 + 28)},
                          {360, 48}, {1, 0.5f}, false);
  B::decor(g->testDriveGO, "button", UiPalette::ticketColor);
  g->testDriveText = B::label(g->testDriveGO, "text", "", 20, TextAnchor::MiddleCenter, Color::white(), true, false, 8);

  g->carProperties = buildStatPanel(container, g);

  // The carousel's arrows at the showroom's sides.
  auto* prev = B::iconButton(container, "PreviousCarButton", {0, 0.5f}, {kEdge + 384 + 24 + 36, 40}, 72, "icon_arrow_left");
  B::onClick(prev, [g] { g->buttonPreviousCarClicked(); });
  g->previousCarGO = prev->gameObject();
  // No panel stands on the right, so this arrow needs just the margin and half its own width.
  auto* next = B::iconButton(container, "NextCarButton", {1, 0.5f}, {-(kEdge + 36), 40}, 72, "icon_arrow_right");
  B::onClick(next, [g] { g->buttonNextCarClicked(); });
  g->nextCarGO = next->gameObject();

  // The lists and the upgrades above the tab row.
  g->colorsTab.container = listPanel(container, "colors", &g->colorDragScrollView, g);
  g->decalsTab.container = listPanel(container, "decals", &g->decalDragScrollView, g);
  g->tiresTab.container = listPanel(container, "tires", &g->tireDragScrollView, g);
  // The tyre list reports its drags twice: through the calls common to all lists, and through this
  // second pair meant for tyres alone.
  B::keep(g->tiresTab.container, g->tireDragScrollView->onBeginDragEvent.subscribe(
                                     [g](const engine::PointerEventData&) { g->tireDragStarted(); }));
  B::keep(g->tiresTab.container, g->tireDragScrollView->onEndDragEvent.subscribe(
                                     [g](const engine::PointerEventData&) { g->tireDragFinished(); }));
  g->upgradesTab.container = buildUpgrades(container, g);
  // The templates are fetched by the paths registerEntryTemplates set up, so the spelling has to
  // match in both places.
  g->colorEntryTemplate = engine::Resources::load("UI/Garage/ColorEntry");
  g->decalEntryTemplate = engine::Resources::load("UI/Garage/DecalEntry");
  g->tireEntryTemplate = engine::Resources::load("UI/Garage/TireEntry");

  auto* tabs = uiStretched("tabs", container);
  const float tabStep = kTabWidth + kTabGap;
  // Copies just the parts that belong to the button. Assigning the whole tab would overwrite the
  // container stored above with the empty one of the new tab.
  auto setTab = [](GarageTab& into, const GarageTab& from) {
    into.button = from.button;
    into.highlight = from.highlight;
    into.icon = from.icon;
  };
  // The centres lie 206 apart, starting at kEdge + 96. The fourth is at kEdge + 714 and ends at
  // kEdge + 810, level with the right edge of the lists.
  setTab(g->colorsTab, tab(tabs, g, GarageTabKind::Color, "ColorsTab", "tab_colors", MenuSprites::paint, kEdge + kTabWidth / 2));
  setTab(g->decalsTab, tab(tabs, g, GarageTabKind::Decal, "DecalsTab", "tab_decals", "icon_star", kEdge + kTabWidth / 2 + tabStep));
  setTab(g->upgradesTab,
         tab(tabs, g, GarageTabKind::Upgrades, "UpgradesTab", "tab_upgrades", "icon_arrow_up", kEdge + kTabWidth / 2 + 2 * tabStep));
  setTab(g->tiresTab, tab(tabs, g, GarageTabKind::Tires, "TiresTab", "tab_tires", MenuSprites::tyre, kEdge + kTabWidth / 2 + 3 * tabStep));
  // Taken after the tab's parts have been copied in, because before that the pointer does not yet
  // lead to the new button.
  g->upgradesButtonGO = g->upgradesTab.button;

  // The main action at the bottom right: on to the career, or buy what is shown.
  const Vector2 actionAt{-(kEdge + 150), kEdge + 44};
  // Race and buy have the same place and size, so they are alternatives: race starts visible, buy
  // is hidden below. When one is shown the other has to be hidden, or they overlap.
  auto* race = B::button(container, "NextButton", {1, 0}, actionAt, {300, 88}, "button_green", "");
  // The caption first: the guide's hints centre on the button's first child.
  B::label(race->gameObject(), "label", "race", 34, TextAnchor::MiddleCenter, Color::white(), true, true, 6);
  B::decor(uiNode("icon", race->gameObject(), {1, 0.5f}, {-44, 0}, {40, 40}), "icon_play");
  B::onClick(race, [g] { g->buttonNextClicked(); });
  g->nextButtonGO = race->gameObject();
  auto* buy = B::button(container, "BuyButton", {1, 0}, actionAt, {300, 88}, "button_green", "buy", 34);
  B::onClick(buy, [g] { g->buttonBuyClicked(); });
  g->buyButtonGO = buy->gameObject();
  buy->gameObject()->setActive(false);
  // Beside the buy button, where the tabs stand while a bike is for sale: the
  // guide's arrow over the button stays clear of the price.
  g->purchasePriceContainerGO = uiNode("purchaseBar", container, {1, 0}, {-(kEdge + 300 + 16 + 130), kEdge + 44},
                                       {260, 88}, {0.5f, 0.5f}, false);
  // The bar's centre is 300 + 16 + 130 in from the margin: the buy button, a gap and half of the
  // bar's own 260. Its visibility is separate from the button's, so both need switching.
  B::decor(g->purchasePriceContainerGO, "button", Color::fromBytes(18, 20, 28, 235));
  g->purchasePrice = uiText(uiNode("price", g->purchasePriceContainerGO, {0.5f, 0.5f}, {0, 0}, {240, 48}), "", 32,
                            TextAnchor::MiddleCenter, UiPalette::coinColor, true);

  // The tab icons above took normalTabColor before it was assigned here, so the loop paints them
  // again with the final value. Without it they would keep whatever the field held earlier.
  g->selectedTabColor = UiLook::gold;
  g->normalTabColor = Color(1, 1, 1, 0.75f);
  for (GarageTab* t : {&g->colorsTab, &g->decalsTab, &g->upgradesTab, &g->tiresTab})
    if (t->icon) t->icon->setColor(g->normalTabColor);

  // The billboard's caption floats over the billboard in the showroom.
  auto* captionLayer = uiStretched("billboardCaption", container);
  // The caption starts hidden and empty at the centre of a layer that fills the container, which
  // gives the billboard the whole screen to place it in.
  auto* caption = uiNode("caption", captionLayer, {0.5f, 0.5f}, {0, 0}, {420, 40}, {0.5f, 0.5f}, false);
  auto* text = uiText(caption, "", 24, TextAnchor::MiddleCenter, Color::white(), true);
  // As the first sibling the layer draws beneath the rest of the screen, so a caption that drifts
  // behind a panel or button does not cover it.
  captionLayer->setAsFirstSibling();
  // Hidden last, once all parts are in place; the garage stays out of sight until the screen is
  // opened.
  container->setActive(false);
  return {g, text};
}

// ---------------------------------------------------------------- photo mode

void buildPhotoMode(GameObject* canvas) {
  // Added to the canvas after the garage screen, so it draws over it. As there, the component is
  // on the root and the visible parts are in a container that starts hidden.
  auto* root = uiStretched("PhotoModeScreen", canvas);
  auto* screen = root->addComponent<PhotoModeScreen>();
  auto* container = uiStretched("container", root);
  screen->container = container;
  auto* close = B::iconButton(container, "CloseButton", {0, 1}, {kEdge + 28, -(kEdge + 28)}, 56, "icon_close");
  B::onClick(close, [screen] { screen->buttonPictureCloseClicked(); });

  auto* entry = uiNode("caption", container, {0.5f, 1}, {0, -(kEdge + 32)}, {640, 64});
  uiImage(entry, "button", Color::fromBytes(18, 20, 28, 200));
  auto* field = entry->addComponent<engine::InputField>();
  field->characterLimit = 40;
  // The typed text and the hint share the same box. The field is given both labels so that it can
  // show the hint in place of an empty text.
  field->textComponent = B::label(entry, "text", "", 32, TextAnchor::MiddleCenter, Color::white(), true, false, 8);
  auto* hint = B::label(entry, "placeholder", "addtext", 30, TextAnchor::MiddleCenter, UiLook::dim, false, true, 8);
  field->placeholder = hint;
  screen->text = field;

  auto* share = B::button(container, "ShareButton", {0.5f, 0}, {0, kEdge + 44}, {320, 88}, "button_green", "share", 34);
  B::onClick(share, [screen] { screen->buttonPictureShareClicked(); });
  // The list holds the two buttons and leaves out the caption, so hiding these objects for a
  // picture keeps the player's text in it.
  screen->hideObjects = {close->gameObject(), share->gameObject()};

  // Both badges are built alike and start hidden; x is the centre from the right edge. The
  // platform name is passed as literal text, while the small line above it is a translated term.
  auto badge = [&](const std::string& name, const std::string& platformName, float x) {
    auto* b = uiNode(name, container, {1, 0}, {x, kEdge + 34}, {200, 68}, {0.5f, 0.5f}, false);
    B::decor(b, "button", Color::fromBytes(10, 10, 12));
    B::decor(uiNode("frame", b, {0.5f, 0.5f}, {0, 0}, {200, 68}), "frame", Color(1, 1, 1, 0.6f));
    uiTerm(uiNode("small", b, {0.5f, 1}, {0, -18}, {180, 20}), "getiton", 16, TextAnchor::MiddleCenter, UiLook::dim, false);
    uiText(uiNode("big", b, {0.5f, 0}, {0, 22}, {180, 34}), platformName, 26, TextAnchor::MiddleCenter, Color::white(),
           true);
    return b;
  };
  // Half of the 200 unit width puts this badge's right edge on the margin. The other stands a full
  // width and 16 further left, so the two can be shown together without overlapping.
  screen->iosBadge = badge("iosBadge", "iOS", -(kEdge + 100));
  screen->androidBadge = badge("androidBadge", "Android", -(kEdge + 100 + 200 + 16));
  container->setActive(false);
}

// ---------------------------------------------------------------- 3D sets

std::shared_ptr<engine::Material> mat(const std::string& name, Color c, bool unlit = false) {
  // Each call makes a new material, so two walls of the same name can differ in colour. An unlit
  // one keeps its colour whatever the lamps do, which the stripe and the billboard picture rely
  // on.
  auto m = std::make_shared<engine::Material>(name, c);
  if (unlit) m->setUnlit(true);
  return m;
}

// The size goes into the mesh and not into the transform's scale, so children are not stretched.
// The position is relative to the parent and marks the box's centre: the floor at -0.05 with a
// height of 0.1 has its surface at 0.
GameObject* box(const std::string& name, GameObject* parent, Vector3 at, Vector3 size, std::shared_ptr<engine::Material> m) {
  auto* go = GameObject::create(name, parent);
  go->transform().setLocalPosition(at);
  go->addComponent<engine::MeshRenderer>(engine::Mesh::box(size), std::move(m));
  return go;
}

// The road of the map last chosen, in daylight: a few of its level's tiles.
void buildRoadSet(GameObject* canvas) {
  // The tiles below are instantiated from these templates, so they have to be registered first.
  registerThemeTemplates();
  // Used when there is no player profile to ask, so the menu still has a road to show.
  MapType map = MapType::Village;
  if (auto* p = PlayerProfile::instance()) map = p->selectedLevel();
  // The tiles follow the theme while the sky, fog and sun follow the map itself, so maps that
  // share a theme can still differ in light.
  const MapType theme = themeOf(map);
  const WeatherLook& look = weatherLook(map, WeatherType::Day);
  // These are scene-wide settings and not part of the road set, so they are in force for the other
  // sets as well.
  engine::RenderSettings::setSkyColors(look.skyTop, look.horizon);
  engine::RenderSettings::setFog(true);
  engine::RenderSettings::setFogColor(look.fog);
  engine::RenderSettings::setFogMode(engine::FogMode::Exponential);
  // Doubling the density of exponential fog halves the distance at which it reaches a given
  // strength: what the map's look shows at 100 units appears here at 50.
  engine::RenderSettings::setFogDensity(look.fogDensity * 2);
  engine::RenderSettings::setAmbientLight(look.ambient);

  auto* set = GameObject::create("MenuRoadSet");
  auto* sun = GameObject::create("sun", set);
  sun->transform().setEulerAngles({48, -35, 0});
  auto* light = sun->addComponent<engine::Light>();
  light->color = look.sun;
  // The remainder runs 0, 1, 2, 0, 1, 2, so three tile variants are used twice. Their z positions
  // run from -120 to 80 in steps of 40. A tile that cannot be made is skipped and leaves a gap in
  // the road.
  for (int i = 0; i < 6; ++i) {
    GameObject* tile =
        engine::Resources::instantiate("Theme/" + enumName(theme) + "/tile_" + std::to_string(i % 3), set);
    if (tile) tile->transform().setPosition({0, 0, -120.0f + 40.0f * static_cast<float>(i)});
  }

  // Created inactive and switched on at the very end, so the stage finds its cameras, containers
  // and backdrop assigned when it wakes.
  auto* stageGo = GameObject::create("ShowroomStage", nullptr, false);
  auto* stage = stageGo->addComponent<ShowroomStage>();
  // The camera hangs under the orbit, and the orbit under the carrier. Moving the carrier or
  // turning the orbit takes the camera along while its own offset stays as set below.
  auto* carrier = GameObject::create("roadCameraContainer", stageGo);
  auto* orbit = GameObject::create("roadCameraOrbit", carrier);
  // The camera stands back from the carrier and to its side, so the bike rides
  // into the lower right of the home screen, clear of its cards.
  auto* camGo = GameObject::create("Main Camera", orbit);
  camGo->setTag("MainCamera");
  camGo->transform().setLocalPosition({3.1f, 1.35f, 3.8f});
  camGo->transform().setLocalRotation(engine::Quaternion::euler(-1.3f, 203.8f, 0));
  auto* cam = camGo->addComponent<engine::Camera>();
  cam->fieldOfView = 40;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = 250;
  cam->clearFlags = engine::CameraClearFlags::Skybox;
  stage->roadCameraContainer = &carrier->transform();
  stage->roadCameraOrbit = &orbit->transform();
  stage->roadCamera = cam;
  // Looked up by name, so the backdrop has to be on the canvas before the garage is built.
  stage->backdrop = canvas->find("Backdrop");
  stageGo->setActive(true);
}

// Builds the showroom around kShowroomAt, with all parts placed relative to it, and finally hands
// the camera and the bike's anchor to the garage screen. It needs a finished screen in the given
// parts.
void buildShowroom(const GarageParts& garage) {
  auto* set = GameObject::create("GarageShowroom");
  set->transform().setPosition(kShowroomAt);
  box("floor", set, {0, -0.05f, 0}, {40, 0.1f, 40}, mat("floor", Color::fromBytes(46, 50, 62)));
  auto* stand = GameObject::create("stand", set);
  stand->addComponent<engine::MeshRenderer>(engine::Mesh::cylinder(2.3f, 0.06f, 40), mat("stand", Color::fromBytes(58, 62, 76)));
  stand->transform().setLocalPosition({0, 0.0f, 0});
  box("wall_back", set, {0, 3, -9}, {24, 6, 0.2f}, mat("wall", Color::fromBytes(34, 38, 50)));
  box("wall_left", set, {-10, 3, 0}, {0.2f, 6, 24}, mat("wall", Color::fromBytes(38, 42, 56)));
  box("wall_right", set, {10, 3, 0}, {0.2f, 6, 24}, mat("wall", Color::fromBytes(38, 42, 56)));
  // The back wall's front face is at -8.9 and the stripe's back face at -8.875, so the small gap
  // keeps the two surfaces from flickering through each other.
  box("stripe", set, {0, 0.8f, -8.85f}, {24, 0.12f, 0.05f}, mat("stripe", UiPalette::coinColor, true));
  // Two point lamps either side of the stand, 4.5 up. Their range of 12 ends far short of the
  // neighbouring sets.
  for (float x : {-2.5f, 2.5f}) {
    auto* lamp = GameObject::create("lamp", set);
    lamp->transform().setLocalPosition({x, 4.5f, 1.5f});
    auto* l = lamp->addComponent<engine::Light>();
    l->type = engine::LightType::Point;
    l->range = 12;
    l->intensity = 0.9f;
    l->color = Color(1, 0.97f, 0.92f);
  }

  // An empty holder at the middle of the stand; the bike on show goes under it. The camera circles
  // a separate target 0.75 above the floor, so changing bikes does not move the view.
  auto* anchor = GameObject::create("carContainer", set);
  auto* target = GameObject::create("cameraTarget", set);
  target->transform().setLocalPosition({0, 0.75f, 0});
  // Starts inactive because it shares the MainCamera tag with the road camera, which is the one in
  // use when the menu opens.
  auto* camGo = GameObject::create("ShowroomCamera", set, false);
  camGo->setTag("MainCamera");
  auto* cam = camGo->addComponent<engine::Camera>();
  cam->fieldOfView = 40;
  cam->nearClipPlane = 0.2f;
  cam->farClipPlane = 60;
  cam->backgroundColor = Color::fromBytes(22, 24, 32);
  camGo->transform().setRotation(engine::Quaternion::euler(12, 212, 0));
  auto* orbit = camGo->addComponent<GarageOrbitCamera>();
  orbit->target = &target->transform();
  // Both distances start equal, so the camera has no zoom to catch up on at first. The value has
  // to lie between the limits of 3.0 and 7.5 below.
  orbit->distance = orbit->targetDistance = 4.6f;
  orbit->minDistance = 3.0f;
  orbit->maxDistance = 7.5f;
  orbit->cursorSpeed = {0.9f, 0.6f, 1.2f};
  orbit->dampening = {4, 4};
  orbit->step({}, 0);  // placed before its first frame

  // The billboard behind the bike: seen when the camera looks back across the showroom.
  auto* holder = GameObject::create("PromoBillboard", set);
  auto* promo = holder->addComponent<PromoBillboard>();
  // The component is on the holder and the visible board is a separate child that starts hidden,
  // so the billboard's logic does not depend on the board being shown.
  auto* board = GameObject::create("billboard", holder, false);
  board->transform().setLocalPosition({-3.2f, 1.9f, -6.5f});
  board->transform().setLocalEulerAngles({0, 20, 0});
  // The frame's front ends at -0.02, just behind the picture at 0. It is 0.2 larger than the
  // picture both ways, which leaves a border of 0.1 all round.
  box("frame", board, {0, 0, -0.06f}, {3.3f, 1.95f, 0.08f}, mat("frame", Color::fromBytes(20, 22, 28)));
  auto* face = GameObject::create("picture", board);
  face->transform().setLocalEulerAngles({0, 180, 0});  // a quad faces -z; this one faces the showroom
  promo->meshRenderer = face->addComponent<engine::MeshRenderer>(engine::Mesh::quad(3.1f, 1.75f), mat("picture", Color::white(), true));
  promo->billboard = board;
  // The box has the frame's width and height, so the border counts as part of the billboard. If
  // the frame's size changes, this has to change with it.
  promo->boxCollider.center = {0, 0, 0};
  promo->boxCollider.size = {3.3f, 1.95f, 0.3f};
  // The frame ends 0.975 above its centre, so an anchor at 1.25 keeps the caption above the board.
  promo->captionAnchor = {0, 1.25f, 0};
  promo->textMesh = garage.billboardCaption;

  // The camera is handed over as an object and still inactive, so the screen can switch it on when
  // the garage is shown.
  garage.screen->showroomCamera = camGo;
  garage.screen->carContainer = &anchor->transform();
}

// Builds the place where bike pictures are taken, with its own anchor and camera so that pictures
// do not disturb the bike in the showroom.
void buildPortraitStand() {
  auto* stand = GameObject::create("BikePortraitRenderer");
  stand->transform().setPosition(kPortraitStandAt);
  auto* renderer = stand->addComponent<BikePortraitRenderer>();
  auto* anchor = GameObject::create("carPos", stand);
  renderer->carPosTransform = &anchor->transform();
  auto* camGo = GameObject::create("camOrtho", stand);
  // A three-quarter view from the front left, a little from above; the whole bike in frame.
  const Vector3 centre{0, 0.62f, 0};
  // The offset is about 9.15 long, well between the near plane at 1 and the far plane at 25. The
  // camera looks along its reverse, straight at the centre. As the view is orthographic, a longer
  // offset would not make the bike smaller; orthographicSize does that.
  const Vector3 from = Vector3{-6.0f, 2.6f, 6.4f};
  camGo->transform().setLocalPosition(centre + from);
  camGo->transform().setLocalRotation(engine::Quaternion::lookRotation(-1.0f * from));
  auto* cam = camGo->addComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 0.92f;
  cam->nearClipPlane = 1;
  cam->farClipPlane = 25;
  cam->setEnabled(false);  // drawn only when a picture is asked for
  renderer->camOrtho = cam;
}

}  // namespace

// Builds all of the garage in a fixed order. Templates come first because the screen loads them;
// bike templates are skipped if there is no GameRoot. The showroom needs the parts the screen
// returns, and photo mode follows the screen to lie over it. The road set comes last, so its stage
// wakes when everything else stands.
void buildGarage(GameObject* canvas, MainMenuController* controller) {
  if (auto* root = GameRoot::instance()) registerBikeTemplates(root->cars);
  registerRiderTemplates();
  registerEntryTemplates();
  const GarageParts garage = buildGarageScreen(canvas, controller);
  buildPhotoMode(canvas);
  buildShowroom(garage);
  buildPortraitStand();
  buildRoadSet(canvas);
}

}  // namespace game
