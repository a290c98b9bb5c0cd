/*
 * Runs a tutorial guide over the menu: a coach's box types a topic's lines, then a control may be
 * pointed at. display raises showing_ and starts displayRoutine, which queues the lines, fades the
 * box in and calls ShowScript. Taps on the box lead back there through buttonNextClicked, until
 * the queue is empty and the waiting target or the closing has its turn. pointRoutine lights the
 * control and lays an invisible catcher over it, whose tap reaches the control and then hide.
 * Routines that outlive a wait compare their number with showing_ and leave the overlay alone once
 * a newer guide has begun.
 */
#include "ui_kit/tutorial_trainer.h"

#include <array>
#include <cmath>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/interface_sounds.h"
#include "core/player_profile.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/ui_painter.h"
#include "ui_kit/empty_graphic.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
// Set by awake or by the first search in instance(), and cleared again by onDestroy or by the
// callback handed to ProcessState below.
TutorialTrainer* g_instance = nullptr;
const bool g_registered = engine::ProcessState::add("TutorialTrainer", [] { g_instance = nullptr; });

// Indexed by the value of TrainerTopic, so the order must follow the enum. The size is fixed at
// 22: a name left out would leave an empty entry at the end, not a compile error.
constexpr std::array<std::string_view, 22> kTopicNames{
    "Scenario", "Map", "FreeMode", "PoliceMode", "CustomizableMode", "OnlineMode", "CaseOpen", "Police",
    "Upgrade", "SelfMoto", "Boss", "NewMap", "FinalRace", "TheEnd", "FirstMotoBuy", "FirstRaceFromGarage",
    "FirstRaceFromMap", "ShowFirstRaceFromRaceSelect", "FirstRaceFromRaceSelect", "FirstUpgrade", "OnlineRoom", "Vip"};

constexpr const char* kOrange = "#FF9933";
constexpr const char* kBlue = "#3366FF";
constexpr const char* kGreen = "#89FF33";
constexpr float kBackdropAlpha = 0.8f;

// A line's term and the colour of its spans (none: shown as written).
struct Line {
  const char* term;
  const char* color;
};
// The lines of each topic, in TrainerTopic order.
const std::vector<std::vector<Line>>& topicTable() {
  // Built on the first call and matched to topics by position alone, so a new topic needs a row at
  // its own index. An empty row is a topic without text, which goes straight to pointing. The last
  // row, Vip, shares training_7 with Map.
  static const std::vector<std::vector<Line>> table = {
      {{"training_1", kOrange}, {"training_2", kOrange}, {"training_3", kOrange}, {"training_4", kOrange}},
      {{"training_5", kOrange}, {"training_6", kOrange}, {"training_7", nullptr}},
      {{"training_8", kOrange}},
      {{"training_9", kBlue}},
      {{"training_10", kBlue}},
      {{"training_11", kGreen}},
      {{"training_12", kOrange}},
      {{"training_13", kBlue}, {"training_14", kBlue}},
      {{"training_15", kOrange}, {"training_16", kOrange}},
      {{"training_17", nullptr}},
      {{"training_18", nullptr}},
      {{"training_19", kOrange}, {"training_20", kOrange}},
      {{"training_21", kOrange}, {"training_22", kOrange}, {"training_23", kOrange}, {"training_24", kOrange},
       {"training_25", kOrange}, {"training_26", kOrange}, {"training_27", kBlue}, {"training_28", kBlue}},
      {{"training_29", kBlue}, {"training_30", kBlue}},
      {}, {}, {}, {}, {}, {}, {},
      {{"training_7", nullptr}},
  };
  return table;
}

// Topics the menus open without a control to point at: they close after their last line.
bool closesByItself(TrainerTopic t) {
  return t == TrainerTopic::Scenario || t == TrainerTopic::SelfMoto || t == TrainerTopic::NewMap;
}

// Accepts null, so optional parts of the overlay need no check at the call, and leaves an object
// alone when its own flag already has the wanted value.
void setActive(GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->setActive(on);
}

