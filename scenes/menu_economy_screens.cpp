// The menu's economy: the case reel with its two strips and three cases, the
// 28-day login calendar, the daily race bonus panel and its pop-up, the
// starter pack, the VIP plans and the free-bike notice. The store, the
// purchase overlay and the promotion come from the builder both scenes share.
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/catalog_loader.h"
#include "core/daily_bonus_rules.h"
#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/bike_picture.h"
#include "menus/case_opening_screen.h"
#include "menus/case_prize_view.h"
#include "menus/daily_bonus_screen.h"
#include "menus/daily_login_bonus_screen.h"
#include "menus/daily_race_popup.h"
#include "menus/economy_sprites.h"
#include "menus/economy_ui.h"
#include "menus/free_bike_popup.h"
#include "menus/main_menu_controller.h"
#include "menus/main_menu_hud.h"
#include "menus/recommend_gift_page.h"
#include "menus/starter_pack_popup.h"
#include "scenes/main_menu_parts.h"
#include "services/purchase_grants.h"
#include "ui_kit/number_text.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"
#include "ui_kit/ui_rain.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using E = EconomyUi;
using B = UiBuild;

namespace {

Color rgb(int r, int g, int b) { return Color::fromBytes(r, g, b); }

// ---------------------------------------------------------------- the case reel

constexpr Vector2 kPiece{180, 200};
// One piece is 180 wide, so a pitch of 196 leaves a gap of 16 between neighbours. The strip width,
// the place of each piece and the screen's totalLength are all multiples of this number, so they
// stay in step when it changes.
constexpr float kPitch = 196;
constexpr int kCopies = 3;  // a cycle before and after, so the wrap never shows

// Picks the backing colour that lets a prize kind be told apart while the reel moves. There is no
// default branch: a kind that the switch does not name falls through to the ordinary card colour,
// and the compiler can still warn about an enumerator left out.
Color pieceColor(CasePrizeKind type) {
  switch (type) {
    case CasePrizeKind::COIN: return rgb(74, 60, 30);
    case CasePrizeKind::TICKET: return rgb(30, 66, 44);
    case CasePrizeKind::CAR: return rgb(84, 34, 52);
  }
  return E::cardColor;
}

// Builds one prize on a strip. Each piece gets the full set of widgets whatever its kind: coin
// picture, bike pictures, amount, win label and buttons, several of them stacked in the same
// place. The view therefore needs its data and widget pointers before it can sort out what to
// show. The x is measured from the middle of the strip, and index only makes the object name
// unique.
CasePrizeView* buildPiece(CaseOpeningScreen* screen, GameObject* strip, const CasePrizePiece& data, int index, float x) {
  auto* go = uiPlaced("piece" + std::to_string(index), strip, {x, 0}, kPiece);
  auto* view = go->addComponent<CasePrizeView>();
  view->screen = screen;
  view->data = data;
  auto* face = uiStretched("face", go);
  view->face = face;
  view->bg = B::decor(uiStretched("bg", face), "panel", pieceColor(data.type));
  view->iconImage = E::picture(face, "iconImage", {0, 20}, {118, 118}, EconomySprites::coins(1));
  view->iconCar = E::picture(face, "iconCar", {0, 22}, {164, 104}, BikePicture::sprite, rgb(220, 80, 90));
  view->text = E::text(face, "text", {0, -66}, {170, 40}, "", 28, Color::white(), true);
  view->youwinLabel = E::term(face, "youwinLabel", {0, 76}, {170, 30}, "youwin", 22, UiLook::gold, true);
  view->carTexture = E::picture(face, "carTexture", {0, 14}, {168, 108}, BikePicture::sprite);
  // The button sits exactly where the amount text sits, at y -66, so the two have to take turns.
  // The lambda holds the bare view pointer, which works because the button is a descendant of the
  // object that carries the view.
  auto* viewButton = E::button(face, "button", {0, -66}, {140, 44}, "button_green", "view", 22,
                               [view] { view->buttonViewITEMClicked(); });
  view->button = viewButton->gameObject();
  auto* close = E::button(face, "iconClose", {70, 80}, {32, 32}, "button_dark", "", 0, [view] { view->closeClicked(); });
  B::decor(uiPlaced("icon", close->gameObject(), {0, 0}, {18, 18}), "icon_close");
  view->iconClose = close->gameObject()->getComponent<engine::Image>();
  // Has to stay last: by now the data, the pictures, the labels and both buttons are assigned, so
  // prepare() meets a complete view.
  view->prepare();
  return view;
}

// One strip: the table's pieces in order, repeated, centred on the pointer at rest.
GameObject* buildStrip(CaseOpeningScreen* screen, GameObject* window, const std::string& name,
                       const std::vector<CasePrizePiece>& table, int& pieceIndex) {
  // The strip is as wide as one cycle of the table, although it carries kCopies cycles, so pieces
  // stick out on both sides. With a table of 10 the width is 1960. An empty table gives a width of
  // zero and no pieces.
  auto* strip = uiPlaced(name, window, {0, 0}, {kPitch * static_cast<float>(table.size()), kPiece.y});
  // Copy runs through -1, 0 and 1. With 10 pieces a cycle is 1960 long, so the first piece stands
  // at x -1960, 0 and 1960, and the middle one is under the pointer at rest. The casts to float
  // come before the multiplication because copy is negative and size() is unsigned; mixed integer
  // arithmetic would wrap round to a huge number.
  for (int copy = -1; copy < kCopies - 1; ++copy)
    for (size_t i = 0; i < table.size(); ++i)
      buildPiece(screen, strip, table[i], pieceIndex++,
                 (static_cast<float>(copy) * static_cast<float>(table.size()) + static_cast<float>(i)) * kPitch);
  return strip;
}

// Builds a celebration as an inactive object with its pieces already made, so starting one needs
// no new objects. The pieces all begin at the centre; spreading and moving them is left to the
// UiRain component, which gets the length in duration.
GameObject* rain(GameObject* parent, const std::string& name, float seconds, bool confetti) {
  auto* go = uiStretched(name, parent, false);
  auto* r = go->addComponent<UiRain>();
  r->duration = seconds;
  // The i % 5 below must match the number of colours here. With 44 pieces of confetti the first
  // four colours come up nine times and the last one eight times. Coins ignore this list and keep
  // their own colours through a white tint.
  const Color colours[] = {rgb(240, 80, 80), rgb(250, 210, 40), rgb(70, 140, 235), rgb(60, 190, 80), rgb(240, 100, 170)};
  const int count = confetti ? 44 : 30;
  for (int i = 0; i < count; ++i) {
    auto* piece = uiPlaced("drop" + std::to_string(i), go, {0, 0}, confetti ? Vector2{14, 22} : Vector2{40, 40});
    B::decor(piece, confetti ? EconomySprites::confetti : EconomySprites::coin,
             confetti ? colours[i % 5] : Color::white());
  }
  return go;
}

// Turns each pair of path and curve into two tracks, ScaleX and ScaleY, with the same curve, so
// the target keeps its proportions. Paths are read from the object that carries the Animation,
// here the case screen's container.
std::shared_ptr<engine::AnimationClip> scaleClip(const std::string& name,
                                                 std::initializer_list<std::pair<std::string, engine::AnimationCurve>> tracks) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  for (const auto& [path, curve] : tracks) {
    clip->setCurve(path, engine::AnimatedProperty::ScaleX, curve);
    clip->setCurve(path, engine::AnimatedProperty::ScaleY, curve);
  }
  return clip;
}

