/*
 * Builds the main menu scene as a tree of UI objects under one canvas and wires it to the objects
 * that act on it. buildMainMenuScene runs the builders in a fixed order: sprites, controller, home
 * screen, other screens, top bar, panels and overlays. The builders store pointers to what they
 * make in MainMenuController, PlayModeMenu and MainMenuHud, and clicks travel back as calls on
 * these three. Some links are made by object path, so object names and build order matter as much
 * as the pointers do.
 */
#include "scenes/main_menu_scene.h"

#include <string>

#include "core/catalog_loader.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/app/launch_options.h"
#include "engine/core/process_state.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "menus/main_menu_controller.h"
#include "menus/main_menu_hud.h"
#include "menus/more_games_controller_full.h"
#include "menus/play_mode_menu.h"
#include "race_ui/race_loading_screen.h"
#include "race_ui/race_result_ui_builder.h"
#include "scenes/boot_scene.h"
#include "scenes/core_services.h"
#include "scenes/main_menu_parts.h"
#include "scenes/map_mode_sprites.h"
#include "scenes/menu_sprites.h"
#include "services/ads_promotion_icon.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/spotlight_highlight.h"
#include "ui_kit/tutorial_trainer.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_palette.h"
#include "ui_kit/ui_particle_burst.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using B = UiBuild;

// ---------------------------------------------------------------- shared layout

engine::Button* MenuLayout::backButton(GameObject* screen) {
  // The offsets run from the top left corner to the button's middle, so each adds half of its 56
  // size: x is 32 + 28 = 60, and y is -(80 + 16 + 28) = -124, which leaves 16 between the top bar
  // and the button.
  return B::iconButton(screen, "BackButton", {0, 1}, {edge + 28, -(topBarHeight + 16 + 28)}, 56, "icon_back");
}

// Uses the same y as backButton, so the two stay on one line; change both together. The pivot is
// at the left middle, so the text starts at x = 32 + 72 = 104, 16 past the right edge of a button
// that ends at 88.
void MenuLayout::screenTitle(GameObject* screen, const std::string& term) {
  auto* title = uiNode("title", screen, {0, 1}, {edge + 72, -(topBarHeight + 16 + 28)}, {640, 56}, {0, 0.5f});
  uiTerm(title, term, 44, TextAnchor::MiddleLeft, UiLook::gold, true);
}

// The child's name matters: buildMainMenuScene finds screens by paths that end in "/container".
// The tint darkens the backdrop picture, and its alpha of 1 keeps what lies behind from showing
// through.
GameObject* MenuLayout::screenContainer(GameObject* screenRoot) {
  auto* container = uiStretched("container", screenRoot);
  uiImage(container, MenuSprites::backdrop, Color(0.75f, 0.75f, 0.8f, 1));
  return container;
}