// The search goes on after the inserted text, so a replacement that itself contains the searched
// words is not replaced again: a player called "[name]" ends the loop normally. The searched text
// must not be empty, since an empty one matches at every step and the loop would not end.
std::string replaceAll(std::string s, const std::string& what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
  return s;
}
}  // namespace

// A value outside the table comes back as its number. A negative one also lands there, because the
// cast to size_t makes it huge.
std::string trainerTopicName(TrainerTopic topic) {
  auto i = static_cast<size_t>(topic);
  return i < kTopicNames.size() ? std::string(kTopicNames[i]) : std::to_string(static_cast<int>(topic));
}

// ---- Statics ----

TutorialTrainer* TutorialTrainer::instance() {
  (void)g_registered;
  if (!g_instance) g_instance = GameObject::findObjectOfType<TutorialTrainer>(true);
  return g_instance;
}

void TutorialTrainer::awake() { g_instance = this; }

void TutorialTrainer::onDestroy() {
  // Another trainer may have woken since and taken the pointer; only the one still stored may
  // clear it.
  if (g_instance == this) g_instance = nullptr;
}

// Still true during the closing fade, since closingFade switches the container off only at its
// end.
bool TutorialTrainer::isOpen() {
  auto* t = instance();
  return t && t->container && t->container->activeSelf();
}

// Marks a topic as seen in the profile. Only the six topics below have such a flag; for the
// others, or without a profile, nothing happens.
void TutorialTrainer::clearTopicFlag(TrainerTopic type) {
  auto* profile = PlayerProfile::instance();
  if (!profile) return;
  switch (type) {
    case TrainerTopic::Scenario: profile->setShouldDisplayTrainerForScenario(false); break;
    case TrainerTopic::CustomizableMode: profile->setShouldDisplayTrainerForCustomizableMode(false); break;
    case TrainerTopic::CaseOpen: profile->setShouldDisplayTrainerForCaseOpen(false); break;
    case TrainerTopic::Police: profile->setShouldDisplayTrainerForPolice(false); break;
    case TrainerTopic::FinalRace: profile->setShouldDisplayTrainerForFinalRace(false); break;
    case TrainerTopic::TheEnd: profile->setShouldDisplayTrainerForTheEnd(false); break;
    default: break;
  }
}

// Translators mark a coloured span with plain angle brackets: each opening bracket becomes a
// colour tag and each closing one its end tag. Text that already holds real tags must not pass
// through here, as their brackets would be rewritten too.
std::string TutorialTrainer::applyColor(const std::string& text, const std::string& color) {
  std::string out;
  out.reserve(text.size() + 16);
  for (char c : text) {
    if (c == '<') out += "<color=" + color + ">";
    else if (c == '>') out += "</color>";
    else out += c;
  }
  return out;
}

std::deque<std::string> TutorialTrainer::topicLines(TrainerTopic type) {
  std::deque<std::string> out;
  const auto i = static_cast<size_t>(type);
  // A topic beyond the table yields no lines, and the guide then opens without its box.
  if (i >= topicTable().size()) return out;
  for (const Line& line : topicTable()[i]) {
    std::string text = engine::Localization::get(line.term);
    if (line.color) text = applyColor(text, line.color);
    // Compared as a string_view because == on two char pointers would compare addresses, not
    // letters.
    if (std::string_view(line.term) == "training_1") {
      // The name goes in after the colouring, escaped, so the player's typing shows as typed.
      auto* profile = PlayerProfile::instance();
      const std::string name = profile ? profile->playerName() : std::string();
      text = replaceAll(text, "[name]", std::string("<color=") + kBlue + ">" + engine::RichText::escape(name) + "</color>");
    }
    out.push_back(std::move(text));
  }
  return out;
}

