// Plays the interface's sounds: the menu music, the case-opening reel's music
// with its one-second fade-out, and the pooled short sounds by SoundEffectId.
// Buttons everywhere (menus, popups, in-race panels) play through `instance()`.
#pragma once

#include <map>
#include <vector>

#include "core/game_types.h"
#include "core/sound_bank_entry.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class MenuSoundManager : public engine::Component {
 public:
  // The manager set when it woke; while none is, the scene is searched and the result kept.
  static MenuSoundManager* instance();
  // Plays through the instance; logged once and silent when there is none.
  static void play(SoundEffectId id);

  static void startMenuMusic();
  static void stopMenuMusic();
  static void startMiniGameMusic();  // also cancels a running fade-out
  static void stopMiniGameMusic(bool shouldFade);

  // A manager with its own sources and the default pool (the synthesised clips).
  static MenuSoundManager* create(engine::GameObject* parent = nullptr);

  // Scene data. Left empty, awake fills them with the synthesised defaults.
  engine::AudioSource* menuMusicSource = nullptr;
  engine::AudioSource* miniGameMusicSource = nullptr;
  std::vector<SoundBankEntry> pool;
  SoundPoolLookup audioList;  // id -> index into pool

  // Every pooled sound that played, in order (what the interface tells the player by ear).
  static inline engine::Event<SoundEffectId> played;
  // False (logged) for an id without an entry or an entry without clips;
  // false (silently) when the entry drops the play as too soon.
  bool playFromPool(SoundEffectId id);
  void musicVolumeChanged(float v);
  void sfxVolumeChanged(float v);
  bool fading() const { return fade_.running(); }

  // Set up: its sources and pool hold the clips. While the boot's worker still
  // builds them the manager waits in the frame loop; anything played first
  // waits for them instead.
  bool setUp() const { return setUp_; }

  void awake() override;
  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void ensureSetUp();
  engine::Routine fadeOutMiniGameMusic();
  bool setUp_ = false;
  bool started_ = false;
  engine::RoutineHandle fade_;
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
