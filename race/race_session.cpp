#include "race/race_session.h"
#include "race/race_sound_manager.h"

#include <algorithm>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "race/ai_vehicle_controller.h"
#include "race/bike_controller.h"
#include "race/level_environment.h"
#include "race/traffic_manager.h"
#include "services/game_center_manager.h"
#include "race_ui/extra_life_dialog.h"
#include "race_ui/game_over_screen.h"
#include "race_ui/race_loading_screen.h"
#include "race_ui/mission_hud_bar.h"
#include "race_ui/opponent_finder.h"
#include "race_ui/race_controls.h"
#include "race_ui/race_hud.h"
#include "race_ui/race_stats_panel.h"
#include "race_ui/race_tutorial_overlay.h"
#include "race_ui/rival_race_controller.h"

namespace game {

using engine::Time;

namespace {
RaceSession* instance_ = nullptr;
GameStatus status_ = GameStatus::INGAME;

void resetStatics() {
  instance_ = nullptr;
  status_ = GameStatus::INGAME;
  RaceSession::carController = RaceSession::opponentController = nullptr;
  RaceSession::customizedGame = false;
  RaceSession::gameStartTime = RaceSession::timePaused = 0;
  RaceSession::selfScore = 0;
  RaceSession::selfScoreMultiplier = 1;
  RaceSession::lastSelfNearPassTime = 0;
  RaceSession::opponentScore = 0;
  RaceSession::opponentScoreMultiplier = 1;
  RaceSession::lastOpponentNearPassTime = 0;
  RaceSession::crashCount = 0;
  RaceSession::nitroTimeLeft = RaceSession::nitroTotalTime = 0;
  RaceSession::isNitroActive = RaceSession::isNitroDown = RaceSession::isNitroUsed = false;
  RaceSession::isfrontLiftActive = RaceSession::isfrontLiftDown = false;
  RaceSession::currentHighSpeedDuration = RaceSession::currentOppositeLaneDuration = 0;
  RaceSession::finalNearPassCount = 0;
  RaceSession::finalWrongLaneDuration = RaceSession::finalHighspeedDuration = RaceSession::finalFrontliftDuration = 0;
  RaceSession::finalMaxSpeed = RaceSession::finalDistance = RaceSession::finalScore = 0;
  RaceSession::finalXP = RaceSession::finalEliminatedPolice = RaceSession::eliminatedPolice = 0;
  RaceSession::nearPassBusCount = RaceSession::nearPassTruckCount = RaceSession::nearPassWhileWheelieCount = 0;
  RaceSession::isBrakeUsed = false;
  RaceSession::elapsedTimeFromStartGame = 0;
  RaceSession::ticketContinueLimit = 1;
  RaceSession::ticketContinueCount = 0;
  RaceSession::willDisplayTutorialForHighSpeed = RaceSession::willDisplayTutorialForFrontLift =
      RaceSession::willDisplayTutorialForNitro = false;
  RaceSession::multiplayerSelfFinishTime = RaceSession::multiplayerOpponentFinishTime = 0;
  RaceSession::isRecording = true;
  RaceSession::multiplayerDataCar.clear();
  RaceSession::multiplayerDataEvents.clear();
  RaceSession::gameMode = GameMode::FreeRide;
  RaceSession::laneType = LaneType::Oneway;
  for (auto* e : {&RaceSession::gamePaused, &RaceSession::gameResumed, &RaceSession::gameStarted,
                  &RaceSession::gameEnded, &RaceSession::gameRestarted})
    e->clear();
}
const bool registered = engine::ProcessState::add("RaceSession", resetStatics);
}  // namespace

RaceSession* RaceSession::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<RaceSession>(true);
  return instance_;
}
GameStatus RaceSession::gameStatus() { return status_; }
void RaceSession::setGameStatus(GameStatus s) { status_ = s; }
float RaceSession::gameClock() { return float(Time::time()); }
float RaceSession::gameTime() { return gameClock() - gameStartTime; }

void RaceSession::awake() {
  (void)registered;
  instance_ = this;
  if (!inGameController) inGameController = engine::GameObject::findObjectOfType<RaceHud>(true);
}