// Eases out: quick at first, slow near the end. From 0 to 1, a value of 0.5 gives sin(45 degrees),
// about 0.71. Callers keep value within 0 to 1, because past 1 the sine falls again and the result
// would move back towards start.
float TutorialTrainer::sinLerp(float start, float end, float value) {
  return start + (end - start) * engine::mathf::clamp01(std::sin(value * engine::mathf::PI / 2));
}

Vector3 TutorialTrainer::sinVecLerp(const Vector3& start, const Vector3& end, float value) {
  return {sinLerp(start.x, end.x, value), sinLerp(start.y, end.y, value), sinLerp(start.z, end.z, value)};
}

// ---- Opening ----

void TutorialTrainer::display(TrainerTopic type, engine::Graphic* target, float radius, bool right,
                              float arrowAnimateConstant) {
  auto* t = instance();
  if (!t) {
    // No guide in this scene: the topic counts as seen, as the menus expect.
    clearTopicFlag(type);
    engine::log::info("hide: {}", trainerTopicName(type));
    return;
  }
  if (!t->gameObject()->activeInHierarchy()) t->gameObject()->setActive(true);
  // The newer guide takes over the box, the queue and the topic; the older one's
  // closing and pointing stand down.
  ++t->showing_;
  t->fade_.stop();
  t->point_.stop();
  t->display_.stop();
  t->hiding = false;
  // The number just raised goes along as this guide's ticket. The routine holds the target weakly,
  // since the control may be destroyed during its waits.
  t->display_ = t->startRoutine(t->displayRoutine(type, target, radius, right, arrowAnimateConstant, t->showing_));
}

engine::Routine TutorialTrainer::displayRoutine(TrainerTopic type, engine::Weak<engine::Graphic> target, float radius,
                                                bool right, float arrowAnimateConstant, int showing) {
  // Everything up to the first wait resets what an earlier guide may have left: its pending
  // target, arrow, notes, catchers and spotlight material.
  currentTarget = {};
  targetRadius = 0;
  bob_.stop();
  for (GameObject* go : {arrow, garageObject, buyObject}) setActive(go, false);
  clearCatchers();
  currentType = type;
  const bool backdropWithBox = !target;
  if (background) background->material = engine::UiMaterial::Default;
  // Without `right` the coach and the box swap sides.
  if (boxGroup) {
    auto* box = engine::RectTransform::of(boxGroup->gameObject());
    // Only the sign of x depends on the side, and fabs makes that independent of the previous
    // guide: from build's 40 the box goes to 40 with right and to -40 without, however often
    // guides follow each other.
    box->setAnchoredPosition({right ? std::fabs(box->anchoredPosition().x) : -std::fabs(box->anchoredPosition().x),
                              box->anchoredPosition().y});
  }
  if (label) label->setText("");
  for (auto& line : topicLines(type)) dialogueLines.push_back(std::move(line));
  // The topic counts as seen as soon as it opens, so a guide cut short by another is not marked as
  // unseen again.
  clearTopicFlag(type);
  if (boxGroup) {
    setActive(boxGroup->gameObject(), !dialogueLines.empty());
    boxGroup->alpha = 0;
  }
  setActive(container, true);
  setBackdrop(0);
  engine::log::info("guide: {}", trainerTopicName(type));

  co_await engine::WaitSeconds{0.1};
  // Checked again after the wait, as the control may have gone. With no lines the pointing starts
  // now; otherwise the target is parked in currentTarget until ShowScript has used up the queue.
  if (target) {
    if (background) background->material = engine::UiMaterial::Default;
    if (dialogueLines.empty()) {
      show(target.get(), radius, arrowAnimateConstant);
    } else {
      currentTarget = target;
      targetRadius = radius;
    }
  }
  // Adding twice the frame time makes the fade last half a second. Without a target the backdrop
  // darkens with the box, 0.4 at the halfway point; with one it stands at 0.8 from the first step.
  for (float t = 0; t < 1; t += 2 * engine::Time::deltaTime()) {
    if (boxGroup) boxGroup->alpha = t;
    if (background && background->material != engine::UiMaterial::Spotlight)
      setBackdrop(backdropWithBox ? kBackdropAlpha * t : kBackdropAlpha);
    co_await engine::NextFrame{};
  }
  if (showing != showing_) co_return;
  // The loop ends without having written a full 1, and ShowScript refuses to run below 1, so this
  // must come before that call.
  if (boxGroup) boxGroup->alpha = 1;
  if (background && background->material != engine::UiMaterial::Spotlight) setBackdrop(kBackdropAlpha);
  ShowScript();
}

