// Race sound: the engine step, the master fades through pause and resume, the
// pooled effects' intervals, the traffic's horns, the brake squeal and the weather.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "race/ai_vehicle_controller.h"
#include "race/bike_controller.h"
#include "race/brake_sound_binding.h"
#include "race/lightning_flasher.h"
#include "race/looks/effect_templates.h"
#include "race/looks/race_sounds.h"
#include "race/race_session.h"
#include "race/race_sound_manager.h"
#include "race/rain_effect.h"
#include "race/race_input.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::AudioListener;
using engine::GameObject;
using engine::Time;
using game::BikeStatus;
using game::GameStatus;
using game::RaceSoundManager;
using game::SoundEffectId;

// Every test here starts from a manager that is enabled and has been through one frame. The pool,
// audioList and the sources are filled only by that first start, so a test that touched them
// earlier would find nothing to check.
class RaceSoundTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    sound = game::createRaceSoundManager();
    sound->setEnabled(true);
    step(1);  // first start: pool and volumes
    ASSERT_TRUE(sound->firstStartDone());
  }
  // Whether the first source of the pool entry for this id is sounding.
  bool sounding(SoundEffectId id) {
    // audioList gives the index into pool. An unknown id or an entry without sources counts as
    // silent. Only the first source is looked at, and SoundBankEntry takes its sources in turn, so
    // the answer holds for an effect's first play, not for later ones.
    auto it = sound->audioList.find(id);
    if (it == sound->audioList.end()) return false;
    const auto& sources = sound->pool[it->second].sources;
    return !sources.empty() && sources.front()->isPlaying();
  }
  RaceSoundManager* sound = nullptr;
};

TEST_F(RaceSoundTest, IdleEngineSettlesAtLevelAndPitchTargets) {
  sound->sfxVolumeChanged(1);
  // Each call moves the levels only part of the way, so it is repeated once per frame, for two
  // seconds. With effects at 1 the source then ends at 0.55 x 0.5 = 0.275, while carEngineVolume
  // itself stays at 0.55.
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
  // The fraction per frame is the step times 10, at most 1. At 1/60 s it is 1/6: the load goes
  // from 0 to 0.167 and the idle level from 0.55 to 0.458. At 0.25 s an uncapped 2.5 would carry
  // the idle level below zero.
  struct Case { double step; float firstLoad; };
  // At 10 frames per second or slower the levels jump to their targets.
  for (Case c : {Case{1.0 / 60, (1.0f * 0.5f + 0.5f) / 6}, Case{0.1, 1.0f}, Case{0.25, 1.0f}}) {
    // The fade starts from the current levels, so each case has to put them back. The frame is
    // begun by hand to give it the length of the case instead of the fixture's usual one.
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
  // Effects at one half tell the two volumes apart: a resume that set the listener to the effects
  // volume would end at 0.5 instead of 1.
  sound->sfxVolumeChanged(0.5f);
  AudioListener::setVolume(1);
  Time::setTimeScale(0);
  game::RaceSession::gamePaused.raise();
  step(15);  // a quarter of a second
  EXPECT_NEAR(AudioListener::volume(), 0.5f, 0.05f) << "real time drives the fade while the game stands";
  step(16);
  EXPECT_EQ(AudioListener::volume(), 0.0f);

  game::RaceSession::gameResumed.raise();
  // Ten frames leave the fade in unfinished when the second pause comes. If the old fade kept
  // running beside the new one, the two would pull the volume in opposite directions.
  step(10);
  game::RaceSession::gamePaused.raise();  // a new fade takes over from the running one
  step(40);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  game::RaceSession::gameResumed.raise();
  step(40);
  EXPECT_EQ(AudioListener::volume(), 1.0f) << "full volume: the sources carry the effects volume already";

  AudioListener::setVolume(0.3f);
  game::RaceSession::gameRestarted.raise();
  // No frame passes between the event and this check, so a restart has to restore the volume at
  // once, without a fade.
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
    // play() moves the index on when it succeeds, so the source it used has to be read beforehand.
    int before = e.index;
    if (e.play()) {
      plays.push_back(Time::time());
      order.push_back(before);
    }
    step(1);
  }
  // A gap of 30 or 31 frames fits six plays into 180 frames, so five leaves one to spare. The 1e-9
  // below allows for rounding in the summed frame times.
  ASSERT_GE(plays.size(), 5u);
  for (size_t i = 1; i < plays.size(); ++i) EXPECT_GT(plays[i] - plays[i - 1], 0.5 - 1e-9);
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i % 3));

  // The interval is kept by the entry, not by the source: this one shares a source with the entry
  // above but has not played yet, so its first play is accepted.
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
  // Setting the volume to zero stops the music, but fading it out only silences it. The clip is
  // remembered to show that the fade back in goes on with the same track.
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

