/*
 * Answers each option from the player's profile when one exists and from a fallback otherwise,
 * looking the profile up on every call so that nothing is cached.
 */
#include "race/race_profile_reads.h"

#include "core/player_profile.h"
#include "engine/app/launch_options.h"
#include "engine/graphics/quality_settings.h"

namespace game {

int raceQualityLevel() {
  if (auto* p = PlayerProfile::instance()) return p->qualityLevel();
  return engine::QualitySettings::qualityLevel();
}

CameraMode raceCameraMode() {
  // The launch option outranks the profile. A name that matches none of the four modes falls
  // through to it.
  if (auto v = engine::LaunchOptions::get("camera")) {
    for (CameraMode m : {CameraMode::TOP, CameraMode::BACK, CameraMode::FRONT, CameraMode::HOOD})
      if (*v == enumName(m)) return m;
  }
  if (auto* p = PlayerProfile::instance()) return p->cameraMode();
  return CameraMode::TOP;
}

float raceSfxVolume() {
  if (auto* p = PlayerProfile::instance()) return p->sfxVolume();
  return 1.0f;
}

bool raceTrafficDirRight() {
  if (auto* p = PlayerProfile::instance()) return p->trafficDirRight();
  return true;
}

}  // namespace game