void RaceSession::onDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void RaceSession::onEnable() {
  subscriptions_ += RaceControls::frontLiftPressed.subscribe([this] { frontLiftPressed(); });
  subscriptions_ += RaceControls::frontLiftReleased.subscribe([this] { frontLiftReleased(); });
  subscriptions_ += RaceControls::nitroPressed.subscribe([this] { nitroPressed(); });
  subscriptions_ += RaceControls::nitroReleased.subscribe([this] { nitroReleased(); });
  subscriptions_ += RaceControls::brakeButtonPressed.subscribe([this] { brakePressed(); });
  subscriptions_ += RaceControls::brakeButtonReleased.subscribe([this] { brakeReleased(); });
  subscriptions_ += RaceControls::pausePressed.subscribe([this] { pauseButtonClicked(); });
  subscriptions_ += RaceControls::resumePressed.subscribe([this] { resumeButtonClicked(); });
  subscriptions_ += RaceControls::settingsPressed.subscribe([this] { settingsButtonClicked(); });
  subscriptions_ += RaceControls::restartPressed.subscribe([this] { restartButtonClicked(); });
  subscriptions_ += RaceControls::nextPressed.subscribe([this] { nextButtonClicked(); });
  subscriptions_ += RaceControls::homePressed.subscribe([this] { homeButtonClicked(); });
  subscriptions_ += RaceControls::garagePressed.subscribe([this] { garageClicked(); });
  subscriptions_ += RaceControls::highScoresPressed.subscribe([this] { highScoresClicked(); });
  subscriptions_ += RaceHud::screenTimerEnded.subscribe([this] { screenTimerEnded(); });
  subscriptions_ += RaceTutorialOverlay::tutorialEnded.subscribe([this] { tutorialEnded(); });
  subscriptions_ += RaceTutorialOverlay::frontLiftTutorialEnded.subscribe([this] { frontLiftTutorialEnded(); });
  subscriptions_ += RaceTutorialOverlay::nitroTutorialEnded.subscribe([this] { nitroTutorialEnded(); });
  subscriptions_ += RaceTutorialOverlay::highSpeedTutorialEnded.subscribe([this] { highSpeedTutorialEnded(); });
}

void RaceSession::onDisable() { subscriptions_.clear(); }

void RaceSession::start() { buildRace(); }

void RaceSession::buildRace() {
  isRecording = true;
  multiplayerDataCar.clear();
  multiplayerDataEvents.clear();
  PlayerProfile* profile = PlayerProfile::instance();
  if (profile && !profile->lastSelectedCarModel().empty()) GameRoot::playerCar = profile->lastSelectedCarModel();
  GameMode m = GameRoot::currentGameType;
  customizedGame = m == GameMode::Customizable;
  // A custom race plays as the kind of race its settings describe.
  if (customizedGame) {
    if (profile && profile->customizableModeIsRacing()) gameMode = GameMode::Racing;
    else if (profile && profile->customizableModePoliceRate() > 0) gameMode = GameMode::Police;
    else gameMode = GameMode::FreeRide;
  } else {
    gameMode = m;
  }
  laneType = gameMode == GameMode::Police || (customizedGame && gameMode == GameMode::Racing)
                 ? LaneType::Oneway
                 : GameRoot::currentLaneType;
  GameRoot::currentLaneType = laneType;

  if (!levelController) levelController = LevelEnvironment::instance();
  if (levelController && levelController->levelLength > 0) levelLength = levelController->levelLength;

  carController = BikeController::InstantiatePlayer(GameRoot::playerCar);
  if (gameMode == GameMode::Multiplayer) {
    auto* match = OpponentFinder::GameData;
    if (match) {
      opponentController = BikeController::InstantiateOpponent(
          match->opponentModel.empty() ? GameRoot::playerCar : match->opponentModel, match->ColorID,
          match->DecalID, match->TireID);
    }
    float own = (!match || match->IsPlayer1) ? 1.75f : -1.75f;
    if (carController) carController->transform().setPosition({own, 0, 0});
    if (opponentController) opponentController->transform().setPosition({-own, 0, 0});
  } else if (carController) {
    carController->realignPosition(true);
  }
  resetProperties();
  carReady();
}

