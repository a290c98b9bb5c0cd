/*
 * Builds the widget tree for the online race display and links it into OnlineRaceHud.
 * buildOnlineRaceHud creates the racing part and stores three factories, which the display calls
 * later to make a row, a cursor and a progress point per racer; the result panel is built
 * complete. Node names are a contract, because the display and the animation clip find children by
 * paths such as "photoBg/initial" or "car/model". Creation order matters as well, since later
 * siblings are drawn over earlier ones.
 */
#include "race_ui/online_race_ui_builder.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "race/opponent_finder.h"
#include "race_ui/online_race_hud.h"
#include "race_ui/result_formats.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

const Color kPanel{0.08f, 0.09f, 0.11f, 0.82f};
const Color kBox = Color::fromBytes(32, 36, 50);
const Color kGold = UiPalette::coinColor;
const Color kGreen = Color::fromBytes(60, 190, 80);
const Color kRed = Color::fromBytes(220, 50, 50);
const Color kDim{1, 1, 1, 0.65f};

// Decoration only: lets the pointer through to the race's controls.
Image* flat(GameObject* go, const std::string& sprite, Color color = Color::white()) {
  auto* image = uiImage(go, sprite, color);
  image->raycastTarget = false;
  return image;
}
Text* text(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize,
           TextAnchor align = TextAnchor::MiddleLeft, Color color = Color::white(), bool bold = false,
           Vector2 pivot = {0.5f, 0.5f}) {
  return uiText(uiNode(name, parent, anchor, pos, size, pivot), "", fontSize, align, color, bold);
}

// One row of the ranking: position, photo, name, and the finish flag or cross.
GameObject* listItem(GameObject* parent) {
  // Anchor and pivot are both at the top left, so the y of -(place - 1) × row height written by
  // the display puts the first row at the top of the list.
  auto* row = uiNode("racer", parent, {0, 1}, {0, 0}, {330, 50}, {0, 1}, false);
  flat(uiStretched("bg", row), "button", kPanel);
  flat(uiNode("left_bg", row, {0, 0.5f}, {0, 0}, {6, 50}, {0, 0.5f}), "square");
  flat(uiNode("right_bg", row, {1, 0.5f}, {0, 0}, {6, 50}, {1, 0.5f}), "square");
  text(row, "position", {0, 0.5f}, {14, 0}, {36, 46}, 30, TextAnchor::MiddleCenter, Color::white(), true, {0, 0.5f});
  // The initial on a plain disc, under the avatar's photo when there is one.
  auto* disc = uiNode("photoBg", row, {0, 0.5f}, {56, 0}, {38, 38}, {0, 0.5f});
  flat(disc, "circle_grey");
  text(disc, "initial", {0.5f, 0.5f}, {0, 0}, {38, 38}, 20, TextAnchor::MiddleCenter, Color::white(), true);
  // Fully transparent until the display finds a picture for it, when setSprite turns it white;
  // until then the disc and initial show through.
  flat(uiNode("photo", row, {0, 0.5f}, {56, 0}, {38, 38}, {0, 0.5f}), "circle", Color(1, 1, 1, 0));
  text(row, "name", {0, 0.5f}, {104, 0}, {180, 44}, 22, TextAnchor::MiddleLeft, Color::white(), true, {0, 0.5f});
  // Flag and cross share one spot at the right edge. resetRace hides both, and the flag comes on
  // at the finish.
  flat(uiNode("flag", row, {1, 0.5f}, {-16, 0}, {30, 30}, {1, 0.5f}, false), "icon_check", kGreen);
  flat(uiNode("cross", row, {1, 0.5f}, {-16, 0}, {30, 30}, {1, 0.5f}, false), "icon_close", kRed);
  return row;
}

