/*
 * Runs the boot sequence as a routine begun in start: quality is applied before the wait, and the
 * next scene is chosen after it.
 */
#include "core/boot_loader.h"

#include "core/player_profile.h"
#include "engine/app/screen.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/quality_settings.h"

namespace game {

int BootLoader::shaderLodForQuality(int quality) {
  if (quality == 0) return 200;
  if (quality == 1) return 250;
  return 500;
}

void BootLoader::start() { startRoutine(boot()); }

engine::Routine BootLoader::boot() {
  engine::Screen::setSleepTimeoutNever(true);
  PlayerProfile* profile = PlayerProfile::instance();
  // Without a profile the level is 2, which shaderLodForQuality turns into 500.
  int quality = profile ? profile->qualityLevel() : 2;
  engine::QualitySettings::setQualityLevel(quality);
  engine::QualitySettings::setGlobalMaximumLOD(shaderLodForQuality(quality));
  co_await engine::WaitSeconds{1};
  engine::SceneManager::loadScene(PlayerProfile::shouldDisplayScenarioVideo() ? "scenario" : "mainmenu");
}

}  // namespace game
