/*
 * Builds the widget trees of a race against rivals, the HUD shown while racing and the results
 * panel after it, and stores their pointers and sprite names in one RivalRaceController.
 * buildRivalRaceHud has to run first, because it creates the controller that buildRivalRaceResults
 * then looks up through instance(). Both begin by registering the small vector-drawn sprites that
 * the widgets refer to by name. List rows, world cursors and progress points are not built here
 * but handed over as prefabs, while the result rows are built at once. Sibling order sets what is
 * drawn on top, and raycastTarget is off on the decorative images so that they do not catch the
 * pointer.
 */
#include "race_ui/rival_race_ui_builder.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/vertical_layout_group.h"
#include "race_ui/rival_race_controller.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Sprite;
using engine::Text;
using engine::TextAnchor;
using engine::UiPainter;
using engine::UiRect;
using engine::Vector2;

namespace {

const Color kPanel{0.08f, 0.09f, 0.11f, 0.82f};
const Color kRow = Color::fromBytes(36, 40, 54);
const Color kGold = UiPalette::coinColor;

// A point of a shape drawn in r, from 0..1 of its width and height (y up).
Vector2 at(const UiRect& r, float u, float v) { return {r.x + u * r.width, r.y + v * r.height}; }

// The race's own small pictures: the player's marker on the progress bar, the
// finish flag at its end and the bonus states.
void registerRivalRaceSprites() {
  // The flag stands for the whole set: it is added unconditionally below, so finding it means an
  // earlier call has done the work. Both builders call this function, and the second call ends
  // here.
  if (engine::SpriteRegistry::findOptional("rival_finish_flag")) return;
  // Only the drawing function is borrowed from the shared icon, under a name of its own. The
  // shared icons must be registered before this runs: if one is absent its rival sprite is
  // skipped, and later calls do not try again because the flag is already there.
  if (const Sprite* arrow = engine::SpriteRegistry::find("icon_arrow_down"))
    engine::SpriteRegistry::add({"rival_player_pointer", {24, 24}, Color::white(), arrow->draw});
  // Everything is measured from r, so the flag scales with whatever size the widget has; 24 by 28
  // is only its natural size.
  engine::SpriteRegistry::add({"rival_finish_flag", {24, 28}, Color::white(), [](UiPainter& p, const UiRect& r, const Color& c) {
    p.fillRect({r.x, r.y, r.width * 0.12f, r.height}, c);  // the pole
    // The cloth takes the 88% of the width beside the pole and the top 60% of the height, in 3 by
    // 2 cells. At 24 by 28 a cell is 7.04 wide and 8.4 high, so the cloth covers the upper 16.8
    // and the lower 11.2 shows the bare pole.
    const float x0 = r.x + r.width * 0.12f, w = (r.width * 0.88f) / 3, h = r.height * 0.6f / 2;
    // Rows count down from the top. Cells with an odd row + col are dark and the others take the
    // tint, so the top left cell is light; the dark ones reuse c.a to fade together with the rest.
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 3; ++col)
        p.fillRect({x0 + col * w, r.yMax() - (row + 1) * h, w, h},
                   (row + col) % 2 ? Color(0.1f, 0.1f, 0.1f, c.a) : c);
  }});
  auto bolt = [](UiPainter& p, const UiRect& r, const Color& c) {
    // Two triangles, one above and one below, each the other turned by 180 degrees about the
    // centre: (0.62, 1) answers to (0.38, 0), and (0.2, 0.42) to (0.8, 0.58). Move a point in one
    // and its partner has to move too.
    p.triangles({at(r, 0.62f, 1), at(r, 0.2f, 0.42f), at(r, 0.62f, 0.5f), at(r, 0.38f, 0.5f), at(r, 0.8f, 0.58f),
                 at(r, 0.38f, 0)},
                c);
  };
  // The lambda copies bolt because the registry keeps it after this function has returned, when a
  // reference to the local would dangle.
  engine::SpriteRegistry::add({"rival_bonus_no_nitro", {32, 32}, Color::white(), [bolt](UiPainter& p, const UiRect& r, const Color& c) {
    // Multiplying by c lets the widget's tint and alpha act on the fixed blue, and likewise on the
    // red of the bar.
    bolt(p, r, Color::fromBytes(80, 170, 255, 255) * c);
    // A red bar across: no nitro.
    const Vector2 a = at(r, 0.12f, 0.2f), b = at(r, 0.88f, 0.8f), n{-(b.y - a.y) * 0.08f, (b.x - a.x) * 0.08f};
    // n is the line from a to b turned by 90 degrees and scaled to 8% of its length, so the bar is
    // 16% as thick as it is long. At 32 by 32 that is about 31 long and 5 thick.
    p.fan({a + n, b + n, b - n, a - n}, Color::fromBytes(230, 60, 60, 255) * c);
  }});
  if (const Sprite* heart = engine::SpriteRegistry::find("icon_heart"))
    engine::SpriteRegistry::add({"rival_bonus_no_crash", {32, 32}, Color::fromBytes(240, 90, 110), heart->draw});
  if (const Sprite* check = engine::SpriteRegistry::find("icon_check"))
    engine::SpriteRegistry::add({"rival_bonus_won", {32, 32}, Color::fromBytes(90, 210, 90), check->draw});
  if (const Sprite* cross = engine::SpriteRegistry::find("icon_close"))
    engine::SpriteRegistry::add({"rival_bonus_failed", {32, 32}, Color::fromBytes(235, 70, 70), cross->draw});
}