void TutorialTrainer::setBackdrop(float alpha) {
  if (background) background->setColor({0, 0, 0, alpha});
}

// ---- The lines ----

void TutorialTrainer::buttonNextClicked() {
  // While a line is being typed, a tap that skip accepts is spent on that line and does not move
  // the queue.
  if (textTyper && textTyper->isTyping() && textTyper->skip()) return;
  ShowScript();
}

void TutorialTrainer::ShowScript() {
  setActive(touchToContinue ? touchToContinue->gameObject() : nullptr, false);
  // Ignores taps while the box is still fading in, and also after show has set its alpha to 0 for
  // the pointing.
  if (!boxGroup || boxGroup->alpha < 1) return;
  if (!dialogueLines.empty()) {
    // The scenario's last line points at the garage while it is typed.
    if (dialogueLines.size() == 1 && currentType == TrainerTopic::Scenario && garageButton) show(garageButton, 80, 0);
    blink_.stop();
    // Each call takes one line. Map has three: displayRoutine's call plays the first, two taps
    // bring the others, and the next tap goes on to the pending target.
    std::string line = std::move(dialogueLines.front());
    dialogueLines.pop_front();
    if (textTyper) textTyper->play(line);
    else if (label) label->setText(line);
    return;
  }
  if (engine::Graphic* pending = currentTarget.get()) {
    // Emptied before pointing starts, so a later call cannot start the same pointing again.
    currentTarget = {};
    show(pending, targetRadius, 0);
    return;
  }
  if (closesByItself(currentType)) {
    if (boxGroup) {
      // With the box switched off, closingFade still writes its alpha but only the backdrop is
      // seen fading.
      setActive(boxGroup->gameObject(), false);
      boxGroup->alpha = 0;
    }
    hide();
  }
}

// Plays one tick per printed character, with blanks and line breaks silent. The audio source is
// looked up or added at the first sound, then kept.
void TutorialTrainer::handleCharacterPrinted(const std::string& printedCharacter) {
  if (printedCharacter == " " || printedCharacter == "\n") return;
  auto* profile = PlayerProfile::instance();
  if (!profile || profile->sfxVolume() <= 0 || !printSound) return;
  if (!audio_) {
    audio_ = getComponent<engine::AudioSource>();
    if (!audio_) audio_ = gameObject()->addComponent<engine::AudioSource>();
  }
  audio_->playOneShot(printSound, profile->sfxVolume());
}

void TutorialTrainer::handlePrintCompleted() {
  if (!touchToContinue) return;
  setActive(touchToContinue->gameObject(), true);
  // Ends the blink of the previous line first, so that two loops never write the prompt's alpha at
  // once.
  blink_.stop();
  blink_ = startRoutine(touchBlink());
}

// Fades the prompt in over one second, holds it for another and starts over, until blink_ is
// stopped. It uses touchToContinue unchecked: handlePrintCompleted has tested it.
engine::Routine TutorialTrainer::touchBlink() {
  for (;;) {
    for (double t = 0; t < 1; t += engine::Time::deltaTime()) {
      touchToContinue->setColor(touchToContinue->color().withAlpha(sinLerp(0, 1, static_cast<float>(t))));
      co_await engine::NextFrame{};
    }
    touchToContinue->setColor(touchToContinue->color().withAlpha(1));
    co_await engine::WaitSeconds{1};
  }
}

// ---- Pointing ----