// Swells to 1.18 at 0.2 and is back at 1 by 0.45. Starting and ending at 1 means that the picture
// keeps its normal size afterwards, so the closing clips need no track for it.
engine::AnimationCurve pop() {
  engine::AnimationCurve c;
  c.addKey(0, 1);
  c.addKey(0.2f, 1.18f);
  c.addKey(0.45f, 1);
  return c;
}

// A case of the row below the reel: its picture, name and caption.
GameObject* caseCard(GameObject* row, const std::string& name, float x, const std::string& sprite,
                     const std::string& titleTerm, const std::string& captionTerm, Color color) {
  // The card holds no button, because the three cases differ there; the caller adds its own at y
  // -70. The child name picture is part of a contract: the opening clips find it by the path
  // cases/standardCard/picture and its premium twin.
  auto* card = E::card(row, name, {x, 0}, {380, 250}, color);
  E::picture(card, "picture", {-112, 50}, {120, 120}, sprite);
  E::term(card, "title", {58, 76}, {230, 40}, titleTerm, 28, Color::white(), true, TextAnchor::MiddleLeft);
  E::term(card, "caption", {58, 30}, {230, 48}, captionTerm, 18, E::dimText, false, TextAnchor::UpperLeft);
  return card;
}

void buildCaseOpeningScreen(GameObject* canvas, const GameData& data) {
  auto* root = uiStretched("CaseOpeningScreen", canvas);
  // The component sits on the root, which stays active, while the container below it is what gets
  // shown and hidden. That way the screen object still exists for callers when nothing of it is
  // visible.
  auto* screen = root->addComponent<CaseOpeningScreen>();
  // Below the top bar, which stays in view and counts the prizes in.
  auto* container = uiStretched("container", root);
  // Only the top edge is moved, down by the height of the bar; the other three sides stay flush
  // with the root.
  engine::RectTransform::of(container)->setOffsets({0, 0}, {0, -MenuLayout::topBarHeight});
  uiImage(container, "square", rgb(18, 20, 30));
  screen->container = container;

  auto* back = B::iconButton(container, "BackButton", {0, 1}, {MenuLayout::edge + 28, -44}, 56, "icon_back");
  B::onClick(back, [screen] { screen->buttonBackClicked(); });
  uiTerm(uiNode("title", container, {0, 1}, {MenuLayout::edge + 72, -44}, {640, 56}, {0, 0.5f}), "cases", 44,
         TextAnchor::MiddleLeft, UiLook::gold, true);

  // The reel: a window onto the strips, its glows and the pointer's flaps.
  auto* reel = uiPlaced("reel", container, {0, 118}, {1200, 250});
  B::decor(reel, "panel", rgb(10, 11, 18));
  auto* glow = uiStretched("glow", reel);
  B::decor(glow, EconomySprites::glow, UiLook::gold);
  // The glow is hidden by a scale of zero, not by being inactive, because the opening clip fades
  // it in by growing the scale from 0 to 1. The premium glow works the same way.
  glow->transform().setLocalScale({0, 0, 1});
  auto* glowPremium = uiStretched("glowPremium", reel);
  B::decor(glowPremium, EconomySprites::glow, UiPalette::vipColor);
  glowPremium->transform().setLocalScale({0, 0, 1});
  // The mask cuts off the pieces outside the window, which is 1176 wide, exactly six pitches of
  // 196. Glows and flaps hang on the reel instead, so the mask does not clip them.
  auto* window = uiPlaced("window", reel, {0, 0}, {1176, 228});
  window->addComponent<engine::RectMask2D>();
  screen->coinIcons = {EconomySprites::coins(1), EconomySprites::coins(2), EconomySprites::coins(3),
                       EconomySprites::coins(4), EconomySprites::coins(5), EconomySprites::coins(6)};
  screen->ticketIcons = {EconomySprites::tickets(1), EconomySprites::tickets(2), EconomySprites::tickets(3)};
  // Both tables must be filled before the strips are built, since buildStrip is handed the
  // screen's own tables and not the catalogue's.
  screen->standartPieceDatas = data.casePrizes.standard;
  screen->premiumPieceDatas = data.casePrizes.premium;
  // One counter runs through both strips, so piece names do not repeat between them. With two
  // tables of 10 and three copies each, the standard strip gets piece0 to piece29 and the premium
  // strip piece30 to piece59.
  int pieceIndex = 0;
  screen->standartPieces = buildStrip(screen, window, "standartPieces", screen->standartPieceDatas, pieceIndex);
  screen->premiumPieces = buildStrip(screen, window, "premiumPieces", screen->premiumPieceDatas, pieceIndex);
  // The two strips lie on the same spot in the window, so one of them must be off. The
  // currentPieces pointer set next has to name the strip that is visible.
  screen->premiumPieces->setActive(false);
  screen->currentPieces = screen->standartPieces;
  // Both tables are as long, one strip cycle each.
  screen->totalLength = kPitch * static_cast<float>(data.casePrizes.standard.size());
  if (data.casePrizes.premium.size() != data.casePrizes.standard.size())
    screen->totalLength = kPitch * static_cast<float>(std::max(data.casePrizes.standard.size(), data.casePrizes.premium.size()));
  B::decor(uiPlaced("pointerLine", window, {0, 0}, {4, 228}), "square", UiLook::gold.withAlpha(0.55f));
  // The pivot is the middle of the top edge, so the flap hangs from y 122 down to y 76 and a turn
  // hinges at the rim of the reel. The bottom flap mirrors this with its pivot on the bottom edge,
  // reaching from y -122 up to y -76.
  screen->topPin = uiNode("topPin", reel, {0.5f, 0.5f}, {0, 122}, {40, 46}, {0.5f, 1});
  B::decor(screen->topPin, EconomySprites::flap, UiLook::gold);
  screen->bottomPin = uiNode("bottomPin", reel, {0.5f, 0.5f}, {0, -122}, {40, 46}, {0.5f, 0});
  B::decor(screen->bottomPin, EconomySprites::flapUp, UiLook::gold);
  // Eases the spin out: the curve leaves 0 with a slope of 3 and reaches 1 with a slope of 0.
  // Interpolated as a cubic this is 1 - (1 - t)^3, so at half the time the reel has covered 0.875
  // of its way and spends the rest slowing down.
  screen->wheelAnimation = engine::AnimationCurve({{0, 0, 0, 3}, {1, 1, 0, 0}});

  // The three cases.
  auto* cases = uiPlaced("cases", container, {0, -150}, {1200, 250});
  // One group over the whole row lets the screen treat the three cases together, for instance to
  // block them during a spin, without going through the single buttons.
  screen->caseButtons = cases->addComponent<engine::CanvasGroup>();
  auto* standard = caseCard(cases, "standardCard", -400, EconomySprites::standardCase, "standardcase",
                            "standardcasecaption", E::cardColor);
  E::button(standard, "openButton", {0, -70}, {300, 68}, "button_green", "openforticket", 28,
            [screen] { screen->buttonStandartCaseClicked(); });

  auto* premium = caseCard(cases, "premiumCard", 0, EconomySprites::premiumCase, "premiumcase", "premiumcasecaption",
                           rgb(56, 42, 80));
  // The buy button and the free button share one place and one handler. The handler is not told
  // which of them was pressed, so whether the case costs money is settled in the screen. The
  // caption starts empty and is kept as premiumPriceLabel, to be filled with the price.
  auto* buy = E::button(premium, "premiumCaseBuyButton", {0, -70}, {300, 68}, "button_green", "", 28,
                        [screen] { screen->buttonPremiumCaseClicked(); }, true);
  screen->premiumCaseBuyButton = buy->gameObject();
  screen->premiumPriceLabel = E::captionOf(buy);
  auto* free = E::button(premium, "premiumCaseFreeButton", {0, -70}, {300, 68}, "button_yellow", "openfree", 28,
                         [screen] { screen->buttonPremiumCaseClicked(); }, false, UiLook::darkLabel);
  screen->premiumCaseFreeButton = free->gameObject();
  screen->premiumCaseTimer = uiPlaced("premiumCaseTimer", premium, {0, -120}, {360, 26});
  E::term(screen->premiumCaseTimer, "caption", {-40, 0}, {220, 26}, "nextfreecase", 18, E::dimText, false,
          TextAnchor::MiddleRight);
  screen->premiumCaseTimeLabel =
      E::text(screen->premiumCaseTimer, "premiumCaseTimeLabel", {120, 0}, {110, 26}, "", 20, UiPalette::vipColor, true,
              TextAnchor::MiddleLeft);

  auto* video = caseCard(cases, "videoCard", 400, EconomySprites::videoCase, "videocase", "videocasecaption",
                         rgb(30, 56, 44));
  auto* watch = E::button(video, "fremiumCaseFreeButton", {0, -70}, {300, 68}, "button_green", "watchandopen", 28,
                          [screen] { screen->buttonWatchAndOpenClicked(); });
  screen->fremiumCaseFreeButton = watch->gameObject();
  // In spite of its name this is a plain plate without a click handler. It lies exactly where the
  // watch button lies and carries the countdown, so the two are meant to be shown in turn.
  auto* plate = uiPlaced("fremiumCaseBuyButton", video, {0, -70}, {300, 68});
  B::decor(plate, "button", rgb(60, 64, 80));
  screen->fremiumCaseBuyButton = plate;
  screen->fremiumCaseTimer = uiStretched("fremiumCaseTimer", plate);
  E::term(screen->fremiumCaseTimer, "caption", {0, 14}, {280, 26}, "nextvideocase", 18, E::dimText);
  // The label hangs on the plate, not on fremiumCaseTimer as the caption does, so switching
  // fremiumCaseTimer off leaves this label in place. On the premium card the time label is inside
  // its timer object and goes with it.
  screen->fremiumCaseTimeLabel = E::text(plate, "fremiumCaseTimeLabel", {0, -12}, {280, 32}, "", 24, Color::white(), true);

  // The dark behind a won piece, and the celebrations over it.
  screen->fadeSprite = B::decor(uiStretched("fadeSprite", container, false), "square", Color{0, 0, 0, 0});
  screen->fadeSprite->raycastTarget = true;  // nothing below takes a press while a prize shows
  screen->coinRain3Seconds = rain(container, "coinRain3Seconds", 3, false);
  screen->coinRain7Seconds = rain(container, "coinRain7Seconds", 7, false);
  screen->confettiRain2Seconds = rain(container, "confettiRain2Seconds", 2, true);


  // The case states: the reel glows in the case's colour while it is open, its picture jumps.
  auto* anim = container->addComponent<engine::Animation>();
  // Showing the container must not start a clip by itself; the glow should come up when the screen
  // asks for it.
  anim->playAutomatically = false;
  const auto on = engine::AnimationCurve::linear(0, 0, 0.3f, 1), off = engine::AnimationCurve::linear(0, 1, 0.3f, 0);
  // The paths are plain strings matched against the object names given above. Renaming reel, glow,
  // cases, a card or its picture compiles without complaint but leaves the track without a target.
  // The clip names are strings too, and keep the spelling standart.
  anim->addClip(scaleClip("standartCaseOpen", {{"reel/glow", on}, {"cases/standardCard/picture", pop()}}));
  anim->addClip(scaleClip("premiumCaseOpen", {{"reel/glowPremium", on}, {"cases/premiumCard/picture", pop()}}));
  anim->addClip(scaleClip("standartCaseClose", {{"reel/glow", off}}));
  anim->addClip(scaleClip("premiumCaseClose", {{"reel/glowPremium", off}}));
  screen->wheelAnimator = anim;
  container->setActive(false);
}