// The tag over the opponent's bike: the name in a box and an arrow down to it.
GameObject* racerCursor(GameObject* parent) {
  // The pivot is at the bottom centre, so the arrow's lower edge rather than the box lands on the
  // point projected above the bike.
  auto* cursor = uiNode("racerCursor", parent, {0.5f, 0.5f}, {0, -5000}, {200, 74}, {0.5f, 0}, false);
  cursor->addComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  auto* tag = uiNode("tag", cursor, {0.5f, 1}, {0, 0}, {200, 44}, {0.5f, 1});
  flat(tag, "button", Color(0.08f, 0.09f, 0.11f, 0.88f));
  flat(uiNode("edge", tag, {0.5f, 0}, {0, 0}, {200, 4}, {0.5f, 0}), "square", Color::white());
  text(tag, "name", {0.5f, 0.5f}, {0, 2}, {188, 40}, 22, TextAnchor::MiddleCenter, Color::white(), true);
  flat(uiNode("arrow", cursor, {0.5f, 0}, {0, 0}, {30, 30}, {0.5f, 0}), "icon_arrow_down", Color::white());
  return cursor;
}

GameObject* progressPoint(GameObject* parent) {
  // Anchored to the bar's left end with a centred pivot, so an x of 0 to 254 from barPointX runs
  // from start to finish.
  auto* point = uiNode("point", parent, {0, 0.5f}, {0, 0}, {22, 22}, {0.5f, 0.5f}, false);
  flat(point, "circle", Color::white());
  return point;
}

// One racer's card of the result panel.
GameObject* resultRow(GameObject* parent, const std::string& name, Vector2 pos, bool player) {
  auto* row = uiPlaced(name, parent, pos, {340, 380});
  // Larger than the card by 10 on each side and created first, so it shows as a rim behind the
  // background.
  flat(uiPlaced("glow", row, {0, 0}, {360, 400}), "panel", Color(1, 0.78f, 0.1f, 0.2f));
  flat(uiStretched("bg", row), "panel", kBox);
  flat(uiStretched("frame", row), "frame", UiPalette::racerWinnerColors);
  auto* numberBg = uiPlaced("numberbg", row, {0, 160}, {64, 64});
  flat(numberBg, "circle", UiPalette::racerWinnerColors);
  auto* number = uiPlaced("number", row, {0, 160}, {44, 44});
  flat(number, "glyph_1", Color::fromBytes(30, 30, 30));
  auto* disc = uiPlaced("photoBg", row, {0, 86}, {80, 80});
  flat(disc, "circle_grey");
  text(disc, "initial", {0.5f, 0.5f}, {0, 0}, {80, 80}, 38, TextAnchor::MiddleCenter, Color::white(), true);
  flat(uiPlaced("photo", row, {0, 86}, {80, 80}), "circle", Color(1, 1, 1, 0));
  text(row, "name", {0.5f, 0.5f}, {0, 26}, {320, 40}, 28, TextAnchor::MiddleCenter, Color::white(), true);
  auto* info = uiPlaced("info", row, {0, -12}, {320, 30});
  flat(uiNode("flag", info, {0, 0.5f}, {40, 0}, {36, 24}, {0, 0.5f}), "button_blue");
  text(info, "country", {0, 0.5f}, {40, 0}, {36, 24}, 16, TextAnchor::MiddleCenter, Color::white(), true, {0, 0.5f});
  text(info, "level", {0, 0.5f}, {86, 0}, {150, 30}, 22, TextAnchor::MiddleLeft, kDim, false, {0, 0.5f});
  auto* stars = uiNode("stars", info, {1, 0.5f}, {-40, 0}, {28, 28}, {1, 0.5f});
  flat(stars, "glyph_\xE2\x98\x85", kGold);
  // fillResultRow writes the stars on the player's card alone, so the opponent's are switched off
  // here.
  if (!player) stars->setActive(false);
  auto* car = uiPlaced("car", row, {-50, -62}, {200, 48});
  flat(car, "button", Color::fromBytes(90, 96, 120));
  text(car, "model", {0.5f, 0.5f}, {0, 0}, {190, 44}, 18, TextAnchor::MiddleCenter, Color::white(), true);
  auto* prBox = uiPlaced("prBox", row, {110, -62}, {100, 48});
  flat(prBox, "button", Color(1, 1, 1, 0.08f));
  text(prBox, "caption", {0.5f, 1}, {0, -2}, {100, 18}, 16, TextAnchor::MiddleCenter, kDim, false, {0.5f, 1})
      ->setText("PR");
  // A child of the row and not of prBox, because fillResultRow looks it up as "pr"; the time text
  // follows the same pattern.
  uiText(uiPlaced("pr", row, {110, -70}, {100, 30}), "", 24, TextAnchor::MiddleCenter, kGold, true);
  auto* timeBox = uiPlaced("timeBox", row, {0, -126}, {300, 52});
  flat(timeBox, "button", Color(0, 0, 0, 0.35f));
  uiText(uiPlaced("time", row, {0, -126}, {300, 52}), "", 32, TextAnchor::MiddleCenter, Color::white(), true);
  if (player) {
    uiTerm(uiPlaced("youwin", row, {0, -170}, {320, 34}), "youwin", 24, TextAnchor::MiddleCenter, kGold, true);
    uiTerm(uiPlaced("youlose", row, {0, -170}, {320, 34}), "youlose", 24, TextAnchor::MiddleCenter, kDim, true);
  }
  return row;
}

