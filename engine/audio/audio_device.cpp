/*
 * Owns the one sound backend and swaps it. Both open() and current() go through install(), which
 * raises the generation and passes on the master volume, so voice ids from an earlier backend can
 * be recognised as stale.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <memory>

#include "engine/audio/openal_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/process_state.h"

namespace engine {
namespace {
std::unique_ptr<AudioBackend> g_backend;
uint64_t g_generation = 1;
float g_master = 1.0f;
const bool registered = ProcessState::add("AudioDevice", [] {
  AudioDevice::close();
  g_master = 1.0f;
});

AudioBackend& install(std::unique_ptr<AudioBackend> b) {
  g_backend = std::move(b);
  ++g_generation;
  g_backend->setMasterVolume(g_master);
  return *g_backend;
}
}  // namespace

AudioBackend& AudioDevice::open(bool silent) {
  // The old backend is gone before a new device is opened.
  g_backend.reset();
  if (!silent)
    if (auto al = OpenAlAudioBackend::open()) return install(std::move(al));
  return install(std::make_unique<SilentAudioBackend>());
}

// Even a query such as isSilent() can install the silent backend through this.
AudioBackend& AudioDevice::current() {
  if (!g_backend) return install(std::make_unique<SilentAudioBackend>());
  return *g_backend;
}

bool AudioDevice::isSilent() { return current().silent(); }
SilentAudioBackend* AudioDevice::silentBackend() { return dynamic_cast<SilentAudioBackend*>(&current()); }
uint64_t AudioDevice::generation() { return g_generation; }

void AudioDevice::close() {
  if (!g_backend) return;
  g_backend.reset();
  // Outdates existing voice ids even before another backend is installed.
  ++g_generation;
}

float AudioDevice::masterVolume() { return g_master; }
void AudioDevice::setMasterVolume(float volume) {
  // Stored first, so a backend installed by current() already starts with it.
  g_master = std::clamp(volume, 0.0f, 1.0f);
  current().setMasterVolume(g_master);
}

}  // namespace engine
