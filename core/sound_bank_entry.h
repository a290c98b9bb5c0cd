// One pooled sound of the interface and race sound managers: the variants of a
// sound, played in turn, at most once per `minInterval` of game time (or of real
// time, for the interface, whose buttons still answer while a race is paused).
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/game_types.h"

namespace engine {
class AudioClip;
class AudioSource;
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

}  // namespace game