void buildResultPanel(OnlineRaceHud* hud, GameObject* root) {
  auto* panel = uiStretched("onlineRaceEnd", root, false);
  uiImage(panel, "square", Color(0.02f, 0.02f, 0.05f, 0.78f));  // takes the pointer away from the race
  hud->raceEndContainer = panel;
  auto* racers = uiStretched("racers", panel);
  // Its alpha hides the cards when the player continues and is set back to 1 at the next race's
  // end.
  racers->addComponent<engine::CanvasGroup>();
  hud->particles = uiStretched("particles", racers, false);
  // Five pairs mirrored about the centre line, so the sparks frame the cards evenly.
  const Vector2 sparks[] = {{-520, 250}, {-430, 300}, {-300, 270}, {300, 270}, {430, 300}, {520, 250},
                            {-560, 60},  {560, 60},   {-500, -160}, {500, -160}};
  int i = 0;
  for (Vector2 at : sparks)
    flat(uiPlaced("spark" + std::to_string(i++), hud->particles, at, {36, 36}), "glyph_\xE2\x98\x85", kGold);
  hud->winnerLabel = uiPlaced("winnerLabel", racers, {0, 285}, {900, 64});
  uiTerm(hud->winnerLabel, "youwin", 52, TextAnchor::MiddleCenter, kGold, true);
  hud->loserLabel = uiPlaced("loserLabel", racers, {0, 285}, {900, 64});
  uiTerm(hud->loserLabel, "youlose", 52, TextAnchor::MiddleCenter, Color::white(), true);
  // The order is the racer index used by fillResultRow: element 0 is the player on the left,
  // element 1 the opponent on the right.
  hud->raceResults = {resultRow(racers, "player", {-230, 20}, true), resultRow(racers, "opponent", {230, 20}, false)};
  hud->vsGO = uiPlaced("vs", racers, {0, 20}, {100, 80});
  uiText(hud->vsGO, "VS", 56, TextAnchor::MiddleCenter, kGold, true);
  // Parented to the panel and not to racers, so the alpha of that group leaves it alone and the
  // clip can reach it as "clickArea". The callback holds a plain hud pointer, and its wiring is
  // kept in hud->bindings, which belongs to the same object.
  auto* click = uiButton(panel, "clickArea", "button_green", "continue", {0, -272}, {320, 76}, hud->bindings,
                         [hud] { hud->buttonContinueClicked(); });
  // The continue button pops in as the menus come up.
  auto* anim = panel->addComponent<engine::Animation>();
  // enableRaceEndMenus starts the clip by name half a second after the panel opens, so it must not
  // start by itself.
  anim->playAutomatically = false;
  auto clip = std::make_shared<engine::AnimationClip>("raceEnd");
  clip->unscaledTime = true;
  // Both axes use the same curve, from 0.7 to 1 in 0.2 s, so the button keeps its proportions.
  clip->setCurve("clickArea", engine::AnimatedProperty::ScaleX, engine::AnimationCurve::linear(0, 0.7f, 0.2f, 1));
  clip->setCurve("clickArea", engine::AnimatedProperty::ScaleY, engine::AnimationCurve::linear(0, 0.7f, 0.2f, 1));
  anim->addClip(clip);
  hud->raceEndAnimator = anim;
  (void)click;
}

}  // namespace

