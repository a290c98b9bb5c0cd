/*
 * Runs the controls tutorial (gas, brake, steer right, steer left, done) and the separate hints
 * for high speed, front lift and nitro. The display methods load the overlay on demand; showStep
 * then enters the current step, and a release, a click or a missing pedal moves to the next. For a
 * button to be pressed, spotlight narrows a circle onto it, slows time and enables a touch area
 * whose OnDown and OnUp pass the press on to RaceControls. The steps share tutorialStep,
 * tutorialButton, slowMotion_, isEventButtonReleased and generation_, the last of which voids a
 * spotlight begun for an earlier step.
 */
#include "race_ui/race_tutorial_overlay.h"

#include <algorithm>
#include <cmath>

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/render/material.h"
#include "engine/store/key_value_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_painter.h"
#include "race/race_session.h"
#include "race/race_sound_manager.h"
#include "race_ui/race_controls.h"
#include "services/analytics_sink.h"
#include "ui_kit/empty_graphic.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Time;
using engine::Vector2;

namespace {
// These statics outlive any single overlay, so their reset drops the subscribers as well as the
// pointers.
const bool registered = engine::ProcessState::add("RaceTutorialOverlay", [] {
  RaceTutorialOverlay::tutorialVisibilityChanged.clear();
  RaceTutorialOverlay::tutorialEnded.clear();
  RaceTutorialOverlay::frontLiftTutorialEnded.clear();
  RaceTutorialOverlay::nitroTutorialEnded.clear();
  RaceTutorialOverlay::highSpeedTutorialEnded.clear();
  RaceTutorialOverlay::instance = nullptr;
  RaceTutorialOverlay::containerGO = {};
});

constexpr float kSpotlightSeconds = 0.6f;
constexpr float kSpotlightRadius = 0.2f;  // screen widths
// Time scales while a press is awaited and while steering is taught. Whichever is in force is also
// kept in slowMotion_, so it can be put back after a pause.
constexpr float kPressSlowMotion = 0.1f, kSteerSlowMotion = 0.3f;

// Accepts null, so parts missing from the template need no checks at the call sites, and leaves an
// object alone that already has the wanted state.
void setActive(GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->setActive(on);
}
// Looks at the object's own flag and not at its parents', so it tells whether the overlay itself
// has this panel switched on.
bool shown(const GameObject* go) { return go && go->activeSelf(); }

// One of the two instructions of a term written "first*second"; a term without
// the '*' leaves the second unset (empty).
std::string instruction(const std::string& term, int part) {
  const std::string text = engine::Localization::get(term);
  // For "gas*brake" the star is at 3: part 0 is the first three characters, "gas", and part 1
  // starts at 4, "brake". Without a star, part 0 is the whole text.
  const size_t star = text.find('*');
  if (star == std::string::npos) return part == 0 ? text : std::string();
  return part == 0 ? text.substr(0, star) : text.substr(star + 1);
}

void fadeEngine(bool in) {
  if (auto* sound = RaceSoundManager::instance()) {
    if (in) sound->fadeInCarEngineVolume();
    else sound->fadeOutCarEngineVolume();
  }
}

void click() { MenuSoundManager::play(SoundEffectId::UI_CLICK); }

// Bright shows the highlight and full colour; dim hides the highlight and draws caption and
// picture at 128/255, about half opacity.
void setLook(GameObject* background, GameObject* caption, engine::Image* picture, bool bright) {
  setActive(background, bright);
  const Color c{1, 1, 1, bright ? 1.0f : 128.0f / 255.0f};
  if (caption)
    if (auto* t = caption->getComponent<engine::Text>()) t->setColor(c);
  if (picture) picture->setColor(c);
}
}  // namespace

// ---- Loading and showing ----

bool RaceTutorialOverlay::isOpen() {
  auto* o = instance;
  return o && containerGO &&
         (shown(o->controlsGO) || shown(o->highSpeedGO) || shown(o->frontLiftGO) || shown(o->nitroGO));
}

// showStep stores nothing but the final 5, so a tutorial left half-way begins again at step 1. A
// stored value outside 1 to 5 also falls back to 1.
int RaceTutorialOverlay::storedStep() {
  const int step = engine::Prefs::getInt(kStepKey, 1);
  return step >= 1 && step <= 5 ? step : 1;
}

void RaceTutorialOverlay::loadIfNeeded() {
  (void)registered;
  if (containerGO) return;
  registerTemplate();
  GameObject* go = engine::Resources::instantiate(kTemplatePath);
  containerGO = go;
  // Stays null when the template gives no object, and the display methods then return without
  // showing anything.
  instance = go ? go->getComponent<RaceTutorialOverlay>() : nullptr;
}

