#include "core/sound_bank_entry.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace game {

bool SoundBankEntry::play() {
  const int usable = std::min<int>(length, static_cast<int>(sources.size()));
  if (usable <= 0) return false;
  const double now = realTime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
  if (!(now - lastPlay > minInterval)) return false;
  if (index < 0 || index >= usable) index = 0;
  lastPlay = now;
  if (auto* s = sources[static_cast<size_t>(index)]) s->play();
  index = (index + 1) % usable;
  return true;
}

void SoundBankEntry::setVolume(float v) {
  const int usable = std::min<int>(length, static_cast<int>(sources.size()));
  for (int i = 0; i < usable; ++i)
    if (auto* s = sources[static_cast<size_t>(i)]) s->setVolume(v);
}

}  // namespace game
