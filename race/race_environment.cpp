#include "race/race_environment.h"

#include <string>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "core/race_definition.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "race/level_environment.h"
#include "race/looks/effect_templates.h"
#include "race/looks/theme_templates.h"
#include "race/precipitation_emitter.h"
#include "race/race_camera.h"
#include "race/race_profile_reads.h"
#include "race/race_session.h"
#include "race/rain_effect.h"

namespace game {

using engine::GameObject;

namespace {

// The sky card the camera carries: far enough to sit behind the road and the
// scenery, near enough for the far clip plane of every quality level.
engine::GameObject* buildSkybox() {
  auto* sky = GameObject::create("skybox");
  constexpr float w = 560, top = 180, bottom = -20, z = 240, zenith = 700;
  // Above the card a band carries the texture's top row up out of every view,
  // so no background shows over the sky.
  auto card = engine::Mesh::custom(
      {{-w, bottom, z}, {-w, top, z}, {w, top, z}, {w, bottom, z}, {-w, zenith, z}, {w, zenith, z}},
      {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 0}});
  auto plain = std::make_shared<engine::Material>("sky", engine::Color::white());
  plain->setUnlit(true);
  sky->addComponent<engine::MeshRenderer>(card, plain);
  return sky;
}

}  // namespace

RaceCamera* buildRaceCamera() {
  auto* go = GameObject::create("RaceCamera");
  go->setTag("MainCamera");
  go->transform().setPosition({0, 3, -5});
  auto* cam = go->addComponent<engine::Camera>();
  auto* rc = go->addComponent<RaceCamera>();
  rc->cam = cam;
  rc->cameraSettings = {{"top", CameraMode::TOP, 60},
                        {"back", CameraMode::BACK, 62},
                        {"front", CameraMode::FRONT, 70},
                        {"hood", CameraMode::HOOD, 66}};
  rc->currentCameraSettings = rc->cameraSettings.front();
  rc->starterAnimationCurve = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
  rc->cameraShakeCurveX = engine::AnimationCurve({{0, 0, 0, 0}, {0.25f, 0.04f, 0, 0}, {0.5f, 0, 0, 0},
                                                  {0.75f, -0.04f, 0, 0}, {1, 0, 0, 0}});
  rc->skyboxGO = buildSkybox();
  rc->waterDrops = buildWaterDropsOverlay(go);
  rc->snowDrops = buildSnowDropsOverlay(go);
  rc->lightning = buildLightningOverlay(go);
  return rc;
}

RaceWeatherEffect raceWeatherEffect() {
  const GameMode mode = GameRoot::currentGameType;
  auto* profile = PlayerProfile::instance();
  // A custom race against rivals rides as a race, with the weather of its own record.
  const bool customRacing = mode == GameMode::Customizable && profile && profile->customizableModeIsRacing();
  if (mode == GameMode::Racing || customRacing) {
    // A race against rivals brings its own weather.
    RaceCatalog* catalog = RaceCatalog::instance();
    const RaceDefinition* race = catalog ? catalog->currentRace() : nullptr;
    if (!race) return RaceWeatherEffect::None;
    return race->snow ? RaceWeatherEffect::Snow : race->rain ? RaceWeatherEffect::Rain : RaceWeatherEffect::None;
  }
  if (mode == GameMode::Customizable) {
    const std::string w = profile ? profile->customizableModeWeatherMode() : "open";
    return w == "snow" ? RaceWeatherEffect::Snow : w == "rain" ? RaceWeatherEffect::Rain : RaceWeatherEffect::None;
  }
  if (GameRoot::currentLevelType != MapType::Winter) return RaceWeatherEffect::None;
  switch (GameRoot::currentWeatherType) {
    case WeatherType::Day: return RaceWeatherEffect::Snow;
    case WeatherType::Night: return RaceWeatherEffect::Rain;
    default: return RaceWeatherEffect::None;
  }
}

void buildRaceEnvironment(RaceSession& session) {
  registerThemeTemplates();
  registerEffectTemplates();

  const RaceWeatherEffect effect = raceWeatherEffect();
  GameObject* weather = nullptr;
  if (effect == RaceWeatherEffect::Snow) weather = engine::Resources::instantiate("Effects/Snow");
  if (effect == RaceWeatherEffect::Rain) weather = engine::Resources::instantiate("Effects/Rain");

  // Every "2" map rides its theme's level.
  std::string name = enumName(GameRoot::currentLevelType);
  std::erase(name, '2');
  GameObject* levelObject = engine::Resources::instantiate("Theme/" + name);
  LevelEnvironment* level = levelObject ? levelObject->getComponent<LevelEnvironment>() : nullptr;
  if (!level) {
    engine::log::error("no level for map {}", enumName(GameRoot::currentLevelType));
    return;
  }
  RaceCamera* camera = buildRaceCamera();
  engine::Resources::instantiate("Cockpit/rig");  // the view from the hood shows it
  if (weather) {
    engine::RenderSettings::setFogDensity(0.007f);
    level->hideSkyLight();
    const int quality = raceQualityLevel();
    if (auto* snow = weather->getComponent<PrecipitationEmitter>()) snow->SetQuality(quality);
    if (auto* rain = weather->getComponent<RainEffect>()) {
      rain->SetQuality(quality);
      // Thunderstorms come with the rain, in the sky the camera carries.
      engine::Resources::instantiate("Effects/Lightning", camera->skyboxGO);
    }
  }

  // The bike and the traffic wrap at the session's length and read the road height from its level.
  session.levelController = level;
  session.levelLength = level->levelLength;

  session.crashParticleGO = engine::Resources::instantiate("Effects/CrashSparks");
  engine::Resources::instantiate("Effects/CrashMarks");
}

}  // namespace game