Vector2 TutorialTrainer::canvasCentreOf(engine::Graphic* target) const {
  auto* rt = target ? target->rectTransform() : nullptr;
  return rt ? rt->canvasRect().center() : Vector2{};
}

// Hides the box by its alpha, picks the note that suits the target and hands over to pointRoutine.
// Without a target it stops after hiding the box and notes.
void TutorialTrainer::show(engine::Graphic* target, float radius, float offset) {
  if (boxGroup) boxGroup->alpha = 0;
  setActive(garageObject, false);
  setActive(buyObject, false);
  if (!target) return;
  setActive(garageObject, target == garageButton);
  // The buy note depends on the control's object being named exactly "buy"; renaming that object
  // would lose the note.
  setActive(buyObject, target->gameObject()->name() == "buy");
  point_.stop();
  point_ = startRoutine(pointRoutine(target, radius, offset, showing_));
}

void TutorialTrainer::spotlightOn(engine::Graphic* target, float radius) {
  auto* rt = target->rectTransform();
  auto* canvas = rt ? rt->canvas() : nullptr;
  if (!background || !canvas) return;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // The material wants a centre in the painter's own terms, so the control's middle goes from
  // canvas to screen and then through spotlightCentre.
  const Vector2 centre = engine::UiPainter::spotlightCentre(canvas->canvasToScreen(rt->canvasRect().center()), w, h);
  background->material = engine::UiMaterial::Spotlight;
  background->materialProperties().setVector("_Center", {centre.x, centre.y, 0, 0});
  // The radius is a share of the width: 80 becomes 80 / 720, about 0.11, and pointRoutine turns
  // the same share into about 142 units on a canvas 1280 wide.
  background->materialProperties().setFloat("_Radius", radius / 720);
  setBackdrop(kBackdropAlpha);
}

