/*
 * Maps voice ids to OpenAL sources and plays clips through them. open() returns a backend whose
 * context is current, or null after releasing what it had opened, and the later AL calls rely on
 * that context. Voice calls look their id up in voices_, while one-shots draw on a separate pool
 * of sources that are reused once their sound has ended. Both paths get their sample data from
 * bufferFor(), which keeps one buffer per clip id until the destructor runs.
 */
#include "engine/audio/openal_audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/stderr_capture.h"

namespace engine {
namespace {
constexpr size_t kMaxOneShots = 24;

// Splits on newlines and drops empty lines, so "a\n\nb" gives "a" and "b". A last line without a
// newline is kept.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    if (end > from) out.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return out;
}
}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::open() {
  // OpenAL and the system's sound libraries print their own lines while they
  // look for a device; the player sees the game's one line, the log keeps theirs.
  StderrCapture quiet;
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  const bool current = context && alcMakeContextCurrent(context);
  // Logged before the failure checks below, so the libraries' own lines reach the log when opening
  // fails too.
  for (const std::string& line : lines(quiet.finish())) log::debug("Sound library: {}", line);
  if (!device) {
    log::info("No sound device could be opened; the game runs silent");
    return nullptr;
  }
  if (!current) {
    log::info("No sound context could be made on the sound device; the game runs silent");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<OpenAlAudioBackend> b(new OpenAlAudioBackend());
  b->device_ = device;
  b->context_ = context;
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  log::info("Sound plays on {}", name ? name : "the default device");
  return b;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  // The order matters: a buffer cannot be deleted while a source still uses it, so both kinds of
  // source go first. The context must then stop being current before it is destroyed, and a device
  // closes only once it has no contexts left.
  for (auto& [id, v] : voices_) alDeleteSources(1, &v.source);
  for (unsigned s : oneShotSources_) alDeleteSources(1, &s);
  for (auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned OpenAlAudioBackend::bufferFor(const AudioClip& clip) {
  // The first use of a clip id converts and uploads its samples; later uses, from voices or
  // one-shots, share that buffer.
  if (auto it = buffers_.find(clip.id()); it != buffers_.end()) return it->second;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  auto pcm = clip.toPcm16();
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
               clip.sampleRate());
  if (alGetError() != AL_NO_ERROR) log::warn("Sound clip '{}' could not be handed to the sound device", clip.name());
  buffers_[clip.id()] = buffer;
  return buffer;
}

// Returns 0 for an id that is not in voices_, which play, pause, resume, stop and the queries
// below treat as "nothing to do".
unsigned OpenAlAudioBackend::sourceOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.source;
}

VoiceId OpenAlAudioBackend::createVoice() {
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) log::warn("The sound device has no more voices; a sound will stay silent");
  // Sources play as if at the listener: the game's sounds are not placed in 3D.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  voices_[next_] = Voice{source, nullptr};
  // Ids count up from 1 and are not reused after destroyVoice(), so an old id cannot reach a newer
  // voice.
  return next_++;
}

void OpenAlAudioBackend::destroyVoice(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  alSourceStop(it->second.source);
  alDeleteSources(1, &it->second.source);
  voices_.erase(it);
}

void OpenAlAudioBackend::setClip(VoiceId voice, std::shared_ptr<AudioClip> clip) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // OpenAL refuses to change the buffer of a playing or paused source, so the source is stopped
  // first. A null clip detaches the buffer by setting 0.
  alSourceStop(it->second.source);
  alSourcei(it->second.source, AL_BUFFER, clip ? static_cast<ALint>(bufferFor(*clip)) : 0);
  it->second.clip = std::move(clip);
}

void OpenAlAudioBackend::setVolume(VoiceId voice, float volume) { alSourcef(sourceOf(voice), AL_GAIN, volume); }
void OpenAlAudioBackend::setPitch(VoiceId voice, float pitch) { alSourcef(sourceOf(voice), AL_PITCH, pitch); }
void OpenAlAudioBackend::setLoop(VoiceId voice, bool loop) {
  alSourcei(sourceOf(voice), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}
void OpenAlAudioBackend::play(VoiceId voice) {
  if (unsigned s = sourceOf(voice)) alSourcePlay(s);
}
void OpenAlAudioBackend::pause(VoiceId voice) {
  if (unsigned s = sourceOf(voice)) alSourcePause(s);
}
void OpenAlAudioBackend::resume(VoiceId voice) {
  ALint state = 0;
  unsigned s = sourceOf(voice);
  if (!s) return;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  // alSourcePlay would restart a source that is already playing and start one that is stopped, so
  // only a paused source is let through.
  if (state == AL_PAUSED) alSourcePlay(s);
}
void OpenAlAudioBackend::stop(VoiceId voice) {
  if (unsigned s = sourceOf(voice)) alSourceStop(s);
}

bool OpenAlAudioBackend::isPlaying(VoiceId voice) const {
  unsigned s = sourceOf(voice);
  if (!s) return false;
  ALint state = 0;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float OpenAlAudioBackend::playbackTime(VoiceId voice) const {
  ALfloat t = 0;
  if (unsigned s = sourceOf(voice)) alGetSourcef(s, AL_SEC_OFFSET, &t);
  return t;
}

void OpenAlAudioBackend::playOneShot(std::shared_ptr<AudioClip> clip, float volume, float pitch) {
  if (!clip) return;
  ALuint source = 0;
  for (unsigned s : oneShotSources_) {
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    // A paused source counts as busy: setPaused() may be holding it halfway through a sound, and
    // reusing it would cut that sound off.
    if (state != AL_PLAYING && state != AL_PAUSED) {
      source = s;
      break;
    }
  }
  if (!source) {
    if (oneShotSources_.size() >= kMaxOneShots) return;  // a burst of clicks: the rest are dropped
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    oneShotSources_.push_back(source);
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferFor(*clip)));
  alSourcef(source, AL_GAIN, volume);
  alSourcef(source, AL_PITCH, pitch);
  alSourcePlay(source);
}

// The listener's gain multiplies the gain of each source, so this scales voices and one-shots
// without touching their own volumes.
void OpenAlAudioBackend::setMasterVolume(float volume) { alListenerf(AL_GAIN, volume); }

void OpenAlAudioBackend::setPaused(bool paused) {
  if (paused) {
    pausedByListener_.clear();
    auto hold = [&](ALuint s) {
      ALint state = 0;
      alGetSourcei(s, AL_SOURCE_STATE, &state);
      // Only sources playing at this moment are noted, so a voice the game had paused itself stays
      // paused when the hold is lifted. For the noted ones, alSourcePlay goes on from where they
      // were held.
      if (state == AL_PLAYING) {
        alSourcePause(s);
        pausedByListener_.push_back(s);
      }
    };
    for (auto& [id, v] : voices_) hold(v.source);
    for (unsigned s : oneShotSources_) hold(s);
  } else {
    for (unsigned s : pausedByListener_) alSourcePlay(s);
    pausedByListener_.clear();
  }
}

}  // namespace engine