Text* text(GameObject* go, const std::string& value, int size, TextAnchor align = TextAnchor::MiddleCenter,
           Color color = Color::white(), bool bold = false) {
  return uiText(go, value, size, align, color, bold);
}

// A round photo: a disc (the picture when there is one) with the racer's initial on it.
GameObject* photo(GameObject* parent, Vector2 anchor, Vector2 pos, float size) {
  auto* go = uiNode("photo", parent, anchor, pos, {size, size});
  uiImage(go, "circle_grey")->raycastTarget = false;
  // The letter is half the disc's size: 15 for the 30 photo of a list row, 32 for the 64 photo of
  // a result row. It starts empty and is filled in per racer.
  text(uiStretched("initial", go), "", static_cast<int>(size * 0.5f), TextAnchor::MiddleCenter, Color::white(), true);
  return go;
}

// ---- Templates ----

// A row of the position list: place on the left, photo, name, and the finish
// flag or the elimination cross at the right end.
GameObject* buildListItem(GameObject* parent) {
  auto* row = uiNode("racer", parent, {0, 1}, {0, 0}, {300, 40}, {0, 1});
  uiImage(uiNode("left_bg", row, {0, 0.5f}, {0, 0}, {44, 40}, {0, 0.5f}), "button_dark")->raycastTarget = false;
  auto* right = GameObject::create("right_bg", row);
  auto* rrt = RectTransform::of(right);
  rrt->setAnchors({0, 0}, {1, 1});
  // The left box is 44 wide, so starting at 48 leaves a gap of 4 between the two backgrounds.
  rrt->setOffsets({48, 0}, {0, 0});
  uiImage(right, "button_panel")->raycastTarget = false;
  text(uiNode("position", row, {0, 0.5f}, {0, 0}, {44, 40}, {0, 0.5f}), "", 22, TextAnchor::MiddleCenter, Color::white(),
       true);
  photo(row, {0, 0.5f}, {70, 0}, 30);
  auto* name = GameObject::create("name", row);
  auto* nrt = RectTransform::of(name);
  nrt->setAnchors({0, 0}, {1, 1});
  // Keeps the name clear of the photo on the left and of the flag or cross on the right; in a row
  // 300 wide it gets 300 - 92 - 36 = 172.
  nrt->setOffsets({92, 0}, {-36, 0});
  // Without wrapping a long name stays on one line instead of breaking inside a row only 40 high.
  text(name, "", 18, TextAnchor::MiddleLeft, Color::white(), true)->wrap = false;
  uiImage(uiNode("flag", row, {1, 0.5f}, {-18, 0}, {22, 24}), "rival_finish_flag")->raycastTarget = false;
  // The cross has the same spot as the flag, so a row can sensibly show only one of them; the
  // template itself does not choose.
  uiImage(uiNode("cross", row, {1, 0.5f}, {-18, 0}, {24, 24}), "rival_bonus_failed")->raycastTarget = false;
  return row;
}