void RaceTutorialOverlay::display(RaceTutorialKind kind) {
  switch (kind) {
    case RaceTutorialKind::Controls: displayControls(); break;
    case RaceTutorialKind::HighSpeed: displayHighSpeed(); break;
    case RaceTutorialKind::FrontLift: displayfrontLift(); break;
    case RaceTutorialKind::Nitro: displayNitro(); break;
  }
}

void RaceTutorialOverlay::displayControls() {
  loadIfNeeded();
  fadeEngine(false);
  // A new overlay shows its step when it starts; one that already did (a
  // restart, a resume) shows the stored step unless it is showing one.
  auto* o = instance;
  // Right after loading, start has not run and will show the step itself; showing it here as well
  // would enter the same step twice.
  if (!o || !o->started_ || shown(o->controlsGO)) return;
  o->tutorialStep = storedStep();
  // A stored 5 means the tutorial is finished, so nothing opens.
  if (o->tutorialStep <= 4) o->showStep();
}

void RaceTutorialOverlay::displayHighSpeed() {
  loadIfNeeded();
  auto* o = instance;
  if (!o) return;
  tutorialVisibilityChanged.raise(TutorialKind::HIGHSPEED);
  // This hint has no spotlight, touch area or slow motion of its own; it waits for its button or
  // the back key.
  setActive(o->highSpeedGO, true);
  fadeEngine(false);
}

void RaceTutorialOverlay::displayfrontLift() {
  loadIfNeeded();
  auto* o = instance;
  if (!o) return;
  tutorialVisibilityChanged.raise(TutorialKind::FRONTLIFT);
  setActive(o->controlsGO, false);
  setActive(o->frontLiftGO, true);
  // Must come before spotlight, which hands the current generation to its routine. A routine
  // started earlier then finds a different number and ends without slowing the race.
  ++o->generation_;
  o->tutorialButton = ControlButtonKind::FRONTLIFT;
  o->spotlight(o->targetFor(ControlButtonKind::FRONTLIFT));
  fadeEngine(false);
}

void RaceTutorialOverlay::displayNitro() {
  loadIfNeeded();
  auto* o = instance;
  if (!o) return;
  tutorialVisibilityChanged.raise(TutorialKind::NITRO);
  // tutorialButton stays at NITRO after the hint closes, so a repeated request does not open it
  // again until a restart or another tutorial button has replaced the value.
  if (o->tutorialButton == ControlButtonKind::NITRO) return;
  setActive(o->controlsGO, false);
  setActive(o->nitroGO, true);
  ++o->generation_;
  o->tutorialButton = ControlButtonKind::NITRO;
  o->spotlight(o->targetFor(ControlButtonKind::NITRO));
  fadeEngine(false);
}

void RaceTutorialOverlay::showStep() {
  // Entering a step voids the previous step's spotlight and stops its animation, so two steps
  // never animate the same widgets at once.
  ++generation_;
  animation_.stop();
  if (tutorialStep >= 1 && tutorialStep <= 4) engine::log::info("controls tutorial: step {}", tutorialStep);
  switch (tutorialStep) {
    case 1:
    case 2:
      // Raised for step 1 alone: step 2 continues the same tutorial, so listeners have already
      // been told.
      if (tutorialStep == 1) tutorialVisibilityChanged.raise(TutorialKind::CONTROLS);
      setActive(controlsGO, true);
      setActive(bgGO, true);
      animation_ = startRoutine(pedalBlink(tutorialStep));
      break;
    case 3:
    case 4:
      // Steering has no press to wait for, so time slows as soon as the step begins, without a
      // spotlight.
      slowMotion_ = kSteerSlowMotion;
      Time::setTimeScale(slowMotion_);
      setActive(controlsGO, true);
      setActive(bgGO, true);
      if (tutorialStep == 4) AnalyticsSink::LogEvent("racingTutorialStep3");
      animation_ = startRoutine(steerAnimation(tutorialStep));
      break;
    case 5:
      setActive(controlsGO, false);
      setActive(bgGO, false);
      // Cleared together with the time scale; otherwise the next resume would bring the slow
      // motion back.
      slowMotion_ = 0;
      Time::setTimeScale(1);
      AnalyticsSink::LogEvent("racingTutorialCompleted");
      engine::log::info("controls tutorial done: racingTutorialCompleted");
      engine::Prefs::setInt(kStepKey, 5);
      // Subscribers run here before the profile's flag is cleared and before the change to NONE is
      // announced, so they cannot count on either yet.
      tutorialEnded.raise();
      if (auto* profile = PlayerProfile::instance()) profile->setShouldDisplayTutorialForControls(false);
      fadeEngine(true);  // the tutorial faded the engine out when it opened
      tutorialVisibilityChanged.raise(TutorialKind::NONE);
      break;
    // A step beyond 5, as after one more click, shows nothing.
    default: break;
  }
}

