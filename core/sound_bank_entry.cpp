/*
 * Sets up and plays pools of sound variants. buildSoundPool creates the sources and the id lookup,
 * findPooledSound turns an id into its entry, and play throttles that entry and steps through its
 * sources. An entry without sources plays nothing, so the pool has to be built first.
 */
#include "core/sound_bank_entry.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace game {

bool SoundBankEntry::play() {
  const int usable = std::min<int>(length, static_cast<int>(sources.size()));
  if (usable <= 0) return false;
  const double now = realTime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
  // The comparison is strict: even with an interval of 0, a second play at the same clock reading
  // is dropped.
  if (!(now - lastPlay > minInterval)) return false;
  if (index < 0 || index >= usable) index = 0;
  lastPlay = now;
  if (auto* s = sources[static_cast<size_t>(index)]) s->play();
  // With three usable sources the index runs 0, 1, 2, 0.
  index = (index + 1) % usable;
  return true;
}

void SoundBankEntry::setVolume(float v) {
  const int usable = std::min<int>(length, static_cast<int>(sources.size()));
  for (int i = 0; i < usable; ++i)
    if (auto* s = sources[static_cast<size_t>(i)]) s->setVolume(v);
}

// The lookup holds positions, so reordering or removing entries afterwards makes it point at the
// wrong ones.
SoundPoolLookup buildSoundPool(std::vector<SoundBankEntry>& pool, engine::GameObject* parent) {
  SoundPoolLookup lookup;
  for (size_t e = 0; e < pool.size(); ++e) {
    auto& entry = pool[e];
    entry.length = static_cast<int>(entry.clips.size());
    entry.sources.assign(entry.clips.size(), nullptr);
    for (size_t c = 0; c < entry.clips.size(); ++c) {
      const auto& clip = entry.clips[c];
      auto* go = engine::GameObject::create(clip ? clip->name() : entry.name, parent);
      auto* source = go->addComponent<engine::AudioSource>();
      source->setClip(clip);
      entry.sources[c] = source;
    }
    lookup[entry.type] = e;
  }
  return lookup;
}

SoundBankEntry* findPooledSound(std::vector<SoundBankEntry>& pool, const SoundPoolLookup& lookup, SoundEffectId id,
                                const char* what) {
  auto it = lookup.find(id);
  if (it == lookup.end() || it->second >= pool.size()) {
    engine::log::warn("{} {} has no pool entry", what, enumName(id));
    return nullptr;
  }
  return &pool[it->second];
}

}  // namespace game
