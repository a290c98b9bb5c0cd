/*
 * Drives an audio source through play, pause, loop and stop, and checks that it behaves alike on
 * the silent backend and on OpenAL. Tests choose the backend with AudioDevice::open, where true
 * asks for the silent one, and then let frames pass with step. The silent backend keeps a record
 * of calls per voice, which lets a test compare exactly what the source sent. The device is shared
 * static state, so opening another backend also affects sources that already exist.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/audio/synth.h"
#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using State = SilentAudioBackend::State;

namespace {
class AudioSourceTest : public testing_support::EngineFixture {
 protected:
  // The clip is synthesised, so the tests need no sound file and can choose its length to suit the
  // frames they step.
  AudioSource* makeSource(float clipSeconds) {
    auto* s = GameObject::create("horn")->addComponent<AudioSource>();
    s->setClip(Synth::tone("beep", 440, clipSeconds));
    return s;
  }
};
}  // namespace

TEST_F(AudioSourceTest, SilentBackendRecordsEveryCallAndKeepsPlayState) {
  AudioDevice::open(true);
  auto* silent = AudioDevice::silentBackend();
  ASSERT_NE(silent, nullptr);
  auto* source = makeSource(0.5f);
  source->setVolume(0.5f);
  source->setPitch(2.0f);
  source->play();
  const auto* v = silent->voice(source->voiceId());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->state, State::Playing);
  EXPECT_FLOAT_EQ(v->volume, 0.5f);
  EXPECT_FLOAT_EQ(v->pitch, 2.0f);
  EXPECT_TRUE(source->isPlaying());

  step(12);  // 0.2 s at pitch 2 is 0.4 s of a 0.5 s clip
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.4f, 1e-3f);
  source->pause();
  step(30);
  EXPECT_FALSE(source->isPlaying());
  source->unPause();
  EXPECT_TRUE(source->isPlaying()) << "held time does not count";
  // Four frames at pitch 2 add about 0.13 s to the 0.4 s already played, which passes the end at
  // 0.5 s.
  step(4);
  EXPECT_FALSE(source->isPlaying()) << "the clip ran out";

  source->setLoop(true);
  source->play();
  // Two seconds at pitch 2 are 4 s of sound, eight times round the clip.
  step(120);
  EXPECT_TRUE(source->isPlaying()) << "a looping clip goes on";
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  source->playOneShot(Synth::tone("click", 880, 0.05f), 0.5f);
  ASSERT_EQ(silent->oneShots().size(), 1u);
  EXPECT_EQ(silent->oneShots()[0].clip, "click");
  // The one-shot's own 0.5 is multiplied by the source's volume of 0.5.
  EXPECT_FLOAT_EQ(silent->oneShots()[0].volume, 0.25f);

  // The first four entries are the defaults, sent when the voice is set up and before the test
  // changes volume and pitch. The clip running out leaves no entry, and the one-shot is recorded
  // apart from the voice. Sending a setting twice or in another order would break this comparison.
  const std::vector<std::string> expected = {"clip beep", "volume 1", "pitch 1", "loop off", "volume 0.5", "pitch 2",
                                             "play", "pause", "resume", "loop on", "play", "stop"};
  EXPECT_EQ(v->calls, expected);
  AudioListener::setVolume(0.3f);
  EXPECT_FLOAT_EQ(silent->masterVolume(), 0.3f);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsAgain) {
  auto* source = makeSource(5.0f);
  source->playOnAwake = true;
  source->play();
  source->gameObject()->setActive(false);
  EXPECT_FALSE(source->isPlaying());
  // No play call follows; playOnAwake starts the sound when the object becomes active again.
  source->gameObject()->setActive(true);
  EXPECT_TRUE(source->isPlaying());
  log::Capture capture;
  source->setClip(nullptr);
  source->play();
  // A pitch below the range is raised to the lowest allowed, 0.05, so playback cannot stand still
  // or run backwards.
  source->setPitch(-3);
  EXPECT_TRUE(capture.contains("no clip to play"));
  EXPECT_FLOAT_EQ(source->pitch(), 0.05f);
}

TEST_F(AudioSourceTest, WithNoSoundDeviceOpenAlFallsBackToSilentAndSoundsStillWork) {
  // Each test runs in its own process, and OpenAL reads its drivers on first use.
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  // The capture must exist before the device is opened, or the fallback line would be missed.
  log::Capture capture;
  AudioBackend& backend = AudioDevice::open(false);
  EXPECT_TRUE(backend.silent());
  EXPECT_EQ(capture.count("runs silent"), 1);
  auto* source = makeSource(1.0f);
  source->play();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OpenAlOnTheNullDeviceOrSilentServesSourcesAlike) {
  AudioDevice::open(false);  // the tests' environment offers OpenAL's null output
  auto* source = makeSource(1.0f);
  source->setLoop(true);
  source->play();
  // The checks use the source's play state alone, so they hold whichever backend was opened; its
  // name is printed on failure.
  EXPECT_TRUE(source->isPlaying()) << AudioDevice::current().name();
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  AudioDevice::open(true);
  EXPECT_TRUE(AudioDevice::isSilent());
  EXPECT_FALSE(source->isPlaying()) << "a new backend starts with nothing playing";
  source->play();
  EXPECT_TRUE(source->isPlaying()) << "the source makes its voice again";
}
