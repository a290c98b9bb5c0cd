// The guide overlay of the menus and the online lobby: a coach's speech box
// that types a topic's lines one tap at a time, then points at the control the
// player should press next. An invisible catcher over that control takes the
// press, works the control and closes the guide. Topics without a control end
// when their last line is read. Opening a topic clears the profile flag that
// asks for its guide, where it has one.
//
//   TutorialTrainer::display(TrainerTopic::Upgrade, upgradeButtonImage, 60, true, 0);
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class AudioSource;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Text;
class Typewriter;
}  // namespace engine

namespace game {

enum class TrainerTopic {
  Scenario, Map, FreeMode, PoliceMode, CustomizableMode, OnlineMode, CaseOpen, Police, Upgrade, SelfMoto, Boss,
  NewMap, FinalRace, TheEnd, FirstMotoBuy, FirstRaceFromGarage, FirstRaceFromMap, ShowFirstRaceFromRaceSelect,
  FirstRaceFromRaceSelect, FirstUpgrade, OnlineRoom, Vip
};
std::string trainerTopicName(TrainerTopic topic);

class TutorialTrainer : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/TutorialTrainer";

  // The trainer stored when it woke; while none is, the scene is searched and the result kept.
  static TutorialTrainer* instance();
  static bool isOpen();
  // Opens the guide on a topic, pointing at target (may be null) with a
  // spotlight of `radius` (720 spans the screen's width) once the lines are
  // read; a display while another showing runs takes it over.
  static void display(TrainerTopic type, engine::Graphic* target, float radius, bool right,
                      float arrowAnimateConstant);
  // Clears the profile flag that asks for the topic's guide, where the topic has one.
  static void clearTopicFlag(TrainerTopic type);
  // The topic's lines as shown: each term in the current language, its spans coloured.
  static std::deque<std::string> topicLines(TrainerTopic type);
  // Every "<" opens a span of `color` and every ">" closes it.
  static std::string applyColor(const std::string& text, const std::string& color);
  // start + (end - start) x clamp(sin(value x pi / 2), 0, 1), per component for points.
  static float sinLerp(float start, float end, float value);
  static engine::Vector3 sinVecLerp(const engine::Vector3& start, const engine::Vector3& end, float value);

  // Scene references (the template's builder sets them).
  engine::GameObject* container = nullptr;
  engine::CanvasGroup* boxGroup = nullptr;
  engine::Image* background = nullptr;
  engine::Text* label = nullptr;
  engine::Typewriter* textTyper = nullptr;
  std::shared_ptr<engine::AudioClip> printSound;
  engine::Graphic* garageButton = nullptr;  // the menu's garage button, the scenario's last target
  engine::GameObject *garageObject = nullptr, *buyObject = nullptr;
  engine::GameObject* arrow = nullptr;
  engine::GameObject *eventButton = nullptr, *eventToggle = nullptr;  // the catchers
  engine::Text* touchToContinue = nullptr;
  // The scene's button wiring, kept as long as the widgets live.
  engine::SubscriptionSet bindings;

  std::deque<std::string> dialogueLines;
  TrainerTopic currentType = TrainerTopic::Scenario;
  bool hiding = false;
  engine::Weak<engine::Graphic> currentTarget;
  float targetRadius = 0;

  // A tap on the box (and the menu's back key): shows the line at once, or the next.
  void buttonNextClicked();
  void ShowScript();
  void show(engine::Graphic* target, float radius, float offset);
  void hide();
  void hidefromToogle(bool state);
  void handleCharacterPrinted(const std::string& printedCharacter);
  void handlePrintCompleted();

  // Builds the overlay under parent (its own canvas, over the menu's screens,
  // when there is none) and registers it as the template "UI/TutorialTrainer".
  static engine::GameObject* build(engine::GameObject* parent = nullptr);
  static void registerTemplate();

  void awake() override;
  void onDestroy() override;

 private:
  engine::Routine displayRoutine(TrainerTopic type, engine::Weak<engine::Graphic> target, float radius, bool right,
                                 float arrowAnimateConstant, int showing);
  engine::Routine pointRoutine(engine::Weak<engine::Graphic> target, float radius, float offset, int showing);
  engine::Routine closingFade(int showing);
  engine::Routine arrowBob(float offset, float direction);
  engine::Routine touchBlink();
  void setBackdrop(float alpha);
  void spotlightOn(engine::Graphic* target, float radius);
  void clearCatchers();
  engine::Vector2 canvasCentreOf(engine::Graphic* target) const;

  engine::RoutineHandle display_, point_, fade_, bob_, blink_;
  engine::SubscriptionSet catcherLinks_;
  engine::AudioSource* audio_ = nullptr;
  int showing_ = 0;  // counts displays: an older showing's hide, fade and pointing stand down
};

}  // namespace game