// ---------------------------------------------------------------- the login calendar

void buildDailyLoginBonusScreen(GameObject* canvas) {
  auto* root = uiStretched("DailyLoginBonusScreen", canvas);
  auto* screen = root->addComponent<DailyLoginBonusScreen>();
  // This shade is on the root and not inside the container, so hiding the container does not hide
  // it. It is disabled separately here, and has to be switched along with the container; otherwise
  // the menu would stay dark behind a closed calendar.
  screen->background = uiImage(root, "square", UiLook::shade);
  screen->background->setEnabled(false);
  auto* container = uiStretched("container", root);
  screen->container = container;
  auto* box = uiPlaced("box", container, {0, 0}, {1160, 680});
  uiImage(box, "panel", UiLook::panel.withAlpha(1));
  uiTerm(uiNode("title", box, {0.5f, 1}, {0, -44}, {900, 60}), "loginbonus", 40, TextAnchor::MiddleCenter, UiLook::gold,
         true);
  auto* close = B::iconButton(box, "closeButton", {1, 1}, {-44, -44}, 56, "icon_close");
  B::onClick(close, [screen] { screen->buttonCloseClicked(); });

  // The order of the entries matters to whoever picks from them by position: three coin pictures,
  // three ticket pictures, then the standard and the premium case. Within each group the number
  // beside the picture rises.
  screen->bonusRewardSprites = {{{EconomySprites::coins(1), 0.42f},
                                 {EconomySprites::coins(3), 0.46f},
                                 {EconomySprites::coins(4), 0.5f},
                                 {EconomySprites::tickets(1), 0.42f},
                                 {EconomySprites::tickets(2), 0.46f},
                                 {EconomySprites::tickets(3), 0.5f},
                                 {EconomySprites::standardCase, 0.36f},
                                 {EconomySprites::premiumCase, 0.4f}}};
  auto* days = uiPlaced("days", box, {0, 22}, {1108, 468});
  // The screen is handed only this parent, with no pointer to a single cell. The child names and
  // their order below are therefore what it has to go by when it fills a day.
  screen->dayCells = days;
  for (int i = 0; i < DailyBonusRules::kLoginDays; ++i) {
    // Seven days to a row. Day 10 has i = 9, so column 2 and row 1, which puts it at x -160, y 60.
    // Cells of 148 by 108 on steps of 160 by 120 leave gaps of 12, and four rows fill the 1108 by
    // 468 area exactly; a fifth row would run out of it.
    const int col = i % 7, row = i / 7;
    auto* cell = uiPlaced("day" + std::to_string(i + 1), days, {-480 + 160.0f * col, 180 - 120.0f * row}, {148, 108});
    // The three plates next_day, current_day and past_day each fill the cell, and all start
    // active. The state of a day shows through which of them is left on. The gold frame is a child
    // of current_day, so it comes and goes with that plate.
    B::decor(uiStretched("next_day", cell), "button", E::cardColor);
    auto* current = uiStretched("current_day", cell);
    B::decor(current, "button", rgb(70, 62, 30));
    B::decor(uiStretched("frame", current), "frame", UiLook::gold);
    B::decor(uiStretched("past_day", cell), "button", rgb(28, 30, 40));
    auto* badge = uiNode("day", cell, {0, 1}, {10, -8}, {40, 26}, {0, 1});
    uiText(badge, "", 18, TextAnchor::MiddleLeft, E::dimText, true);
    auto* icon = uiPlaced("rewardIcon", cell, {0, 8}, {64, 64});
    B::decor(icon, EconomySprites::coins(1));
    uiText(uiPlaced("reward", cell, {0, -38}, {140, 28}), "", 20, TextAnchor::MiddleCenter, Color::white(), true);
    auto* done = uiPlaced("completedIcon", cell, {0, 0}, {56, 56});
    B::decor(done, "circle_green");
    B::decor(uiPlaced("check", done, {0, 0}, {34, 34}), "icon_check");
  }
  screen->collectDescription = E::term(box, "collectDescription", {0, -240}, {900, 32}, "collectdescription", 22,
                                       E::dimText);
  auto* collect = E::button(box, "collectButton", {0, -294}, {320, 68}, "button_green", "collect", 30,
                            [screen] { screen->buttonClaimNowClicked(); });
  screen->collectButton = collect->gameObject();
  // The caption is a child of the time label, so hiding the label's object hides both. They take
  // up the place of the collect button, which means that either the button or the countdown should
  // be visible.
  auto* wait = uiPlaced("waitTimeLeftLabel", box, {110, -282}, {200, 40});
  screen->waitTimeLeftLabel = uiText(wait, "", 30, TextAnchor::MiddleLeft, Color::white(), true);
  E::term(wait, "caption", {-250, 0}, {300, 40}, "nextrewardin", 24, E::dimText, false, TextAnchor::MiddleRight);
  container->setActive(false);
}

