/*
 * Tests the menu sound manager against the silent audio backend, whose log of calls per voice
 * shows what would have been heard. The manager finds a pool entry through audioList; the entry
 * rotates through its clips and limits how often it plays, while the two music loops have sources
 * of their own. Further tests measure the synthesised clips by length, peak, loudness and zero
 * crossings. The worker tests begin with no clips registered and let them be built in the
 * background.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/interface_sounds.h"
#include "core/menu_sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using engine::AudioClip;
using engine::AudioSource;

namespace {

// Counts the play calls logged for the source's voice; if the backend knows no such voice, the
// count is 0.
int plays(AudioSource* s) {
  const auto* v = engine::AudioDevice::silentBackend()->voice(s->voiceId());
  return v ? static_cast<int>(std::count(v->calls.begin(), v->calls.end(), "play")) : 0;
}

class MenuSoundTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    manager = MenuSoundManager::create();
    step();
  }
  // audioList holds each id's index in pool, and at() throws for an id that is not registered. The
  // reference lets a test change the live entry, such as its minInterval.
  SoundBankEntry& entry(SoundEffectId id) { return manager->pool[manager->audioList.at(id)]; }
  MenuSoundManager* manager = nullptr;
};

TEST_F(MenuSoundTest, EveryIdHasAnEntryWithItsClipsAndBothMusicLoopsPlay) {
  for (int i = 0; i < enumCount<SoundEffectId>(); ++i) {
    const auto id = static_cast<SoundEffectId>(i);
    ASSERT_TRUE(manager->audioList.count(id)) << enumName(id);
    EXPECT_EQ(entry(id).length, static_cast<int>(interfaceSoundPaths(id).size())) << enumName(id);
    EXPECT_EQ(entry(id).sources.size(), entry(id).clips.size()) << enumName(id);
  }
  MenuSoundManager::startMenuMusic();
  MenuSoundManager::startMiniGameMusic();
  EXPECT_TRUE(manager->menuMusicSource->isPlaying());
  EXPECT_TRUE(manager->miniGameMusicSource->isPlaying());
  EXPECT_TRUE(manager->menuMusicSource->loop());
  MenuSoundManager::stopMenuMusic();
  EXPECT_FALSE(manager->menuMusicSource->isPlaying());
}

TEST_F(MenuSoundTest, TwoPlaysInOneFrameAreHeardOnceAndClipsTakeTurns) {
  auto& coins = entry(SoundEffectId::COIN_COUNTING);
  ASSERT_EQ(coins.sources.size(), 3u);
  // With no interval, the same-frame rule is the sole reason left for dropping a play.
  coins.minInterval = 0;
  std::vector<int> order;
  for (int frame = 0; frame < 4; ++frame) {
    // The index before a play names the clip that play uses. Over four frames that is 0, 1, 2 and
    // then 0 again, so source 0 ends with two plays and the others with one.
    const int before = coins.index;
    EXPECT_TRUE(manager->playFromPool(SoundEffectId::COIN_COUNTING));
    EXPECT_FALSE(manager->playFromPool(SoundEffectId::COIN_COUNTING)) << "the same frame's second play is dropped";
    EXPECT_EQ(coins.index, (before + 1) % 3) << "a dropped play does not advance";
    order.push_back(before);
    step();
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(plays(coins.sources[0]), 2);
  EXPECT_EQ(plays(coins.sources[1]), 1);
  EXPECT_EQ(plays(coins.sources[2]), 1);
}

TEST_F(MenuSoundTest, ThePoolThrottlesOnRealTimeSoAPausedRaceStillClicks) {
  // Stops game time, so a throttle measured with it would not let the second click through.
  engine::Time::setTimeScale(0);
  auto& click = entry(SoundEffectId::UI_CLICK);
  EXPECT_TRUE(manager->playFromPool(SoundEffectId::UI_CLICK));
  step();
  EXPECT_TRUE(manager->playFromPool(SoundEffectId::UI_CLICK)) << "game time stands still, real time does not";
  EXPECT_EQ(plays(click.sources[0]), 2);

  // Asked every frame, an entry with a 0.5 s interval plays at most once per 0.5 s.
  auto& tick = entry(SoundEffectId::UI_MINIGAMETICK);
  tick.minInterval = 0.5f;
  int heard = 0;
  // Each accepted play adds 1. At 60 frames per second the interval spans 30 frames, so plays fall
  // on about frames 0, 30, 60 and 90; a fifth would need frame 120, which is past the loop.
  for (int frame = 0; frame < 120; ++frame, step()) heard += manager->playFromPool(SoundEffectId::UI_MINIGAMETICK);
  EXPECT_EQ(heard, 4) << "two seconds of frames at 60 per second";
}

TEST_F(MenuSoundTest, UnknownIdsAndEmptyEntriesLogAndPlayNothing) {
  engine::log::Capture log;
  // Takes the id out of the map but leaves its pool entry, so the lookup itself must fail, and it
  // has to log and not throw.
  manager->audioList.erase(SoundEffectId::UI_CLOCK);
  EXPECT_FALSE(manager->playFromPool(SoundEffectId::UI_CLOCK));
  EXPECT_TRUE(log.contains("Interface sound UI_CLOCK has no pool entry"));

  // Created inactive, so that the pool is in place before the manager is activated. The different
  // message below shows that the id was found and just its clips were missing.
  auto* bare = engine::GameObject::create("bare", nullptr, false)->addComponent<MenuSoundManager>();
  SoundBankEntry empty;
  empty.type = SoundEffectId::UI_BACK;
  bare->pool = {empty};
  bare->gameObject()->setActive(true);
  EXPECT_FALSE(bare->playFromPool(SoundEffectId::UI_BACK));
  EXPECT_TRUE(log.contains("Interface sound UI_BACK has no clips"));
}

TEST_F(MenuSoundTest, TheCaseMusicFadesOverOneSecondAndARestartCancelsTheFade) {
  auto* music = manager->miniGameMusicSource;
  MenuSoundManager::startMiniGameMusic();
  music->setVolume(0.8f);
  // The argument asks for the fade, which runs down from the current volume and not from full:
  // after 30 frames, half a second, 0.8 has become 0.4.
  MenuSoundManager::stopMiniGameMusic(true);
  step(30);
  EXPECT_NEAR(music->volume(), 0.4f, 1e-3f);
  EXPECT_TRUE(music->isPlaying());
  step(30);
  EXPECT_FALSE(music->isPlaying()) << "stopped once the second is over";
  EXPECT_FALSE(manager->fading());

  music->setVolume(0.8f);
  MenuSoundManager::startMiniGameMusic();
  MenuSoundManager::stopMiniGameMusic(true);
  // 20 frames in, the old fade had 40 to go. The 60 frames after the restart run past that point,
  // so a fade still alive would have stopped the music.
  step(20);
  MenuSoundManager::startMiniGameMusic();
  step(60);
  EXPECT_TRUE(music->isPlaying()) << "the old fade must not stop the new music";
  EXPECT_FLOAT_EQ(music->volume(), 1.0f) << "startMiniGameMusic sets the music volume again";

  MenuSoundManager::stopMiniGameMusic(false);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(MenuSoundTest, VolumesReachEverySourceOfEveryEntryAndBothMusics) {
  manager->sfxVolumeChanged(0.3f);
  for (auto& e : manager->pool)
    for (auto* s : e.sources) EXPECT_FLOAT_EQ(s->volume(), 0.3f) << e.name;
  manager->musicVolumeChanged(0.6f);
  EXPECT_FLOAT_EQ(manager->menuMusicSource->volume(), 0.6f);
  EXPECT_FLOAT_EQ(manager->miniGameMusicSource->volume(), 0.6f);
}

// ---- The synthesised clips ----

// Crossings of zero per second: a rough pitch for tones, high for noise.
double crossingsPerSecond(const AudioClip& c) {
  // A crossing is a change of sign between neighbouring samples, with zero counted as positive. A
  // pure tone crosses twice per cycle, so 440 Hz gives about 880.
  int n = 0;
  const auto& s = c.samples();
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n / c.length();
}

float rms(const AudioClip& c, float from, float to) {
  const auto& s = c.samples();
  // The window is given in seconds and its end is cut to the clip. A window that starts past the
  // end is empty and gives 0 instead of a division by zero.
  size_t a = static_cast<size_t>(from * c.sampleRate()), b = std::min(s.size(), static_cast<size_t>(to * c.sampleRate()));
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += s[i] * s[i];
  return b > a ? static_cast<float>(std::sqrt(sum / (b - a))) : 0.0f;
}

std::shared_ptr<AudioClip> clipOf(SoundEffectId id) {
  // Takes the first clip of the id, which must have at least one path: front() of an empty list is
  // undefined.
  return engine::Resources::get<AudioClip>(interfaceSoundPaths(id).front());
}

TEST_F(MenuSoundTest, ClipsAreAudibleAndAsLongAsWhatTheyAre) {
  struct Case {
    SoundEffectId id;
    float minSeconds, maxSeconds;
  };
  using S = SoundEffectId;
  const Case cases[] = {
      {S::UI_CLICK, 0.01f, 0.06f},  {S::UI_BACK, 0.03f, 0.15f},     {S::COIN_COUNTING, 0.05f, 0.2f},
      {S::UI_POPUP, 0.1f, 0.3f},    {S::UI_MINIGAMETICK, 0.02f, 0.1f}, {S::CRASH, 0.8f, 2.0f},
      {S::UI_BIG_WIN, 1.0f, 2.5f},  {S::AUDIENCE_WIN, 1.5f, 3.5f},  {S::COIN_COUNTING_LONG, 0.8f, 2.0f},
  };
  for (const auto& c : cases) {
    auto clip = clipOf(c.id);
    ASSERT_TRUE(clip) << enumName(c.id);
    EXPECT_GE(clip->length(), c.minSeconds) << enumName(c.id);
    EXPECT_LE(clip->length(), c.maxSeconds) << enumName(c.id);
  }
  for (int i = 0; i < enumCount<SoundEffectId>(); ++i)
    for (const auto& path : interfaceSoundPaths(static_cast<S>(i))) {
      auto clip = engine::Resources::get<AudioClip>(path);
      ASSERT_TRUE(clip) << path;
      float peak = 0;
      for (float s : clip->samples()) peak = std::max(peak, std::fabs(s));
      EXPECT_GT(peak, 0.3f) << path << " is audible";
      EXPECT_LE(peak, 0.95f) << path << " leaves headroom";
    }
}

TEST_F(MenuSoundTest, HornsDeepenWithSizeAndACrashIsNoisierAndLongerThanAHit) {
  // More crossings mean a higher pitch, so the count must fall from the small horn to the big one.
  EXPECT_GT(crossingsPerSecond(*clipOf(SoundEffectId::SMALL_HORN)), crossingsPerSecond(*clipOf(SoundEffectId::MEDIUM_HORN)));
  EXPECT_GT(crossingsPerSecond(*clipOf(SoundEffectId::MEDIUM_HORN)), crossingsPerSecond(*clipOf(SoundEffectId::BIG_HORN)));
  auto crash = clipOf(SoundEffectId::CRASH), hit = clipOf(SoundEffectId::HIT);
  EXPECT_GT(crash->length(), 3 * hit->length());
  EXPECT_GT(crossingsPerSecond(*crash), 2 * crossingsPerSecond(*hit)) << "debris noise, not a thump";
  // A click is over almost at once; the crowd keeps cheering.
  auto click = clipOf(SoundEffectId::UI_CLICK);
  // By the limits above a click may last as little as 0.01 s; the later window is then empty, its
  // rms is 0 and the check still holds.
  EXPECT_LT(rms(*click, 0.02f, 0.03f), 0.2f * rms(*click, 0.0f, 0.01f));
  auto crowd = clipOf(SoundEffectId::AUDIENCE_WIN);
  EXPECT_GT(rms(*crowd, 1.0f, 1.4f), 0.3f * rms(*crowd, 0.3f, 0.7f));
}

TEST_F(MenuSoundTest, MusicLoopsAreWholeBarsThatCloseOnThemselves) {
  for (const auto& path : {kMenuMusicPath, kMiniGameMusicPath}) {
    auto clip = engine::Resources::get<AudioClip>(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_GT(clip->length(), 4.0f) << path;
    const auto& s = clip->samples();
    // In a loop the last sample is followed by the first, so the step between them is heard like
    // any other in the clip.
    EXPECT_LT(std::fabs(s.back() - s.front()), 0.2f) << path << ": no click at the seam";
  }
}

}  // namespace

// The boot builds the clips on a worker: a manager made meanwhile takes them in
// the frame loop once they are done, and one played first waits for them, so
// neither a click nor the music is ever lost to the wait.
class MenuSoundWorkerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Resources::clear();  // nothing registered yet, as at a start
    prepareInterfaceSounds();
  }
};

TEST_F(MenuSoundWorkerTest, AManagerMadeWhileTheClipsAreBuiltTakesThemWhenTheyAreDone) {
  auto* manager = MenuSoundManager::create();
  // Frames here take no time: the worker is given real time to finish.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The sleep gives the worker real time, while step() lets the manager take in finished clips.
  // The 30 s limit turns a worker that never ends into a failed check below instead of a hang.
  while (!manager->setUp() && std::chrono::steady_clock::now() < giveUp) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(manager->setUp());
  EXPECT_FALSE(interfaceSoundsPending());
  ASSERT_NE(manager->menuMusicSource, nullptr);
  EXPECT_NE(manager->menuMusicSource->clip(), nullptr);
  EXPECT_EQ(manager->audioList.size(), static_cast<size_t>(enumCount<SoundEffectId>()));
  registerInterfaceSounds();  // already there: nothing is built again
  EXPECT_EQ(engine::Resources::get<AudioClip>(kMenuMusicPath), manager->menuMusicSource->clip());
}

TEST_F(MenuSoundWorkerTest, ASoundPlayedBeforeTheClipsAreDoneWaitsForThemAndIsHeard) {
  auto* manager = MenuSoundManager::create();
  // No frame is stepped here: the call itself waits for the clips and completes the manager, which
  // is why setUp() holds right after it.
  EXPECT_TRUE(manager->playFromPool(SoundEffectId::UI_CLICK));
  EXPECT_TRUE(manager->setUp());
  MenuSoundManager::startMenuMusic();
  EXPECT_EQ(plays(manager->menuMusicSource), 1);
}
