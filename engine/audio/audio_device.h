// The process's sound output. open() picks OpenAL Soft, or the silent backend
// when asked (headless) or when no device opens; until then current() serves a
// silent one, so sources always work.
#pragma once

#include <cstdint>

#include "engine/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend;

class AudioDevice {
 public:
  static AudioBackend& open(bool silent);
  static AudioBackend& current();
  static bool isSilent();
  // The silent backend's record when it serves; null while OpenAL plays.
  static SilentAudioBackend* silentBackend();
  // Changes whenever the backend does, so sources know to make their voices again.
  static uint64_t generation();
  static void close();

  // Kept across backend changes.
  static float masterVolume();
  static void setMasterVolume(float volume);  // clamped to 0..1
};

}  // namespace engine
