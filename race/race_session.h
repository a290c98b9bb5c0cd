// The race scene's controller: builds the race, runs its state machine
// (STARTING -> INGAME <-> PAUSED -> GAMEOVER), keeps the score, the nitro and the
// front lift, decides how a run ends in each mode, offers the one continue,
// restarts in place and leads back to the menu. Most race state is static so the
// bike, traffic, HUD and results read it directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "race/race_event_message.h"
#include "race/race_tutorials.h"
#include "race/race_types.h"

namespace game {

class BikeController;
class AiVehicleController;
class LevelEnvironment;
struct RaceDefinition;

enum class SignInFollowUp { NONE, DISPLAYQUEST, DISPLAYLEADERBOARDS, DISPLAYACHIEVEMENTS };

class RaceSession : public engine::Component {
 public:
  using GameStatusHandler = engine::Event<>;

  static constexpr float nearPassMaximumDuration = 4.0f;
  static constexpr float nearPassScore = 100.0f;

  static RaceSession* instance();
  static GameStatus gameStatus();
  static void setGameStatus(GameStatus status);
  // Race clock: game clock minus gameStartTime.
  static float gameTime();
  static float gameClock();
  static void resetProperties();

  // Static state (see the class comment); "reset" values are set by resetProperties.
  static inline BikeController* carController = nullptr;
  static inline BikeController* opponentController = nullptr;
  static inline bool customizedGame = false;
  static inline float gameStartTime = 0;
  static inline float timePaused = 0;
  static inline float selfScore = 0;
  static inline int selfScoreMultiplier = 1;
  static inline float lastSelfNearPassTime = 0;
  static inline float opponentScore = 0;
  static inline int opponentScoreMultiplier = 1;
  static inline float lastOpponentNearPassTime = 0;
  static inline int crashCount = 0;
  static inline float nitroTimeLeft = 0, nitroTotalTime = 0;
  static inline bool isNitroActive = false, isNitroDown = false, isNitroUsed = false;
  static inline bool isfrontLiftActive = false, isfrontLiftDown = false;
  static inline float currentHighSpeedDuration = 0;
  static inline float currentOppositeLaneDuration = 0;
  static inline int finalNearPassCount = 0;
  static inline float finalWrongLaneDuration = 0, finalHighspeedDuration = 0, finalFrontliftDuration = 0;
  static inline float finalMaxSpeed = 0;
  static inline float finalDistance = 0, finalScore = 0;
  static inline int finalXP = 0, finalEliminatedPolice = 0;
  static inline int eliminatedPolice = 0;
  static inline int nearPassBusCount = 0, nearPassTruckCount = 0, nearPassWhileWheelieCount = 0;
  static inline bool isBrakeUsed = false;
  static inline float elapsedTimeFromStartGame = 0;
  static inline int ticketContinueLimit = 1;
  static inline int ticketContinueCount = 0;
  static inline bool willDisplayTutorialForHighSpeed = false, willDisplayTutorialForFrontLift = false,
                     willDisplayTutorialForNitro = false;
  static inline float multiplayerSelfFinishTime = 0, multiplayerOpponentFinishTime = 0;
  static inline bool isRecording = true;
  static inline std::vector<float> multiplayerDataCar;
  static inline std::vector<std::unique_ptr<RaceEventMessage>> multiplayerDataEvents;
  // The opponent's next recorded event, read but not yet due.
  static inline std::unique_ptr<RaceEventMessage> nextIngameData;
  // Game mode played this run (a custom race plays as Racing, Police or FreeRide).
  static inline GameMode gameMode = GameMode::FreeRide;
  static inline LaneType laneType = LaneType::Oneway;

  static inline GameStatusHandler gamePaused, gameResumed, gameStarted, gameEnded, gameRestarted;

  // What the race asks of its screens; the screens subscribe when they wake.
  // The HUD runs a countdown (and raises screenTimerEnded); with nobody
  // listening there is none and the race goes on at once.
  static inline engine::Event<> countdownRequested;
  // Resume pressed while paused, before its countdown.
  static inline engine::Event<> gameResuming;
  // A near pass scored: where it was (the vehicle's side) and its points.
  static inline engine::Event<float, int> nearPassScored;
  // The one continue of a run is offered (a race skip when skipRace); with
  // nobody listening the run ends.
  static inline engine::Event<bool> continueOffered;
  // The continue offer is on screen (it writes this; a crash is not paused away).
  static inline bool continueOfferOpen = false;
  // The run's final values are ready for the results screen.
  static inline engine::Event<bool> resultsDue;
  // A run is reset, then ready to start (the mission bar follows both).
  static inline engine::Event<> runReset, runReady;
  // Every frame of a mission: one figure per rule of the mission.
  static inline engine::Event<const std::string&, int> missionStatChanged;
  // The mission's goals were met (true) or failed.
  static inline engine::Event<bool> missionJudged;
  // An in-race tutorial is due; with nobody listening it counts as closed at once.
  static inline engine::Event<RaceTutorialKind> tutorialDue;
  // A race against rivals reached its end (skipRace: skipped with a continue).
  static inline engine::Event<bool> rivalRaceEnded;
  // The race against rivals lost its bonus: a crash where the bonus asks for
  // none, nitro lit where it asks for none.
  static inline engine::Event<> raceBonusLost;
  // A crash without an extra life lost a race that forbids crashes; the rival
  // race ends it a second later.
  static inline engine::Event<> crashLostRace;
  // The catalogue's race while racing against rivals, else none.
  static const RaceDefinition* currentRivalRace();
  // Online: the player passed the room's target (the display runs the race's
  // end), and the race's end is shown (the display's result panel).
  static inline engine::Event<> onlineFinished, onlineRaceEnded;