// ---- Steps 1 and 2: the pedals ----

engine::Routine RaceTutorialOverlay::pedalBlink(int step) {
  const bool gas = step == 1;
  tutorialButton = gas ? ControlButtonKind::GAS : ControlButtonKind::BRAKE;
  // Null when there are no controls or mapping, or when the pedal is missing or inactive.
  GameObject* target = targetFor(tutorialButton);
  if (!target) {
    // This layout has no such pedal: the step passes.
    engine::log::info("controls tutorial: no {} pedal in this layout, step {} passes", gas ? "gas" : "brake", step);
    // showStep is still storing this routine in animation_. Moving on at once could let that
    // assignment overwrite the routine of the next step, so the change waits a frame. Something
    // else may advance the step meanwhile, hence the check after the wait.
    co_await engine::NextFrame{};
    if (tutorialStep == step) {
      tutorialStep += 1;
      showStep();
    }
    co_return;
  }
  const std::string text = instruction("tutorialcontrols", gas ? 0 : 1);
  // An empty instruction leaves the label's former text standing.
  if (descriptionLabel && !text.empty()) descriptionLabel->setText(text);
  setActive(buttonGO, true);
  setActive(carIconGO, false);
  setActive(phoneTransform, false);
  // One pedal at a time: the gas in step 1, the brake in step 2.
  setActive(gasLabelGO, gas);
  setActive(brakeLabelGO, !gas);
  // Hides the other pedal's highlight; this pedal's own is switched by setLook in the loop below.
  setActive(gas ? brakeBGGO : gasBGGO, false);
  if (gasObject) setActive(gasObject->gameObject(), gas);
  if (breakObject) setActive(breakObject->gameObject(), !gas);
  spotlight(target);
  GameObject* background = gas ? gasBGGO : brakeBGGO;
  GameObject* caption = gas ? gasLabelGO : brakeLabelGO;
  engine::Image* picture = gas ? gasObject : breakObject;
  bool bright = !gas;  // step 1 turns dim first, step 2 bright first
  while (tutorialStep == step) {
    setLook(background, caption, picture, bright);
    bright = !bright;
    // Real time keeps the rhythm steady once the spotlight has slowed the race to a tenth. Bright
    // and dim last 0.75 s each, so a full blink takes 1.5 s.
    co_await engine::WaitRealSeconds{0.75};
  }
}

// ---- Steps 3 and 4: steering ----

engine::Routine RaceTutorialOverlay::steerAnimation(int step) {
  const bool right = step == 3;
  // The skip button goes as well: steps 3 and 4 move on through the tutorialButtonClicked hook or
  // the back key, both of which end in buttonClicked.
  for (GameObject* go : {buttonGO, gasBGGO, brakeBGGO, gasLabelGO, brakeLabelGO}) setActive(go, false);
  if (gasObject) setActive(gasObject->gameObject(), false);
  if (breakObject) setActive(breakObject->gameObject(), false);
  setActive(carIconGO, true);
  setActive(phoneTransform, true);
  const std::string text = instruction("steerbyrotation", right ? 0 : 1);
  if (descriptionLabel && !text.empty()) descriptionLabel->setText(text);
  while (tutorialStep == step) {
    // One cycle takes two real seconds: the phone tilts 10 degrees while the bike slides 100 units
    // to the same side, then both return. On game time at 0.3 speed each one-second half would
    // last about 3.3 s.
    engine::Tweens::rotate(phoneTransform, {0, 0, right ? -10.0f : 10.0f}, 1)
        .setEase(right ? engine::Ease::OutSine : engine::Ease::InOutSine)
        .setRealTime();
    engine::Tweens::move(carIconGO, {right ? 100.0f : -100.0f, -40, 0}, 1).setRealTime();
    co_await engine::WaitRealSeconds{1};
    // The step may have changed during the wait; leaving here avoids starting the return movement
    // for a step that is over.
    if (tutorialStep != step) break;
    engine::Tweens::rotate(phoneTransform, {0, 0, 0}, 1)
        .setEase(right ? engine::Ease::InOutSine : engine::Ease::InSine)
        .setRealTime();
    // Ends at the place where build puts the icon, so the next cycle starts from rest.
    engine::Tweens::move(carIconGO, {0, -40, 0}, 1).setRealTime();
    co_await engine::WaitRealSeconds{1};
  }
}