engine::Routine TutorialTrainer::pointRoutine(engine::Weak<engine::Graphic> target, float radius, float offset,
                                              int showing) {
  setActive(container, true);
  setActive(eventButton, false);
  setActive(eventToggle, false);
  // The tap area grows with the circle: a radius of 80 gives 190 by 123.
  const Vector2 catcher{110 + radius, 43 + radius};
  co_await engine::WaitSeconds{0.8};
  co_await engine::WaitSeconds{0.2};
  engine::Graphic* t = target.get();
  // A full second has passed since show, so both the control and the guide's number must be
  // checked before anything is drawn.
  if (!t || showing != showing_) co_return;
  // The control stays clear of the dark while the trainer points at it.
  spotlightOn(t, radius);
  const Vector2 at = canvasCentreOf(t);
  auto* canvas = t->rectTransform() ? t->rectTransform()->canvas() : nullptr;
  const Vector2 canvasSize = canvas ? canvas->size() : Vector2{1280, 720};
  if (arrow) {
    setActive(arrow, true);
    if (auto* image = arrow->getComponent<engine::Image>()) image->setColor(image->color().withAlpha(1));
    // Above the control; below it, pointing up, where the top of the screen leaves no room.
    const bool below = at.y + 50 + offset + 50 + 56 > canvasSize.y;
    // The arrow needs 50 of gap, 50 of swing and its own height of 56. On a canvas 720 high with
    // offset 0, a control centred above 564 gets it underneath. Its pivot is the middle of its
    // bottom edge, so the half turn makes it hang down from that point.
    arrow->transform().setLocalEulerAngles({0, 0, below ? 180.0f : 0.0f});
    engine::RectTransform::of(arrow)->setAnchoredPosition(at + Vector2{0, below ? -50.0f : 50.0f});
    bob_.stop();
    bob_ = startRoutine(arrowBob(below ? -offset : offset, below ? -1.0f : 1.0f));
  }
  // The note beside the spotlight's circle, on the side with more room.
  const float circle = radius / 720 * canvasSize.x;
  const bool leftSide = at.x > canvasSize.x / 2;
  for (GameObject* note : {garageObject, buyObject}) {
    if (!note) continue;
    auto* rt = engine::RectTransform::of(note);
    // The pivot is the edge facing the circle, so the gap of 16 holds whatever the note's width.
    // For a control at x 900 on a 1280 canvas with radius 80, the note's right edge lies near 742.
    rt->setPivot({leftSide ? 1.0f : 0.0f, 0.5f});
    rt->setAnchoredPosition(at + Vector2{leftSide ? -circle - 16 : circle + 16, 0});
  }
  // Drops the handlers of an earlier pointing, or one tap would also act on the former control.
  catcherLinks_.clear();
  auto* button = t->gameObject()->getComponent<engine::Button>();
  // A button is looked for on the target itself, a toggle on its parent, as the target may be just
  // a graphic inside the toggle.
  GameObject* parent = t->gameObject()->parent();
  auto* toggle = parent ? parent->getComponent<engine::Toggle>() : nullptr;
  auto placeCatcher = [&](GameObject* catcherGO) {
    if (!catcherGO) return;
    engine::RectTransform::of(catcherGO)->place({0, 0}, at, catcher);
    setActive(catcherGO, true);
  };
  // Copied so the handlers can tell whether the control's own click opened another guide: display
  // raises showing_, the numbers differ, and hide is not called on the new guide.
  const int mine = showing_;
  if (button) {
    placeCatcher(eventButton);
    if (auto* catcherButton = eventButton ? eventButton->getComponent<engine::Button>() : nullptr) {
      engine::Weak<engine::Button> real(button);
      // The control's own click first, then the guide closes, unless that click opened the next guide.
      catcherLinks_ += catcherButton->onClick.subscribe([this, real, mine] {
        if (auto* b = real.get()) b->onClick.raise();
        if (mine == showing_) hide();
      });
      catcherButton->setInteractable(true);
    }
  } else if (toggle) {
    placeCatcher(eventToggle);
    if (auto* catcherToggle = eventToggle ? eventToggle->getComponent<engine::Toggle>() : nullptr) {
      engine::Weak<engine::Toggle> real(toggle);
      catcherLinks_ += catcherToggle->onValueChanged.subscribe([this, real, mine](bool) {
        // The real toggle is flipped from its own state. The catcher's value is ignored because
        // nothing keeps the two in step.
        if (auto* tg = real.get()) tg->setIsOn(!tg->isOn());
        if (mine == showing_) hide();
      });
      catcherToggle->setInteractable(true);
    }
  } else {
    // A target that is neither button nor toggle has nothing to press: it stays lit without an
    // arrow, and a tap on it only closes the guide.
    placeCatcher(eventButton);
    bob_.stop();
    setActive(arrow, false);
    if (auto* catcherButton = eventButton ? eventButton->getComponent<engine::Button>() : nullptr) {
      catcherLinks_ += catcherButton->onClick.subscribe([this, mine] {
        if (mine == showing_) hide();
      });
      catcherButton->setInteractable(true);
    }
  }
}

engine::Routine TutorialTrainer::arrowBob(float offset, float direction) {
  auto* rt = engine::RectTransform::of(arrow);
  // The resting place is read once at the start, so pointRoutine must position the arrow before it
  // starts this routine.
  const Vector2 placed = rt->anchoredPosition();
  const Vector3 p{placed.x, placed.y, 0};
  for (;;) {
    // Direction is 1 above the control and -1 below. With offset 0 the arrow, placed 50 from the
    // centre, swings between 50 and 100 away from it, 0.7 seconds each way.
    const Vector3 far = p + Vector3{0, offset + 50 * direction, 0}, near = p + Vector3{0, offset, 0};
    for (const auto& [from, to] : {std::pair{far, near}, std::pair{near, far}}) {
      for (double t = 0; t < 0.7; t += engine::Time::deltaTime()) {
        const Vector3 at = sinVecLerp(from, to, static_cast<float>(t / 0.7));
        rt->setAnchoredPosition({at.x, at.y});
        co_await engine::EndOfFrame{};
      }
    }
    rt->setAnchoredPosition(placed);
  }
}