// The marker over a rival's vehicle: its name and its place on a disc, pointing down at it.
GameObject* buildRacerCursor(GameObject* parent) {
  // The pivot is the bottom middle and the anchor the parent's lower left corner, so the cursor's
  // position is where its foot stands, measured from that corner. The marker then rises above the
  // vehicle, centred on it.
  auto* cursor = uiNode("racerCursor", parent, {0, 0}, {0, 0}, {140, 86}, {0.5f, 0});
  auto* group = cursor->addComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  // A new cursor is invisible until its group's alpha is raised, so it cannot flash in the corner
  // before it has been placed. The group fades arrow, disc, rank and name as one.
  group->alpha = 0;
  uiImage(uiNode("pointer", cursor, {0.5f, 0}, {0, 8}, {20, 16}), "icon_arrow_down", kGold)->raycastTarget = false;
  uiImage(uiNode("disc", cursor, {0.5f, 0}, {0, 38}, {40, 40}), "circle_dark")->raycastTarget = false;
  text(uiNode("rank", cursor, {0.5f, 0}, {0, 38}, {40, 40}), "1", 24, TextAnchor::MiddleCenter, kGold, true);
  text(uiNode("name", cursor, {0.5f, 0}, {0, 72}, {140, 24}), "", 16, TextAnchor::MiddleCenter, Color::white(), true)->wrap =
      false;
  return cursor;
}

GameObject* buildProgressPoint(GameObject* parent) {
  // Anchored at the left middle of its parent, so x is the distance along the progress bar from
  // its start.
  auto* point = uiNode("progressPoint", parent, {0, 0.5f}, {0, 0}, {16, 16});
  uiImage(point, "circle")->raycastTarget = false;
  return point;
}

}  // namespace