void RaceSession::resetProperties() {
  auto* s = instance();
  if (s) {
    s->stopAllRoutines();
    s->cancelInvokes();
    s->isMissionFinished = false;
    s->runEndLogged_ = false;
  }
  status_ = GameStatus::STARTING;
  RaceControls::isGasPressed = RaceControls::isBrakePressed = false;
  if (MissionHudBar::instance) MissionHudBar::instance->ShowMissionStats(false);
  if (carController) carController->carStatus = BikeStatus::NORMAL;
  selfScore = 0;
  selfScoreMultiplier = 1;
  lastSelfNearPassTime = 0;
  crashCount = 0;
  isNitroActive = isNitroDown = isNitroUsed = false;
  isfrontLiftActive = isfrontLiftDown = false;
  currentHighSpeedDuration = currentOppositeLaneDuration = 0;
  finalNearPassCount = 0;
  finalWrongLaneDuration = finalHighspeedDuration = finalFrontliftDuration = 0;
  finalMaxSpeed = 0;
  eliminatedPolice = 0;
  nearPassBusCount = nearPassTruckCount = nearPassWhileWheelieCount = 0;
  isBrakeUsed = false;
  elapsedTimeFromStartGame = 0;
  ticketContinueCount = 0;
  multiplayerSelfFinishTime = multiplayerOpponentFinishTime = 0;
  float tank = carController ? carController->carData().upgradedNitro() : 0.0f;
  nitroTotalTime = nitroTimeLeft = std::max(tank, 0.0f);
}

void RaceSession::carReady() {
  if (gameMode == GameMode::Missions && MissionHudBar::instance) MissionHudBar::instance->UpdateMissionBar();
  if (carController) carController->setEnabled(true);
  if (auto* sound = RaceSoundManager::instance()) sound->setEnabled(true);
  RaceLoadingScreen::hide();
  gameStartTime = gameClock();
  if (gameMode == GameMode::Multiplayer) {
    willDisplayTutorialForHighSpeed = willDisplayTutorialForFrontLift = willDisplayTutorialForNitro = false;
  } else {
    if (auto* tm = TrafficManager::instance()) tm->setEnabled(true);
    if (auto* profile = PlayerProfile::instance()) {
      willDisplayTutorialForHighSpeed |= profile->shouldDisplayTutorialForHighSpeed();
      willDisplayTutorialForFrontLift |= profile->shouldDisplayTutorialForFrontLift();
      willDisplayTutorialForNitro |= profile->shouldDisplayTutorialForNitro();
    }
  }
  // Bike and traffic stand while the countdown runs on real time.
  Time::setTimeScale(0);
  if (inGameController) inGameController->startScreenTimer();
  else screenTimerEnded();
  PlayerProfile::setPlayCount(PlayerProfile::playCount() + 1);
}

void RaceSession::screenTimerEnded() {
  if (gameMode == GameMode::Multiplayer && !OpponentFinder::isConnected)
    engine::log::warn("online race without a connection");
  Time::setTimeScale(1);
  if (auto* profile = PlayerProfile::instance(); profile && profile->shouldDisplayTutorialForControls())
    RaceTutorialOverlay::displayControls();
  GameStatus previous = status_;
  if (previous == GameStatus::GAMEOVER) return;  // a countdown cannot revive a finished run
  status_ = GameStatus::INGAME;
  if (previous == GameStatus::PAUSED) {
    gameResumed.raise();
  } else {
    if (auto* sound = RaceSoundManager::instance()) sound->fadeInMusicVolume();
    gameStarted.raise();
  }
}

void RaceSession::pauseButtonClicked() {
  if (status_ != GameStatus::INGAME) return;
  prepareFinalValues();
  Time::setTimeScale(0);
  status_ = GameStatus::PAUSED;
  if (auto* p = RaceStatsPanel::instance()) p->display();
  gamePaused.raise();
}

