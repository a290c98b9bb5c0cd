/*
 * Builds and runs one race at a time: it spawns the bikes, resets the run, starts the countdown,
 * reacts to crashes, pauses and tutorials, and ends the run or leaves for the menu. Control enters
 * through start, through the input, countdown and tutorial events subscribed in onEnable, and
 * through direct calls such as playerMadeCrash. Run state is static, so it outlives the session
 * object, and the outside learns of changes through raised events. A run passes from STARTING to
 * INGAME, may go to PAUSED and back, and ends at GAMEOVER. A restart needs resetProperties before
 * carReady, because carReady stamps the start time and requests the countdown for a run that is
 * already reset.
 */
#include "race/race_session.h"
#include "race/race_sound_manager.h"

#include <algorithm>

#include "core/game_root.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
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
#include "race/opponent_finder.h"
#include "race/race_countdown.h"
#include "race/race_input.h"
#include "services/analytics_sink.h"
#include "ui_kit/shared_screens.h"
#include "services/game_center_manager.h"

namespace game {

using engine::Time;

namespace {
// Set by awake or by the first lookup in instance(), and cleared by onDestroy and the process
// reset.
RaceSession* instance_ = nullptr;
// The single status shared by the whole process. It reads INGAME until resetProperties moves it to
// STARTING.
GameStatus status_ = GameStatus::INGAME;

// The values every run starts from: resetProperties sets them at the start of
// each run, the process reset too (a fresh process starts from the same).
void resetRunValues() {
  RaceSession::selfScore = 0;
  RaceSession::selfScoreMultiplier = 1;
  RaceSession::lastSelfNearPassTime = 0;
  RaceSession::crashCount = 0;
  // Zero is only a floor here: resetProperties fills both from the bike's tank after this call, so
  // the order of the two matters.
  RaceSession::nitroTimeLeft = RaceSession::nitroTotalTime = 0;
  RaceSession::isNitroActive = RaceSession::isNitroDown = RaceSession::isNitroUsed = false;
  RaceSession::isfrontLiftActive = RaceSession::isfrontLiftDown = false;
  RaceSession::currentHighSpeedDuration = RaceSession::currentOppositeLaneDuration = 0;
  RaceSession::finalNearPassCount = 0;
  RaceSession::finalWrongLaneDuration = RaceSession::finalHighspeedDuration = RaceSession::finalFrontliftDuration = 0;
  RaceSession::finalMaxSpeed = 0;
  RaceSession::eliminatedPolice = 0;
  RaceSession::nearPassBusCount = RaceSession::nearPassTruckCount = RaceSession::nearPassWhileWheelieCount = 0;
  RaceSession::isBrakeUsed = false;
  RaceSession::elapsedTimeFromStartGame = 0;
  RaceSession::ticketContinueCount = 0;
  RaceSession::multiplayerSelfFinishTime = RaceSession::multiplayerOpponentFinishTime = 0;
}

// The process's first values: a run's, and those that runs keep.
void resetStatics() {
  resetRunValues();
  instance_ = nullptr;
  status_ = GameStatus::INGAME;
  RaceSession::carController = RaceSession::opponentController = nullptr;
  RaceSession::customizedGame = false;
  RaceSession::gameStartTime = RaceSession::timePaused = 0;
  RaceSession::opponentScore = 0;
  RaceSession::opponentScoreMultiplier = 1;
  RaceSession::lastOpponentNearPassTime = 0;
  // resetRunValues does not touch these results, so a restart leaves them as they were.
  RaceSession::finalDistance = RaceSession::finalScore = 0;
  RaceSession::finalXP = RaceSession::finalEliminatedPolice = 0;
  // With a limit of 1, the first crash finds a count of 0 and may offer a continue; once that is
  // taken the count is 1 and the next crash ends the run.
  RaceSession::ticketContinueLimit = 1;
  RaceSession::willDisplayTutorialForHighSpeed = RaceSession::willDisplayTutorialForFrontLift =
      RaceSession::willDisplayTutorialForNitro = false;
  RaceSession::isRecording = true;
  RaceSession::multiplayerDataCar.clear();
  RaceSession::multiplayerDataEvents.clear();
  RaceSession::nextIngameData.reset();
  RaceSession::gameMode = GameMode::FreeRide;
  RaceSession::laneType = LaneType::Oneway;
  RaceSession::continueOfferOpen = false;
  // The events are static, so their listeners would otherwise outlast the process state they
  // belong to.
  for (auto* e : {&RaceSession::gamePaused, &RaceSession::gameResumed, &RaceSession::gameStarted,
                  &RaceSession::gameEnded, &RaceSession::gameRestarted, &RaceSession::countdownRequested,
                  &RaceSession::gameResuming, &RaceSession::runReset, &RaceSession::runReady})
    e->clear();
  RaceSession::nearPassScored.clear();
  RaceSession::continueOffered.clear();
  RaceSession::resultsDue.clear();
  RaceSession::missionStatChanged.clear();
  RaceSession::missionJudged.clear();
  RaceSession::tutorialDue.clear();
  RaceSession::rivalRaceEnded.clear();
  RaceSession::raceBonusLost.clear();
  RaceSession::crashLostRace.clear();
  RaceSession::onlineFinished.clear();
  RaceSession::onlineRaceEnded.clear();
}
// The initialiser does the work: it hands resetStatics to ProcessState before the session is used.
// The bool only gives the call a place to run.
const bool registered = engine::ProcessState::add("RaceSession", resetStatics);
}  // namespace

RaceSession* RaceSession::instance() {
  // Looks the session up only while the cache is empty, so a caller that comes before awake still
  // finds one. The result may be null, and callers check for it.
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<RaceSession>(true);
  return instance_;
}
GameStatus RaceSession::gameStatus() { return status_; }
void RaceSession::setGameStatus(GameStatus s) { status_ = s; }
float RaceSession::gameClock() { return float(Time::time()); }
// Seconds since carReady stamped gameStartTime. With a clock of 12.5 and a start of 10 it gives
// 2.5; moving the start back makes the race time longer.
float RaceSession::gameTime() { return gameClock() - gameStartTime; }

// Null outside Racing and when there is no catalog, so a caller can test the pointer instead of
// the mode.
const RaceDefinition* RaceSession::currentRivalRace() {
  if (gameMode != GameMode::Racing) return nullptr;
  RaceCatalog* catalog = RaceCatalog::instance();
  return catalog ? catalog->currentRace() : nullptr;
}

void RaceSession::awake() {
  (void)registered;
  instance_ = this;
}

void RaceSession::onDestroy() {
  // A newer session may already have taken the slot in its own awake; the check keeps the old one
  // from wiping it.
  if (instance_ == this) instance_ = nullptr;
}

void RaceSession::onEnable() {
  // Each handler captures this, so the subscriptions must not outlive the object. They are
  // collected in subscriptions_ and dropped together in onDisable.
  subscriptions_ += RaceInput::frontLiftPressed.subscribe([this] { frontLiftPressed(); });
  subscriptions_ += RaceInput::frontLiftReleased.subscribe([this] { frontLiftReleased(); });
  subscriptions_ += RaceInput::nitroPressed.subscribe([this] { nitroPressed(); });
  subscriptions_ += RaceInput::nitroReleased.subscribe([this] { nitroReleased(); });
  subscriptions_ += RaceInput::brakeButtonPressed.subscribe([this] { brakePressed(); });
  subscriptions_ += RaceInput::brakeButtonReleased.subscribe([this] { brakeReleased(); });
  subscriptions_ += RaceInput::pausePressed.subscribe([this] { pauseButtonClicked(); });
  subscriptions_ += RaceInput::resumePressed.subscribe([this] { resumeButtonClicked(); });
  subscriptions_ += RaceInput::settingsPressed.subscribe([this] { settingsButtonClicked(); });
  subscriptions_ += RaceInput::restartPressed.subscribe([this] { restartButtonClicked(); });
  subscriptions_ += RaceInput::nextPressed.subscribe([this] { nextButtonClicked(); });
  subscriptions_ += RaceInput::homePressed.subscribe([this] { homeButtonClicked(); });
  subscriptions_ += RaceInput::garagePressed.subscribe([this] { garageClicked(); });
  subscriptions_ += RaceInput::highScoresPressed.subscribe([this] { highScoresClicked(); });
  subscriptions_ += RaceCountdown::screenTimerEnded.subscribe([this] { screenTimerEnded(); });
  subscriptions_ += RaceTutorials::tutorialEnded.subscribe([this] { tutorialEnded(); });
  subscriptions_ += RaceTutorials::frontLiftTutorialEnded.subscribe([this] { frontLiftTutorialEnded(); });
  subscriptions_ += RaceTutorials::nitroTutorialEnded.subscribe([this] { nitroTutorialEnded(); });
  subscriptions_ += RaceTutorials::highSpeedTutorialEnded.subscribe([this] { highSpeedTutorialEnded(); });
}

void RaceSession::onDisable() { subscriptions_.clear(); }

void RaceSession::start() { buildRace(); }

// Runs once per scene load. A restart skips it and goes through playAgain, which keeps the mode,
// the lane type and the bikes chosen here.
void RaceSession::buildRace() {
  isRecording = true;
  multiplayerDataCar.clear();
  multiplayerDataEvents.clear();
  nextIngameData.reset();
  PlayerProfile* profile = PlayerProfile::instance();
  // The saved choice wins over playerCar only when there is one; an empty profile entry leaves the
  // earlier value in place.
  if (profile && !profile->lastSelectedCarModel().empty()) GameRoot::playerCar = profile->lastSelectedCarModel();
  GameMode m = GameRoot::currentGameType;
  customizedGame = m == GameMode::Customizable;
  // A custom race plays as the kind of race its settings describe.
  if (customizedGame) {
    // Racing is tested before the police rate, so a custom race with both set plays as Racing.
    if (profile && profile->customizableModeIsRacing()) gameMode = GameMode::Racing;
    else if (profile && profile->customizableModePoliceRate() > 0) gameMode = GameMode::Police;
    else gameMode = GameMode::FreeRide;
  } else {
    gameMode = m;
  }
  // Police and custom races are forced to one-way traffic; other modes take the player's choice.
  // The result is written back to GameRoot so that both agree.
  laneType = gameMode == GameMode::Police || (customizedGame && gameMode == GameMode::Racing)
                 ? LaneType::Oneway
                 : GameRoot::currentLaneType;
  GameRoot::currentLaneType = laneType;

  if (!levelController) levelController = LevelEnvironment::instance();
  // A level length of zero or less counts as not set, and the session's own levelLength stays.
  if (levelController && levelController->levelLength > 0) levelLength = levelController->levelLength;

  // The bike must exist before resetProperties, which reads its nitro tank, and before carReady,
  // which enables it.
  carController = BikeController::InstantiatePlayer(GameRoot::playerCar);
  if (gameMode == GameMode::Multiplayer) {
    auto& match = OpponentFinder::GameData;
    if (match) {
      // The match data outlives the scene, so the finish flag and the read indexes go back to the
      // start before this race uses them.
      match->SelfFinished = false;
      match->MultiplayerData.ResetIndexes();
      opponentScore = 0;
      opponentScoreMultiplier = 1;
    }
    // Alone (no match, or a recorder's ride) there is no ghost to race.
    if (const BikeSnapshot* car = OpponentFinder::OpponentCarData(); car && !car->CarModel.empty()) {
      // A rival's model that this game does not know falls back to the player's own, so the ghost
      // still has a bike to show.
      const std::string model = GameRoot::getCarWithModel(car->CarModel) ? car->CarModel : GameRoot::playerCar;
      opponentController = BikeController::InstantiateOpponent(model, car->ColorID, car->DecalID, car->TireID);
    }
    // The two players take opposite sides: player 1 starts at x 1.75 with the ghost at -1.75, and
    // player 2 sees the reverse. Without a match the rider takes 1.75.
    float own = (!match || match->IsPlayer1) ? 1.75f : -1.75f;
    if (carController) carController->transform().setPosition({own, 0, 0});
    if (opponentController) opponentController->transform().setPosition({-own, 0, 0});
  } else if (carController) {
    carController->realignPosition(true);
  }
  resetProperties();
  carReady();
}

// Brings the run back to its start values without rebuilding the scene. It is static and works
// without a session, in which case only the shared values are reset.
void RaceSession::resetProperties() {
  auto* s = instance();
  if (s) {
    s->stopAllRoutines();
    // Drops a pending endGame call too; otherwise a restart within its one-second delay would be
    // ended by the previous run.
    s->cancelInvokes();
    s->isMissionFinished = false;
    // Lets logRunEnd write its line again for the new run.
    s->runEndLogged_ = false;
  }
  status_ = GameStatus::STARTING;
  RaceInput::isGasPressed = RaceInput::isBrakePressed = false;
  // Raised before resetRunValues, so listeners still see the score and counters of the run that is
  // over.
  runReset.raise();
  if (carController) carController->carStatus = BikeStatus::NORMAL;
  resetRunValues();
  float tank = carController ? carController->carData().upgradedNitro() : 0.0f;
  // No bike or a negative tank gives 0. The total and the time left start equal, so the run begins
  // with a full tank.
  nitroTotalTime = nitroTimeLeft = std::max(tank, 0.0f);
}

// Second half of the setup, shared by the first build and each restart. It ends with the countdown
// requested, or already over when nobody listens for it.
void RaceSession::carReady() {
  runReady.raise();
  if (gameMode == GameMode::Missions) {
    const Mission* mission = MissionCatalog::instance() ? MissionCatalog::instance()->GetCurrentMission() : nullptr;
    // 100 is reported as the id when no current mission can be found.
    AnalyticsSink::LogLevelRecorded("missionStarted", mission ? mission->id : 100);
  }
  if (carController) carController->setEnabled(true);
  if (auto* sound = RaceSoundManager::instance()) sound->setEnabled(true);
  LoadingScreenLink::close();
  // Taken before the countdown, while time is about to be stopped.
  gameStartTime = gameClock();
  if (auto* tm = TrafficManager::instance()) tm->setEnabled(true);
  if (gameMode == GameMode::Multiplayer) {
    willDisplayTutorialForHighSpeed = willDisplayTutorialForFrontLift = willDisplayTutorialForNitro = false;
  } else {
    if (auto* profile = PlayerProfile::instance()) {
      // The |= keeps a request that is already set; the profile can add a tutorial here but not
      // take one away.
      willDisplayTutorialForHighSpeed |= profile->shouldDisplayTutorialForHighSpeed();
      willDisplayTutorialForFrontLift |= profile->shouldDisplayTutorialForFrontLift();
      willDisplayTutorialForNitro |= profile->shouldDisplayTutorialForNitro();
    }
  }
  // Bike and traffic stand while the countdown runs on real time.
  Time::setTimeScale(0);
  startCountdown();
  PlayerProfile::setPlayCount(PlayerProfile::playCount() + 1);
}

// Ends the countdown of both a fresh start and a resume; the status it finds tells the two apart.
void RaceSession::screenTimerEnded() {
  // Only a warning: the race starts all the same.
  if (gameMode == GameMode::Multiplayer && !OpponentFinder::isConnected)
    engine::log::warn("online race without a connection");
  // Set before the tutorial is shown, so a tutorial listener that stops time is not overruled.
  Time::setTimeScale(1);
  if (auto* profile = PlayerProfile::instance(); profile && profile->shouldDisplayTutorialForControls())
    showTutorial(RaceTutorialKind::Controls);
  GameStatus previous = status_;
  if (previous == GameStatus::GAMEOVER) return;  // a countdown cannot revive a finished run
  status_ = GameStatus::INGAME;
  // A countdown from PAUSED raises gameResumed, and one from STARTING raises gameStarted and fades
  // the music in.
  if (previous == GameStatus::PAUSED) {
    gameResumed.raise();
  } else {
    if (auto* sound = RaceSoundManager::instance()) sound->fadeInMusicVolume();
    gameStarted.raise();
  }
}

void RaceSession::pauseButtonClicked() {
  // Only a running race can be paused, so a press during the start countdown or after the end does
  // nothing.
  if (status_ != GameStatus::INGAME) return;
  prepareFinalValues();
  Time::setTimeScale(0);
  status_ = GameStatus::PAUSED;
  gamePaused.raise();
}

// The status stays PAUSED and time stays stopped until the countdown ends in screenTimerEnded,
// which needs PAUSED to see that this is a resume.
void RaceSession::resumeButtonClicked() {
  if (status_ != GameStatus::PAUSED) return;
  gameResuming.raise();
  startCountdown();
}

void RaceSession::settingsButtonClicked() { SettingsScreenLink::open(); }

void RaceSession::restartButtonClicked() {
  // An online race has no traffic manager to reset; it is not restarted.
  if (gameMode == GameMode::Multiplayer) return;
  // The message popup is not there yet: a restart from the pause is confirmed at once.
  confirmRestart();
}

// The stats panel and the results hide, and the HUD shows again, on gameRestarted.
void RaceSession::confirmRestart() {
  // Set before the event, so its listeners already see a run that is starting.
  status_ = GameStatus::STARTING;
  gameRestarted.raise();
  playAgain();
}

// Restarts in the same scene: the bike and traffic are put back first, then the values are reset.
// The loading screen opened here is closed by carReady.
void RaceSession::playAgain() {
  Time::setTimeScale(1);
  LoadingScreenLink::open(false, false);
  if (carController) carController->resetCar();
  if (auto* tm = TrafficManager::instance()) tm->resetTraffic();
  resetProperties();
  carReady();
}

// Common exit of the home, garage and next buttons. They set their forward flag first, since this
// call loads the menu scene. Time runs again because the player may leave from a pause, where the
// scale is 0.
void RaceSession::leaveForMenu() {
  logRunEnd("left for the menu");
  Time::setTimeScale(1);
  LoadingScreenLink::open(false, false);
  engine::SceneManager::loadScene("mainmenu");
}

void RaceSession::homeButtonClicked() {
  if (gameMode == GameMode::Multiplayer) {
    GameRoot::shouldForwardToRooms = true;
    // A race left before its end is still reported, with empty data; one already at GAMEOVER is
    // not reported from here.
    if (status_ != GameStatus::GAMEOVER) OpponentFinder::SaveGame({}, {}, false, false);
  }
  leaveForMenu();
}

void RaceSession::garageClicked() {
  GameRoot::shouldForwardToGarage = true;
  leaveForMenu();
}

void RaceSession::nextButtonClicked() {
  // customizedGame is tested first because a custom race carries the mode it plays as, and would
  // otherwise be sent on as an ordinary race.
  if (gameMode == GameMode::Multiplayer || customizedGame) GameRoot::shouldForwardToMultiplayer = true;
  else if (gameMode == GameMode::Missions) GameRoot::shouldForwardToMission = true;
  else GameRoot::shouldForwardToRaces = true;
  leaveForMenu();
}

// Only notes the wish; the leaderboard opens when authenticationSucceeded runs.
void RaceSession::highScoresClicked() { taskAfterSignIn = SignInFollowUp::DISPLAYLEADERBOARDS; }
void RaceSession::authenticationSucceeded(const std::string&) {
  if (taskAfterSignIn == SignInFollowUp::DISPLAYLEADERBOARDS)
    if (auto* games = GameCenterManager::Instance()) games->ShowLeaderBoard();
  // Cleared after one use, so a later sign-in does not open the leaderboard again.
  taskAfterSignIn = SignInFollowUp::NONE;
}

// Decides what a crash costs. Free ride, police and mission runs offer a continue or end, a
// NoCrash race is lost, and other races and online rides put the bike back. An extra life skips
// the first two outcomes.
void RaceSession::playerMadeCrash(CollisionSide) {
  // A met mission is already over; its closing second ignores crashes.
  if (isMissionFinished || status_ == GameStatus::GAMEOVER) return;
  // Only a riding bike crashes: a second report for a bike already down would
  // count twice and start the offer's countdown again.
  if (carController && carController->carStatus == BikeStatus::CRASHED) return;
  endfrontLift();
  endNitro();
  crashCount += 1;
  const RaceDefinition* race = currentRivalRace();
  // Checked before the extra life, so the bonus is lost even when the bike is saved by one.
  if (race && race->bonusType == RaceBonusCondition::WhenDoNotCrash) raceBonusLost.raise();
  if (!carController) return;
  carController->carStatus = BikeStatus::CRASHED;
  if (!carController->hasExtraLife) {
    if (gameMode == GameMode::Racing) {
      // Only races of mode NoCrash are lost by a crash; the rival race ends them.
      if (race && race->raceMode == RaceMode::NoCrash) {
        crashLostRace.raise();
        return;
      }
    } else if (gameMode != GameMode::Multiplayer) {
      // The offer needs both a continue left and someone to show it; without a listener the run
      // would wait for an answer that cannot come, so it ends instead.
      if (ticketContinueCount < ticketContinueLimit && continueOffered.hasSubscribers())
        continueOffered.raise(false);
      else
        endGame();
      return;
    }
  }
  if (carController->hasExtraLife) engine::log::info("extra life spent; the bike is put back in 1.5 s");
  // Cleared on every path that puts the bike back, so the extra life covers one crash.
  carController->hasExtraLife = false;
  BikeController* bike = carController;
  // The delay runs on the bike, not the session, so the session's cancelInvokes does not reach it.
  bike->invoke([bike] { bike->realignCar(); }, 1.5f);
}

void RaceSession::playerContinuesWithTicket(bool isRace) {
  if (auto* profile = PlayerProfile::instance())
    profile->setTickets(std::max(0, profile->tickets() - (isRace ? 5 : 1)));
  playerContinuesWithAdd(isRace);
}

// Also the last step of the ticket path. For a race it means skipping to the end; otherwise the
// crashed bike is put back and the run goes on.
void RaceSession::playerContinuesWithAdd(bool isRace) {
  // Counted when a continue is taken, not when it is offered; playerMadeCrash compares it with the
  // limit.
  ticketContinueCount += 1;
  try {
    if (isRace) {
      displayRaceEnd(true);
      AnalyticsSink::LogEvent("levelSkip");
    } else {
      if (!carController) throw std::runtime_error("no bike to put back");
      carController->realignCar();
      AnalyticsSink::LogEvent("levelContinue");
    }
  } catch (const std::exception& e) {
    // The continue counts as taken; a bike left crashed would hang the run, so it ends.
    engine::log::error("continue failed: {}", e.what());
    endGame();
  }
}

// Returns at once; the bike stops and the results come one second later. Until then the status is
// unchanged.
void RaceSession::endGame() {
  invoke([this] {
    if (carController) carController->stopCar();
    displayGameOver();
  }, 1.0f);
}

void RaceSession::displayGameOver() {
  // Comes first, so the listeners of gameEnded and resultsDue run after the final values are
  // prepared.
  prepareFinalValues();
  status_ = GameStatus::GAMEOVER;
  logRunEnd("game over");
  if (auto* sound = RaceSoundManager::instance()) sound->fadeOutMusicVolume();
  gameEnded.raise();
  resultsDue.raise(false);
}

void RaceSession::displayRaceEnd(bool skipRace) {
  // An online race keeps its status here, as the opponent may still be riding.
  if (gameMode != GameMode::Multiplayer) status_ = GameStatus::GAMEOVER;
  gameEnded.raise();
  displayFlagAnimation();
  // Raised before prepareFinalValues, unlike onlineRaceEnded below, which comes after it.
  if (gameMode == GameMode::Racing) rivalRaceEnded.raise(skipRace);
  prepareFinalValues();
  if (gameMode == GameMode::Multiplayer) onlineRaceEnded.raise();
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
  // Made a child of the bike so that the sparks travel with it. Without a bike they stay at the
  // given position.
  if (bike) crashParticleGO->setParent(bike->gameObject(), true);
  if (auto* sparks = crashParticleGO->getComponentInChildren<engine::ParticleSystem>(true)) {
    // Stopped first, so a second crash soon after the first starts the burst from the beginning.
    sparks->stop(true);
    sparks->play();
  }
}

void RaceSession::connectivityChanged(bool) {}

void RaceSession::tutorialEnded() {
  Time::setTimeScale(1);
  if (auto* tm = TrafficManager::instance()) tm->setEnabled(true);
}

void RaceSession::highSpeedTutorialEnded() { startCountdown(); }

// Without a countdown listener the race starts at once instead of waiting for a timer that never
// ends.
void RaceSession::startCountdown() {
  if (countdownRequested.hasSubscribers()) countdownRequested.raise();
  else screenTimerEnded();
}

// Hands the tutorial to the overlay, or calls the matching end handler directly so that the flow
// goes on.
void RaceSession::showTutorial(RaceTutorialKind kind) {
  if (tutorialDue.hasSubscribers()) {
    tutorialDue.raise(kind);
    return;
  }
  // No overlay in the scene: the tutorial is over before it began.
  switch (kind) {
    case RaceTutorialKind::Controls: tutorialEnded(); break;
    case RaceTutorialKind::HighSpeed: highSpeedTutorialEnded(); break;
    case RaceTutorialKind::FrontLift: frontLiftTutorialEnded(); break;
    case RaceTutorialKind::Nitro:
      SetWillDisplayTutorialForNitro();
      nitroTutorialEnded();
      break;
  }
}

void RaceSession::onApplicationPause(bool isClosed) {
  if (gameMode != GameMode::Multiplayer) {
    // Leaving the app pauses a running race, except while a continue offer is open. Coming back
    // does not resume it; the player does that.
    if (isClosed && status_ == GameStatus::INGAME && !continueOfferOpen) pauseButtonClicked();
    return;
  }
  if (status_ == GameStatus::GAMEOVER) return;
  if (isClosed) {
    // Real time is used to measure how long the player is away.
    timePaused = float(Time::realtimeSinceStartup());
  } else if (timePaused > 0) {
    float away = float(Time::realtimeSinceStartup()) - timePaused;
    // Leaving at 100 s and returning at 102 s gives 2, which is added to the race time by moving
    // the start back. Returning at 104 s gives 4, over the limit of 3, and the run is over.
    if (away > 3) {
      status_ = GameStatus::GAMEOVER;
      Time::setTimeScale(0);
    } else {
      gameStartTime -= away;
    }
  }
}

void RaceSession::logRunEnd(const char* why) {
  // Several exits can follow one another, such as game over and then the menu; only the first is
  // logged for each run.
  if (runEndLogged_) return;
  runEndLogged_ = true;
  // With no bike left to ask, the last stored distance is used.
  float km = carController ? carController->getDistance() : finalDistance;
  engine::log::info("run ended ({}): distance ridden {:.2f} km, score {:.0f}", why, km, selfScore);
}

void RaceSession::onApplicationQuit() { logRunEnd("quit"); }

}  // namespace game