void RaceTutorialOverlay::buttonClicked() {
  click();
  // Passes a single step, not the whole tutorial: the skip button in step 1 leads to the brake in
  // step 2.
  tutorialStep += 1;
  showStep();
}

// ---- The spotlight and its touch area ----

GameObject* RaceTutorialOverlay::targetFor(ControlButtonKind kind) const {
  // Finds the race's own button for a kind. The pedals come from the current control layout and
  // may be absent from it.
  RaceControls* c = RaceControls::getInstance();
  if (!c) return nullptr;
  GameObject* go = nullptr;
  switch (kind) {
    case ControlButtonKind::GAS: go = c->currentMapping ? c->currentMapping->gasSprite : nullptr; break;
    case ControlButtonKind::BRAKE: go = c->currentMapping ? c->currentMapping->brakeSprite : nullptr; break;
    case ControlButtonKind::NITRO: go = c->nitroButtonGO; break;
    case ControlButtonKind::FRONTLIFT: go = c->frontLiftButtonGO; break;
  }
  // A button hidden by itself or by a parent counts as missing, so the spotlight does not point at
  // an empty spot.
  return go && go->activeInHierarchy() ? go : nullptr;
}

void RaceTutorialOverlay::spotlight(GameObject* target) {
  spot_.stop();
  isEventButtonReleased = true;  // nothing pressed yet: a stray release does nothing
  // The touch area stays off until the circle has closed, so an early tap cannot count as the
  // press.
  setActive(eventButton, false);
  auto* rt = target ? engine::RectTransform::of(target) : nullptr;
  auto* canvas = rt ? rt->canvas() : nullptr;
  // Without a target on a canvas, or without a mask, the race is neither darkened nor slowed.
  if (!rt || !canvas || !maskBackground) return;
  const engine::UiRect rect = rt->canvasRect();
  const Vector2 centre = engine::UiPainter::spotlightCentre(canvas->canvasToScreen(rect.center()),
                                                            static_cast<float>(engine::Screen::width()),
                                                            static_cast<float>(engine::Screen::height()));
  setActive(maskBackground->gameObject(), true);
  engine::Material& mask = maskBackground->materialProperties();
  mask.setVector("_Center", {centre.x, centre.y, 0, 0});
  // Two screen widths reach well past the edges, so the darkening creeps in from outside instead
  // of appearing at once.
  mask.setFloat("_Radius", 2);
  // The touch area covers the target's own rectangle (the overlay's canvas
  // matches the race's), so a tap beside it reaches the race's buttons.
  if (eventButton) engine::RectTransform::of(eventButton)->place({0, 0}, rect.center(), rect.size());
  spot_ = startRoutine(spotlightRoutine(generation_));
}

float RaceTutorialOverlay::spotlightRadiusAt(float seconds) {
  const float t = std::max(seconds, 0.0f) / kSpotlightSeconds;
  return 2 + (kSpotlightRadius - 2) * engine::mathf::clamp01(std::sin(std::min(t, 1.0f) * engine::mathf::PI / 2));
}

engine::Routine RaceTutorialOverlay::spotlightRoutine(int generation) {
  const double start = Time::time();
  engine::Material* mask = maskBackground ? &maskBackground->materialProperties() : nullptr;
  while (Time::time() < start + kSpotlightSeconds) {
    if (mask) mask->setFloat("_Radius", spotlightRadiusAt(static_cast<float>(Time::time() - start)));
    co_await engine::EndOfFrame{};
  }
  if (generation != generation_) co_return;  // its step closed meanwhile: it sets nothing
  // The last frame of the loop falls short of the full time, so the final radius is set exactly
  // here.
  if (mask) mask->setFloat("_Radius", kSpotlightRadius);
  // From here on a press is accepted, and the race slows to wait for it.
  setActive(eventButton, true);
  slowMotion_ = kPressSlowMotion;
  Time::setTimeScale(slowMotion_);
}

void RaceTutorialOverlay::HideMaskBackground() {
  if (maskBackground) setActive(maskBackground->gameObject(), false);
}

void RaceTutorialOverlay::endSpotlight() {
  spot_.stop();
  HideMaskBackground();
  // Without this the gameResumed handler would slow the race again after the press.
  slowMotion_ = 0;
  Time::setTimeScale(1);
}

engine::Routine RaceTutorialOverlay::pedalTimer() {
  // A pedal held for three seconds counts as released, so the step ends even if the release never
  // arrives.
  co_await engine::WaitSeconds{3};
  OnUp();
}

