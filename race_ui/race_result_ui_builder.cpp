/*
 * Builds the widget trees of the extra-life dialog, the game-over screen and the loading cover in
 * code, and stores pointers to the parts that change in the fields of each screen's component. The
 * containers start inactive, and filling and showing them is left to those components.
 * buildRaceResultUi is the way in: it first makes sure that a player profile and an advert manager
 * exist, then builds the screens one after another under the race UI root. Button clicks go either
 * to the screen's own component or to RaceControls.
 */
#include "race_ui/race_result_ui_builder.h"

#include <functional>
#include <memory>
#include <string>

#include "core/player_profile.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_painter.h"
#include "race_ui/extra_life_dialog.h"
#include "race_ui/game_over_screen.h"
#include "race_ui/race_controls.h"
#include "race_ui/race_loading_screen.h"
#include "race_ui/race_ui_builder.h"
#include "race_ui/rival_race_ui_builder.h"
#include "services/ad_manager.h"
#include "ui_kit/ui_builder.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

const Color kShade{0, 0, 0, 0.65f};
const Color kBox = Color::fromBytes(32, 36, 50);
const Color kWhite = Color::white();
const Color kGold = Color::fromBytes(250, 210, 40);

// The result screens place their widgets from the centre; texts sit on their own node.
Text* text(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int fontSize,
           TextAnchor align = TextAnchor::MiddleCenter, bool bold = false, Color color = kWhite) {
  // The text starts empty because its value comes at run time from the component that keeps the
  // returned pointer; fixed captions go through term() with a localization key instead.
  return uiText(uiPlaced(name, parent, pos, size), "", fontSize, align, color, bold);
}
Text* term(GameObject* parent, const std::string& name, const std::string& key, Vector2 pos, Vector2 size,
           int fontSize, TextAnchor align = TextAnchor::MiddleCenter, bool bold = false, Color color = kWhite) {
  return uiTerm(uiPlaced(name, parent, pos, size), key, fontSize, align, color, bold);
}

// May return null, so each button handler below checks the result and raises the matching static
// event itself when there are no controls.
RaceControls* controls() { return RaceControls::getInstance(); }

// The caption of a stamp: texts turn only with their own object, so this one
// takes the turn of the stamp it sits on, about the stamp's pivot.
class StampCaption : public Text {
 public:
  void draw(engine::UiPainter& painter) override {
    // The angle is read from the parent at every draw, so the caption follows a stamp that is
    // still turning. Without a parent the turn counts as zero and the text is drawn plainly.
    auto* stamp = gameObject()->parent();
    float turn = stamp ? stamp->transform().localEulerAngles().z : 0.0f;
    if (turn == 0) {
      Text::draw(painter);
      return;
    }
    // A turn other than zero can only have come from an existing stamp, so the pointer needs no
    // second check here.
    painter.setRotation(RectTransform::of(stamp)->canvasPivot(), turn);
    Text::draw(painter);
    // The rotation is state of the shared painter. Left in place it would also turn whatever is
    // drawn after this caption.
    painter.setRotation({}, 0);
  }
};

