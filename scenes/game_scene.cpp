// The "game" scene: race session, player bike (made by the session), level,
// camera, traffic and the race UI root, for GameRoot's current selection.
#include "scenes/game_scene.h"

#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "menus/main_menu_controller.h"
#include "race/looks/race_presentation_setup.h"
#include "race/race_environment.h"
#include "race/race_launch_options.h"
#include "menus/settings_screen_builder.h"
#include "menus/store_screen_builder.h"
#include "race/race_session.h"
#include "race_ui/race_result_ui_builder.h"
#include "race_ui/race_ui_builder.h"
#include "scenes/boot_scene.h"

namespace game {

using engine::GameObject;

void buildGameScene() {
  // Started straight from the command line the scene has no boot before it: the
  // root brings the profile, the catalogues and the bikes with it.
  addGameRootObject();
  // The menu's state while a race runs (the race itself does not know the menus).
  MainMenuController::menuState = MenuState::INGAME;
  applyRaceLaunchOptions();
  engine::log::info("game scene: mode {}, map {}, weather {}, lane {}", enumName(GameRoot::currentGameType),
                    enumName(GameRoot::currentLevelType), enumName(GameRoot::currentWeatherType),
                    enumName(GameRoot::currentLaneType));
  // The session first: it starts first, so the mode is known when the traffic sets its run up.
  auto* sessionGo = GameObject::create("RaceSession");
  auto* session = sessionGo->addComponent<RaceSession>();
  setUpRacePresentation();

  buildRaceUi();
  buildRaceResultUi();
  // The settings the pause panel opens, the store the race's dialogs open and
  // the promotion the results offer: over them, under the loading cover.
  buildSettingsScreen(raceUiRoot());
  buildStoreScreen(raceUiRoot());
  buildPromotionPopup(raceUiRoot());
  buildPurchaseTipMessagePlane();
  if (auto* cover = raceUiRoot()->find("loadingScreen")) cover->setAsLastSibling();

  buildRaceEnvironment(*session);
  auto* flag = GameObject::create("flagCamera");
  flag->setActive(false);
  session->flagCamera = flag;
}

}  // namespace game