// ---------------------------------------------------------------- the daily race

void buildDailyBonusScreen(GameObject* canvas) {
  // Inactive until filled: the panel fills its cells when it wakes.
  auto* root = uiStretched("DailyBonusScreen", canvas, false);
  auto* panel = root->addComponent<DailyBonusScreen>();
  auto* container = uiStretched("container", root);
  panel->container = container;
  uiImage(container, "square", UiLook::shade);
  auto* box = uiPlaced("box", container, {0, 0}, {1040, 500});
  uiImage(box, "panel", UiLook::panel.withAlpha(1));
  panel->dailyBonusLabel = uiText(uiNode("title", box, {0.5f, 1}, {0, -44}, {800, 60}), "", 40,
                                  TextAnchor::MiddleCenter, UiLook::gold, true);
  auto* close = B::iconButton(box, "closeButton", {1, 1}, {-44, -44}, 56, "icon_close");
  // This button plays the back sound itself and then calls hide() directly, unlike the other close
  // buttons here, which leave everything to a click handler of their screen.
  B::onClick(close, [panel] {
    MenuSoundManager::play(SoundEffectId::UI_BACK);
    panel->hide();
  });
  E::term(box, "caption", {0, 166}, {900, 30}, "dailybonuscaption", 22, E::dimText);
  // Six cells centred on the box: x runs from -415 for day 1 to 415 for day 6. The coin picture
  // grows with the day: coins(2) for days 1 to 3, coins(3) for days 4 and 5, coins(4) for day 6.
  for (int i = 0; i < 6; ++i) {
    auto* cell = E::card(box, "day" + std::to_string(i + 1), {-415 + 166.0f * i, 24}, {150, 220});
    DailyBonusDayCell c;
    auto* selection = uiPlaced("selection", cell, {0, 0}, {158, 228});
    B::decor(selection, "frame", UiLook::gold);
    c.selection = selection;
    c.dayLabel = E::text(cell, "dayLabel", {0, 82}, {140, 30}, "", 22, Color::white(), true);
    E::picture(cell, "coinIcon", {0, 26}, {64, 64}, EconomySprites::coins(i < 3 ? 2 : i < 5 ? 3 : 4));
    c.coinLabel = E::text(cell, "coinLabel", {0, -30}, {146, 34}, "", 26, UiPalette::coinColor, true);
    c.ticketLabel = E::text(cell, "ticketLabel", {0, -72}, {146, 32}, "", 24, UiPalette::ticketColor, true);
    // The struct holds pointers to the widgets, so a copy in the list is enough. The order of
    // pushing is the order of days: index 0 is day 1.
    panel->dailyBonuses.push_back(c);
  }
  auto* race = E::button(box, "raceButton", {0, -178}, {320, 76}, "button_green", "race", 32,
                         [panel] { panel->buttonRaceClicked(); });
  panel->raceButton = race->gameObject();
  // Takes the same centre as the race button, so the panel shows either the button or the time to
  // wait.
  panel->waitObj = uiPlaced("waitObj", box, {0, -178}, {700, 60});
  E::term(panel->waitObj, "caption", {-110, 0}, {420, 40}, "nextdailyrace", 24, E::dimText, false, TextAnchor::MiddleRight);
  panel->timerLabel = E::text(panel->waitObj, "timerLabel", {190, 0}, {180, 44}, "", 32, Color::white(), true,
                              TextAnchor::MiddleLeft);
  container->setActive(false);
  // Waking the root comes after everything else, when dailyBonuses and the labels are complete.
  // The container is switched off just before, so the panel wakes without appearing. Anything the
  // panel needs on waking must be set above this line.
  root->setActive(true);
}