// The returned pointer is borrowed: the component lives on the rivalRace node under root.
RivalRaceController* buildRivalRaceHud(GameObject* root) {
  registerRivalRaceSprites();
  auto* go = uiStretched("rivalRace", root);
  auto* c = go->addComponent<RivalRaceController>();
  // These names must match the ones registerRivalRaceSprites adds; the sprites themselves are
  // looked up by name.
  c->playerPointer = "rival_player_pointer";
  c->bonusNoNitroSprite = "rival_bonus_no_nitro";
  c->bonusNoCrashSprite = "rival_bonus_no_crash";
  c->bonusSuccessfulSprite = "rival_bonus_won";
  c->bonusFailedSprite = "rival_bonus_failed";

  // The visible parts hang under this child and not directly on the controller's node, so the
  // whole HUD can be shown or hidden without switching off the controller.
  auto* racing = uiStretched("racingContainer", go, false);
  c->racingContainer = racing;
  // Cursors first: the panels stay readable over them.
  c->cursorParent = uiStretched("cursors", racing);

  // The strip at the top middle: place, title over the progress bar, clock.
  auto* strip = uiNode("strip", racing, {0.5f, 1}, {0, -14}, {600, 84}, {0.5f, 1});
  uiImage(strip, "panel", kPanel)->raycastTarget = false;
  // The strip's 600 units are shared out as 16 to 106 for the place, 150 to 450 for the title and
  // 454 to 584 for the clock. Widening one of them soon runs into its neighbour.
  c->position = uiNode("position", strip, {0, 0.5f}, {16, 0}, {90, 68}, {0, 0.5f});
  uiTerm(uiNode("caption", c->position, {0.5f, 1}, {0, 0}, {90, 20}, {0.5f, 1}), "race_place", 16, TextAnchor::MiddleCenter,
         Color(1, 1, 1, 0.65f), true);
  c->playerPosition = text(uiNode("value", c->position, {0.5f, 0}, {0, 0}, {90, 48}, {0.5f, 0}), "0", 40,
                           TextAnchor::MiddleCenter, kGold, true);
  c->titleLabel = text(uiNode("title", strip, {0.5f, 1}, {0, -8}, {300, 30}, {0.5f, 1}), "", 22, TextAnchor::MiddleCenter,
                       Color::white(), true);
  // The width of 254 repeats RivalRaceController::progressBarSize. Change both together, or points
  // placed by that constant will no longer end at the end of the bar.
  c->racingProgress = uiNode("racingProgress", strip, {0.5f, 0}, {0, 20}, {254, 12}, {0.5f, 0.5f}, false);
  uiImage(c->racingProgress, "bar", Color(1, 1, 1, 0.25f))->raycastTarget = false;
  // Anchored to the bar's right end with its own left edge 4 past it. Raised by 12, the 28 high
  // flag reaches from 2 below the bar's middle to 26 above it, so it seems to stand on the bar.
  c->progressEnd = uiNode("progressEnd", c->racingProgress, {1, 0.5f}, {4, 12}, {24, 28}, {0, 0.5f});
  uiImage(c->progressEnd, "rival_finish_flag")->raycastTarget = false;
  // Created after the flag, so a racer's point near the finish is drawn over it. It is stretched
  // over the bar, so both have the same left edge.
  c->progressParent = uiStretched("points", c->racingProgress);
  c->timerContainer = uiNode("timerContainer", strip, {1, 0.5f}, {-16, 0}, {130, 68}, {1, 0.5f}, false);
  uiTerm(uiNode("caption", c->timerContainer, {0.5f, 1}, {0, 0}, {130, 20}, {0.5f, 1}), "race_time", 16,
         TextAnchor::MiddleCenter, Color(1, 1, 1, 0.65f), true);
  c->timerLabel = text(uiNode("value", c->timerContainer, {0.5f, 0}, {0, 4}, {130, 40}, {0.5f, 0}), "", 26,
                       TextAnchor::MiddleCenter, Color::white(), true);

  // The bonus under the strip: its condition, its state and the seconds left.
  c->bonusContainer = uiNode("bonusContainer", racing, {0.5f, 1}, {0, -106}, {600, 40}, {0.5f, 1}, false);
  uiImage(c->bonusContainer, "panel", kPanel)->raycastTarget = false;
  // This sprite is only a starting picture; the controller holds the names of the two conditions
  // and the two outcomes to swap in.
  c->bonusStateIcon = uiImage(uiNode("state", c->bonusContainer, {0, 0.5f}, {26, 0}, {28, 28}), "rival_bonus_no_crash");
  c->bonusStateIcon->raycastTarget = false;
  c->bonusCommentLabel = text(uiNode("comment", c->bonusContainer, {0, 0.5f}, {50, 0}, {470, 36}, {0, 0.5f}), "", 18,
                              TextAnchor::MiddleLeft, Color::white());
  c->bonusTimeLabel = text(uiNode("seconds", c->bonusContainer, {1, 0.5f}, {-16, 0}, {70, 36}, {1, 0.5f}), "", 24,
                           TextAnchor::MiddleRight, kGold, true);

  // The position list down the left, below the pause and camera buttons.
  c->listParent = uiNode("list", racing, {0, 1}, {18, -100}, {350, 200}, {0, 1});
  auto* column = c->listParent->addComponent<engine::VerticalLayoutGroup>();
  // Four rows of 40 with gaps of 6 take 178 of the list's height of 200; a fifth would reach 224.
  column->spacing = 6;

  c->messageLabel = text(uiNode("message", racing, {0.5f, 0.5f}, {0, 130}, {900, 60}), "", 40, TextAnchor::MiddleCenter,
                         kGold, true);

  // The controller owns the three templates. Each pairs a name with the function that builds one
  // instance under a given parent, so changing the child names in those functions affects whoever
  // looks the children up.
  c->listItem = std::make_unique<engine::Prefab>("RacerListItem", &buildListItem);
  c->racerCursor = std::make_unique<engine::Prefab>("RacerCursor", &buildRacerCursor);
  c->progressPoint = std::make_unique<engine::Prefab>("ProgressPoint", &buildProgressPoint);
  return c;
}

