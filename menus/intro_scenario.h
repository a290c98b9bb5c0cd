// The first launch's intro: two clips on the intro's road at night, with music,
// the bike's engine and fades from and to black. "scenario_1" rides from 10 s
// into its clip; the back key cuts to "scenario_2", where the police close in.
// The clips' events ("openScreen(<s>)", "hideScreen(<s>)", "goToMenu") fade
// the picture and leave for the menu. The scenario starts once: the scene's
// pre-render cache starts it when its queue is done; without a cache it starts
// by itself.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class IntroScenario : public engine::Component {
 public:
  static IntroScenario* instance();

  engine::GameObject* sceneContainer = nullptr;
  engine::GameObject* loadingGO = nullptr;
  engine::Image* blackScreen = nullptr;
  engine::Animation* anim = nullptr;
  engine::AudioSource* carAudio = nullptr;  // its volume follows the fades, 0 to 0.6
  engine::AudioSource* music = nullptr;
  bool scenarioEnded = false;

  void startScenario();
  void endScenario();
  void playerBusted();
  void openScreen(float duration);
  void hideScreen(float duration);
  void goToMenu();
  // Loads "mainmenu" unless the intro is already leaving: whichever of the end
  // of the clips, the skipper's timer and its button comes first.
  static void leaveForMenu(engine::GameObject* loading, const char* why);
  bool started() const { return started_; }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static constexpr float kMaxCarVolume = 0.6f;

 private:
  void clipEvent(const std::string& name);
  // A fade replaces the one running: one writer of the overlay at a time.
  void fade(bool fromBlack, float duration);
  engine::Routine fadeRoutine(bool fromBlack, float duration);
  void show(float alpha);
  engine::RoutineHandle fade_;
  engine::Subscription events_;
  bool started_ = false;
};

}  // namespace game
