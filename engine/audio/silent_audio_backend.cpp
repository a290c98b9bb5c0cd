/*
 * Simulates playback with arithmetic on the unscaled clock instead of a device. Each voice stores
 * a position and the time it was last started, and positionOf() derives the current position from
 * the two. Calls that change the pitch or pause a voice must first bank that position, or the time
 * already played would be lost or rescaled. A global pause freezes now() for all voices at once.
 */
#include "engine/audio/silent_audio_backend.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace engine {

double SilentAudioBackend::now() const { return paused_ ? pausedAt_ : Time::unscaledTime(); }

SilentAudioBackend::Voice* SilentAudioBackend::find(VoiceId id) {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

const SilentAudioBackend::Voice* SilentAudioBackend::voice(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

VoiceId SilentAudioBackend::createVoice() {
  voices_[next_] = Voice{};
  return next_++;
}

void SilentAudioBackend::destroyVoice(VoiceId id) { voices_.erase(id); }

void SilentAudioBackend::setClip(VoiceId id, std::shared_ptr<AudioClip> clip) {
  if (Voice* v = find(id)) {
    // The name is read before the pointer is moved into the voice on the next line.
    v->calls.push_back("clip " + (clip ? clip->name() : std::string("none")));
    v->clip = std::move(clip);
    v->state = State::Stopped;
    v->position = 0;
  }
}

void SilentAudioBackend::setVolume(VoiceId id, float volume) {
  if (Voice* v = find(id)) {
    v->volume = volume;
    v->calls.push_back(fmt::format("volume {:g}", volume));
  }
}

void SilentAudioBackend::setPitch(VoiceId id, float pitch) {
  if (Voice* v = find(id)) {
    // Banks what was played at the old pitch and restarts the count. After 2 s at pitch 1 and 1 s
    // at pitch 2 the position is 2 + 1 * 2 = 4; without this step it would be 3 * 2 = 6.
    v->position = positionOf(*v);
    v->startedAt = now();
    v->pitch = pitch;
    v->calls.push_back(fmt::format("pitch {:g}", pitch));
  }
}

void SilentAudioBackend::setLoop(VoiceId id, bool loop) {
  if (Voice* v = find(id)) {
    v->loop = loop;
    v->calls.push_back(loop ? "loop on" : "loop off");
  }
}

void SilentAudioBackend::play(VoiceId id) {
  if (Voice* v = find(id)) {
    v->state = State::Playing;
    v->position = 0;
    v->startedAt = now();
    v->calls.push_back("play");
  }
}

void SilentAudioBackend::pause(VoiceId id) {
  if (Voice* v = find(id)) {
    if (v->state == State::Playing) {
      // Must come before the state change, because positionOf() adds the running time only while
      // the state is Playing.
      v->position = positionOf(*v);
      v->state = State::Paused;
    }
    v->calls.push_back("pause");
  }
}

void SilentAudioBackend::resume(VoiceId id) {
  if (Voice* v = find(id)) {
    if (v->state == State::Paused) {
      v->state = State::Playing;
      v->startedAt = now();
    }
    v->calls.push_back("resume");
  }
}

void SilentAudioBackend::stop(VoiceId id) {
  if (Voice* v = find(id)) {
    v->state = State::Stopped;
    v->position = 0;
    v->calls.push_back("stop");
  }
}

double SilentAudioBackend::positionOf(const Voice& v) const {
  if (v.state != State::Playing) return v.position;
  return v.position + (now() - v.startedAt) * v.pitch;
}

bool SilentAudioBackend::isPlaying(VoiceId id) const {
  const Voice* v = voice(id);
  if (!v || !v->clip || v->state == State::Stopped) return false;
  if (v->state == State::Paused) return false;
  // The state stays Playing after a clip runs out; its end is worked out here from the position
  // and the length.
  return v->loop || positionOf(*v) < v->clip->length();
}

float SilentAudioBackend::playbackTime(VoiceId id) const {
  const Voice* v = voice(id);
  if (!v || !v->clip) return 0.0f;
  double len = v->clip->length();
  double p = positionOf(*v);
  // An empty clip would otherwise make fmod divide by zero. With a length of 2 and a position of
  // 5, a looping voice reports 1 and a non-looping one 2.
  if (len <= 0) return 0.0f;
  return static_cast<float>(v->loop ? std::fmod(p, len) : std::min(p, len));
}

void SilentAudioBackend::playOneShot(std::shared_ptr<AudioClip> clip, float volume, float pitch) {
  if (clip) oneShots_.push_back({clip->name(), volume, pitch});
}

void SilentAudioBackend::setPaused(bool paused) {
  // A repeated pause must not move pausedAt_ forward, or part of the held time would count as
  // played.
  if (paused == paused_) return;
  if (paused) {
    pausedAt_ = Time::unscaledTime();
    paused_ = true;
  } else {
    // Held time does not count as played.
    double held = Time::unscaledTime() - pausedAt_;
    // A voice started at 10, held at 12 and released at 20 gets startedAt 18, so at 21 it has
    // played 3 s. A voice started during the hold carries pausedAt_ as its start, and the same
    // shift makes it begin at the release.
    for (auto& [id, v] : voices_) v.startedAt += held;
    paused_ = false;
  }
}

}  // namespace engine