namespace {

// One row of the results: place, photo, name with flag, stars and level,
// time, bike and its rating, and the player's win or loss badge.
GameObject* resultRow(GameObject* parent, int index) {
  auto* row = uiNode("racer" + std::to_string(index), parent, {0.5f, 1}, {0, 0}, {860, 92}, {0.5f, 0.5f}, false);
  // The glow is created before bg and frame so that they are drawn over it.
  auto* glow = GameObject::create("glow", row);
  RectTransform::of(glow)->stretch(-8);
  uiImage(glow, "panel", Color(1, 0.77f, 0, 0.25f))->raycastTarget = false;
  uiImage(uiStretched("bg", row), "panel", kRow)->raycastTarget = false;
  uiImage(uiStretched("frame", row), "frame")->raycastTarget = false;
  uiImage(uiNode("numberbg", row, {0, 0.5f}, {52, 0}, {60, 60}), "circle")->raycastTarget = false;
  // The digit is a placeholder for the one that matches the racer's place, taken from
  // numberSprites.
  uiImage(uiNode("number", row, {0, 0.5f}, {52, 0}, {48, 48}), "glyph_1", Color::fromBytes(30, 30, 30))->raycastTarget =
      false;
  photo(row, {0, 0.5f}, {132, 0}, 64);
  text(uiNode("name", row, {0, 0.5f}, {176, 14}, {260, 34}, {0, 0.5f}), "", 26, TextAnchor::MiddleLeft, Color::white(), true)
      ->wrap = false;
  auto* info = uiNode("info", row, {0, 0.5f}, {176, -20}, {260, 28}, {0, 0.5f});
  uiImage(uiNode("flag", info, {0, 0.5f}, {16, 0}, {30, 20}), "square_blue")->raycastTarget = false;
  uiImage(uiNode("stars", info, {0, 0.5f}, {50, 0}, {26, 26}), "glyph_\xE2\x98\x85", kGold)->raycastTarget = false;
  text(uiNode("level", info, {0, 0.5f}, {70, 0}, {180, 28}, {0, 0.5f}), "", 18, TextAnchor::MiddleLeft, Color(1, 1, 1, 0.75f));
  text(uiNode("time", row, {0, 0.5f}, {500, 0}, {160, 40}), "", 28, TextAnchor::MiddleCenter, Color::white(), true);
  // The bike: a plain picture stand-in (two wheels and a frame) until one is found by name.
  auto* car = uiNode("car", row, {1, 0.5f}, {-235, 0}, {90, 46});
  uiImage(car, "button_grey", Color(1, 1, 1, 0.35f))->raycastTarget = false;
  // The sign of x picks the name as well as the side: -24 gives the rear wheel and 24 the front,
  // so the bike faces right.
  for (float x : {-24.0f, 24.0f})
    uiImage(uiNode(x < 0 ? "rear" : "front", car, {0.5f, 0.5f}, {x, -6}, {24, 24}), "circle_dark")->raycastTarget = false;
  uiImage(uiNode("body", car, {0.5f, 0.5f}, {0, 4}, {52, 8}), "bar_dark")->raycastTarget = false;
  uiTerm(uiNode("prCaption", row, {1, 0.5f}, {-150, 20}, {80, 20}), "race_pr", 16, TextAnchor::MiddleCenter,
         Color(1, 1, 1, 0.65f), true);
  text(uiNode("pr", row, {1, 0.5f}, {-150, -8}, {80, 36}), "", 24, TextAnchor::MiddleCenter, kGold, true);
  // The player's own badge at the row's end.
  for (bool win : {true, false}) {
    // Every row gets both badges on the same spot, so at most one of them should be showing at a
    // time.
    auto* badge = uiNode(win ? "youwin" : "youlose", row, {1, 0.5f}, {-12, 0}, {108, 34}, {1, 0.5f}, false);
    uiImage(badge, win ? "button_green" : "button_red")->raycastTarget = false;
    uiTerm(uiStretched("label", badge), win ? "race_you_win" : "race_you_lose", 18, TextAnchor::MiddleCenter,
           Color::white(), true);
  }
  return row;
}

}  // namespace

