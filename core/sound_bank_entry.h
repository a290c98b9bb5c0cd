// One pooled sound of the interface and race sound managers: the variants of a
// sound, played in turn, at most once per `minInterval` of game time.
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
  // Far in the past, so a play at game time 0 is heard.
  double lastPlay = -std::numeric_limits<double>::infinity();

  // True when a source started; false when dropped (too soon, or nothing to play).
  bool play();
  void setVolume(float v);
};

}  // namespace game