void RaceTutorialOverlay::OnDown() {
  RaceControls* c = RaceControls::getInstance();
  switch (tutorialButton) {
    case ControlButtonKind::GAS:
    case ControlButtonKind::BRAKE:
      // A fresh press starts its own three seconds; OnUp stops the timer if the release comes
      // earlier.
      timer_.stop();
      timer_ = startRoutine(pedalTimer());
      endSpotlight();
      isEventButtonReleased = false;
      if (c) {
        if (tutorialButton == ControlButtonKind::GAS) c->gasPressed();
        else c->brakePressed();
      }
      // The panel makes way while the pedal is held, so the race can be seen reacting. showStep
      // brings it back for the next step after the release.
      setActive(controlsGO, false);
      break;
    // Held first, so the hint's close leaves the touch area to the release.
    case ControlButtonKind::NITRO:
      isEventButtonReleased = false;
      if (c) c->nitroPointerDown();
      endSpotlight();
      // If the press passed on above has already raised nitroPressed, the subscription in onEnable
      // has closed the hint, and this call returns at its first check.
      nitroButtonClicked();
      break;
    case ControlButtonKind::FRONTLIFT:
      isEventButtonReleased = false;
      if (c) c->frontLiftPointerDown();
      endSpotlight();
      frontLiftButtonClicked();
      break;
  }
}

void RaceTutorialOverlay::OnUp() {
  // The finger, the timer and the key can each report the same release. The first one sets the
  // flag and the others stop here, so a step advances once per press.
  if (isEventButtonReleased) return;
  RaceControls* c = RaceControls::getInstance();
  switch (tutorialButton) {
    case ControlButtonKind::GAS:
    case ControlButtonKind::BRAKE:
      setActive(eventButton, false);
      timer_.stop();
      if (c) {
        if (tutorialButton == ControlButtonKind::GAS) c->gasReleased();
        else c->brakeReleased();
      }
      isEventButtonReleased = true;
      // The step advances on the release and not on the press, after the race's pedal has been let
      // go; otherwise it would stay pressed into the next step.
      tutorialStep += 1;
      showStep();
      break;
    case ControlButtonKind::NITRO:
      setActive(eventButton, false);
      if (c) c->nitroPointerUp();
      RaceSession::SetWillDisplayTutorialForNitro();
      isEventButtonReleased = true;
      break;
    case ControlButtonKind::FRONTLIFT:
      if (c) c->frontLiftPointerUp();
      setActive(eventButton, false);
      isEventButtonReleased = true;
      break;
  }
}

bool RaceTutorialOverlay::takePedalKey(bool gas, bool down) {
  const ControlButtonKind kind = gas ? ControlButtonKind::GAS : ControlButtonKind::BRAKE;
  // Returning false tells the caller that the tutorial did not take the key, as for the pedal not
  // being taught or a step other than 1 and 2.
  if (tutorialButton != kind || (tutorialStep != 1 && tutorialStep != 2)) return false;
  if (down) {
    // Refuses a second press while the first is held. The release below does not ask for the
    // panel, because OnDown has hidden it by then.
    if (!shown(controlsGO) || !isEventButtonReleased) return false;
    OnDown();
    return true;
  }
  if (isEventButtonReleased) return false;  // the step ended already (its 3 s ran out)
  OnUp();
  return true;
}

// ---- Hints ----

void RaceTutorialOverlay::endHint(GameObject* panel, TutorialEndedDelegate& ended, void (*clearFlag)()) {
  // Hidden before any event goes out, so a subscriber that leads back into the hint's click
  // handler finds nothing shown and returns.
  setActive(panel, false);
  // A press on the touch area is still down: its release hides it and lets the button go.
  if (isEventButtonReleased) setActive(eventButton, false);
  // Voids a spotlight routine that belongs to this hint, so it cannot enable the touch area or
  // slow the race afterwards.
  ++generation_;
  endSpotlight();
  // Subscribers already find normal speed and a hidden mask, but the profile's flag is cleared
  // after them.
  ended.raise();
  fadeEngine(true);
  clearFlag();
  tutorialVisibilityChanged.raise(TutorialKind::NONE);
}

void RaceTutorialOverlay::highSpeedButtonClicked() {
  // Once the hint is closed, further clicks do nothing, so the ended event goes out once for each
  // time it is shown.
  if (!shown(highSpeedGO)) return;
  click();
  setActive(highSpeedGO, false);
  // The session froze the race for this hint; its countdown brings the race back.
  highSpeedTutorialEnded.raise();
  fadeEngine(true);
  if (auto* profile = PlayerProfile::instance()) profile->setShouldDisplayTutorialForHighSpeed(false);
  tutorialVisibilityChanged.raise(TutorialKind::NONE);
}