TEST_F(RaceSoundTest, EveryVehicleSoundsItsOwnHorn) {
  auto* car = GameObject::create("car")->addComponent<game::AiVehicleController>();
  const SoundEffectId horns[] = {SoundEffectId::SMALL_HORN, SoundEffectId::MEDIUM_HORN, SoundEffectId::BIG_HORN};
  for (SoundEffectId horn : horns) {
    SCOPED_TRACE(game::enumName(horn));
    // All three horns are silenced first, since one still ringing from the round before would look
    // as if this vehicle had sounded it.
    for (SoundEffectId other : horns) {
      auto& entry = sound->pool[sound->audioList.at(other)];
      for (auto* s : entry.sources) s->stop();
    }
    step(60);  // past every horn's interval
    car->hornType = horn;
    car->playHorn();
    for (SoundEffectId other : horns) EXPECT_EQ(sounding(other), other == horn) << game::enumName(other);
  }

  // Without the race sound (its scene gone) a horn is simply not heard.
  GameObject::destroy(sound->gameObject());
  // The sound pointer is dead from here on and must not be used again. The last call has no
  // expectation: it passes by returning normally.
  step(1);
  car->playHorn();
}

// The brake squeal is bound to the brake control, whatever device holds it.
class BrakeSquealTest : public RaceSoundTest {
 protected:
  void SetUp() override {
    RaceSoundTest::SetUp();
    bike = GameObject::create("bike")->addComponent<game::BikeController>();
    bike->setEnabled(false);  // the test sets its speed and state
    game::RaceSession::carController = bike;
    game::RaceSession::setGameStatus(GameStatus::INGAME);
    sound->sfxVolumeChanged(0.8f);
    ASSERT_NE(sound->getComponent<game::BrakeSoundBinding>(), nullptr);
  }
  // The brake flag and carController are static and outlive the fixture. Left as they are, they
  // would hand the next test a held brake and a pointer to this test's bike.
  void TearDown() override {
    game::RaceInput::isBrakePressed = false;
    game::RaceSession::carController = nullptr;
    RaceSoundTest::TearDown();
  }
  engine::AudioSource* brake() const { return sound->audioCarBrake; }
  game::BikeController* bike = nullptr;
};