void buildExtraLifeDialog(GameObject* ui) {
  // A dialog object already under the UI root is reused, and so is its component, so pointers held
  // to either stay good; the panel and its contents are created here in both cases.
  GameObject* go = ui->find("extraLifeDialog");
  if (!go) go = GameObject::create("extraLifeDialog", ui);
  RectTransform::of(go)->stretch();
  auto* dialog = go->getComponent<ExtraLifeDialog>();
  if (!dialog) dialog = go->addComponent<ExtraLifeDialog>();

  auto* panel = uiStretched("panel", go);
  uiImage(panel, "square", kShade);  // blocks the race's buttons below
  auto* box = uiPlaced("box", panel, {0, 0}, {640, 360});
  uiImage(box, "panel", kBox);
  term(box, "title", "extralife_title", {0, 130}, {600, 60}, 40, TextAnchor::MiddleCenter, true, kGold);
  dialog->messageLabel = text(box, "messageLabel", {0, 55}, {580, 80}, 28);
  auto* barBack = uiPlaced("timerBar", box, {0, -15}, {540, 22});
  uiImage(barBack, "bar", Color::fromBytes(60, 64, 80));
  auto* fg = uiStretched("timerProgressFG", barBack);
  dialog->timerProgressFG = uiImage(fg, "bar", kGold);
  // As a horizontally filled image the bar can show a fraction of its width while its rectangle
  // stays stretched over the back, so the countdown needs no resizing.
  dialog->timerProgressFG->type = engine::ImageType::Filled;
  dialog->timerProgressFG->fillMethod = engine::FillMethod::Horizontal;

  // This button and the advert button below have the same place and size, so one of them at a time
  // can be visible; the dialog holds both pointers to choose. Its own caption is empty because the
  // word and the ticket count are two separate texts placed on it.
  dialog->skipWithTicketButton = uiButton(box, "skipWithTicketButton", "button_yellow", "", {-140, -110}, {260, 80},
                                        dialog->bindings, [dialog] { dialog->buttonContinueWithTicketClicked(); });
  term(dialog->skipWithTicketButton, "caption", "continue", {-35, 0}, {170, 70}, 28, TextAnchor::MiddleCenter, true,
       Color::fromBytes(30, 30, 30));
  dialog->ticketLabel = text(dialog->skipWithTicketButton, "ticketLabel", {80, 0}, {90, 70}, 30,
                             TextAnchor::MiddleCenter, true, Color::fromBytes(30, 30, 30));
  dialog->skipWithAdButton = uiButton(box, "skipWithAdButton", "button_green", "watchvideo", {-140, -110}, {260, 80},
                                    dialog->bindings, [dialog] { dialog->buttonContinueWithAdClicked(); });
  uiButton(box, "cancelButton", "button_grey", "nothanks", {150, -110}, {240, 80}, dialog->bindings,
         [dialog] { dialog->buttonCancelClicked(); });
  dialog->panel = panel;

  // A pop in and out, on real time so that a frozen race still sees it.
  auto* anim = panel->addComponent<engine::Animation>();
  // The clips must not run when the panel is switched on by itself; they are there to be played by
  // name.
  anim->playAutomatically = false;
  auto appear = std::make_shared<engine::AnimationClip>("extraLifeAppear");
  appear->unscaledTime = true;
  // The path "box" is relative to the panel that carries the animation, so the box grows while the
  // shade behind it keeps covering the screen. The scale runs from 0.6 to 1 in 0.2 s, which makes
  // it 0.8 after 0.1 s; X and Y use equal curves so the box keeps its proportions.
  appear->setCurve("box", engine::AnimatedProperty::ScaleX, engine::AnimationCurve::linear(0, 0.6f, 0.2f, 1));
  appear->setCurve("box", engine::AnimatedProperty::ScaleY, engine::AnimationCurve::linear(0, 0.6f, 0.2f, 1));
  auto disappear = std::make_shared<engine::AnimationClip>("extraLifeDisappear");
  disappear->unscaledTime = true;
  // Closing is quicker and ends smaller: from 1 to 0.4 in 0.15 s, so the box is at 0.7 half-way.
  disappear->setCurve("box", engine::AnimatedProperty::ScaleX, engine::AnimationCurve::linear(0, 1, 0.15f, 0.4f));
  disappear->setCurve("box", engine::AnimatedProperty::ScaleY, engine::AnimationCurve::linear(0, 1, 0.15f, 0.4f));
  anim->addClip(appear);
  anim->addClip(disappear);
  dialog->setAnimator(anim);

  // The panel is switched off last, once its children and clips are in place. isOpen is static and
  // outlives any one dialog, so it is reset here for the new one.
  panel->setActive(false);
  dialog->setEnabled(false);
  ExtraLifeDialog::isOpen = false;
}

// One line of the result table. The pointers are addresses of GameOverScreen fields, which lets
// the loop below create a row and store its widgets in the right fields without code for each row.
struct Row {
  const char* name;
  const char* caption;
  Text** points;
  Text** coins;
  GameObject** rowObject;
};

