// Teaches the race controls inside a race. The controls tutorial (once per
// player, its progress stored under "tutorialStep") asks for the gas, the
// brake, steering right and steering left; the three hints (high speed, front
// lift, nitro) come the first time the player meets them. While a step asks
// for a button the screen darkens but for a circle round it, the race runs in
// slow motion and a touch area over the button takes the press and hands it to
// the race controls. The overlay is made from the template "UI/Tutorial" the
// first time a race scene needs it and stays with that scene; the race hears
// its ends (RaceTutorials) and the controls its visibility.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "race/race_tutorials.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

enum class TutorialKind { NONE, CONTROLS, HIGHSPEED, FRONTLIFT, NITRO };
enum class ControlButtonKind { GAS, BRAKE, NITRO, FRONTLIFT };

class RaceTutorialOverlay : public engine::Component, public RaceTutorials {
 public:
  using tutorialVisibilityChangedDelegate = engine::Event<TutorialKind>;
  using TutorialEndedDelegate = engine::Event<>;
  static constexpr const char* kTemplatePath = "UI/Tutorial";
  static constexpr const char* kStepKey = "tutorialStep";

  // What the overlay shows; NONE when a tutorial or hint closes.
  static inline tutorialVisibilityChangedDelegate tutorialVisibilityChanged;
  static inline RaceTutorialOverlay* instance = nullptr;
  // The object made from the template; empty again once its scene is gone.
  static inline engine::Weak<engine::GameObject> containerGO;

  // An overlay exists and shows the controls tutorial or a hint.
  static bool isOpen();
  static void loadIfNeeded();
  static void displayControls();
  static void displayHighSpeed();
  static void displayfrontLift();
  static void displayNitro();
  // The tutorial the race session says is due.
  static void display(RaceTutorialKind kind);
  // The back key: closes the hint, or does the current step for the player.
  static void closeActiveTutorial();
  // The stored step, 1 unless it reads 1 to 5.
  static int storedStep();
  // The spotlight's "_Radius" (screen widths) that many seconds after it opened:
  // from 2 (all clear) down to 0.2 in 0.6 s, easing out.
  static float spotlightRadiusAt(float seconds);

  int tutorialStep = 1;
  ControlButtonKind tutorialButton = ControlButtonKind::GAS;
  bool isEventButtonReleased = false;

  engine::GameObject *controlsGO = nullptr, *bgGO = nullptr, *highSpeedGO = nullptr, *frontLiftGO = nullptr,
                     *nitroGO = nullptr;
  engine::Text* descriptionLabel = nullptr;
  engine::Image *gasObject = nullptr, *breakObject = nullptr;
  engine::GameObject *gasBGGO = nullptr, *brakeBGGO = nullptr, *gasLabelGO = nullptr, *brakeLabelGO = nullptr;
  engine::Text *gasLabel = nullptr, *brakeLabel = nullptr;
  engine::GameObject *phoneTransform = nullptr, *carIconGO = nullptr, *buttonGO = nullptr;
  engine::Image* maskBackground = nullptr;  // the spotlight
  engine::GameObject* eventButton = nullptr;  // the touch area over the spotlighted button
  // The scene's button wiring, kept as long as the widgets live.
  engine::SubscriptionSet bindings;

  void buttonClicked();
  void OnDown();
  void OnUp();
  void highSpeedButtonClicked();
  void frontLiftButtonClicked();
  void nitroButtonClicked();
  void HideMaskBackground();
  int GetTutorialStep() const { return tutorialStep; }
  // A pedal key in steps 1 and 2 works the spotlighted pedal; true when the step took it.
  bool takePedalKey(bool gas, bool down);

  // Builds the overlay (its own canvas over the race's) and registers it as the template.
  static engine::GameObject* build(engine::GameObject* parent = nullptr);
  static void registerTemplate();

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void showStep();
  void closeControlStep();
  void endSpotlight();
  void endHint(engine::GameObject* panel, TutorialEndedDelegate& ended, void (*clearFlag)());
  void restartRun();
  engine::GameObject* targetFor(ControlButtonKind kind) const;
  void spotlight(engine::GameObject* target);
  engine::Routine spotlightRoutine(int generation);
  engine::Routine pedalBlink(int step);
  engine::Routine steerAnimation(int step);
  engine::Routine pedalTimer();

  engine::SubscriptionSet controlLinks_, raceLinks_;
  engine::RoutineHandle spot_, timer_, animation_;
  int generation_ = 0;       // a step or hint shown or closed: older routines stand down
  float slowMotion_ = 0;     // the time scale the current step runs at (0: none), restored on resume
  bool started_ = false;
};

}  // namespace game
