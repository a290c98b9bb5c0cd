// The race's head-up display: speed, score, distance, the multiplier with its
// time left, the high-speed and wrong-lane badges, near-pass popups, the start
// countdown ("3", "2", "1", "go" on real time, so it runs at time scale 0) and
// the broken-glass overlays of the cockpit views. It owns no race state: every
// frame it reads the race session, the bike and the profile.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "race/race_countdown.h"

namespace engine {
class Image;
class Material;
class Text;
}  // namespace engine

namespace game {

class BikeController;
class HudNotification;

// Its countdown's events are the race's (RaceCountdown).
class RaceHud : public engine::Component, public RaceCountdown {
 public:
  static inline RaceHud* instance = nullptr;
  // The scene's HUD: the stored instance, else found once.
  static RaceHud* getInstance();
  // Next popup label of the ring and the game time of the next limited refresh;
  // both outlive a race.
  static inline int currentNearPassIndex = 0;
  static inline double nextUIUpdate = 0;

  // Widgets, linked by the scene.
  engine::GameObject* container = nullptr;
  engine::GameObject *brokenGlassLeftGO = nullptr, *brokenGlassRightGO = nullptr;
  // The overlays' material, whose "_Alpha" fades them (shared, not copied).
  std::shared_ptr<engine::Material> brokenGlassLeftMaterial, brokenGlassRightMaterial;
  engine::Text* timerLabel = nullptr;
  engine::GameObject* scoreRect = nullptr;
  engine::Text* scoreValueLabel = nullptr;
  engine::Text* multiplierValueLabel = nullptr;
  engine::Image *multiplierBG = nullptr, *multiplierFG = nullptr;
  engine::GameObject* speedRect = nullptr;
  engine::Text *speedValueLabel = nullptr, *speedUnitLabel = nullptr;
  engine::Text* highSpeedValueLabel = nullptr;
  engine::Image* highSpeedBG = nullptr;
  engine::GameObject* distanceRect = nullptr;
  engine::Text *distanceValueLabel = nullptr, *distanceUnitLabel = nullptr;
  engine::Text* wrongLaneValueLabel = nullptr;
  engine::Image* wrongLaneBG = nullptr;
  engine::GameObject* nearPassContainer = nullptr;
  std::vector<engine::Text*> nearPassTexts;
  std::vector<engine::Text*> nearPassShadows;  // the drop shadow of each popup, same order
  std::vector<engine::Vector2> nearPassPositions;

  // State.
  bool scoreMultiplierIsActive = false;
  bool highSpeedIsActive = false;
  bool wrongWayIsActive = false;
  bool isUIUpdatesLimited = false;
  bool speedUnitKMH = true;
  BikeController* carController = nullptr;
  engine::Color nearPassColor{1, 0.92156863f, 0.015686275f, 1};
  engine::Color greenColor{0.3f, 0.73f, 0, 1};
  // The last popup's points and direction (the race reads them back in tests).
  int lastNearMissPoints = 0;
  float lastNearMissDirection = 0;

  void hideUI();
  void displayUI();
  bool isVisible() const;
  // Starts the countdown on the HUD (a running one starts over); the handle
  // may be dropped.
  engine::RoutineHandle startScreenTimer();
  void startTimer() { startScreenTimer(); }
  // The countdown itself, for a caller that runs it in its own routine.
  engine::Routine screenTimer();
  bool countdownRunning() const { return timer_.running(); }
  void playNearMissAnimation(float direction, int score);
  void playNearMissAnimation(int laneIndex, int score);
  engine::Vector2 calculateNearPassPosition(float direction) const;
  void displayBrokenGlass(bool isLeft);
  void disableNotification(HudNotification* notificationWidget);
  void speedUnitChanged(bool newUnit);

  // The texts a refresh writes, for a given unit (also used by the tests).
  static std::string speedText(float kmh, bool crashed, bool kmhUnit);
  static std::string distanceText(float km, float raceDistanceMetres, bool racing, bool kmhUnit);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onDestroy() override;

 private:
  void refresh();
  void setBadge(bool show, bool& flag, engine::GameObject* block, engine::Image* bg);
  void startPopup(engine::Vector2 from, int score);
  engine::Routine nearPassRoutine(int index, engine::Vector2 from);
  engine::Routine brokenGlassRoutine(bool isLeft);
  float raceDistanceMetres() const;

  engine::RoutineHandle timer_;
  std::vector<engine::RoutineHandle> popups_;
  engine::RoutineHandle glass_[2];
  bool firstEnable_ = true;
  engine::SubscriptionSet subscriptions_;
  engine::SubscriptionSet raceLinks_;  // what the race asks of the HUD, for the HUD's life
};

}  // namespace game
