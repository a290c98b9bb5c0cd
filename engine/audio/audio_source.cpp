/*
 * Plays a clip through a backend voice that is made when first needed. The source keeps its own
 * copy of clip, volume, pitch and loop, so voice() can rebuild the voice after the backend
 * changes. A voice id counts only while its generation matches the device's.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::~AudioSource() { release(); }

AudioBackend* AudioSource::voice() {
  AudioBackend& b = AudioDevice::current();
  // Zero means no voice. A rebuilt voice gets the settings but does not resume playing.
  if (voice_ == 0 || generation_ != AudioDevice::generation()) {
    voice_ = b.createVoice();
    generation_ = AudioDevice::generation();
    b.setClip(voice_, clip_);
    b.setVolume(voice_, mute_ ? 0.0f : volume_);
    b.setPitch(voice_, pitch_);
    b.setLoop(voice_, loop_);
  }
  return &b;
}

VoiceId AudioSource::voiceId() {
  voice();
  return voice_;
}

void AudioSource::release() {
  // A stale id is just forgotten, as the current backend may use the same number for another
  // source's voice.
  if (voice_ != 0 && generation_ == AudioDevice::generation()) AudioDevice::current().destroyVoice(voice_);
  voice_ = 0;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  // Must be read before voice(), which would make the answer true every time.
  bool made = voice_ != 0 && generation_ == AudioDevice::generation();
  AudioBackend* b = voice();  // a new voice takes the clip as it is made
  if (made) b->setClip(voice_, clip_);
}

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  // While muted, the new volume is only stored; setMute(false) applies it.
  if (!mute_) voice()->setVolume(voice_, volume_);
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  voice()->setVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::setPitch(float p) {
  // A pitch of 10 becomes 4, and NaN or infinity becomes 1. The warning comes once per source.
  float kept = std::clamp(std::isfinite(p) ? p : 1.0f, 0.05f, 4.0f);
  if (kept != p && !warnedPitch_) {
    warnedPitch_ = true;
    log::warn("Pitch {} on '{}' kept to {}", p, gameObject() ? gameObject()->name() : "?", kept);
  }
  pitch_ = kept;
  voice()->setPitch(voice_, pitch_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  voice()->setLoop(voice_, loop_);
}

void AudioSource::play() {
  if (!clip_) {
    log::warn("Audio source on '{}' has no clip to play", gameObject() ? gameObject()->name() : "?");
    return;
  }
  voice()->play(voice_);
}

void AudioSource::stop() {
  // Avoids making a voice just to stop it.
  if (voice_ != 0) voice()->stop(voice_);
}

void AudioSource::pause() { voice()->pause(voice_); }
void AudioSource::unPause() { voice()->resume(voice_); }

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    log::warn("One-shot without a clip on '{}'", gameObject() ? gameObject()->name() : "?");
    return;
  }
  if (mute_) return;
  // One-shots use no voice of this source, so stop() and later volume changes do not reach them. A
  // volume of 0.5 with a scale of 0.5 plays at 0.25.
  AudioDevice::current().playOneShot(std::move(clip), std::clamp(volume_ * volumeScale, 0.0f, 1.0f), pitch_);
}

bool AudioSource::isPlaying() const {
  // Queries never make a voice; after a backend change the source reports that it is not playing.
  if (voice_ == 0 || generation_ != AudioDevice::generation()) return false;
  return AudioDevice::current().isPlaying(voice_);
}

float AudioSource::time() const {
  if (voice_ == 0 || generation_ != AudioDevice::generation()) return 0.0f;
  return AudioDevice::current().playbackTime(voice_);
}

void AudioSource::onEnable() {
  if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() { stop(); }
// The destructor releases again, which is harmless because voice_ is then zero.
void AudioSource::onDestroy() { release(); }

}  // namespace engine
