// The race against rival racers (career, daily and custom races): the list of
// racers with their rows, progress points and world cursors, their places by
// distance every frame, the finish, the elimination of the last racer every
// period, the clock of timed races and the bonus time, the outcome with the
// race bonus, the daily race's tickets and the career's progression, the
// race-skip offer after repeated losses, and the results panel before the
// results screen. It answers the race session's events; outside a race
// against rivals it switches itself off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/race_definition.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "race_ui/racer_cursor.h"

namespace engine {
class Animation;
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class BikeController;

class RivalRaceController : public engine::Component {
 public:
  // The outcome of the last race against rivals; the results screen reads both.
  static inline bool isWin = false;
  static inline bool isBonusWin = false;
  // The results panel is showing (the back key then continues).
  static inline bool isOpen = false;
  static constexpr float progressBarSize = 254.0f;

  // The scene's controller, else found once and kept.
  static RivalRaceController* instance();

  // Scene references (the race interface's builder sets them).
  engine::GameObject* raceEndContainer = nullptr;  // the results panel
  engine::GameObject *particles = nullptr, *winnerLabel = nullptr, *loserLabel = nullptr, *vsGO = nullptr;
  engine::Animation* raceEndAnimator = nullptr;    // plays "raceEnd" on the panel
  std::vector<engine::GameObject*> raceResults;    // one result row per racer at least
  std::vector<std::string> numberSprites;          // the place numbers 1, 2, ...
  std::string starSprite;                          // the player's stars
  engine::GameObject *racingContainer = nullptr, *racingProgress = nullptr, *progressEnd = nullptr;
  engine::GameObject *position = nullptr, *timerContainer = nullptr, *bonusContainer = nullptr;
  // Templates of a world cursor, a list row and a progress point, with the parents they go under.
  std::unique_ptr<engine::Prefab> racerCursor, listItem, progressPoint;
  engine::GameObject *cursorParent = nullptr, *listParent = nullptr, *progressParent = nullptr;
  engine::Text *titleLabel = nullptr, *timerLabel = nullptr, *playerPosition = nullptr, *messageLabel = nullptr,
               *bonusCommentLabel = nullptr, *bonusTimeLabel = nullptr;
  engine::Image* bonusStateIcon = nullptr;
  std::string playerPointer, bonusNoNitroSprite, bonusNoCrashSprite, bonusSuccessfulSprite, bonusFailedSprite;
  // The scene's button wiring, kept as long as the widgets live.
  engine::SubscriptionSet bindings;

  // Run state.
  std::vector<RacerCursor> racerCursors;
  float totalRaceDistance = 0;  // metres; 0 in elimination races
  float playerDistance = 0;     // km
  float raceTime = 0, raceTimer = 0;
  float bonusTime = 0, bonusTimer = 0;
  engine::Camera* mainCamera = nullptr;
  BikeController* carController = nullptr;
  RaceDefinition currentRace;
  bool isSetUp = false;

  void resetRace();
  void setRaceBonus(bool isSuccess);
  void racerReachedFinish(RacerCursor& racerCursor);
  void eliminateLastRacer();
  void endRacing(RaceOutcome state);
  void winRacingDelayed();
  void lostRacingDelayed();
  void endRacingDelayed();
  void displayRaceEnd(bool skipRace);
  void buttonContinueClicked();
  void showMessage(const std::string& messageKey, float time);
  void hideMessage();
  int getRacePosition(int racerIndex);
  static std::string timeToString(float time);

  void awake() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  void setUp();
  void buildRacers();
  void updateCursor(RacerCursor& racer, int place);
  void updateRaceTimer(float dt);
  void updateBonusTimer(float dt);
  void endRecord(RacerCursor& racer, int place, float time);
  void tintRow(RacerCursor& racer, const engine::Color& color);
  float distanceOf(RacerCursor& racer);
  AiVehicleController* vehicleOf(RacerCursor& racer);
  int activeRacers() const;
  void fillResultRow(engine::GameObject* row, const RacerCursor& racer, bool won);
  void logStandings(const char* outcome) const;
  engine::Routine raceEndRoutine();
  engine::Routine messageRoutine(float time);

  engine::SubscriptionSet raceLinks_;
  engine::RoutineHandle message_;
  bool bonusTimeOut_ = false;
};

}  // namespace game
