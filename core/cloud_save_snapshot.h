// A complete record of the player's progress that PlayerProfile::LoadGame
// restores from. Fields in their record order; maps that a record may lack are
// optional so that "absent" and "empty" stay apart.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace game {

struct CloudSaveSnapshot {
  int UserID = 0;
  std::string PlayerName;
  std::string Country;
  float Level = 1.0f;
  int Coins = 0;
  int Tickets = 0;
  int CurrentMissionID = 1;
  int VipPoint = 0;
  std::string FirstLaunchVersion;
  bool OfferRateCompleted = false;
  bool OfferFacebookCompleted = false;
  bool OfferTwitterCompleted = false;
  bool OfferSigninCompleted = false;
  std::string OfferAppCompleted;
  bool CustomizableModeLocked = true;
  std::string LastSelectedCarModel;
  std::optional<std::map<std::string, bool>> purchasedCars;
  std::optional<std::map<int, bool>> collectedMissions;
  std::optional<std::map<int, int>> currentRaceIdByLevel;  // MapType value -> race id
  std::optional<std::map<std::string, bool>> raceBonusStateByLevel;  // store key -> flag
  bool shouldDisplayTutorialForControls = false;
  bool shouldDisplayTutorialForHighSpeed = false;
  bool shouldDisplayTutorialForFrontLift = false;
  bool shouldDisplayTutorialForNitro = false;
  bool shouldDisplayScenarioVideo = false;
  bool shouldDisplayTrainerForScenario = false;
  bool shouldDisplayTrainerForFirstMotoBuy = false;
  bool shouldDisplayFirstRaceFromGarage = false;
  bool shouldDisplayTrainerForMap = false;
  bool shouldDisplayFirstRaceFromMap = false;
  bool shouldDisplayTrainerForFreeMode = false;
  bool shouldDisplayTrainerForPoliceMode = false;
  bool shouldDisplayRaceForPoliceMode = false;
  bool shouldDisplayTrainerForCustomizableMode = false;
  bool shouldDisplayTrainerForOnlineMode = false;
  bool shouldDisplayTrainerForCaseOpen = false;
  bool shouldDisplayTrainerForPolice = false;
  bool shouldDisplayTrainerForUpgrade = false;
  bool shouldDisplayTrainerForFinalRace = false;
  bool shouldDisplayTrainerForTheEnd = false;
  bool shouldDisplayTutorialForGangSelect = false;
  bool shouldDisplayTrainerForFreeMod = false;  // carried, not restored
  int controlTutorialStpes = 0;
};

}  // namespace game
