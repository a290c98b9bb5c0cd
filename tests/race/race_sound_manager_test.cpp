// Race sound: the engine step, the master fades through pause and resume, and
// the pooled effects' intervals.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "race/looks/race_sounds.h"
#include "race/race_session.h"
#include "race/race_sound_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::AudioListener;
using engine::Time;
using game::RaceSoundManager;

class RaceSoundTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    sound = game::createRaceSoundManager();
    sound->setEnabled(true);
    step(1);  // first start: pool and volumes
    ASSERT_TRUE(sound->firstStartDone());
  }
  RaceSoundManager* sound = nullptr;
};

TEST_F(RaceSoundTest, IdleEngineSettlesAtLevelAndPitchTargets) {
  sound->sfxVolumeChanged(1);
  for (int i = 0; i < 120; ++i) {
    sound->fadeInCarEngineVolume();
    step(1);
  }
  EXPECT_NEAR(sound->carEngineVolume, 0.55f, 1e-3);
  EXPECT_NEAR(sound->carEngineLoadVolume, 0.0f, 1e-3);
  EXPECT_NEAR(sound->carEnginePitch, 0.75f, 1e-3);
  EXPECT_NEAR(sound->audioCarEngine->volume(), 0.55f * 0.5f, 1e-3) << "effects 1 x level x 0.5";
  EXPECT_NEAR(sound->audioCarEngine->pitch(), 0.75f, 1e-3);
}

TEST_F(RaceSoundTest, LoadCrossFadesByTheFrameFraction) {
  struct Case { double step; float firstLoad; };
  // At 10 frames per second or slower the levels jump to their targets.
  for (Case c : {Case{1.0 / 60, (1.0f * 0.5f + 0.5f) / 6}, Case{0.1, 1.0f}, Case{0.25, 1.0f}}) {
    sound->carEngineVolume = 0.55f;
    sound->carEngineLoadVolume = 0;
    Time::setTimeScale(1);
    Time::beginFrame(c.step, Time::realtimeSinceStartup() + c.step);
    sound->setCarEngineSoundPitch(1.0f, 3, true);
    EXPECT_NEAR(sound->carEngineLoadVolume, c.firstLoad, 1e-3) << "step " << c.step;
    EXPECT_NEAR(sound->carEngineVolume, 0.55f * (1 - std::min(1.0, c.step * 10)), 1e-3) << "step " << c.step;
  }
}

TEST_F(RaceSoundTest, PauseFadesOutInHalfASecondOfRealTimeResumeAndRestartRestore) {
  sound->sfxVolumeChanged(0.5f);
  AudioListener::setVolume(1);
  Time::setTimeScale(0);
  game::RaceSession::gamePaused.raise();
  step(15);  // a quarter of a second
  EXPECT_NEAR(AudioListener::volume(), 0.5f, 0.05f) << "real time drives the fade while the game stands";
  step(16);
  EXPECT_EQ(AudioListener::volume(), 0.0f);

  game::RaceSession::gameResumed.raise();
  step(10);
  game::RaceSession::gamePaused.raise();  // a new fade takes over from the running one
  step(40);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  game::RaceSession::gameResumed.raise();
  step(40);
  EXPECT_EQ(AudioListener::volume(), 1.0f) << "full volume: the sources carry the effects volume already";

  AudioListener::setVolume(0.3f);
  game::RaceSession::gameRestarted.raise();
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(RaceSoundTest, PooledSoundKeepsItsIntervalAndTurns) {
  Time::setTimeScale(1);
  auto* holder = engine::GameObject::create("sources");
  game::SoundBankEntry e;
  for (int i = 0; i < 3; ++i) e.sources.push_back(holder->addComponent<engine::AudioSource>());
  e.length = 3;
  e.minInterval = 0.5f;
  std::vector<double> plays;
  std::vector<int> order;
  for (int f = 0; f < 180; ++f) {  // asked for every frame for three seconds
    int before = e.index;
    if (e.play()) {
      plays.push_back(Time::time());
      order.push_back(before);
    }
    step(1);
  }
  ASSERT_GE(plays.size(), 5u);
  for (size_t i = 1; i < plays.size(); ++i) EXPECT_GT(plays[i] - plays[i - 1], 0.5 - 1e-9);
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i % 3));

  game::SoundBankEntry same;
  same.sources = {e.sources[0]};
  same.length = 1;
  EXPECT_TRUE(same.play());
  EXPECT_FALSE(same.play()) << "twice at one game time: only the first";

  EXPECT_TRUE(sound->playFromPool(game::SoundEffectId::CRASH));
  EXPECT_FALSE(sound->playFromPool(game::SoundEffectId::UI_CLICK)) << "not a race effect";
}

TEST_F(RaceSoundTest, MusicVolumeZeroGivesWindInsteadOfMusic) {
  sound->musicVolumeChanged(0);
  EXPECT_FALSE(sound->audioMusic->isPlaying());
  EXPECT_TRUE(sound->audioWind->isPlaying());
  sound->musicVolumeChanged(0.6f);
  EXPECT_TRUE(sound->audioMusic->isPlaying());
  EXPECT_FALSE(sound->audioWind->isPlaying());
  auto track = sound->audioMusic->clip();
  sound->fadeOutMusicVolume();
  step(30);
  EXPECT_EQ(sound->audioMusic->volume(), 0.0f);
  EXPECT_TRUE(sound->audioMusic->isPlaying()) << "faded out, still playing";
  sound->fadeInMusicVolume();
  step(30);
  EXPECT_EQ(sound->audioMusic->clip(), track) << "no new track on the way back in";
  EXPECT_NEAR(sound->audioMusic->volume(), 0.6f, 1e-6);
}

}  // namespace
