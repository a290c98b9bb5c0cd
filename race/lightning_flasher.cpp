/*
 * Keeps itself going: start schedules Show, Show runs the flash routine, and the routine's last
 * step schedules the next Show, so the random pause counts from the end of a flash.
 */
#include "race/lightning_flasher.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "race/race_camera.h"
#include "race/race_profile_reads.h"

namespace game {

void LightningFlasher::start() {
  myAudio = getComponent<engine::AudioSource>();
  scheduleNext();
}

void LightningFlasher::scheduleNext() { invoke([this] { Show(); }, engine::Random::range(5.0f, 10.0f)); }

// Switches every bolt off before lighting one, so two are never lit together; an empty list still
// drives the camera's overlay.
void LightningFlasher::flash(bool on) {
  for (auto* l : lightnings)
    if (l) l->setActive(false);
  if (on && !lightnings.empty()) {
    auto* pick = lightnings[static_cast<size_t>(engine::Random::range(0, static_cast<int>(lightnings.size())))];
    if (pick) pick->setActive(true);
  }
  if (auto* cam = RaceCamera::instance()) cam->showLightning(on);
}

void LightningFlasher::Show() { startRoutine(flashSequence()); }

engine::Routine LightningFlasher::flashSequence() {
  flash(true);
  // Thunder plays once per double flash, with the first one.
  if (raceSfxVolume() > 0 && myAudio && !lightningSounds.empty())
    myAudio->playOneShot(
        lightningSounds[static_cast<size_t>(engine::Random::range(0, static_cast<int>(lightningSounds.size())))]);
  co_await engine::WaitSeconds{0.1};
  flash(false);
  co_await engine::WaitSeconds{0.1};
  flash(true);
  co_await engine::WaitSeconds{0.05};
  flash(false);
  scheduleNext();
}

}  // namespace game