void RaceTutorialOverlay::frontLiftButtonClicked() {
  // The hint's button, the touch area and the frontLiftPressed event all lead here. The first
  // hides the panel and the rest stop at this check.
  if (!shown(frontLiftGO)) return;
  click();
  // The lambda captures nothing, which lets it pass as the plain function pointer that endHint
  // takes.
  endHint(frontLiftGO, frontLiftTutorialEnded, [] {
    if (auto* profile = PlayerProfile::instance()) profile->setShouldDisplayTutorialForFrontLift(false);
  });
}

void RaceTutorialOverlay::nitroButtonClicked() {
  if (!shown(nitroGO)) return;
  click();
  // However the hint ends, the race asks for it no more.
  RaceSession::SetWillDisplayTutorialForNitro();
  endHint(nitroGO, nitroTutorialEnded, [] {
    if (auto* profile = PlayerProfile::instance()) profile->setShouldDisplayTutorialForNitro(false);
  });
}

// ---- The back key ----

void RaceTutorialOverlay::closeActiveTutorial() {
  auto* o = instance;
  if (!o || !containerGO) return;
  // Checked in this order, so one back key closes one panel and the controls tutorial comes first.
  if (shown(o->controlsGO) || shown(o->frontLiftGO)) o->closeControlStep();
  else if (shown(o->highSpeedGO)) o->highSpeedButtonClicked();
  else if (shown(o->nitroGO)) o->closeControlStep();
}

void RaceTutorialOverlay::closeControlStep() {
  const bool pedals = shown(controlsGO) && (tutorialStep == 1 || tutorialStep == 2);
  if (shown(controlsGO) && (tutorialStep == 3 || tutorialStep == 4)) {
    buttonClicked();
  } else if (pedals || tutorialButton == ControlButtonKind::FRONTLIFT || tutorialButton == ControlButtonKind::NITRO) {
    // The back key plays a whole press and release through the touch handlers, so the race's
    // button is let go at once and the three-second timer does not stay behind. In step 1 that
    // gives a brief touch of gas and then step 2.
    OnDown();
    OnUp();
  }
}

// ---- Life ----

void RaceTutorialOverlay::restartRun() {
  // A restart leaves no step, hint or slow motion behind; the session asks
  // for the tutorial again when its countdown ends.
  stopAllRoutines();
  spot_ = timer_ = animation_ = {};
  // The movements belong to the tween system and are not routines of this component, so they have
  // to be ended separately.
  engine::Tweens::killAll(phoneTransform);
  engine::Tweens::killAll(carIconGO);
  for (GameObject* go : {controlsGO, highSpeedGO, frontLiftGO, nitroGO, eventButton}) setActive(go, false);
  HideMaskBackground();
  ++generation_;
  // Forgets the slow motion, so the resume after the restart's countdown does not bring it back.
  slowMotion_ = 0;
  isEventButtonReleased = true;
  // A hint the restart cut short was not read: it may show again.
  tutorialButton = ControlButtonKind::GAS;
  tutorialStep = storedStep();
  tutorialVisibilityChanged.raise(TutorialKind::NONE);
}

void RaceTutorialOverlay::awake() {
  instance = this;
  raceLinks_ += RaceSession::gameRestarted.subscribe([this] { restartRun(); });
  // The countdown after a pause sets the race going at full speed; a step keeps its slow motion.
  raceLinks_ += RaceSession::gameResumed.subscribe([this] {
    if (slowMotion_ > 0) Time::setTimeScale(slowMotion_);
  });
  // RaceControls reaches the overlay through these static hooks. They look up the current instance
  // at each call instead of capturing this one, and onDestroy takes them away again.
  RaceControls::tutorialIsOpen = [] { return isOpen(); };
  RaceControls::closeActiveTutorial = [] { closeActiveTutorial(); };
  RaceControls::tutorialStep = [] {
    auto* o = instance;
    // Answers 0 while the controls panel is hidden, which also covers the time a pedal is being
    // held.
    return o && shown(o->controlsGO) ? o->tutorialStep : 0;
  };
  RaceControls::tutorialButtonClicked = [] {
    if (auto* o = instance) o->buttonClicked();
  };
  RaceControls::tutorialPedal = [](bool gas, bool down) { return instance && instance->takePedalKey(gas, down); };
}

void RaceTutorialOverlay::start() {
  instance = this;
  // From now on displayControls may show a step itself; before this it leaves the first showing to
  // start.
  started_ = true;
  tutorialStep = storedStep();
  isEventButtonReleased = true;
  if (tutorialStep <= 4) showStep();
}

