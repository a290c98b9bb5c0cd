// The display of an online race, the player against the replayed run of one
// opponent: a two-row ranking, the player's position, a progress bar with a
// point per racer and a cursor over the opponent's bike while it is a little
// ahead. It sees each racer's finish, decides the winner, counts the player's
// wins, shows the result panel with both racers, and half a second after the
// race's end packs the player's own run and hands it over. Outside online
// races it switches itself off.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "race_ui/racer_cursor.h"

namespace engine {
class Animation;
class Camera;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BikeController;

class OnlineRaceHud : public engine::Component {
 public:
  static constexpr float progressBarSize = 254;
  // The world cursor shows while the opponent is this far ahead (km), and no further.
  static constexpr float cursorRange = 0.15f;

  static OnlineRaceHud* instance();
  static bool isOpen();
  // The result of the last online race's end; the results screen pays by it.
  static inline bool isWin = false;

  // Widgets, linked by the scene.
  engine::GameObject* raceEndContainer = nullptr;
  engine::GameObject *particles = nullptr, *winnerLabel = nullptr, *loserLabel = nullptr, *vsGO = nullptr;
  std::vector<engine::GameObject*> raceResults;  // by racer index
  std::vector<std::string> numberSprites;        // position p shows element p - 1
  std::string starSprite;
  engine::GameObject *racingContainer = nullptr, *racingProgress = nullptr;
  engine::Animation* raceEndAnimator = nullptr;
  engine::RectTransform* progressBar = nullptr;
  engine::Text *titleLabel = nullptr, *playerPosition = nullptr;
  std::string playerPointer;
  // The scene's pieces of a racer (the engine copies no live objects): each
  // makes one under the given parent; the parents are the templates' places.
  std::function<engine::GameObject*(engine::GameObject*)> makeListItem, makeRacerCursor, makeProgressPoint;
  engine::GameObject *listParent = nullptr, *cursorParent = nullptr, *pointParent = nullptr;
  float listRowHeight = 56;
  // The scene's button wiring, kept as long as the widgets live.
  engine::SubscriptionSet bindings;

  // State.
  std::array<RacerCursor, 2> racerCursors;  // 0 the player, 1 the opponent
  float totalRaceDistance = 0;              // the room's km, or its points in a score room
  float playerDistance = 0;
  engine::Camera* mainCamera = nullptr;
  BikeController *carController = nullptr, *opponentController = nullptr;

  // The race's end from the session: the result panel now, the run packed 0.5 s later.
  void displayRaceEnd();
  void buttonContinueClicked();
  void endRacing(RaceOutcome state);
  void endRacingDelayed() { endRacing(RaceOutcome::None); }
  void winRacingDelayed() { endRacing(RaceOutcome::Win); }
  void lostRacingDelayed() { endRacing(RaceOutcome::Lost); }

  int getRacePosition(int racerIndex) const;
  RacerCursor* getRacerCursorForFinalPosition(int position);
  int getActiveRacerCount() const;
  // A racer's progress: km ridden, or points in a score room.
  float racerProgress(int racerIndex) const;
  bool isScoreRoom() const { return scoreRoom_; }
  // The bar point's x for a racer's progress.
  float barPointX(float progress, float gap) const;
  static std::string timeToString(float time, bool showZero);

  void SetPlayers();
  void resetRace();
  void UpdateRacerCursors();
  void UpdateCursor(RacerCursor& record, int racePos);
  void racerReachedFinish(RacerCursor& record);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void takeRace();
  void displayRaceEndDelayed();
  void fillResultRow(const RacerCursor& record);
  void enableRaceEndMenus();
  void recordMultiDelayed();
  void placeWorldCursor(RacerCursor& record, float gapKm);
  bool inOnlineRace() const;

  engine::SubscriptionSet raceLinks_;
  bool built_ = false;
  bool scoreRoom_ = false;
  bool ended_ = false;        // the race's end has run: once, whichever step saw the finish
  bool resultShown_ = false;  // the result panel and the packing of this run
};

}  // namespace game
