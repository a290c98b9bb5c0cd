// The "game" scene: race session, player bike (made by the session), level,
// camera placeholder and the race UI root, for GameRoot's current selection.
#include "scenes/game_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "race/race_core_bridge.h"
#include "race/race_session.h"
#include "race_ui/extra_life_dialog.h"
#include "race_ui/mission_hud_bar.h"
#include "race_ui/race_controls.h"
#include "race_ui/race_hud.h"
#include "race_ui/race_stats_panel.h"

namespace game {

using engine::GameObject;

void buildGameScene() {
  RaceCoreBridge::applyLaunchOptions();
  engine::log::info("game scene: mode {}, map {}, weather {}, lane {}", enumName(RaceCoreBridge::currentGameType),
                    enumName(RaceCoreBridge::currentLevelType), enumName(RaceCoreBridge::currentWeatherType),
                    enumName(RaceCoreBridge::currentLaneType));
  auto* level = GameObject::create("Theme/" + enumName(RaceCoreBridge::currentLevelType));
  (void)level;
  GameObject::create("RaceCamera");

  auto* ui = GameObject::create("RaceUI");
  ui->addComponent<RaceHud>();
  ui->addComponent<RaceControls>();
  GameObject::create("statsPanel", ui)->addComponent<RaceStatsPanel>();
  GameObject::create("extraLifeDialog", ui)->addComponent<ExtraLifeDialog>();
  GameObject::create("missionBar", ui)->addComponent<MissionHudBar>();

  auto* sessionGo = GameObject::create("RaceSession");
  auto* session = sessionGo->addComponent<RaceSession>();
  session->crashParticleGO = GameObject::create("crashParticle");
  auto* flag = GameObject::create("flagCamera");
  flag->setActive(false);
  session->flagCamera = flag;
}

}  // namespace game