void buildGameOver(GameObject* ui) {
  auto* go = uiStretched("gameOverScreen", ui);
  auto* screen = go->addComponent<GameOverScreen>();
  // The component sits on the outer object and the visuals under this container, so hiding the
  // container leaves the component's object active.
  auto* container = uiStretched("container", go);
  screen->container = container;
  uiImage(container, "square", Color{0.02f, 0.02f, 0.05f, 0.78f});
  auto* box = uiPlaced("box", container, {0, 10}, {1040, 660});
  uiImage(box, "panel", kBox);
  screen->title = text(box, "title", {0, 290}, {900, 64}, 50, TextAnchor::MiddleCenter, true);
  screen->nextMissionTitle = text(box, "nextMissionTitle", {0, 245}, {900, 36}, 24);

  // Its address marks the rows whose object nobody needs. The loop compares against that address
  // and stores the row object for the wrong-lane and eliminate rows, which the screen can then
  // show or hide.
  GameObject* dummy = nullptr;
  const Row rows[] = {
      {"scoreRow", "score", &screen->scorePointsLabel, &screen->scoreCoinsLabel, &dummy},
      {"distanceRow", "distance", &screen->distancePointsLabel, &screen->distanceCoinsLabel, &dummy},
      {"nearpassRow", "nearpass", &screen->nearpassPointsLabel, &screen->nearpassCoinsLabel, &dummy},
      {"highspeedRow", "highspeed", &screen->highspeedPointsLabel, &screen->highspeedCoinsLabel, &dummy},
      {"frontliftRow", "frontlift", &screen->frontliftPointsLabel, &screen->frontliftCoinsLabel, &dummy},
      {"wronglaneRow", "wronglane", &screen->wronglanePointsLabel, &screen->wronglaneCoinsLabel,
       &screen->wrongLaneRowGO},
      {"eliminateRow", "eliminate", &screen->eliminatePointsLabel, &screen->eliminateCoinsLabel,
       &screen->eliminateRowGO},
  };
  auto* table = uiPlaced("rows", box, {-130, 40}, {680, 330});
  // Rows are 40 high and 46 apart, so the seven centres fall at 150, 104, 58, 12, -34, -80 and
  // -126. The last one ends at -146, inside the table's lower edge at -165; an eighth row would
  // not fit.
  float y = 150;
  for (const Row& r : rows) {
    auto* row = uiPlaced(r.name, table, {0, y}, {680, 40});
    // The three columns share the 680 width without overlapping: the caption spans -340 to -80,
    // the points -70 to 150 and the coins 160 to 340.
    term(row, "caption", r.caption, {-210, 0}, {260, 40}, 26, TextAnchor::MiddleLeft);
    *r.points = text(row, "points", {40, 0}, {220, 40}, 26, TextAnchor::MiddleRight);
    *r.coins = text(row, "coins", {250, 0}, {180, 40}, 26, TextAnchor::MiddleRight, true, kGold);
    if (r.rowObject != &dummy) *r.rowObject = row;
    y -= 46;
  }
  auto* total = uiPlaced("totalRow", box, {-130, -170}, {680, 56});
  uiImage(total, "bar", Color::fromBytes(50, 56, 76));
  term(total, "caption", "total", {-210, 0}, {260, 50}, 32, TextAnchor::MiddleLeft, true);
  // Centred at 230 and 220 wide, this ends at 340 just as the coins column does. Both parents sit
  // at x -130, so the right-aligned total lines up under the rows' coins.
  screen->totalCoinsLabel = text(total, "coins", {230, 0}, {220, 50}, 36, TextAnchor::MiddleRight, true, kGold);

  // Right column: level, gain, stamps, mode icons.
  auto* side = uiPlaced("side", box, {345, 60}, {300, 420});
  term(side, "levelCaption", "level", {0, 175}, {280, 36}, 24);
  screen->levelLabel = text(side, "levelLabel", {0, 130}, {120, 60}, 48, TextAnchor::MiddleCenter, true);
  auto* barBack = uiPlaced("levelBarBack", side, {0, 85}, {240, 18});
  uiImage(barBack, "bar", Color::fromBytes(60, 64, 80));
  screen->levelBar = uiImage(uiStretched("levelBar", barBack), "bar", Color::fromBytes(60, 190, 80));
  screen->levelBar->type = engine::ImageType::Filled;
  screen->levelXPLabel = text(side, "levelXPLabel", {0, 50}, {240, 36}, 26);
  screen->gainMultiplierGO = uiPlaced("gainMultiplier", side, {0, -10}, {200, 56});
  uiImage(screen->gainMultiplierGO, "button_purple", kWhite);
  screen->gainMultiplierLabel =
      text(screen->gainMultiplierGO, "label", {0, 0}, {200, 56}, 32, TextAnchor::MiddleCenter, true);
  // The cup and the prize occupy the same square and would cover each other if both were active,
  // so the screen keeps a pointer to each.
  screen->cupGO = uiPlaced("cup", side, {-70, -90}, {64, 64});
  uiImage(screen->cupGO, "glyph_\xE2\x98\x85", kGold);
  screen->prizeGO = uiPlaced("prize", side, {-70, -90}, {64, 64});
  uiImage(screen->prizeGO, "icon_coin", kGold);
  screen->raceBonusGO = uiPlaced("raceBonus", side, {60, -90}, {200, 70});
  uiImage(screen->raceBonusGO, "frame_gold", kWhite);
  screen->raceBonusIcon = uiImage(uiPlaced("icon", screen->raceBonusGO, {-65, 0}, {48, 48}), "icon_close", kWhite);
  screen->raceBonusCoinsLabel =
      text(screen->raceBonusGO, "coins", {30, 0}, {130, 60}, 26, TextAnchor::MiddleCenter, true, kGold);
  // In the right column's free space, clear of the total and the buttons even when turned.
  screen->newHighScoreGO = uiPlaced("newHighScore", box, {345, -125}, {260, 60});
  uiImage(screen->newHighScoreGO, "frame_red", kWhite);
  // The text helpers create a plain Text, which would not turn with the stamp. The component is
  // therefore added by hand, its style is set field by field, and a LocalizedText on the same
  // object supplies the words.
  auto* stampCaption = uiPlaced("label", screen->newHighScoreGO, {0, 0}, {250, 50})->addComponent<StampCaption>();
  stampCaption->fontSize = 26;
  stampCaption->alignment = TextAnchor::MiddleCenter;
  stampCaption->bold = true;
  stampCaption->wrap = false;
  stampCaption->setColor(Color::fromBytes(240, 80, 80));
  stampCaption->raycastTarget = false;
  stampCaption->gameObject()->addComponent<engine::LocalizedText>("newhighscore");

  // Buttons along the bottom; the race controls carry their clicks to the session.
  const Vector2 size{220, 76};
  // With buttons 220 wide, the four columns at -370, -125, 125 and 370 leave gaps of 25, 30 and 25
  // units, and the outer edges at 480 stay inside the box's 520.
  const float by = -270;
  // Restart and next share the leftmost place, so they are alternatives. Both handlers go through
  // the race controls when there are any; otherwise they raise the static event directly, so its
  // subscribers still hear the click.
  screen->restartButton = uiButton(box, "restartButton", "button_blue", "restart", {-370, by}, size, screen->bindings, [] {
    if (auto* c = controls()) c->restartClicked();
    else RaceControls::restartPressed.raise();
  });
  screen->nextButton = uiButton(box, "nextButton", "button_green", "next", {-370, by}, size, screen->bindings, [] {
    if (auto* c = controls()) c->nextClicked();
    else RaceControls::nextPressed.raise();
  });
  screen->upgradeCarGO = uiButton(box, "upgradeButton", "button_orange", "garage", {-125, by}, size, screen->bindings, [] {
    if (auto* c = controls()) c->garageClicked();
    else RaceControls::garagePressed.raise();
  });
  // Unlike its neighbours, this click stays with the screen itself and does not pass through the
  // race controls.
  screen->watchAndMultiplyButton = uiButton(box, "watchAndMultiplyButton", "button_yellow", "doublecoins", {125, by},
                                          size, screen->bindings, [screen] { screen->watchRewardedVideo(); },
                                          Color::fromBytes(30, 30, 30));
  screen->buyButton = uiButton(box, "buyButton", "button_purple", "", {370, by}, size, screen->bindings, [] {});
  screen->buyPriceLabel = text(screen->buyButton, "price", {0, 0}, size, 26, TextAnchor::MiddleCenter, true);
  uiButton(box, "homeButton", "button_grey", "home", {370, by}, size, screen->bindings, [] {
    if (auto* c = controls()) c->homeClicked();
    else RaceControls::homePressed.raise();
  });
  // The buy button stands exactly where the home button does, so it starts inactive to leave that
  // one in reach.
  screen->buyButton->setActive(false);
  container->setActive(false);
  // RaceControls asks through this hook whether the screen is open. The lambda captures nothing
  // and calls a static method, so it holds no pointer to this particular screen.
  RaceControls::gameOverIsOpen = [] { return GameOverScreen::isOpen(); };
}