void buildDailyRacePopup(GameObject* canvas) {
  auto* root = uiStretched("DailyRacePopup", canvas);
  auto* popup = root->addComponent<DailyRacePopup>();
  auto* container = uiStretched("container", root);
  popup->container = container;
  // popupBox supplies the frame, the title and the way to close; the lambda is what closing calls.
  // What follows is placed relative to the centre of the returned box.
  auto* box = E::popupBox(container, {640, 460}, "mode_daily", [popup] { popup->OnButtonClose(); });
  popup->dayLabel = E::text(box, "dayLabel", {0, 128}, {500, 44}, "", 34, Color::white(), true);
  E::term(box, "caption", {0, 78}, {560, 30}, "dailyracewin", 22, E::dimText);
  E::picture(box, "coinIcon", {-120, 12}, {72, 72}, EconomySprites::coins(3));
  popup->prizeLabel = E::text(box, "prizeLabel", {30, 12}, {220, 48}, "", 36, UiPalette::coinColor, true,
                              TextAnchor::MiddleLeft);
  popup->ticketLabel = E::text(box, "ticketLabel", {0, -48}, {400, 40}, "", 30, UiPalette::ticketColor, true);
  auto* race = E::button(box, "raceButton", {0, -150}, {320, 80}, "button_green", "race", 34,
                         [popup] { popup->gotoDailyRace(); });
  popup->raceButton = race->gameObject();
  // Stands where the race button stands. The popup keeps a pointer to both objects so that it can
  // swap them, with the countdown in place of the button while the next race is not ready.
  popup->waitObj = uiPlaced("waitObj", box, {0, -150}, {580, 60});
  E::term(popup->waitObj, "caption", {-90, 0}, {380, 40}, "nextdailyrace", 24, E::dimText, false, TextAnchor::MiddleRight);
  popup->timerLabel = E::text(popup->waitObj, "timerLabel", {190, 0}, {180, 44}, "", 32, Color::white(), true,
                              TextAnchor::MiddleLeft);
  container->setActive(false);
}