void RaceSession::resumeButtonClicked() {
  if (status_ != GameStatus::PAUSED) return;
  if (auto* p = RaceStatsPanel::instance()) p->hide();
  if (inGameController) inGameController->startScreenTimer();
  else screenTimerEnded();
}

void RaceSession::settingsButtonClicked() { engine::log::info("settings requested from the race"); }

void RaceSession::restartButtonClicked() {
  // An online race has no traffic manager to reset; it is not restarted.
  if (gameMode == GameMode::Multiplayer) return;
  // The message popup is not there yet: a restart from the pause is confirmed at once.
  confirmRestart();
}

void RaceSession::confirmRestart() {
  if (auto* p = RaceStatsPanel::instance()) p->hide();
  if (auto* results = GameOverScreen::instance()) results->hideGameOverScreen();
  status_ = GameStatus::STARTING;
  gameRestarted.raise();
  playAgain();
  if (inGameController) inGameController->displayUI();
}

void RaceSession::playAgain() {
  Time::setTimeScale(1);
  RaceLoadingScreen::display(false, false);
  if (carController) carController->resetCar();
  if (auto* tm = TrafficManager::instance()) tm->resetTraffic();
  if (gameMode == GameMode::Racing) RivalRaceController::resetRace();
  if (gameMode == GameMode::Missions && MissionHudBar::instance) MissionHudBar::instance->UpdateMissionBar();
  resetProperties();
  carReady();
}

void RaceSession::leaveForMenu() {
  logRunEnd("left for the menu");
  Time::setTimeScale(1);
  RaceLoadingScreen::display(false, false);
  engine::SceneManager::loadScene("mainmenu");
}

void RaceSession::homeButtonClicked() {
  if (gameMode == GameMode::Multiplayer) {
    GameRoot::shouldForwardToRooms = true;
    if (status_ != GameStatus::GAMEOVER) OpponentFinder::SaveGame({}, {}, false, false);
  }
  leaveForMenu();
}

void RaceSession::garageClicked() {
  GameRoot::shouldForwardToGarage = true;
  leaveForMenu();
}

void RaceSession::nextButtonClicked() {
  if (gameMode == GameMode::Multiplayer || customizedGame) GameRoot::shouldForwardToMultiplayer = true;
  else if (gameMode == GameMode::Missions) GameRoot::shouldForwardToMission = true;
  else GameRoot::shouldForwardToRaces = true;
  leaveForMenu();
}

void RaceSession::highScoresClicked() { taskAfterSignIn = SignInFollowUp::DISPLAYLEADERBOARDS; }
void RaceSession::authenticationSucceeded(const std::string&) {
  if (taskAfterSignIn == SignInFollowUp::DISPLAYLEADERBOARDS)
    if (auto* games = GameCenterManager::Instance()) games->ShowLeaderBoard();
  taskAfterSignIn = SignInFollowUp::NONE;
}

void RaceSession::playerMadeCrash(CollisionSide) {
  // A met mission is already over; its closing second ignores crashes.
  if (isMissionFinished || status_ == GameStatus::GAMEOVER) return;
  // Only a riding bike crashes: a second report for a bike already down would
  // count twice and start the offer's countdown again.
  if (carController && carController->carStatus == BikeStatus::CRASHED) return;
  endfrontLift();
  endNitro();
  crashCount += 1;
  if (!carController) return;
  carController->carStatus = BikeStatus::CRASHED;
  if (!carController->hasExtraLife) {
    if (gameMode == GameMode::Racing) {
      // Only races of mode NoCrash are lost by a crash; the rival race decides that.
    } else if (gameMode != GameMode::Multiplayer) {
      if (ticketContinueCount < ticketContinueLimit && ExtraLifeDialog::instance)
        ExtraLifeDialog::instance->display(false);
      else
        endGame();
      return;
    }
  }
  if (carController->hasExtraLife) engine::log::info("extra life spent; the bike is put back in 1.5 s");
  carController->hasExtraLife = false;
  BikeController* bike = carController;
  bike->invoke([bike] { bike->realignCar(); }, 1.5f);
}