// ---- Closing ----

void TutorialTrainer::clearCatchers() {
  catcherLinks_.clear();
  for (GameObject* go : {eventButton, eventToggle}) {
    if (!go) continue;
    if (auto* b = go->getComponent<engine::Button>()) b->setInteractable(false);
    if (auto* t = go->getComponent<engine::Toggle>()) t->setInteractable(false);
    setActive(go, false);
  }
}

void TutorialTrainer::hide() {
  clearCatchers();
  engine::log::info("hide: {}", trainerTopicName(currentType));
  setActive(touchToContinue ? touchToContinue->gameObject() : nullptr, false);
  // The catchers and the prompt go off on every call, but a fade already running is not started
  // again.
  if (hiding) return;
  hidefromToogle(false);
}

void TutorialTrainer::hidefromToogle(bool /*state*/) {
  hiding = true;
  if (arrow) {
    // Only made transparent here; closingFade switches the object off, and pointRoutine restores
    // the alpha the next time it points.
    if (auto* image = arrow->getComponent<engine::Image>()) image->setColor(image->color().withAlpha(0));
  }
  bob_.stop();
  fade_.stop();
  fade_ = startRoutine(closingFade(showing_));
}

engine::Routine TutorialTrainer::closingFade(int showing) {
  engine::log::info("hideDelayed: {}", trainerTopicName(currentType));
  // Starts at a tenth, not at full strength: the backdrop drops at once to 0.08 and is gone after
  // about 0.05 seconds.
  for (float s = 0.1f; s > 0; s -= 2 * engine::Time::deltaTime()) {
    if (boxGroup) boxGroup->alpha = s;
    setBackdrop(kBackdropAlpha * s);
    co_await engine::NextFrame{};
    if (showing != showing_) co_return;  // a newer guide owns the overlay now
  }
  if (boxGroup) boxGroup->alpha = 0;
  setBackdrop(0);
  if (background) background->material = engine::UiMaterial::Default;
  for (GameObject* go : {arrow, garageObject, buyObject}) setActive(go, false);
  setActive(container, false);
  // Lets hide work again; display also clears this when a new guide cuts the fade short.
  hiding = false;
}

// ---- The template ----