// Builds one racer's card and returns pointers to its parts; the widgets themselves belong to the
// tree under the parent. The initial, the flag code and the model name are not in the view, but
// can be found as children of their pictures.
RacerCardView card(GameObject* parent, const std::string& name, Vector2 pos) {
  RacerCardView v;
  // Tall enough at the foot for the picture of the bike beside its rating.
  v.container = uiPlaced(name, parent, pos, {260, 360});
  uiImage(v.container, "panel", kBox);
  v.photo = uiImage(uiPlaced("photo", v.container, {0, 100}, {110, 110}), "circle_grey", kWhite);
  text(v.photo->gameObject(), "initial", {0, 0}, {110, 110}, 48, TextAnchor::MiddleCenter, true);
  v.flag = uiImage(uiPlaced("flag", v.container, {85, 140}, {44, 30}), "square_blue", kWhite);
  text(v.flag->gameObject(), "code", {0, 0}, {44, 30}, 16, TextAnchor::MiddleCenter, true);
  v.name = text(v.container, "name", {0, 20}, {240, 36}, 24, TextAnchor::MiddleCenter, true);
  v.stars = uiImage(uiPlaced("stars", v.container, {0, -15}, {40, 40}), "glyph_\xE2\x98\x85", kGold);
  v.level = text(v.container, "level", {0, -50}, {240, 30}, 20);
  // The picture spans -115 to 35 and the rating beside it 40 to 120, both within the card's half
  // width of 130.
  v.car = uiImage(uiPlaced("car", v.container, {-40, -125}, {150, 80}), "button_grey", kWhite);
  text(v.car->gameObject(), "model", {0, 0}, {144, 76}, 16, TextAnchor::MiddleCenter, true);
  v.pr = text(v.container, "pr", {80, -125}, {80, 36}, 22, TextAnchor::MiddleCenter, true, kGold);
  return v;
}

}  // namespace

