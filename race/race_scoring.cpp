// Scoring, power-ups, mission judging, final values and online records of the race session.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/menu_sound_manager.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "core/race_definition.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "race/ai_vehicle_controller.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race/race_sound_manager.h"
#include "race/traffic_manager.h"
#include "race/race_input.h"
#include "race/online_traffic_controller.h"
#include "race/opponent_finder.h"
#include "engine/core/log.h"

namespace game {

using engine::Time;

// A pass is paid at the multiplier held before it, then raises it: from 1, three passes in one
// chain pay 1, 2 and 3 times nearPassScore. Setting the pass time first restarts the window that
// update() uses to end the chain.
void RaceSession::playerMadeNearPass(float direction, const std::string& carName) {
  lastSelfNearPassTime = gameClock();
  // Listeners get the amount cut to a whole number, while selfScore keeps the fraction.
  nearPassScored.raise(direction, int(float(selfScoreMultiplier) * nearPassScore));
  selfScore += float(selfScoreMultiplier) * nearPassScore;
  selfScoreMultiplier += 1;
  auto* s = instance();
  // Comes after the increment, so the record carries the new multiplier.
  if (s) s->recordMultiplierChange();
  // A NoNitro race has an empty tank (nitroTotalTime 0), so the min keeps it empty.
  nitroTimeLeft = std::min(nitroTimeLeft + 0.5f, nitroTotalTime);
  if (nitroTotalTime > 0 && willDisplayTutorialForNitro && s) s->showTutorial(RaceTutorialKind::Nitro);
  // If the button is still held after the tank ran dry, the time just gained lights nitro again
  // without a new press.
  if (isNitroDown && !isNitroActive && s) s->nitroPressed();
  finalNearPassCount += 1;
  if (carName.find("vdl_bus") != std::string::npos) nearPassBusCount += 1;
  if (carName.find("daf_xf") != std::string::npos) nearPassTruckCount += 1;
  if (carController && carController->frontLifted) nearPassWhileWheelieCount += 1;
}

void RaceSession::nitroPressed() {
  // Set before the checks, so a press made outside INGAME or on an empty tank is remembered and a
  // later near pass can light it.
  isNitroDown = true;
  if (gameStatus() != GameStatus::INGAME || isNitroActive || nitroTimeLeft <= 0) return;
  // Reached only when nitro really lights, so a press on an empty tank neither counts as use for a
  // mission nor loses the rival race's bonus.
  isNitroUsed = true;
  isNitroActive = true;
  recordNitroChanged(true);
  if (carController) carController->turnExhaustOn();
  if (auto* sound = RaceSoundManager::instance()) sound->startNitroSound();
  if (const RaceDefinition* race = currentRivalRace(); race && race->bonusType == RaceBonusCondition::WhenNotUseNitro)
    raceBonusLost.raise();
}

// Releases always count, whatever the state, so a release during a pause or the
// countdown cannot leave nitro burning after the race goes on.
void RaceSession::nitroReleased() {
  isNitroDown = false;
  if (gameStatus() == GameStatus::INGAME) endNitro();
}

void RaceSession::endNitro() {
  // Makes repeated calls harmless: a release and an empty tank may both end the same burn, but one
  // off event is recorded.
  if (!isNitroActive) return;
  isNitroActive = false;
  recordNitroChanged(false);
  if (carController) carController->turnExhaustOff();
  if (auto* sound = RaceSoundManager::instance()) sound->stopNitroSound();
}

void RaceSession::frontLiftPressed() {
  // A bike with a nitro stat of 0 cannot lift its front, so the press leaves both lift flags
  // alone.
  if (gameStatus() != GameStatus::INGAME || !carController || carController->carData().nitro <= 0) return;
  isfrontLiftActive = true;
  isfrontLiftDown = true;
  carController->frontLift();
  recordLiftChanged(true);
}

void RaceSession::frontLiftReleased() {
  // Cleared before the state check, so a release during a pause is seen by update() once the race
  // runs.
  isfrontLiftDown = false;
  if (gameStatus() != GameStatus::INGAME || !carController || carController->carData().nitro <= 0) return;
  endfrontLift();
}

void RaceSession::endfrontLift() {
  if (!isfrontLiftActive || gameStatus() != GameStatus::INGAME) return;
  isfrontLiftActive = false;
  if (carController) carController->frontLiftDown();
  recordLiftChanged(false);
}

// Copies the live values into the final ones that the results and coins are computed from, so it
// has to run before resultsDue is raised. XP is cut down to a whole number: a score of 5000 gives
// 16.5, stored as 16.
void RaceSession::prepareFinalValues() {
  finalDistance = carController ? carController->getDistance() : 0.0f;
  finalEliminatedPolice = eliminatedPolice;
  finalScore = selfScore;
  finalXP = int(selfScore * 0.0033f);
}

float RaceSession::getSelfScoreMultiplierTimeLeftPercent() {
  if (selfScoreMultiplier == 1) return 1;
  // The factor 0.25 makes this a fraction of a 4-second window, so it has to change together with
  // nearPassMaximumDuration. With one second left it returns 0.25.
  return (lastSelfNearPassTime + nearPassMaximumDuration - gameClock()) * 0.25f;
}

float RaceSession::getOpponentScoreMultiplierTimeLeftPercent() {
  if (opponentScoreMultiplier == 1) return 1;
  return (lastOpponentNearPassTime + nearPassMaximumDuration - gameClock()) * 0.25f;
}

// One frame of the session: expired multipliers drop first, then lift and nitro are ended or burnt
// down, then tutorials are offered, and missions and the online race are judged last on the values
// just updated.
void RaceSession::update() {
  float dt = Time::deltaTime();
  float clock = gameClock();
  if (selfScoreMultiplier > 1 && clock > lastSelfNearPassTime + nearPassMaximumDuration) selfScoreMultiplier = 1;
  if (opponentScoreMultiplier > 1 && clock > lastOpponentNearPassTime + nearPassMaximumDuration)
    opponentScoreMultiplier = 1;
  float v = carController ? carController->currentSpeed : 0.0f;
  finalMaxSpeed = std::max(finalMaxSpeed, v);
  if (RaceInput::isBrakePressed) endfrontLift();
  // A release seen while paused or counting down takes effect once the race runs.
  if (gameStatus() == GameStatus::INGAME) {
    // Compares what is burning with what is held, which catches releases that nitroReleased()
    // could only note.
    if (isNitroActive && !isNitroDown) endNitro();
    if (isfrontLiftActive && !isfrontLiftDown) endfrontLift();
  }
  if (isNitroActive) {
    nitroTimeLeft -= dt;
    // Clamping to 0 makes the next refill count in full. isNitroDown stays set, which is what lets
    // a near pass relight a held button.
    if (nitroTimeLeft <= 0) { nitroTimeLeft = std::max(nitroTimeLeft, 0.0f); endNitro(); }
  }
  if (willDisplayTutorialForHighSpeed && v >= 100) {
    // Cleared at once so that the tutorial is shown a single time, although the speed stays above
    // 100 in later frames.
    willDisplayTutorialForHighSpeed = false;
    Time::setTimeScale(0);
    showTutorial(RaceTutorialKind::HighSpeed);
  }
  // Waits while the nitro tutorial is still pending, so the two do not compete.
  if (carController && carController->carData().nitro > 0 && willDisplayTutorialForFrontLift && v > 120 &&
      !willDisplayTutorialForNitro) {
    willDisplayTutorialForFrontLift = false;
    showTutorial(RaceTutorialKind::FrontLift);
  }
  // Measures the current unbroken stretch at 100 or more. Dropping below restarts it from 0, while
  // outside INGAME it keeps its value.
  if (gameStatus() == GameStatus::INGAME) currentHighSpeedDuration = v >= 100 ? currentHighSpeedDuration + dt : 0.0f;
  judgeMission(dt);
  if (gameMode == GameMode::Multiplayer) onlineStep();
}

// Copies the session's counters into the mission's rules, tells listeners the progress, then asks
// the rules for a verdict. The copy must come first, or the verdict would rest on the previous
// frame.
void RaceSession::judgeMission(float dt) {
  if (gameMode != GameMode::Missions || gameStatus() == GameStatus::GAMEOVER || gameStatus() == GameStatus::STARTING) return;
  elapsedTimeFromStartGame += dt;
  MissionCatalog* catalog = MissionCatalog::instance();
  Mission* mission = catalog ? catalog->GetCurrentMission() : nullptr;
  // A met mission waits a second before the state turns to GAMEOVER; this check keeps it from
  // being met again in each frame until then.
  if (isMissionFinished || !mission) return;
  MissionRules& rules = mission->GetRules();
  // The rule counts in minutes: a value of 2 with 45.5 s elapsed leaves 74.5, passed on as 74.
  const int timeLeftRule = rules.GetRuleValue(RuleType::TimeLeft);
  rules.SetScore(int(selfScore));
  rules.SetElapsedTime(int(elapsedTimeFromStartGame));
  rules.SetTimeLeft(int(float(timeLeftRule) * 60 - elapsedTimeFromStartGame));  // truncates toward zero: -0.5 s reads 0
  rules.SetNitroUsed(isNitroUsed ? 1 : 0);
  rules.SetBrakeUsed(isBrakeUsed ? 1 : 0);
  // Position z alone is not the distance ridden, since the bike wraps at the level's length;
  // totalDistance carries the rest.
  rules.SetDistance(carController ? int(carController->totalDistance + carController->getPosition().z) : 0);
  rules.SetWrongLaneTime(int(finalWrongLaneDuration));
  rules.SetTotalNearPassCount(finalNearPassCount);
  rules.SetNearPassBusCount(nearPassBusCount);
  rules.SetNearPassTruckCount(nearPassTruckCount);
  rules.SetEliminatedPoliceCount(eliminatedPolice);
  rules.SetNearPassWhileWheelieCount(nearPassWhileWheelieCount);
  if (missionStatChanged.hasSubscribers()) {
    // Listeners receive a key, not the rule type. Elapsed time goes out as time_left although it
    // counts up, and all the near-pass rules share near_pass, so with two of them in one mission
    // the later one is heard last.
    for (auto [type, value] : rules.GetRulesArray()) {
      switch (type) {
        case RuleType::ElapsedTime: missionStatChanged.raise("time_left", rules.elapsedTime); break;
        case RuleType::TimeLeft:
          // The display stops at 0, while the rules above are given the negative value.
          missionStatChanged.raise("time_left", std::max(0, int(float(value) * 60 - elapsedTimeFromStartGame)));
          break;
        case RuleType::WrongLaneTime: missionStatChanged.raise("wrong_lane_time", rules.wrongLaneTime); break;
        case RuleType::TotalNearPassCount: missionStatChanged.raise("near_pass", rules.totalNearPassCount); break;
        case RuleType::NearPassBusCount: missionStatChanged.raise("near_pass", rules.nearPassBusCount); break;
        case RuleType::NearPassPoliceCount: missionStatChanged.raise("near_pass", rules.nearPassTruckCount); break;
        case RuleType::EliminatePolice:
          missionStatChanged.raise("eliminate_police", rules.eliminatedPoliceCount);
          break;
        case RuleType::NearPassWhileWheelie:
          missionStatChanged.raise("near_pass", rules.nearPassWhileWheelieCount);
          break;
        default: break;
      }
    }
  }
  const MissionStatus status = rules.GetMissionsStatus();
  if (status == MissionStatus::Finished) missionMet();
  else if (status == MissionStatus::Failed) missionFailed();
}

void RaceSession::missionMet() {
  gameEnded.raise();
  if (carController) carController->stopCar();
  displayFlagAnimation();
  missionJudged.raise(true);
  // Stops judgeMission() before the routine's wait begins; the state itself is changed only in the
  // routine.
  isMissionFinished = true;
  startRoutine(missionCompleteRoutine());
}

// The delayed half of missionMet(): leaves a second for the flag animation before the race is
// closed and the results are announced.
engine::Routine RaceSession::missionCompleteRoutine() {
  co_await engine::WaitSeconds{1};
  // Advanced before resultsDue is raised, so whoever answers that event already reads the next
  // mission's id.
  if (auto* profile = PlayerProfile::instance()) profile->setCurrentMissionId(profile->currentMissionId() + 1);
  // Taken after the wait, so anything scored during that second is included.
  prepareFinalValues();
  setGameStatus(GameStatus::GAMEOVER);
  TrafficManager::hideTraffic();
  resultsDue.raise(true);
  if (auto* sound = RaceSoundManager::instance()) sound->fadeOutMusicVolume();
  MenuSoundManager::play(SoundEffectId::AUDIENCE_WIN);
  logRunEnd("mission completed");
}

// Unlike a met mission this ends within the frame. The final values are taken before the bike is
// stopped and before the results are announced.
void RaceSession::missionFailed() {
  missionJudged.raise(false);
  isMissionFinished = true;
  prepareFinalValues();
  setGameStatus(GameStatus::GAMEOVER);
  gameEnded.raise();
  TrafficManager::hideTraffic();
  if (carController) carController->stopCar();
  resultsDue.raise(false);
  if (auto* sound = RaceSoundManager::instance()) sound->fadeOutMusicVolume();
  MenuSoundManager::play(SoundEffectId::AUDIENCE_LOSE);
  logRunEnd("mission failed");
}

// Online records.
namespace {
// isRecording can turn false in mid-race, when applyOpponentCrash() alters the traffic near the
// player; from then on nothing more is appended.
bool recordingOnline() { return RaceSession::gameMode == GameMode::Multiplayer && RaceSession::isRecording; }
}  // namespace

void RaceSession::recordCrash(CollisionSide side, int aiIndex, bool carCrashed) {
  if (!recordingOnline()) return;
  multiplayerDataEvents.push_back(std::make_unique<CrashEventMessage>(gameTime(), aiIndex, side, carCrashed));
}
void RaceSession::recordCrash(CollisionSide side, AiVehicleController* ai, bool carCrashed) {
  // A crash without a vehicle is stored with index -1, which applyOpponentCrash() skips on
  // playback.
  recordCrash(side, ai ? ai->multiplayerIndex : -1, carCrashed);
}
void RaceSession::recordMultiplierChange() {
  if (!recordingOnline()) return;
  // Stores the multiplier itself, not the step, so playback can assign it directly. Its fall back
  // to 1 is not recorded; the playing side times that out in update().
  multiplayerDataEvents.push_back(std::make_unique<MultiplierEventMessage>(gameTime(), selfScoreMultiplier));
}
void RaceSession::recordNitroChanged(bool isOn) {
  if (!recordingOnline()) return;
  multiplayerDataEvents.push_back(std::make_unique<NitroEventMessage>(gameTime(), isOn));
}
void RaceSession::recordLiftChanged(bool isOn) {
  if (!recordingOnline()) return;
  multiplayerDataEvents.push_back(std::make_unique<LiftEventMessage>(gameTime(), isOn));
}
void RaceSession::recordTargetFinished() {
  // Kept even when recording has stopped, because the finish is logged from it.
  multiplayerSelfFinishTime = gameTime();
  if (!recordingOnline()) return;
  multiplayerDataEvents.push_back(std::make_unique<FinishEventMessage>(gameTime()));
}

// A distance target takes precedence over a points target. Distance must be exceeded, points need
// only be reached: with a target of 5000, a score of exactly 5000 finishes. A room with neither
// has no finish here.
bool RaceSession::onlineTargetReached() {
  const OnlineRoomType& room = OpponentFinder::SelectedRoomType;
  if (room.TargetDistance > 0) return carController && carController->getDistance() > float(room.TargetDistance);
  if (room.TargetPoint > 0) return selfScore >= float(room.TargetPoint);
  return false;
}

// Every frame of an online race: the player's finish, then at most one of the
// opponent's recorded events, once the race clock has reached it.
void RaceSession::onlineStep() {
  const GameStatus status = gameStatus();
  if ((status == GameStatus::INGAME || status == GameStatus::STARTING) && onlineTargetReached()) {
    recordTargetFinished();
    if (OpponentFinder::GameData) OpponentFinder::GameData->SelfFinished = true;
    displayFlagAnimation();
    if (auto* sound = RaceSoundManager::instance()) sound->fadeOutCarEngineVolume();
    // Leaving INGAME keeps this block from running again next frame. The opponent's events below
    // are still played afterwards.
    setGameStatus(GameStatus::GAMEOVER);
    engine::log::info("online finish reached at {:.2f} s", multiplayerSelfFinishTime);
    // The display ends the race; without one the race ends here.
    if (onlineFinished.hasSubscribers()) onlineFinished.raise();
    else displayRaceEnd(false);
  }
  OpponentRecording* rec = OpponentFinder::GameData ? &OpponentFinder::GameData->MultiplayerData : nullptr;
  // A record of no known type is passed over in the same frame.
  while (!nextIngameData && rec && rec->HasIngameDataLeft()) {
    // The first record of a known type ends the loop and is held in nextIngameData until its time
    // comes.
    nextIngameData = rec->GetNextIngameData();
    if (!nextIngameData) engine::log::warn("opponent event of an unknown type skipped");
  }
  if (!nextIngameData) return;
  // A NaN time would compare as not later than the clock and be applied at once, and positive
  // infinity would hold up every event behind it.
  if (!std::isfinite(nextIngameData->Time)) {
    engine::log::warn("opponent event of type {} with no valid time skipped", int(nextIngameData->DataType));
    nextIngameData.reset();
    return;
  }
  // Events are taken strictly in stored order, so one that is not yet due also holds back those
  // after it.
  if (nextIngameData->Time > gameTime()) return;
  // Moving it out empties nextIngameData, so the next frame fetches the following record.
  std::unique_ptr<RaceEventMessage> due = std::move(nextIngameData);
  applyOpponentEvent(*due);
}

// Each cast relies on DataType, which the message constructors set to match their class. Nitro and
// lift events are dropped when there is no opponent bike.
void RaceSession::applyOpponentEvent(const RaceEventMessage& event) {
  BikeController* opponent = opponentController;
  switch (event.DataType) {
    case RaceEventMessage::CRASH:
      applyOpponentCrash(static_cast<const CrashEventMessage&>(event));
      break;
    case RaceEventMessage::MULTIPLIER:
      opponentScoreMultiplier = static_cast<const MultiplierEventMessage&>(event).Multiplier;
      // Starts the opponent's window on the local clock, so update() ends that multiplier by the
      // same rule as the player's.
      lastOpponentNearPassTime = gameClock();
      break;
    case RaceEventMessage::FINISH:
      // This is the race clock at playback, at or slightly after the time in the record.
      multiplayerOpponentFinishTime = gameTime();
      break;
    case RaceEventMessage::NITRO:
      if (!opponent) break;
      if (static_cast<const NitroEventMessage&>(event).isOn) opponent->turnExhaustOn();
      else opponent->turnExhaustOff();
      break;
    case RaceEventMessage::LIFT:
      if (!opponent) break;
      if (static_cast<const LiftEventMessage&>(event).isOn) opponent->frontLift();
      else opponent->frontLiftDown();
      break;
    default: break;
  }
}

void RaceSession::applyOpponentCrash(const CrashEventMessage& crash) {
  auto* traffic = dynamic_cast<OnlineTrafficController*>(TrafficManager::instance());
  // With any other kind of traffic the count is 0, every index is refused below, and the null
  // pointer is not used.
  const int count = traffic ? int(traffic->aiControllers.size()) : 0;
  // Indices and sides come from a file or another player: checked, never trusted.
  if (crash.AIIndex < 0 || crash.AIIndex >= count) {
    engine::log::warn("opponent crash into vehicle {} skipped: the traffic has {} vehicles", crash.AIIndex, count);
    return;
  }
  if (int(crash.CollisionType) < 0 || int(crash.CollisionType) > int(CollisionSide::NONE)) {
    engine::log::warn("opponent crash on side {} skipped: no such side", int(crash.CollisionType));
    return;
  }
  AiVehicleController* ai = traffic->aiControllers[size_t(crash.AIIndex)];
  BikeController* opponent = opponentController;
  if (!opponent) return;
  // A vehicle that has already crashed in this race does not bring the opponent down again.
  if (crash.CarCrashed && !ai->isCrashed()) {
    opponent->carStatus = BikeStatus::CRASHED;
    opponent->invoke([opponent] { opponent->makeInvulnerable(); }, 1.0f);
    // The sparks sit at the bike's edge: half a width to the right or left, and half a length
    // ahead for every other side, BACK and NONE included.
    engine::Vector3 at = opponent->getPosition();
    if (crash.CollisionType == CollisionSide::RIGHT) at.x += opponent->halfWidth;
    else if (crash.CollisionType == CollisionSide::LEFT) at.x -= opponent->halfWidth;
    else at.z += opponent->halfLength;
    playCrashParticleAtPos(at, false);
  }
  const float vehicleGap = std::fabs(ai->transform().position().z - opponent->getPosition().z);
  // Without a player bike the huge gap fails the test below, so the vehicle is left alone.
  const float playerGap =
      carController ? std::fabs(opponent->getPosition().z - carController->getPosition().z) : 1e9f;
  // Both gaps run along the road. A vehicle 6 from the opponent with the player 250 away is
  // crashed; with the player 320 away it drives on and recording continues.
  if (vehicleGap < 10 && playerGap < 300) {
    // The traffic now differs from the seeded one: this run can no longer be replayed.
    if (isRecording) engine::log::info("recording stopped: the opponent crashed vehicle {} near the player", crash.AIIndex);
    isRecording = false;
    // Hit from this side, the vehicle takes over the opponent's speed before it is marked as
    // crashed.
    if (crash.CollisionType == CollisionSide::BACK) ai->speed = opponent->currentSpeed;
    ai->setCrashed(true);
    ai->isColliderEnabled = false;
    ai->switchStops(true);
  }
}

// Final values and coins.
int RaceSession::getFinalDistanceCoins() { return int(finalDistance * 100); }
int RaceSession::getFinalNearPassCoins() { return finalNearPassCount * 20; }
int RaceSession::getFinalHighSpeedCoins() { return int(finalHighspeedDuration * 10); }
int RaceSession::getFinalFrontLiftCoins() { return int(finalFrontliftDuration * 10); }
int RaceSession::getFinalWrongLaneCoins() { return int(finalWrongLaneDuration * 4); }
int RaceSession::getFinalEliminateCoins() { return finalEliminatedPolice * 100; }
// Adds parts that are already cut to whole coins: 3.48 s at high speed gives 34 and 2.6 s in the
// wrong lane gives 10, so 44 and not 45. The coins for score are not part of this sum.
int RaceSession::getFinalTotalCoins() {
  return getFinalDistanceCoins() + getFinalNearPassCoins() + getFinalHighSpeedCoins() + getFinalFrontLiftCoins() +
         getFinalWrongLaneCoins() + getFinalEliminateCoins();
}
// One coin per full 100 points: 1250 gives 12.
int RaceSession::getFinalScoreCoins() { return int(finalScore * 0.01f); }
std::string RaceSession::getFinalHighSpeed() { return fmt::format("{:.1f}", finalHighspeedDuration); }
std::string RaceSession::getFinalFrontLift() { return fmt::format("{:.1f}", finalFrontliftDuration); }
std::string RaceSession::getFinalWrongLane() { return fmt::format("{:.1f}", finalWrongLaneDuration); }

}  // namespace game