// ---------------------------------------------------------------- offers

void buildStarterPackPopup(GameObject* canvas) {
  auto* root = uiStretched("StarterPackPopup", canvas);
  auto* popup = root->addComponent<StarterPackPopup>();
  auto* container = uiStretched("container", root);
  popup->container = container;
  auto* box = E::popupBox(container, {860, 540}, "starterpack", [popup] { popup->buttonCloseClicked(); });
  // Anchored to the top left corner with its pivot on the left edge, so the ribbon grows inwards
  // from the side of the box. Its label is a child and moves with it.
  auto* ribbon = uiNode("ribbon", box, {0, 1}, {0, -44}, {150, 48}, {0, 0.5f});
  B::decor(ribbon, EconomySprites::ribbon, rgb(240, 90, 80));
  popup->ribbonLabel = uiText(uiNode("ribbonLabel", ribbon, {0, 0.5f}, {18, 0}, {110, 40}, {0, 0.5f}), "", 26,
                              TextAnchor::MiddleLeft, Color::white(), true);
  auto* stage = uiPlaced("stage", box, {-190, 40}, {400, 250});
  B::decor(stage, "panel", E::cardColor);
  popup->carImage = E::picture(stage, "carImage", {0, 14}, {360, 200}, BikePicture::sprite);
  popup->carName = E::text(stage, "carName", {0, -100}, {380, 34}, "", 24, Color::white(), true);
  auto* goods = uiPlaced("goods", box, {220, 40}, {360, 250});
  E::picture(goods, "coinIcon", {-130, 70}, {72, 72}, EconomySprites::coins(5));
  popup->coinLabel = E::text(goods, "coinLabel", {40, 70}, {250, 44}, "", 30, UiPalette::coinColor, true,
                             TextAnchor::MiddleLeft);
  E::picture(goods, "ticketIcon", {-130, -10}, {72, 72}, EconomySprites::tickets(3));
  popup->ticketLabel = E::text(goods, "ticketLabel", {40, -10}, {250, 44}, "", 30, UiPalette::ticketColor, true,
                               TextAnchor::MiddleLeft);
  E::term(goods, "bikeCaption", {0, -86}, {340, 30}, "andthisbike", 22, E::dimText);
  popup->oldPriceLabel = E::oldPrice(box, "oldPriceLabel", {-210, -178}, 200);
  auto* buy = E::button(box, "buyButton", {30, -178}, {260, 76}, "button_green", "", 32,
                        [popup] { popup->buttonBuyClicked(); }, true);
  popup->priceLabel = E::captionOf(buy);
  auto* timer = uiPlaced("timer", box, {300, -178}, {200, 60});
  E::term(timer, "caption", {0, 14}, {200, 26}, "offerendsin", 18, E::dimText);
  popup->timeLeftLabel = E::text(timer, "timeLeftLabel", {0, -12}, {200, 32}, "", 26, Color::white(), true);
  // The path is counted from the popup's root, so it depends on the container's name and on the
  // box being its direct child.
  popup->popupAnimation = E::popAnimation(root, "container/box");
  container->setActive(false);

  // The offer's time left under the home screen's icon, below its caption.
  if (GameObject* icon = canvas->find("MainMenu/Offers/StarterPackButton")) {
    // The search for the icon runs once, during building. The home screen must therefore already
    // be on the canvas; if it is not, this block is skipped and iconTimeLeftLabel is not set here.
    if (GameObject* caption = icon->find("label")) {
      auto* rt = engine::RectTransform::of(caption);
      // Gives the caption the upper 60 percent of the icon, from 0.4 to 1, and makes its type
      // smaller, to leave room for the countdown. The countdown takes the lower part up to 0.42,
      // so the two anchor bands overlap by a sliver.
      rt->setAnchors({0, 0.4f}, {1, 1});
      rt->setOffsets({6, 0}, {-6, -2});
      if (auto* t = caption->getComponent<engine::Text>()) t->fontSize = 22;
    }
    auto* timeLeft = uiStretched("timeLeft", icon);
    auto* rt = engine::RectTransform::of(timeLeft);
    rt->setAnchors({0, 0}, {1, 0.42f});
    rt->setOffsets({6, 2}, {-6, 0});
    popup->iconTimeLeftLabel = uiText(timeLeft, "", 16, TextAnchor::MiddleCenter, UiPalette::coinColor, true);
  }
}

