/*
 * Forwards volume and pause to the audio device. The volume is stored there, while the pause flag
 * is kept here because the backend interface has no way to ask for it.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_device.h"
#include "engine/core/process_state.h"

namespace engine {
namespace {
bool g_paused = false;
const bool registered = ProcessState::add("AudioListener", [] { g_paused = false; });
}  // namespace

float AudioListener::volume() { return AudioDevice::masterVolume(); }
void AudioListener::setVolume(float v) { AudioDevice::setMasterVolume(v); }
bool AudioListener::pause() { return g_paused; }
void AudioListener::setPause(bool paused) {
  g_paused = paused;
  AudioDevice::current().setPaused(paused);
}

}  // namespace engine