OnlineRaceHud* buildOnlineRaceHud(GameObject* root) {
  auto* go = uiStretched("onlineRaceHud", root);
  auto* hud = go->addComponent<OnlineRaceHud>();
  auto* racing = uiStretched("racingContainer", go, false);
  hud->racingContainer = racing;

  // The world cursor first: the panels stay readable over it.
  auto* cursors = uiStretched("cursors", racing);
  hud->cursorParent = cursors;

  auto* rank = uiNode("ranking", racing, {0, 1}, {18, -96}, {350, 150}, {0, 1});
  hud->titleLabel = text(rank, "title", {0, 1}, {4, 0}, {240, 26}, 18, TextAnchor::MiddleLeft, kDim, true, {0, 1});
  auto* place = uiNode("position", rank, {1, 1}, {0, 0}, {110, 26}, {1, 1});
  text(place, "caption", {0, 0.5f}, {0, 0}, {60, 26}, 16, TextAnchor::MiddleRight, kDim, true, {0, 0.5f})
      ->setText("POS");
  hud->playerPosition =
      text(place, "value", {1, 0.5f}, {-26, 0}, {40, 26}, 24, TextAnchor::MiddleRight, kGold, true, {1, 0.5f});
  text(place, "of", {1, 0.5f}, {0, 0}, {26, 26}, 18, TextAnchor::MiddleLeft, kDim, true, {1, 0.5f})->setText("/2");
  // Height 112 holds two rows at a pitch of 56; a row is 50 high, which leaves a gap of 6.
  hud->listParent = uiNode("list", rank, {0, 1}, {0, -32}, {350, 112}, {0, 1});
  hud->listRowHeight = 56;

  hud->racingProgress = uiNode("racingProgress", racing, {0.5f, 0}, {0, 0}, {320, 60}, {0.5f, 0.5f});
  // The width has to equal progressBarSize, since barPointX scales progress by that constant.
  auto* bar = uiNode("progressBar", hud->racingProgress, {0.5f, 0.5f}, {0, 0}, {OnlineRaceHud::progressBarSize, 12});
  flat(bar, "bar", Color(0, 0, 0, 0.55f));
  flat(uiNode("start", bar, {0, 0.5f}, {0, 0}, {4, 22}), "square", kDim);
  flat(uiNode("finish", bar, {1, 0.5f}, {0, 0}, {4, 22}), "square", kGold);
  auto* target = text(bar, "target", {1, 0.5f}, {14, 0}, {120, 26}, 18, TextAnchor::MiddleLeft, kGold, true, {0, 0.5f});
  const OnlineRoomType& room = OpponentFinder::SelectedRoomType;
  // Read once while building, so the room must have been chosen by then. Distance takes precedence
  // as in resetRace: a target of 5 shows "5 KM".
  target->setText(room.TargetDistance > 0 ? std::to_string(room.TargetDistance) + " KM"
                                          : ResultFormats::points(room.TargetPoint) + " PTS");
  hud->progressBar = RectTransform::of(bar);
  hud->pointParent = bar;
  hud->playerPointer = "circle";
  hud->starSprite = "glyph_\xE2\x98\x85";
  hud->numberSprites = {"glyph_1", "glyph_2"};

  // The factories must be in place before the first run is ready: takeRace calls SetPlayers once,
  // which treats an empty one as no widget and does not ask again.
  hud->makeListItem = listItem;
  hud->makeRacerCursor = racerCursor;
  hud->makeProgressPoint = progressPoint;

  // Attached to root beside the display's own node, so hiding racingContainer does not hide the
  // result.
  buildResultPanel(hud, root);
  return hud;
}

}  // namespace game