TEST_F(BrakeSquealTest, SquealsWhileHeldAtSpeedAndFadesOutWhenLetGo) {
  bike->currentSpeed = 120;
  game::RaceInput::isBrakePressed = true;
  step(1);
  ASSERT_TRUE(brake()->isPlaying());
  EXPECT_FLOAT_EQ(brake()->volume(), 0.8f) << "at the effects volume";
  EXPECT_GE(brake()->pitch(), 0.9f);
  EXPECT_LE(brake()->pitch(), 1.1f);
  step(120);
  EXPECT_TRUE(brake()->isPlaying()) << "held for two seconds, still squealing";

  game::RaceInput::isBrakePressed = false;
  step(9);  // 0.15 s into the 0.3 s fade
  // Half of the fade is over, so 0.8 has come down to 0.4. One frame changes the volume by about
  // 0.044, so the tolerance allows for being one frame off.
  EXPECT_NEAR(brake()->volume(), 0.4f, 0.06f);
  EXPECT_TRUE(brake()->isPlaying());
  step(12);
  EXPECT_FALSE(brake()->isPlaying());
  EXPECT_EQ(brake()->volume(), 0.0f);

  // Held on until the bike is too slow: the squeal dies away by itself.
  game::RaceInput::isBrakePressed = true;
  step(1);
  ASSERT_TRUE(brake()->isPlaying());
  // The brake stays pressed here, so only the drop in speed can end the squeal. Thirty frames are
  // 0.5 s, longer than the 0.3 s fade.
  bike->currentSpeed = 30;
  step(30);
  EXPECT_FALSE(brake()->isPlaying());
}

TEST_F(BrakeSquealTest, SilentWhenTheBrakeHasNothingToStop) {
  struct Case {
    const char* why;
    GameStatus status;
    float speed;
    BikeStatus bikeStatus;
  };
  // Each case breaks just one condition and keeps the others as in the squealing test, so a
  // failure points to the condition that was ignored.
  for (Case c : {Case{"crawling", GameStatus::INGAME, 30, BikeStatus::NORMAL},
                 Case{"countdown", GameStatus::STARTING, 120, BikeStatus::NORMAL},
                 Case{"paused", GameStatus::PAUSED, 120, BikeStatus::NORMAL},
                 Case{"crashed", GameStatus::INGAME, 120, BikeStatus::CRASHED}}) {
    SCOPED_TRACE(c.why);
    game::RaceSession::setGameStatus(c.status);
    bike->currentSpeed = c.speed;
    bike->carStatus = c.bikeStatus;
    game::RaceInput::isBrakePressed = true;
    step(2);
    EXPECT_FALSE(brake()->isPlaying());
    // Letting go for a frame makes the next case start with a fresh press.
    game::RaceInput::isBrakePressed = false;
    step(1);
  }
}

TEST_F(RaceSoundTest, RainHissesAtTheEffectsVolumeAndThunderFollowsTheFlash) {
  // The templates have to be registered before they can be instantiated by name.
  game::registerEffectTemplates();
  auto* rainObject = engine::Resources::instantiate("Effects/Rain");
  ASSERT_NE(rainObject, nullptr);
  step(1);
  auto* hiss = rainObject->getComponent<engine::AudioSource>();
  ASSERT_NE(hiss, nullptr);
  ASSERT_NE(hiss->clip(), nullptr);
  EXPECT_TRUE(hiss->loop());
  EXPECT_TRUE(hiss->isPlaying()) << "started with the effects volume";
  rainObject->getComponent<game::RainEffect>()->volumeChanged(0);
  EXPECT_FALSE(hiss->isPlaying());

  auto* storm = engine::Resources::instantiate("Effects/Lightning");
  ASSERT_NE(storm, nullptr);
  auto* flasher = storm->getComponent<game::LightningFlasher>();
  ASSERT_EQ(flasher->lightningSounds.size(), 2u);
  for (const auto& clip : flasher->lightningSounds) {
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 1.0f) << "a rumble, not a click";
  }
  auto* silent = engine::AudioDevice::silentBackend();
  ASSERT_NE(silent, nullptr);
  // The silent backend records the one-shots. The count is taken before the extra frame, so the
  // check below also shows that the storm makes no thunder of its own in that frame and that one
  // flash gives exactly one clap.
  const size_t before = silent->oneShots().size();
  step(1);
  flasher->Show();
  ASSERT_EQ(silent->oneShots().size(), before + 1);
  // Searching backwards from position 0 can only match at the very start, so this asks whether the
  // clip's name begins with the prefix.
  EXPECT_EQ(silent->oneShots().back().clip.rfind("thunder_", 0), 0u) << silent->oneShots().back().clip;
}

}  // namespace
