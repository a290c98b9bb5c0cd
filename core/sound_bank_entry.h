// One pooled sound of the interface and race sound managers: the variants of a
// sound, played in turn, at most once per `minInterval` of game time (or of real
// time, for the interface, whose buttons still answer while a race is paused).
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_types.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

struct SoundBankEntry {
  std::string name;
  SoundEffectId type = SoundEffectId::SMALL_HORN;
  std::vector<engine::AudioSource*> sources;  // built when the manager sets up
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  int index = 0;
  int length = 0;
  float minInterval = 0;
  bool realTime = false;  // throttle on real time instead of game time
  // Far in the past, so a play at time 0 is heard.
  double lastPlay = -std::numeric_limits<double>::infinity();

  // True when a source started; false when dropped (too soon, or nothing to play).
  bool play();
  void setVolume(float v);
};

// The lookup of a manager's pool by sound id: index into the pool.
using SoundPoolLookup = std::map<SoundEffectId, size_t>;

// Sets up a manager's pool: each entry gets one audio source per clip, on a
// child of `parent` named after the clip, and is registered under its id (a
// later entry of one id replaces an earlier one).
SoundPoolLookup buildSoundPool(std::vector<SoundBankEntry>& pool, engine::GameObject* parent);
// The pool's entry for `id`, or none with a warning that names `what` ("race sound").
SoundBankEntry* findPooledSound(std::vector<SoundBankEntry>& pool, const SoundPoolLookup& lookup, SoundEffectId id,
                                const char* what);

}  // namespace game