  // Scene references.
  bool isMissionFinished = false;
  engine::GameObject* finishLine = nullptr;
  engine::GameObject* flagCamera = nullptr;
  engine::GameObject* crashParticleGO = nullptr;
  SignInFollowUp taskAfterSignIn = SignInFollowUp::NONE;
  LevelEnvironment* levelController = nullptr;  // the scene's level, found when the race is built
  float levelLength = 1000;  // the bike's and the traffic's wrap length; the level's own when it has one

  // Life cycle and controls.
  void carReady();
  void screenTimerEnded();
  void pauseButtonClicked();
  void resumeButtonClicked();
  void settingsButtonClicked();
  void restartButtonClicked();
  void confirmRestart();
  void playAgain();
  void homeButtonClicked();
  void garageClicked();
  void nextButtonClicked();
  void highScoresClicked();
  void authenticationSucceeded(const std::string& userId);
  void playerMadeCrash(CollisionSide collisionType);
  void playerContinuesWithTicket(bool isRace);
  void playerContinuesWithAdd(bool isRace);
  void endGame();
  void displayGameOver();
  void displayRaceEnd(bool skipRace);
  void displayFlagAnimation();
  void hideFlagAnimation();
  void showFinishLine(float distance);
  void playCrashParticleAtPos(const engine::Vector3& position, bool isSelf);
  void connectivityChanged(bool nowConnected);
  void tutorialEnded();
  void highSpeedTutorialEnded();
  void frontLiftTutorialEnded() {}
  void nitroTutorialEnded() {}

  // Scoring and power-ups.
  static void playerMadeNearPass(float direction, const std::string& carName);
  void nitroPressed();
  void nitroReleased();
  void endNitro();
  void frontLiftPressed();
  void frontLiftReleased();
  void endfrontLift();
  void brakePressed() { isBrakeUsed = true; }
  void brakeReleased() {}
  void prepareFinalValues();
  static float getSelfScoreMultiplierTimeLeftPercent();
  static float getOpponentScoreMultiplierTimeLeftPercent();
  static void SetWillDisplayTutorialForNitro() { willDisplayTutorialForNitro = false; }

  // Online recording (only in Multiplayer while recording).
  void recordCrash(CollisionSide collisionType, int aiIndex, bool carCrashed);
  void recordCrash(CollisionSide collisionType, AiVehicleController* aiController, bool carCrashed);
  void recordMultiplierChange();
  void recordNitroChanged(bool isOn);
  void recordLiftChanged(bool isOn);
  void recordTargetFinished();
  // Online replay: the opponent's recorded event takes effect (bad ones are logged and skipped).
  void applyOpponentEvent(const RaceEventMessage& event);
  // The player has reached the room's target: its distance, or in a room
  // without one its score; never in a room with neither.
  static bool onlineTargetReached();

  // Final values and coins.
  static int getFinalDistanceCoins();
  static int getFinalNearPassCoins();
  static int getFinalHighSpeedCoins();
  static int getFinalFrontLiftCoins();
  static int getFinalWrongLaneCoins();
  static int getFinalEliminateCoins();
  static int getFinalTotalCoins();
  static int getFinalScoreCoins();
  static float getFinalScore() { return finalScore; }
  static int getFinalXP() { return finalXP; }
  static bool getIsBrakeUsed() { return isBrakeUsed; }
  static float getElapsedTimeFromStartGame() { return elapsedTimeFromStartGame; }
  static bool getNitroUsed() { return isNitroUsed; }
  static float getFinalMaxSpeed() { return finalMaxSpeed; }
  static float getFinalDistance() { return finalDistance; }
  static int getFinalNearPass() { return finalNearPassCount; }
  static float getFinalWrongLaneDuration() { return finalWrongLaneDuration; }
  static int getNearPassBusCount() { return nearPassBusCount; }
  static int getNearPassTruckCount() { return nearPassTruckCount; }
  static int getNearPassWhileOnWheelieCount() { return nearPassWhileWheelieCount; }
  static int getFinalEliminate() { return finalEliminatedPolice; }
  static std::string getFinalHighSpeed();
  static std::string getFinalFrontLift();
  static std::string getFinalWrongLane();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool isClosed) override;
  void onApplicationQuit() override;
  void onDestroy() override;

 private:
  void buildRace();
  void startCountdown();
  void showTutorial(RaceTutorialKind kind);
  void judgeMission(float dt);
  void onlineStep();
  void applyOpponentCrash(const CrashEventMessage& crash);
  void missionMet();
  void missionFailed();
  engine::Routine missionCompleteRoutine();
  void leaveForMenu();
  void logRunEnd(const char* why);

  engine::SubscriptionSet subscriptions_;
  bool runEndLogged_ = false;
};

}  // namespace game