// Two covers live under one object: a plain loading notice and the line-up of racers. Both end up
// inactive while the object with the component stays active, so either can be shown through the
// component.
GameObject* buildRaceLoadingScreen(GameObject* ui) {
  auto* go = uiStretched("loadingScreen", ui);
  auto* screen = go->addComponent<RaceLoadingScreen>();
  screen->loadingContainer = uiStretched("loadingContainer", go);
  uiImage(screen->loadingContainer, "square", Color::fromBytes(12, 14, 20));
  term(screen->loadingContainer, "label", "loading", {0, 0}, {600, 80}, 44, TextAnchor::MiddleCenter, true);
  screen->racingContainer = uiStretched("racingContainer", go);
  uiImage(screen->racingContainer, "square", Color::fromBytes(12, 14, 20));
  screen->title = text(screen->racingContainer, "title", {0, 300}, {1000, 60}, 44, TextAnchor::MiddleCenter, true);
  screen->comment = text(screen->racingContainer, "comment", {0, 250}, {1000, 40}, 24);
  screen->prize = text(screen->racingContainer, "prize", {0, 200}, {400, 44}, 32, TextAnchor::MiddleCenter, true, kGold);
  screen->player = card(screen->racingContainer, "player", {-460, -40});
  // The rivals' cards and the VS mark hang under this container, apart from the player's card, so
  // they can be moved or hidden together.
  screen->vsContainer = uiPlaced("vsContainer", screen->racingContainer, {140, -40}, {900, 320});
  auto* vs = text(screen->vsContainer, "vs", {-330, 0}, {100, 80}, 56, TextAnchor::MiddleCenter, true, kGold);
  vs->setText("VS");
  screen->vsMark = vs->gameObject();
  // The cards land at -140, 140 and 420 inside the container, a step of 280 that leaves 20 units
  // between cards 260 wide.
  for (int i = 0; i < 3; ++i)
    screen->racers.push_back(card(screen->vsContainer, "racer" + std::to_string(i), {-140.0f + 280.0f * i, 0}));
  // Face to face: the opponent's card mirrors the player's about the centre.
  screen->opponent = card(screen->vsContainer, "opponent", {220, 0});
  // Beside three rivals every card stays inside the 1280-wide canvas.
  screen->raceLayout = {{-480, -40}, {40, -40}, {-335, 0}};
  // Both layouts give the player's card, the rivals' container and the VS mark, in that order. In
  // the race layout the container at 40 puts the third card at 40 + 420 = 460 and its right edge
  // at 590, within the half width of 640. Online, the player at -220 and the opponent at 0 + 220
  // stand evenly about the mark at 0.
  screen->onlineLayout = {{-220, -40}, {0, -40}, {0, 0}};
  screen->loadingContainer->setActive(false);
  screen->racingContainer->setActive(false);
  return go;
}

void buildRaceResultUi() {
  GameObject* ui = raceUiRoot();
  // A race started without the boot scene (tests, --scene game) still has a profile to pay into.
  if (!PlayerProfile::instance()) {
    // The profile is created without a parent and kept across scene loads, so the next scene finds
    // this one instead of needing another.
    auto* profile = GameObject::create("PlayerProfile");
    GameObject::dontDestroyOnLoad(profile);
    profile->addComponent<PlayerProfile>();
  }
  if (!AdManager::Instance()) GameObject::create("AdManager")->addComponent<AdManager>();
  buildExtraLifeDialog(ui);
  buildRivalRaceResults(ui);
  buildGameOver(ui);
  buildRaceLoadingScreen(ui);
}

}  // namespace game
