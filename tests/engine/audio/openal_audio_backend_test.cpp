#include "engine/audio/openal_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/stderr_capture.h"

using namespace engine;

// The system's own sound drivers: on a machine without a sound device they
// complain on standard error while OpenAL looks for one. (Each test runs in a
// process of its own, and OpenAL reads its drivers once.)
TEST(OpenAlAudioBackendTest, LooksForASoundDeviceWithoutWritingToStandardError) {
  setenv("ALSOFT_DRIVERS", "alsa,pulse,oss", 1);
  log::Capture log;
  StderrCapture terminal;
  auto backend = OpenAlAudioBackend::open();
  backend.reset();
  const std::string shown = terminal.finish();
  EXPECT_EQ(shown.find("ALSA"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("AL lib"), std::string::npos) << shown;
  EXPECT_TRUE(log.contains("No sound device could be opened; the game runs silent") || log.contains("Sound plays on"));
}