// Derives the text key from the plan's name: Basic would become plan_basic. The cast to unsigned
// char is needed because tolower has undefined behaviour for a negative char, which a non-ASCII
// byte can be.
std::string planTitleTerm(const std::string& name) {
  std::string t = "plan_";
  for (char c : name) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

void buildRecommendGiftPage(GameObject* canvas) {
  auto* root = uiStretched("RecommendGiftPage", canvas);
  auto* page = root->addComponent<RecommendGiftPage>();
  auto* container = uiStretched("vipContainer", root);
  page->container = container;
  auto* box = E::popupBox(container, {1200, 680}, "vipplans", [page] { page->buttonCloseClicked(); });
  page->vipDes = E::text(box, "vipDes", {0, 250}, {1000, 34}, "", 22, E::dimText);
  const Color planColors[] = {rgb(120, 170, 230), UiPalette::vipColor, UiLook::gold};
  auto* cards = uiPlaced("plans", box, {0, -10}, {1140, 440});
  // At 352 by 432 the frame stands out 6 units around a card of 340 by 420. It starts over the
  // middle card, and the page gets its RectTransform in order to move it to the chosen plan.
  auto* marker = uiPlaced("selectPic", cards, {0, 0}, {352, 432});
  B::decor(marker, "frame", UiLook::gold);
  page->selectPic = engine::RectTransform::of(marker);
  // Reads the first three plans by position, so the plan table must hold at least three, in the
  // order basic, premium, ultimate. The position decides the colour, the page's button slot and
  // the effect index, whereas a click reports the plan by name.
  for (size_t i = 0; i < 3; ++i) {
    const auto& plan = PurchaseGrants::vipPlans()[i];
    const float x = -376 + 376.0f * static_cast<float>(i);
    auto* glow = uiPlaced(std::string("glow") + plan.name, cards, {x, 0}, {372, 452});
    B::decor(glow, EconomySprites::glow, planColors[i]);
    page->spriteEffects[i] = glow;
    auto* b = E::button(cards, plan.name, {x, 0}, {340, 420}, "panel", "", 0, nullptr);
    b->gameObject()->getComponent<engine::Image>()->setColor(E::cardColor);
    // The lambda captures its own copy of the name, so a later click depends neither on the loop
    // variable nor on the plan reference.
    const std::string name = plan.name;
    B::onClick(b, [page, name] { page->ClickSelectPlan(name); });
    GameObject* card = b->gameObject();
    (i == 0 ? page->vipBasicTran : i == 1 ? page->vipPremiumTran : page->vipUltimateTran) = engine::RectTransform::of(card);
    (i == 0 ? page->vipBasicBtn : i == 1 ? page->vipPremiumBtn : page->vipUltimateBtn) = b;
    E::picture(card, "crown", {-120, 170}, {44, 44}, EconomySprites::crown, planColors[i]);
    E::term(card, "name", {24, 170}, {220, 44}, planTitleTerm(plan.name), 32, planColors[i], true, TextAnchor::MiddleLeft);
    E::text(card, "price", {0, 128}, {300, 28}, plan.priceText, 20, E::dimText);
    auto* bike = E::picture(card, "bike", {0, 50}, {240, 130}, BikePicture::sprite);
    std::string model;
    // The bike index comes from the plans and the cars from the game root, so the two can
    // disagree. A missing root, a negative index or one past the end, such as 12 with 12 cars,
    // skips the lookup instead of reading outside the list. The cast to size_t is reached only
    // once the index is known not to be negative.
    if (auto* gameRoot = GameRoot::instance(); gameRoot && plan.carIndex >= 0 &&
                                               plan.carIndex < static_cast<int>(gameRoot->cars.size()))
      model = gameRoot->cars[static_cast<size_t>(plan.carIndex)].model;
    BikePicture::show(*bike, model);
    E::text(card, "bikeName", {0, -24}, {320, 28}, BikePicture::name(model), 20, Color::white(), true);
    struct Line {
      const char* name;
      std::string text;
      Color color;
    };
    // The name of each entry becomes the object name and the text is built from the plan, so a
    // changed grant shows up here without further work. The rows stand at y -66, -100 and -134,
    // above the daily row at -178.
    const Line lines[] = {
        {"vipPoints", "+" + std::to_string(plan.vipPoints) + " VIP", UiPalette::vipColor},
        {"coins", "+" + NumberText::coins(plan.coins), UiPalette::coinColor},
        {"tickets", "+" + NumberText::tickets(plan.tickets), UiPalette::ticketColor},
    };
    for (int k = 0; k < 3; ++k)
      E::text(card, lines[k].name, {0, -66 - 34.0f * k}, {320, 32}, lines[k].text, 24, lines[k].color, true);
    // The daily amount is not read from the plan but chosen by card position: 50000, 100000 or
    // 200000. It only feeds the label, so a change to the daily reward has to be made here as
    // well.
    const int daily = i == 0 ? 50000 : i == 1 ? 100000 : 200000;
    auto* dailyRow = uiPlaced("daily", card, {0, -178}, {320, 30});
    E::text(dailyRow, "amount", {-60, 0}, {160, 30}, "+" + NumberText::coins(daily), 20, UiPalette::coinColor, true,
            TextAnchor::MiddleRight);
    E::term(dailyRow, "caption", {88, 0}, {120, 30}, "everyday", 20, E::dimText, false, TextAnchor::MiddleLeft);
    auto* chosen = uiNode("selected", card, {1, 1}, {-26, -26}, {36, 36});
    B::decor(chosen, "circle_green");
    B::decor(uiPlaced("check", chosen, {0, 0}, {22, 22}), "icon_check");
    page->selectEffect[i] = chosen;
    // Moves the glow to the front of the child list, behind everything else. After the loop the
    // list holds the three glows, last one first, and then the marker and the cards.
    glow->setAsFirstSibling();
  }
  // The marker was created before the cards, so it has to be moved to the end for its frame to be
  // drawn over them.
  marker->setAsLastSibling();
  auto* buy = E::button(box, "vipBuyBtn", {0, -290}, {400, 72}, "button_green", "", 30, [page] { page->OnclickBuy(); }, true);
  page->vipBuyBtn = buy;
  // The caption is created empty and kept apart from the button, so the page can rewrite it when
  // another plan is selected.
  page->vipBtnTxt = E::captionOf(buy);
  container->setActive(false);
}

void buildFreeBikePopup(GameObject* canvas) {
  auto* root = uiStretched("FreeBikePopup", canvas);
  auto* popup = root->addComponent<FreeBikePopup>();
  auto* container = uiStretched("container", root);
  popup->container = container;
  auto* box = E::popupBox(container, {640, 420}, "freebike", [popup] { popup->buttonCloseClicked(); });
  popup->carTexture = E::picture(box, "carTexture", {0, 40}, {320, 180}, BikePicture::sprite);
  popup->messageLabel = E::text(box, "messageLabel", {0, -80}, {560, 40}, "", 26, Color::white(), true);
  // The ok button and the closing of the box call the same handler, so the notice has one way out
  // however it is dismissed.
  E::button(box, "okButton", {0, -150}, {220, 64}, "button_green", "ok", 28, [popup] { popup->buttonCloseClicked(); });
  container->setActive(false);
}

}  // namespace

// Registers the economy sprites first, because the builders below refer to them by name. The
// canvas order follows the order of the calls, so the free-bike notice ends up as the last child
// and the case reel as the first. Each container starts hidden; only the case reel needs the
// catalogue data.
void buildEconomyScreens(GameObject* canvas, const GameData& data) {
  EconomySprites::registerAll();
  buildCaseOpeningScreen(canvas, data);
  buildDailyBonusScreen(canvas);
  buildDailyRacePopup(canvas);
  buildDailyLoginBonusScreen(canvas);
  buildStarterPackPopup(canvas);
  buildRecommendGiftPage(canvas);
  buildFreeBikePopup(canvas);
}

}  // namespace game