namespace {

// Click handlers call this at the moment of the click instead of keeping a pointer from build
// time, and they do nothing when it returns null.
MainMenuController* controller() { return MainMenuController::instance(); }

// ---------------------------------------------------------------- top bar

// A rounded pill of the bar: an icon, a figure and a "+" that says it opens the store.
engine::Button* balancePill(GameObject* bar, const std::string& name, float x, float width, const std::string& icon,
                            Color iconColor, engine::Text** label, Color figureColor) {
  // `x` is the pill's middle measured from the bar's right edge, so it is negative. The pill's own
  // caption is empty because the figure is a separate text, which goes back to the caller through
  // `label`.
  auto* b = B::button(bar, name, {1, 0.5f}, {x, 0}, {width, 52}, "button", "");
  b->gameObject()->getComponent<engine::Image>()->setColor(Color::fromBytes(18, 20, 28, 230));
  B::decor(uiNode("icon", b->gameObject(), {0, 0.5f}, {28, 0}, {36, 36}), icon, iconColor);
  // The 100 taken off the width makes room for the icon on the left and the plus on the right. In
  // a pill 170 wide the figure covers 54 to 124 and the plus starts at 170 - 22 - 14 = 134.
  auto* figure = uiNode("figure", b->gameObject(), {0, 0.5f}, {54, 0}, {width - 100, 44}, {0, 0.5f});
  *label = uiText(figure, "0", 28, TextAnchor::MiddleRight, figureColor, true);
  auto* plus = uiNode("plus", b->gameObject(), {1, 0.5f}, {-22, 0}, {28, 28});
  B::decor(plus, "circle_green", Color::white());
  B::decor(uiPlaced("icon", plus, {0, 0}, {18, 18}), "icon_plus", Color::white());
  return b;
}

// The node has the anchor, offset and size of balancePill's icon, so a burst starts from the icon.
// Move both together.
UiParticleBurst* particles(GameObject* pill, const std::string& name, const std::string& sprite, Color colour) {
  auto* go = uiNode(name, pill, {0, 0.5f}, {28, 0}, {36, 36});
  // The five pieces start stacked on one spot and exist before the burst component is added.
  for (int i = 0; i < 5; ++i)
    B::decor(uiPlaced("piece" + std::to_string(i), go, {0, 0}, {22, 22}), sprite, colour);
  return go->addComponent<UiParticleBurst>();
}

// Fills the HUD's pointers while it builds. The HUD sits on the stretched root and the visible bar
// is a child, so hiding `containerGO` leaves the HUD's own object active.
MainMenuHud* buildTopBar(GameObject* canvas) {
  auto* root = uiStretched("TopBar", canvas);
  auto* hud = root->addComponent<MainMenuHud>();
  auto* bar = GameObject::create("container", root);
  auto* rt = RectTransform::of(bar);
  // Anchored to both top corners with no extra width, the bar is as wide as the canvas at any
  // window shape. The pivot on the top edge makes its 80 of height hang downwards.
  rt->setAnchors({0, 1}, {1, 1});
  rt->setPivot({0.5f, 1});
  rt->setSizeDelta({0, MenuLayout::topBarHeight});
  rt->setAnchoredPosition({0, 0});
  uiImage(bar, "square", UiLook::bar);
  hud->containerGO = bar;

  // The player: picture and name, a button to the profile.
  auto* profile = B::button(bar, "ProfileButton", {0, 0.5f}, {MenuLayout::edge + 130, 0}, {260, 64}, "button", "");
  profile->gameObject()->getComponent<engine::Image>()->setColor(Color(1, 1, 1, 0.06f));
  B::onClick(profile, [] { if (auto* c = controller()) c->buttonProfileClicked(); });
  hud->userPicture = B::decor(uiNode("picture", profile->gameObject(), {0, 0.5f}, {34, 0}, {56, 56}), "circle_grey", Color::white());
  auto* name = uiNode("name", profile->gameObject(), {0, 0.5f}, {72, 0}, {180, 44}, {0, 0.5f});
  hud->usernameLabel = uiText(name, "", 24, TextAnchor::MiddleLeft, Color::white(), true);
  hud->usernameLabel->wrap = false;

  // The level: badge with the figure, its bar and the glow that pulses while it counts.
  auto* level = uiNode("level", bar, {0, 0.5f}, {MenuLayout::edge + 260 + 24 + 130, 0}, {260, 64});
  // Starts with alpha 0, so no glow shows until the HUD raises it. It is made before the badge and
  // is larger, 72 against 56, so it appears as a ring around it.
  hud->levelGlow = B::decor(uiNode("glow", level, {0, 0.5f}, {32, 0}, {72, 72}), "circle", UiPalette::levelColor.withAlpha(0));
  B::decor(uiNode("badge", level, {0, 0.5f}, {32, 0}, {56, 56}), "circle", UiPalette::levelColor);
  hud->levelLabel = uiText(uiNode("levelLabel", level, {0, 0.5f}, {32, 0}, {56, 56}), "1", 28, TextAnchor::MiddleCenter, Color::white(), true);
  uiTerm(uiNode("caption", level, {0, 0.5f}, {72, 12}, {170, 24}, {0, 0.5f}), "level", 18, TextAnchor::MiddleLeft, UiLook::dim, false);
  auto* barBack = uiNode("levelBarBack", level, {0, 0.5f}, {72, -12}, {130, 14}, {0, 0.5f});
  B::decor(barBack, "bar", Color::fromBytes(60, 64, 80));
  hud->levelBar = B::decor(uiStretched("levelBar", barBack), "bar", UiPalette::levelColor);
  // A filled image shows progress by its fill amount while its rectangle keeps its size: at one
  // quarter, 32.5 of the 130 are drawn.
  hud->levelBar->type = engine::ImageType::Filled;
  hud->levelBar->fillMethod = engine::FillMethod::Horizontal;

  // Right side, from the edge: store, VIP badge, tickets, coins.
  const float storeX = -(MenuLayout::edge + 70);
  // The right side is laid out leftwards from here. Each x is the previous middle, less half the
  // previous width, a gap of 16 and half the new width: store -102, VIP -102 - 70 - 16 - 36 =
  // -224, tickets -361, coins -572. When a width changes, its half has to change in both
  // neighbouring sums.
  auto* store = B::button(bar, "StoreButton", {1, 0.5f}, {storeX, 0}, {140, 56}, "button_yellow", "store", 28,
                          UiLook::darkLabel);
  // The coins pill further down calls the same HUD method, so the two buttons lead to the same
  // place. The handlers may hold `hud` because it lives on the root above these buttons.
  B::onClick(store, [hud] { hud->buttonCoinClicked(); });
  const float vipX = storeX - 70 - 16 - 36;
  auto* vip = B::button(bar, "VipBadgeButton", {1, 0.5f}, {vipX, 0}, {72, 56}, "button", "");
  // The button's own panel is made invisible, and the badge stretched over it is what the player
  // sees.
  vip->gameObject()->getComponent<engine::Image>()->setColor(Color::clear());
  hud->vipLevel = B::decor(uiStretched("badge", vip->gameObject()), MenuSprites::vipBadge(0), Color::white());
  uiText(uiNode("label", vip->gameObject(), {0.5f, 1}, {0, -18}, {72, 26}), "VIP", 18, TextAnchor::MiddleCenter, Color::white(), true);
  // The index is the badge number, 0 to 5. The picture set above is badge 0, so the button has one
  // before the HUD first changes it.
  for (int i = 0; i < 6; ++i) hud->vipIcons[static_cast<size_t>(i)] = MenuSprites::vipBadge(i);
  B::onClick(vip, [hud] { hud->buttonVipLevelClicked(); });
  const float ticketsX = vipX - 36 - 16 - 85;
  auto* tickets = balancePill(bar, "TicketsButton", ticketsX, 170, MenuSprites::ticket, UiPalette::ticketColor,
                              &hud->ticketsLabel, UiPalette::ticketColor);
  B::onClick(tickets, [hud] { hud->buttonTicketClicked(); });
  hud->ticketParticles = particles(tickets->gameObject(), "particles", MenuSprites::ticket, UiPalette::ticketColor);
  // The pill is 220 wide, so its left edge is at -572 - 110 = -682. On a canvas 1280 wide that is
  // 598 from the left, 22 clear of the level block, which ends at 446 + 130 = 576. Anything wider
  // on this side soon runs into it.
  const float coinsX = ticketsX - 85 - 16 - 110;
  auto* coins = balancePill(bar, "CoinsButton", coinsX, 220, "icon_coin", UiPalette::coinColor, &hud->coinsLabel,
                            UiPalette::coinColor);
  B::onClick(coins, [hud] { hud->buttonCoinClicked(); });
  hud->coinParticles = particles(coins->gameObject(), "particles", "icon_coin", UiPalette::coinColor);
  return hud;
}

// ---------------------------------------------------------------- home screen

struct ModeCard {
  // Used both as the object's name and as the key by which buildHome decides on the lock and the
  // PlayModeMenu field, so a rename has to be made in both places.
  const char* name;
  const char* titleTerm;
  const char* captionTerm;
  const char* glyph;
  Color accent;
  // The card's middle, measured from the top centre of the modes panel; y is negative downwards.
  Vector2 pos;
  float width;
  // A member function pointer, called on whichever controller exists when the card is clicked.
  void (MainMenuController::*handler)();
};

GameObject* modeCard(GameObject* modes, const ModeCard& m) {
  auto* b = B::button(modes, m.name, {0.5f, 1}, m.pos, {m.width, 116}, "panel", "");
  auto* go = b->gameObject();
  go->getComponent<engine::Image>()->setColor(UiLook::card);
  B::decor(uiNode("accent", go, {0, 0.5f}, {6, 0}, {12, 116}), "button", m.accent);
  uiTerm(uiNode("title", go, {0, 1}, {24, -36}, {m.width - 40, 40}, {0, 0.5f}), m.titleTerm, 26, TextAnchor::MiddleLeft, Color::white(), true);
  // The caption is 88 narrower than the card to keep clear of the icon in the lower right corner:
  // on a card 224 wide it ends at 24 + 136 = 160, and the icon starts at 224 - 36 - 20 = 168.
  uiTerm(uiNode("caption", go, {0, 1}, {24, -62}, {m.width - 88, 56}, {0, 1}), m.captionTerm, 18, TextAnchor::UpperLeft, UiLook::dim, false);
  B::decor(uiNode("icon", go, {1, 0}, {-36, 30}, {40, 40}), m.glyph, m.accent);
  // Copied out because `m` refers to an array local to buildHome, which is gone by the time a
  // click comes.
  auto handler = m.handler;
  B::onClick(b, [handler] { if (auto* c = controller()) (c->*handler)(); });
  return go;
}

// The lock over a mode card: the level it needs; a tap explains it.
void modeLock(GameObject* card, PlayModeMenu* menu, bool online) {
  // Stretched over the whole card with a button of its own, so while it is active a tap reaches
  // the lock and not the mode.
  auto* lock = uiStretched("Lock", card);
  uiImage(lock, "panel", Color(0.04f, 0.05f, 0.07f, 0.9f));
  auto* b = lock->addComponent<engine::Button>();
  B::onClick(b, [menu, lock] { menu->buttonLockClicked(lock); });
  B::decor(uiNode("icon", lock, {0, 0.5f}, {44, 0}, {40, 40}), "icon_lock", UiLook::dim);
  // The online card gets one wide text that can hold a sentence, the others a "level" caption with
  // a figure under it. The width comes from the card: 460 - 100 = 360. sizeDelta is the real width
  // here only because the card is anchored to a single point.
  if (online) {
    uiText(uiNode("Text", lock, {0, 0.5f}, {80, 0}, {card->getComponent<RectTransform>()->sizeDelta().x - 100, 90}, {0, 0.5f}), "", 22, TextAnchor::MiddleLeft, Color::white(), true);
  } else {
    uiTerm(uiNode("caption", lock, {0, 0.5f}, {80, 16}, {120, 28}, {0, 0.5f}), "level", 18, TextAnchor::MiddleLeft, UiLook::dim, false);
    uiText(uiNode("Text", lock, {0, 0.5f}, {80, -14}, {120, 40}, {0, 0.5f}), "", 32, TextAnchor::MiddleLeft, Color::white(), true);
  }
  // Starts hidden, with its text empty. Showing and filling it is left to PlayModeMenu.
  lock->setActive(false);
}

engine::Button* sideButton(GameObject* home, const std::string& name, Vector2 anchor, Vector2 pos, float height,
                           const std::string& sprite, const std::string& term, Color captionColor = Color::white(),
                           int fontSize = 24) {
  return B::button(home, name, anchor, pos, {200, height}, sprite, term, fontSize, captionColor);
}

// Connects a button to a controller method that takes no arguments and returns the same button, so
// a call can wrap sideButton and still hand the result on. The method pointer is captured by
// value.
template <typename F>
engine::Button* bind(engine::Button* b, F handler) {
  B::onClick(b, [handler] { if (auto* c = controller()) (c->*handler)(); });
  return b;
}

// Returns the modes panel, the part of the home screen the top bar switches.
GameObject* buildHome(GameObject* canvas, MainMenuController* c) {
  // The names "MainMenu" here and "GarageButton" below form the path by which buildGuideOverlay
  // finds the garage button.
  auto* home = uiStretched("MainMenu", canvas);
  c->containerGO = home;

  // The modes, a grid in the middle: the career wide on top, online races wide below.
  // Built inactive: the menu sets its locks when it is enabled, once its buttons exist.
  auto* modes = uiStretched("Modes", home, false);
  // Added while the panel is inactive. Its card pointers, `garageBG` and `caseOpenIcon` are filled
  // further down, before the panel is switched on.
  auto* menu = modes->addComponent<PlayModeMenu>();
  // Three rows of 116 that leave room for the play button in a wide window's shorter canvas.
  const float col = 236, top = -(MenuLayout::topBarHeight + 24 + 58), row = 128;
  const Color gold = UiPalette::coinColor, orange = Color::fromBytes(245, 140, 30), blue = Color::fromBytes(70, 140, 235),
              green = Color::fromBytes(60, 190, 80), purple = Color::fromBytes(170, 110, 230),
              cyan = Color::fromBytes(40, 200, 220), pink = Color::fromBytes(240, 100, 170);
  const ModeCard cards[] = {
      {"BtnGangs", "mode_career", "mode_career_caption", "glyph_\xE2\x99\x9B", gold, {-col / 2, top}, 460,
       &MainMenuController::OnButtonGangsClicked},
      {"BtnMissions", "mode_missions", "mode_missions_caption", "glyph_\xE2\x9A\x91", orange, {col, top}, 224,
       &MainMenuController::OnButtonMissionsClicked},
      {"BtnPolice", "mode_police", "mode_police_caption", "glyph_\xE2\x98\x85", blue, {-col, top - row}, 224,
       &MainMenuController::OnButtonPoliceClicked},
      {"BtnFreeRide", "mode_freeride", "mode_freeride_caption", "icon_play", green, {0, top - row}, 224,
       &MainMenuController::OnButtonFreeRideClicked},
      {"BtnDailyRaces", "mode_daily", "mode_daily_caption", "glyph_\xE2\x98\x80", purple, {col, top - row}, 224,
       &MainMenuController::OnButtonDailyRacesClicked},
      {"BtnOnlineRaces", "mode_online", "mode_online_caption", "glyph_\xE2\x9A\xA1", cyan, {-col / 2, top - 2 * row}, 460,
       &MainMenuController::OnButtonOnlineRacesClicked},
      {"BtnCustomRace", "mode_custom", "mode_custom_caption", "icon_menu", pink, {col, top - 2 * row}, 224,
       &MainMenuController::OnButtonCustomRaceClicked},
  };
  for (const ModeCard& m : cards) {
    GameObject* card = modeCard(modes, m);
    // Made a std::string so that the comparisons below go by text; comparing the plain `const
    // char*` values would compare addresses.
    const std::string n = m.name;
    // The career card gets no lock and has no field in PlayModeMenu, so it stays open at every
    // level.
    if (n == "BtnGangs") continue;
    modeLock(card, menu, n == "BtnOnlineRaces");
    if (n == "BtnMissions") menu->btnMissions = card;
    else if (n == "BtnPolice") menu->btnPolice = card;
    else if (n == "BtnFreeRide") menu->btnFreeRide = card;
    else if (n == "BtnDailyRaces") menu->btnDailyRaces = card;
    else if (n == "BtnOnlineRaces") menu->btnOnlineRaces = card;
    else if (n == "BtnCustomRace") menu->btnCustomRace = card;
  }

  // The main action, big and low: play the career on the map last chosen.
  auto* play = B::button(home, "PlayButton", {0.5f, 0}, {0, MenuLayout::edge + 44}, {400, 88}, "button_green", "playnow",
                         34);
  bind(play, &MainMenuController::buttonPlaynowClicked);

  // Left column: the garage, the bonuses, the boards and the settings.
  const float leftX = MenuLayout::edge + 100, firstY = -(MenuLayout::topBarHeight + 24);
  auto* garage = sideButton(home, "GarageButton", {0, 1}, {leftX, firstY - 40}, 80, "button_orange", "garage",
                            Color::white(), 30);
  // Not made with bind, because this method takes an argument.
  B::onClick(garage, [] { if (auto* c = controller()) c->buttonGarageClicked("mainButton"); });
  c->garageButtonGO = garage->gameObject();
  menu->garageBG = garage->gameObject()->getComponent<engine::Image>();
  // The garage button is 80 high and the others 56, so the first step is worked out by hand: -104
  // - 80 - 12 - 28 = -224. After it each step is 56 + 12 = 68.
  float y = firstY - 80 - 12 - 28;
  bind(sideButton(home, "DailyBonusButton", {0, 1}, {leftX, y}, 56, "button_grey", "dailybonus"),
       &MainMenuController::buttonDailyBonusClicked);
  y -= 68;
  auto* login = bind(sideButton(home, "LoginBonusButton", {0, 1}, {leftX, y}, 56, "button_grey", "loginbonus"),
                     &MainMenuController::buttonDailyLoginRewardsClicked);
  c->dailyLoginRewardButton = login->gameObject();
  auto* freeTicket = uiNode("FreeTicketBadge", login->gameObject(), {1, 1}, {-6, -6}, {30, 30});
  B::decor(freeTicket, "circle_green", Color::white());
  B::decor(uiPlaced("icon", freeTicket, {0, 0}, {22, 16}), MenuSprites::ticket, Color::white());
  c->freeTicketGO = freeTicket;
  y -= 68;
  bind(sideButton(home, "LeaderboardButton", {0, 1}, {leftX, y}, 56, "button_grey", "leaderboard"),
       &MainMenuController::buttonPlayCenterClicked);
  y -= 68;
  auto* settings = bind(sideButton(home, "SettingsButton", {0, 1}, {leftX, y}, 56, "button_grey", "settings"),
                        &MainMenuController::buttonSettingsClicked);
  c->settingsButtonGO = settings->gameObject();

  // Right column: the offers; each shows only while it has something to offer,
  // and the column closes up over the ones that are hidden.
  auto* offers = uiNode("Offers", home, {1, 1}, {-(MenuLayout::edge + 100), firstY}, {200, 7 * 56 + 6 * 12}, {0.5f, 1});
  auto* column = offers->addComponent<engine::VerticalLayoutGroup>();
  column->spacing = 12;
  column->childAlignment = TextAnchor::UpperCenter;
  // The entries share one anchor and offset because the layout group places them. Their order in
  // the column is the order in which they are created.
  const Vector2 at{0, 0};
  const Vector2 mid{0.5f, 0.5f};
  auto* starter = bind(sideButton(offers, "StarterPackButton", mid, at, 56, "frame_gold", "starterpack",
                                  UiPalette::coinColor),
                       &MainMenuController::buttonStarterPackClicked);
  c->starterPackIconGO = starter->gameObject();
  auto* cases = bind(sideButton(offers, "CaseOpeningButton", mid, at, 56, "button_purple", "cases"),
                     &MainMenuController::buttonBonusGameClicked);
  c->miniGameIconGO = cases->gameObject();
  menu->caseOpenIcon = cases->gameObject()->getComponent<engine::Image>();
  // The button's own caption is left empty, since it carries two texts: a fixed one on the left
  // and the reward on the right, which the controller fills through `watchAndEarnReward`.
  auto* watch = bind(sideButton(offers, "WatchAndEarnButton", mid, at, 56, "button_green", ""),
                     &MainMenuController::buttonWatchAndEarnClicked);
  uiTerm(uiNode("caption", watch->gameObject(), {0, 0.5f}, {16, 0}, {110, 44}, {0, 0.5f}), "watchandearn", 20, TextAnchor::MiddleLeft, Color::white(), true);
  c->watchAndEarnReward = uiText(uiNode("reward", watch->gameObject(), {1, 0.5f}, {-14, 0}, {80, 44}, {1, 0.5f}), "", 22, TextAnchor::MiddleRight, Color::white(), true);
  c->watchAndEarnGO = watch->gameObject();
  bind(sideButton(offers, "VipButton", mid, at, 56, "button_purple", "vipplans"),
       &MainMenuController::buttonVipPlaneClicked);
  auto* rate = bind(sideButton(offers, "RateButton", mid, at, 56, "button_grey", "rateus"),
                    &MainMenuController::buttonRateUsClicked);
  c->rateIconGO = rate->gameObject();
  bind(sideButton(offers, "MoreGamesButton", mid, at, 56, "button_grey", "moregames"),
       &MainMenuController::buttonGameOfferClicked);
  // The cross-promotion icon: the maker's other apps in turn; a tap opens the more-games screen.
  buildAdsPromotionIcon(uiNode("PromotionIconSlot", offers, mid, at, {200, 56}));
  // A static hook, set again each time the menu is built. It captures nothing and looks up the
  // more-games screen at the tap, so it holds no pointer into this scene.
  AdsPromotionIcon::openMoreGames = [] {
    if (auto* more = MoreGamesControllerFull::Instance()) more->Show();
  };

  // Shown only in the online lobby's state.
  c->onlinePanelGO = uiNode("OnlinePanel", home, {0.5f, 0}, {0, 0}, {10, 10}, {0.5f, 0.5f}, false);
  c->searchOpponentButtonGO = uiNode("SearchOpponentButton", home, {0.5f, 0}, {0, 0}, {10, 10}, {0.5f, 0.5f}, false);

  // What the home screen shows before the start-up has run (under a first dialog, say).
  for (auto* go : {c->starterPackIconGO, c->watchAndEarnGO}) go->setActive(false);
  // Has to stay after the last assignment to `menu`: enabling the panel earlier would let
  // PlayModeMenu run with pointers not yet set, including those to the garage and cases images
  // outside this panel.
  modes->setActive(true);
  return modes;
}

// Needs buildHome to have run, since it looks up the garage button by path. Each template is
// registered before it is instantiated. If the guide can't be made the function ends there, and
// the highlight isn't created either.
void buildGuideOverlay(GameObject* canvas) {
  TutorialTrainer::registerTemplate();
  GameObject* go = engine::Resources::instantiate(TutorialTrainer::kTemplatePath, canvas);
  auto* trainer = go ? go->getComponent<TutorialTrainer>() : nullptr;
  if (!trainer) return;
  // The scenario's guide ends on the garage button.
  if (GameObject* garage = canvas->find("MainMenu/GarageButton")) trainer->garageButton = garage->getComponent<engine::Image>();
  // The highlight of one control, over the guide.
  SpotlightHighlight::registerTemplate();
  engine::Resources::instantiate(SpotlightHighlight::kTemplatePath, canvas);
}

}  // namespace