GameObject* TutorialTrainer::build(GameObject* parent) {
  auto* root = GameObject::create("TutorialTrainer", parent, false);
  engine::RectTransform::of(root)->stretch();
  // Only a root without a parent brings its own canvas; under a parent it relies on the one above
  // it.
  if (!parent) root->addComponent<engine::Canvas>()->sortingOrder = 80;  // over the menu's screens
  auto* t = root->addComponent<TutorialTrainer>();
  registerInterfaceSounds();  // may still be on the boot's worker when a scene starts straight away
  if (auto clip = engine::Resources::get<engine::AudioClip>(interfaceSoundPaths(SoundEffectId::UI_MINIGAMETICK).front()))
    t->printSound = clip;

  t->container = uiStretched("container", root, false);
  // The backdrop takes every tap: only the box and the catcher answer one.
  t->background = uiImage(uiStretched("background", t->container), "square", {0, 0, 0, 0});

  auto* box = uiNode("box", t->container, {0.5f, 0}, {40, 24}, {960, 180}, {0.5f, 0});
  t->boxGroup = box->addComponent<engine::CanvasGroup>();
  uiImage(box, "panel", engine::Color(0.08f, 0.09f, 0.11f, 0.96f));
  uiImage(uiStretched("frame", box), "frame_yellow")->raycastTarget = false;
  auto* next = box->addComponent<engine::Button>();
  // The handlers hold a bare pointer to the component, so their subscriptions are stored in that
  // component's bindings.
  t->bindings += next->onClick.subscribe([t] { t->buttonNextClicked(); });
  // The coach: a helmet with its visor down.
  auto* coach = uiNode("coach", box, {0, 0.5f}, {-10, 16}, {150, 150}, {0, 0.5f});
  uiImage(coach, "circle_gold")->raycastTarget = false;
  uiImage(uiNode("visor", coach, {0.5f, 0.5f}, {12, 12}, {112, 44}), "button_dark")->raycastTarget = false;
  uiImage(uiNode("shine", coach, {0.5f, 0.5f}, {-12, 20}, {36, 10}), "bar", engine::Color(1, 1, 1, 0.5f))->raycastTarget =
      false;
  uiImage(uiNode("chin", coach, {0.5f, 0}, {0, 20}, {70, 14}), "bar_dark")->raycastTarget = false;
  uiTerm(uiNode("name", box, {0, 1}, {160, -12}, {300, 26}, {0, 1}), "trainer_coach", 20, engine::TextAnchor::MiddleLeft,
         UiPalette::coinColor, true);
  auto* text = GameObject::create("label", box);
  auto* trt = engine::RectTransform::of(text);
  trt->setAnchors({0, 0}, {1, 1});
  // Leaves room for the neighbours: the coach on the left ends at 140, the prompt below reaches up
  // to 34 and the name above ends 38 from the top. In the 960 by 180 box the text gets 776 by 104.
  trt->setOffsets({160, 34}, {-24, -42});
  t->label = uiText(text, "", 24, engine::TextAnchor::UpperLeft);
  t->textTyper = text->addComponent<engine::Typewriter>();
  t->bindings += t->textTyper->onCharacter.subscribe([t](int, const std::string& c) { t->handleCharacterPrinted(c); });
  t->bindings += t->textTyper->onCompleted.subscribe([t] { t->handlePrintCompleted(); });
  t->touchToContinue = uiTerm(uiNode("touchToContinue", box, {1, 0}, {-24, 10}, {300, 24}, {1, 0}), "trainer_tap", 18,
                              engine::TextAnchor::MiddleRight, engine::Color(1, 1, 1, 0.7f));
  t->touchToContinue->gameObject()->setActive(false);

  // What the trainer points with: an arrow down at the control, a note beside it.
  t->arrow = uiNode("arrow", t->container, {0, 0}, {0, 0}, {56, 56}, {0.5f, 0}, false);
  uiImage(t->arrow, "icon_arrow_down", UiPalette::coinColor)->raycastTarget = false;
  // Each tuple carries the address of the field to fill, so both notes are built by the same code.
  for (auto [slot, name, term] : {std::tuple{&t->garageObject, "garageObject", "trainer_garage_here"},
                                  std::tuple{&t->buyObject, "buyObject", "trainer_buy_here"}}) {
    auto* note = uiNode(name, t->container, {0, 0}, {0, 0}, {260, 44}, {0, 0.5f}, false);
    uiImage(note, "button_dark")->raycastTarget = false;
    uiTerm(uiStretched("label", note), term, 20, engine::TextAnchor::MiddleCenter, UiPalette::coinColor, true);
    *slot = note;
  }
  // The catchers: invisible, over the control pointed at.
  t->eventButton = uiNode("eventButton", t->container, {0, 0}, {0, 0}, {10, 10}, {0.5f, 0.5f}, false);
  // The size of 10 by 10 is a placeholder; pointRoutine sets the real place and size before it
  // shows a catcher.
  t->eventButton->addComponent<EmptyGraphic>();
  t->eventButton->addComponent<engine::Button>();
  t->eventToggle = uiNode("eventToggle", t->container, {0, 0}, {0, 0}, {10, 10}, {0.5f, 0.5f}, false);
  t->eventToggle->addComponent<EmptyGraphic>();
  t->eventToggle->addComponent<engine::Toggle>();
  // Comes last, so the trainer goes live with its fields and handlers already in place.
  root->setActive(true);
  return root;
}

void TutorialTrainer::registerTemplate() {
  // A repeated call finds the path taken and does nothing.
  if (!engine::Resources::exists(kTemplatePath)) engine::Resources::registerPrefab(kTemplatePath, &TutorialTrainer::build);
}

}  // namespace game