void RaceSession::playerContinuesWithTicket(bool isRace) {
  if (auto* profile = PlayerProfile::instance())
    profile->setTickets(std::max(0, profile->tickets() - (isRace ? 5 : 1)));
  playerContinuesWithAdd(isRace);
}

void RaceSession::playerContinuesWithAdd(bool isRace) {
  ticketContinueCount += 1;
  try {
    if (isRace) {
      displayRaceEnd(true);
      engine::log::info("levelSkip");
    } else {
      if (!carController) throw std::runtime_error("no bike to put back");
      carController->realignCar();
      engine::log::info("levelContinue");
    }
  } catch (const std::exception& e) {
    // The continue counts as taken; a bike left crashed would hang the run, so it ends.
    engine::log::error("continue failed: {}", e.what());
    endGame();
  }
}

void RaceSession::endGame() {
  invoke([this] {
    if (carController) carController->stopCar();
    displayGameOver();
  }, 1.0f);
}

void RaceSession::displayGameOver() {
  prepareFinalValues();
  status_ = GameStatus::GAMEOVER;
  logRunEnd("game over");
  if (auto* sound = RaceSoundManager::instance()) sound->fadeOutMusicVolume();
  gameEnded.raise();
  if (inGameController) inGameController->hideUI();
  if (auto* results = GameOverScreen::instance()) results->displayGameOverScreen(false);
}

void RaceSession::displayRaceEnd(bool skipRace) {
  if (gameMode != GameMode::Multiplayer) status_ = GameStatus::GAMEOVER;
  gameEnded.raise();
  if (inGameController) inGameController->hideUI();
  displayFlagAnimation();
  if (gameMode == GameMode::Racing) RivalRaceController::displayRaceEnd(skipRace);
  prepareFinalValues();
  logRunEnd("race end");
}

void RaceSession::displayFlagAnimation() { if (flagCamera) flagCamera->setActive(true); }
void RaceSession::hideFlagAnimation() { if (flagCamera) flagCamera->setActive(false); }

void RaceSession::showFinishLine(float distance) {
  if (finishLine) finishLine->transform().setPosition({0, 0.02f, distance});
}

void RaceSession::playCrashParticleAtPos(const engine::Vector3& position, bool isSelf) {
  if (!crashParticleGO) return;
  crashParticleGO->transform().setPosition(position);
  BikeController* bike = isSelf ? carController : opponentController;
  if (bike) crashParticleGO->setParent(bike->gameObject(), true);
  if (auto* sparks = crashParticleGO->getComponentInChildren<engine::ParticleSystem>(true)) {
    sparks->stop(true);
    sparks->play();
  }
}

void RaceSession::connectivityChanged(bool) {}

void RaceSession::tutorialEnded() {
  Time::setTimeScale(1);
  if (auto* tm = TrafficManager::instance()) tm->setEnabled(true);
}

void RaceSession::highSpeedTutorialEnded() {
  if (inGameController) inGameController->startScreenTimer();
  else screenTimerEnded();
}

void RaceSession::onApplicationPause(bool isClosed) {
  if (gameMode != GameMode::Multiplayer) {
    if (isClosed && status_ == GameStatus::INGAME && !ExtraLifeDialog::isOpen) pauseButtonClicked();
    return;
  }
  if (status_ == GameStatus::GAMEOVER) return;
  if (isClosed) {
    timePaused = float(Time::realtimeSinceStartup());
  } else if (timePaused > 0) {
    float away = float(Time::realtimeSinceStartup()) - timePaused;
    if (away > 3) {
      status_ = GameStatus::GAMEOVER;
      Time::setTimeScale(0);
    } else {
      gameStartTime -= away;
    }
  }
}

void RaceSession::logRunEnd(const char* why) {
  if (runEndLogged_) return;
  runEndLogged_ = true;
  float km = carController ? carController->getDistance() : finalDistance;
  engine::log::info("run ended ({}): distance ridden {:.2f} km, score {:.0f}", why, km, selfScore);
}

void RaceSession::onApplicationQuit() { logRunEnd("quit"); }

}  // namespace game