namespace {

// True once the options have been used, so later visits to the menu in the same run skip them. The
// function registered with ProcessState sets it back to false.
bool g_launchOptionsApplied = false;
const bool g_registered = engine::ProcessState::add("MainMenuLaunchOptions", [] { g_launchOptionsApplied = false; });

// `--mode Multiplayer` opens the first menu of a run on the online races, as a
// return from an online race does. From the menu on the player picks the races:
// the command line's race selection is for a race scene the game starts in, and
// must not override a race started here.
void applyMenuLaunchOptions() {
  (void)g_registered;
  // The flag is set before the options are read, so the rest happens once, whatever they contain.
  if (g_launchOptionsApplied) return;
  g_launchOptionsApplied = true;
  const auto mode = engine::LaunchOptions::get("mode");
  if (mode && parseEnum<GameMode>(*mode, true) == GameMode::Multiplayer) GameRoot::shouldForwardToMultiplayer = true;
  // Erased whatever the mode was. With `--mode Multiplayer` the wish lives on in
  // `shouldForwardToMultiplayer`; with another mode that field is left as it was and the selection
  // is dropped.
  for (const char* option : {"mode", "map", "weather", "lane", "room"}) engine::LaunchOptions::erase(option);
}

}  // namespace

void buildMainMenuScene() {
  addGameRootObject();
  applyMenuLaunchOptions();
  engine::log::info("mainmenu scene started");
  // The builders name sprites such as MenuSprites::backdrop, so both sprite sets are registered
  // before the first of them runs.
  MenuSprites::registerAll();
  MapModeSprites::registerAll(ensureCoreServices().career);
  // The advert manager and the pre-race panel come with every scene's services (addGameRootObject).

  // The controller wakes first: the screens read its state when they are enabled.
  auto* controller = GameObject::create("MainMenuController")->addComponent<MainMenuController>();

  auto* canvas = GameObject::create("Canvas");
  canvas->addComponent<engine::Canvas>();
  RectTransform::of(canvas);
  // Behind every screen, also where a screen hides the home screen.
  uiImage(uiStretched("Backdrop", canvas), MenuSprites::backdrop);
  // Only the modes panel comes back, not the whole home screen. It becomes the HUD's `mainMenu`
  // below, so the side buttons are not part of what that pointer switches.
  GameObject* modes = buildHome(canvas, controller);
  buildModeMapScreens(canvas);
  buildMapModeScreen(canvas);
  buildMissionMapScreen(canvas);
  buildOnlineLobbyScreen(canvas);
  // Built after the map and lobby screens and before the garage and the panels. Children of a
  // canvas are drawn in the order they were made, so moving this call changes what covers the bar.
  MainMenuHud* hud = buildTopBar(canvas);
  hud->mainMenu = modes;
  // These lookups go by name and find only what is already built, so each has to follow the
  // builder of its screen. Renaming a screen or its "container" child breaks the link without a
  // compile error.
  hud->gangsMenu = canvas->find("GangSelectScreen/container");
  hud->freeRideMenu = canvas->find("FreeRideMapSelectScreen/container");
  hud->policeModeMenu = canvas->find("PoliceMapSelectScreen/container");
  buildGarage(canvas, controller);
  buildMenuPanels(canvas, controller);
  hud->maps = canvas->find("MapModeScreen/container");
  hud->onlineRacesMenu = canvas->find("OnlineLobbyScreen/container");
  // Looked up here rather than with the first group because buildGarage runs after the top bar is
  // made.
  hud->carArea = canvas->find("GarageScreen/container");
  buildGuideOverlay(canvas);

  // The cover shown from a race's start until the race scene has loaded (it wires its own link).
  buildRaceLoadingScreen(canvas);
}

}  // namespace game