void RaceTutorialOverlay::onEnable() {
  // A press on the race's own button closes the hint too. These subscriptions last while the
  // overlay is enabled, whereas those made in awake last until it is destroyed.
  controlLinks_ += RaceControls::frontLiftPressed.subscribe([this] {
    if (shown(frontLiftGO)) frontLiftButtonClicked();
  });
  controlLinks_ += RaceControls::nitroPressed.subscribe([this] {
    if (shown(nitroGO)) nitroButtonClicked();
  });
}

void RaceTutorialOverlay::onDisable() { controlLinks_.clear(); }

void RaceTutorialOverlay::onDestroy() {
  raceLinks_.clear();
  // Another overlay may have become the current one; its instance pointer and hooks must then
  // stay.
  if (instance != this) return;
  instance = nullptr;
  RaceControls::tutorialIsOpen = nullptr;
  RaceControls::closeActiveTutorial = nullptr;
  RaceControls::tutorialStep = nullptr;
  RaceControls::tutorialButtonClicked = nullptr;
  RaceControls::tutorialPedal = nullptr;
}

// ---- The template ----

namespace {

const Color kPanel{0.08f, 0.09f, 0.11f, 0.9f};
const Color kGold = UiPalette::coinColor;

engine::Text* text(GameObject* go, const std::string& value, int size, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                   Color color = Color::white(), bool bold = false) {
  return uiText(go, value, size, align, color, bold);
}

// A hint: a title, its text and the button that closes it.
GameObject* hintPanel(GameObject* root, RaceTutorialOverlay* o, const std::string& name, const std::string& titleTerm,
                      const std::string& bodyTerm, void (RaceTutorialOverlay::*onOk)()) {
  // Created inactive, so a hint appears when its display method switches it on. Its images take no
  // taps, which leaves the button as the part that reacts.
  auto* panel = uiNode(name, root, {0.5f, 0.5f}, {0, 70}, {620, 230}, {0.5f, 0.5f}, false);
  uiImage(panel, "panel", kPanel)->raycastTarget = false;
  uiImage(uiStretched("frame", panel), "frame_yellow")->raycastTarget = false;
  uiTerm(uiNode("title", panel, {0.5f, 1}, {0, -18}, {560, 44}, {0.5f, 1}), titleTerm, 32, engine::TextAnchor::MiddleCenter,
         kGold, true);
  uiTerm(uiNode("text", panel, {0.5f, 1}, {0, -68}, {560, 80}, {0.5f, 1}), bodyTerm, 22, engine::TextAnchor::UpperCenter);
  // The three hints differ in their handler, passed as a pointer to a member function and called
  // on this overlay.
  uiButton(panel, "okButton", "button_yellow", "tutorial_gotit", {0, -70}, {220, 60}, o->bindings,
           [o, onOk] { (o->*onOk)(); }, UiPalette::popupButtonYellow);
  return panel;
}

// A pedal of steps 1 and 2: its blinking highlight, its picture and its caption.
void pedal(GameObject* box, bool gas, RaceTutorialOverlay* o) {
  const float x = 0;  // one pedal at a time, in the middle
  // The highlight is 150 by 104 and the picture 134 by 88 on the same centre, so a rim of 8 units
  // shows all round. Highlight, picture and caption are siblings, so each can be switched by
  // itself.
  auto* bg = uiNode(gas ? "gasBG" : "brakeBG", box, {0.5f, 0}, {x, 82}, {150, 104});
  uiImage(bg, "frame_yellow")->raycastTarget = false;
  auto* picture = uiImage(uiNode(gas ? "gas" : "brake", box, {0.5f, 0}, {x, 82}, {134, 88}), gas ? "button_green" : "button_red");
  picture->raycastTarget = false;
  auto* caption = uiNode(gas ? "gasLabel" : "brakeLabel", box, {0.5f, 0}, {x, 82}, {134, 88});
  auto* label = uiTerm(caption, gas ? "race_hud_gas" : "race_hud_brake", 26, engine::TextAnchor::MiddleCenter, Color::white(), true);
  (gas ? o->gasBGGO : o->brakeBGGO) = bg;
  (gas ? o->gasObject : o->breakObject) = picture;
  (gas ? o->gasLabelGO : o->brakeLabelGO) = caption;
  (gas ? o->gasLabel : o->brakeLabel) = label;
}

}  // namespace

