// The home screen's mode buttons: each mode the player's level does not allow
// yet wears a lock with the level it needs, a tapped lock says so, and one
// newly usable mode at a time is pointed out by the first-visit guide.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class PlayModeMenu : public engine::Component {
 public:
  // Each has a child "Lock" holding a child "Text".
  engine::GameObject *btnMissions = nullptr, *btnPolice = nullptr, *btnDailyRaces = nullptr, *btnFreeRide = nullptr,
                     *btnOnlineRaces = nullptr, *btnCustomRace = nullptr;
  engine::Image* caseOpenIcon = nullptr;
  engine::Image *garageBG = nullptr, *mapGarage = nullptr;
  std::string abGaragaBgOrange = "button_orange", abMapGarageBgOrange = "button";

  int missionsModeUnlockLevel = 5;
  int policeModeUnlockLevel = 1;
  int freeModeUnlockLevel = 1;
  int onlineModeUnlockLevel = 2;
  int dailyRaceModeUnlockLevel = 3;
  int customModeUnlockLevel = 1;

  void SetMenuButtonState(engine::GameObject* button, bool open, int lockLevel, bool isOnline);
  // The lock level named by the lock's parent ("BtnMissions", ...); 0 for any other name.
  int lockLevelOf(const engine::GameObject* modeLock) const;
  void buttonLockClicked(engine::GameObject* modeLock);

  void start() override;
  void onEnable() override;
};

}  // namespace game