void buildRivalRaceResults(GameObject* root) {
  registerRivalRaceSprites();
  RivalRaceController* c = RivalRaceController::instance();
  // With no controller there is nowhere to store the panel, so nothing is built.
  if (!c) return;
  auto* panel = uiStretched("raceEndPanel", root, false);
  uiImage(panel, "square", Color{0.02f, 0.02f, 0.05f, 0.8f});  // takes the pointer from the race below
  c->raceEndContainer = panel;
  auto* box = uiPlaced("box", panel, {0, 0}, {1040, 640});
  uiImage(box, "panel", Color::fromBytes(32, 36, 50))->raycastTarget = false;

  // Built before the two labels, so the title is drawn over the confetti.
  c->particles = uiPlaced("particles", box, {0, 262}, {1000, 90});
  const Color confetti[] = {kGold, Color::fromBytes(60, 190, 80), Color::fromBytes(50, 120, 220), Color::fromBytes(240, 100, 170)};
  for (int i = 0; i < 14; ++i) {
    // Bits 0 to 6 go left and 7 to 13 right, spreading outwards from 330 to 486 and leaving the
    // middle free for the title. Bit 8, for example, has side 1 and k 1, which puts it at x 356
    // and y -16 + 2 * 5 = -6.
    const float side = i < 7 ? -1.0f : 1.0f, k = static_cast<float>(i % 7);
    auto* bit = uiNode("bit" + std::to_string(i), c->particles, {0.5f, 0.5f},
                       {side * (330.0f + 26.0f * k), (i % 2 ? 22.0f : -16.0f) + (i % 3) * 5.0f}, {12, 18});
    // The tilt runs through -50, -25, 0, 25 and 50 degrees. Its cycle of five differs from the
    // four colours, so neighbouring bits do not repeat in step.
    bit->transform().setLocalEulerAngles({0, 0, 25.0f * (i % 5) - 50});
    uiImage(bit, "square", confetti[i % 4])->raycastTarget = false;
  }
  c->winnerLabel = uiPlaced("winnerLabel", box, {0, 262}, {800, 64});
  uiTerm(c->winnerLabel, "race_end_won", 48, TextAnchor::MiddleCenter, kGold, true);
  // Shares its place with winnerLabel, so only one of the two titles may be visible.
  c->loserLabel = uiPlaced("loserLabel", box, {0, 262}, {800, 64});
  uiTerm(c->loserLabel, "race_end_lost", 48, TextAnchor::MiddleCenter, Color::fromBytes(235, 90, 80), true);

  auto* racers = uiPlaced("racers", box, {0, 20}, {940, 420});
  racers->addComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  auto* column = racers->addComponent<engine::VerticalLayoutGroup>();
  column->spacing = 12;
  // Fewer rows than four gather around the middle of the area instead of hanging from its top.
  column->childAlignment = TextAnchor::MiddleCenter;
  // The controller needs a row for each racer, so four is the largest field this panel can show.
  // The rows take 4 * 92 + 3 * 12 = 404 of the 420 height. They are appended, so call this
  // function once per controller.
  for (int i = 0; i < 4; ++i) c->raceResults.push_back(resultRow(racers, i));
  c->vsGO = uiPlaced("vs", box, {-490, 20}, {48, 48});
  uiImage(c->vsGO, "circle_red")->raycastTarget = false;
  text(uiStretched("label", c->vsGO), "VS", 20, TextAnchor::MiddleCenter, Color::white(), true);
  // Entry 0 is the picture for place 1, so the index is the place minus one. Keep as many entries
  // as there are rows.
  for (int i = 1; i <= 4; ++i) c->numberSprites.push_back("glyph_" + std::to_string(i));
  c->starSprite = "glyph_\xE2\x98\x85";

  auto* clickArea = uiPlaced("clickArea", panel, {0, -262}, {320, 76});
  // The click's subscription goes into the controller's bindings, which have to live as long as
  // the button does.
  uiButton(clickArea, "continueButton", "button_yellow", "continue", {0, 0}, {320, 76}, c->bindings,
           [] {
             // The controller is looked up at each click instead of being captured, and without
             // one the click does nothing.
             if (auto* rival = RivalRaceController::instance()) rival->buttonContinueClicked();
           },
           UiPalette::popupButtonYellow);

  // The rows drop in once the panel is up (on game time, as the race's end runs).
  auto* anim = panel->addComponent<engine::Animation>();
  // The clip must wait for the end of the race, when the controller starts it.
  anim->playAutomatically = false;
  // The controller plays the clip by this name, so the two must agree.
  auto clip = std::make_shared<engine::AnimationClip>("raceEnd");
  // The path follows node names down from the panel, so renaming box or racers would detach the
  // animation. The scale rises evenly from 0.85 to 1 in a quarter of a second, passing 0.925
  // halfway; Y has the same curve to keep the rows in proportion.
  clip->setCurve("box/racers", engine::AnimatedProperty::ScaleX, engine::AnimationCurve::linear(0, 0.85f, 0.25f, 1));
  clip->setCurve("box/racers", engine::AnimatedProperty::ScaleY, engine::AnimationCurve::linear(0, 0.85f, 0.25f, 1));
  anim->addClip(clip);
  c->raceEndAnimator = anim;
}

}  // namespace game