GameObject* RaceTutorialOverlay::build(GameObject* parent) {
  // Created inactive, so the component's life methods wait until every field below is set.
  auto* root = GameObject::create("Tutorial", parent, false);
  engine::RectTransform::of(root)->stretch();
  // With no parent the overlay needs a canvas of its own; under a parent it draws on the one it is
  // given.
  if (!parent) root->addComponent<engine::Canvas>()->sortingOrder = 20;  // over the race's interface
  auto* o = root->addComponent<RaceTutorialOverlay>();

  // The darkening layer lets every tap through: only the touch area takes one.
  auto* mask = uiStretched("mask", root, false);
  // spotlight drives this image through the material's _Center and _Radius, and switches its
  // object on and off.
  o->maskBackground = uiImage(mask, "square", Color(0, 0, 0, 0.72f));
  o->maskBackground->material = engine::UiMaterial::Spotlight;
  o->maskBackground->raycastTarget = false;

  auto* controls = uiNode("controls", root, {0.5f, 0.5f}, {0, 70}, {620, 250}, {0.5f, 0.5f}, false);
  o->controlsGO = controls;
  o->bgGO = uiStretched("bg", controls);
  uiImage(o->bgGO, "panel", kPanel)->raycastTarget = false;
  uiImage(uiStretched("frame", o->bgGO), "frame_yellow")->raycastTarget = false;
  o->descriptionLabel = text(uiNode("description", controls, {0.5f, 1}, {0, -16}, {580, 60}, {0.5f, 1}), "", 26,
                             engine::TextAnchor::MiddleCenter, Color::white(), true);
  pedal(controls, false, o);
  pedal(controls, true, o);
  // Steps 3 and 4: a phone tilting and a bike sliding the way to steer.
  o->phoneTransform = uiNode("phone", controls, {0.5f, 0}, {0, 96}, {180, 96});
  uiImage(o->phoneTransform, "button_grey")->raycastTarget = false;
  uiImage(uiNode("screen", o->phoneTransform, {0.5f, 0.5f}, {0, 0}, {150, 74}), "square_blue", Color(1, 1, 1, 0.55f))
      ->raycastTarget = false;
  // The y of -40 is repeated in steerAnimation's movements; change both together or the bike jumps
  // when the first one starts.
  o->carIconGO = uiNode("bike", controls, {0.5f, 0.5f}, {0, -40}, {80, 44});
  for (float x : {-24.0f, 24.0f})
    uiImage(uiNode(x < 0 ? "rear" : "front", o->carIconGO, {0.5f, 0.5f}, {x, -8}, {28, 28}), "circle_dark")
        ->raycastTarget = false;
  uiImage(uiNode("body", o->carIconGO, {0.5f, 0.5f}, {0, 6}, {56, 14}), "bar_yellow")->raycastTarget = false;
  // Created inside the controls panel, so it disappears with it while a pedal is held.
  o->buttonGO = uiButton(controls, "skipButton", "button_grey", "tutorial_skip", {250, -92}, {96, 44}, o->bindings,
                         [o] { o->buttonClicked(); });
  if (auto* caption = o->buttonGO->find("caption"))
    if (auto* t = caption->getComponent<engine::Text>()) t->fontSize = 20;

  o->highSpeedGO = hintPanel(root, o, "highSpeed", "tutorial_highspeed_title", "tutorial_highspeed",
                             &RaceTutorialOverlay::highSpeedButtonClicked);
  o->frontLiftGO = hintPanel(root, o, "frontLift", "tutorial_frontlift_title", "tutorial_frontlift",
                             &RaceTutorialOverlay::frontLiftButtonClicked);
  o->nitroGO = hintPanel(root, o, "nitro", "tutorial_nitro_title", "tutorial_nitro", &RaceTutorialOverlay::nitroButtonClicked);

  // The touch area: invisible, it takes the press meant for the spotlighted button.
  o->eventButton = uiNode("eventButton", root, {0, 0}, {0, 0}, {10, 10}, {0.5f, 0.5f}, false);
  o->eventButton->addComponent<EmptyGraphic>();
  auto* touch = o->eventButton->addComponent<engine::EventTrigger>();
  // Press and release come from the same trigger, so OnUp still arrives after the hint's panel has
  // gone, as long as this object stays active.
  o->bindings += touch->onPointerDownEvent.subscribe([o](const engine::PointerEventData&) { o->OnDown(); });
  o->bindings += touch->onPointerUpEvent.subscribe([o](const engine::PointerEventData&) { o->OnUp(); });

  // Activation comes last: awake and onEnable then work on a finished tree.
  root->setActive(true);
  return root;
}

void RaceTutorialOverlay::registerTemplate() {
  // An already registered template is kept, so repeated loading does not register it twice. build
  // has the form of a prefab factory and is called when the template is instantiated.
  if (!engine::Resources::exists(kTemplatePath)) engine::Resources::registerPrefab(kTemplatePath, &RaceTutorialOverlay::build);
}

}  // namespace game
