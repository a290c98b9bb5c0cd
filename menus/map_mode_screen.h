// The map and mode screen: a horizontal strip of the chosen career map with
// its race and room points, the seven map toggles, the six mode toggles at the
// strip's start with their level locks, and the panel of the mode or point
// chosen: the race list, the race's information, the times of day (free ride
// on the missions' map, police, custom race), the online room with its
// opponent search, the daily race and the custom mode's lock. Every race this
// screen starts leaves through the pre-race advert panel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/scene_records.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "menus/map_mode_rules.h"
#include "menus/menu_panel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class OnlineWinRewardsPanel;
struct MapRaceList;
struct RaceDefinition;

class MapModeScreen : public MenuPanel<MapModeScreen> {
 public:
  // ---- Scene references ----
  std::vector<CareerMapEntry> levels;  // one per map, found by its `type`
  engine::ScrollRect* mapScroll = nullptr;
  engine::RectTransform* mapRing = nullptr;
  engine::Image* mapImage = nullptr;
  engine::Text* mapTitle = nullptr;
  engine::Image *mapBossPhoto = nullptr, *mapBossBg = nullptr;
  engine::Slider* mapRacesProgress = nullptr;
  engine::Image* mapGarageButton = nullptr;
  engine::GameObject* mapGarageUpgrade = nullptr;
  engine::Image *mapRaceButton = nullptr, *mapPlayButton = nullptr;
  std::vector<engine::Toggle*> mapToggles;  // named after their maps
  engine::Toggle *racesToggle = nullptr, *dailyToggle = nullptr, *missionsToggle = nullptr, *policeToggle = nullptr,
                 *onlineToggle = nullptr, *customizableToggle = nullptr;
  engine::GameObject *racesContainer = nullptr, *weathersContainer = nullptr, *onlineContainer = nullptr,
                     *dailyContainer = nullptr, *customizableContainer = nullptr;
  engine::GameObject *raceInfoContainer = nullptr, *roomInfoContainer = nullptr;
  engine::GameObject *roomGO = nullptr, *searchingGO = nullptr;
  engine::Image *racesBossPhoto = nullptr, *racesBossBg = nullptr, *onlineBg = nullptr;
  engine::Text *racesTitle = nullptr, *racesProgress = nullptr;
  engine::GameObject* iconsContainer = nullptr;
  // The race's conditions, found by name under iconsContainer.
  engine::GameObject *iconNight = nullptr, *iconEvening = nullptr, *iconDay = nullptr, *iconSunny = nullptr,
                     *iconSnow = nullptr, *iconRain = nullptr, *iconPolice = nullptr, *iconNoPolice = nullptr,
                     *iconTraffic = nullptr, *iconNoTraffic = nullptr;
  engine::Image *raceIcon = nullptr, *raceIconBg = nullptr;
  engine::Text *raceMode = nullptr, *raceComment = nullptr;
  std::array<engine::Image*, 3> racerBg{}, racerPhoto{};
  engine::Text* bossName = nullptr;
  engine::Image *bossBg = nullptr, *bossPhoto = nullptr, *bossStars = nullptr;
  engine::GameObject* timedBg = nullptr;
  engine::Text* timedLabel = nullptr;
  engine::Slider* difficultyBar = nullptr;
  engine::Text *distanceLabel = nullptr, *distance = nullptr, *prizeCoin = nullptr, *bonusComment = nullptr,
               *bonusCoin = nullptr;
  engine::GameObject *raceLocked = nullptr, *raceDone = nullptr, *raceButton = nullptr;
  engine::Image* raceButtonBg = nullptr;
  std::string raceNormalSprite, raceNoNitroSprite, raceNoTrafficSprite, raceNoCrashSprite, raceTimedSprite,
      raceEliminationSprite, raceBossSprite;
  // The first run's and a replay's start button.
  std::string buttonRedSprite, buttonYellowSprite;
  // The boss kept in black until his race is open.
  std::string hiddenBossAvatar = "avatar20";

  // The weather panel: its title and comment name the mode.
  std::vector<WeatherSlot> weathers;
  engine::Text *weathersTitle = nullptr, *weathersComment = nullptr;
  engine::GameObject *weatherBuyButton = nullptr, *weatherNextButton = nullptr;
  std::string weatherScoreSprite, weatherCoinSprite;
  // The room card.
  engine::GameObject *roomLockGO = nullptr, *vipLockGO = nullptr, *findButtonGO = nullptr;
  engine::Text *roomTitle = nullptr, *roomOnline = nullptr, *roomPrize = nullptr, *roomDistance = nullptr;
  OnlineWinRewardsPanel* multiplayerController = nullptr;  // the map's online win track, beside the room
  engine::Text* customizableVipLock = nullptr;
  // The daily panel's race.
  engine::Text* dailyInfo = nullptr;

  MapModeRules::UnlockLevels unlockLevels;

  // ---- State ----
  int currentMapId = 0;  // the race catalogue's position of currentMap
  MapType currentMap = MapType::City;
  float mapScrollPos = -1;  // target of the strip's glide; -1: none
  bool isInit = false;

  // ---- Opening, the strip ----
  void Init();
  void display(bool gotoRaces);
  void hide();
  // `id` is a MapType value, as the gang screen gives it.
  void setCurrentMapId(int id);
  void getCurrentMapId();
  void showCurrentMap();
  void refreshMapRaces();
  void SetGameModeState(engine::Toggle* mode, bool state, int lockLevel);
  const CareerMapEntry* levelFromType(MapType levelType) const;

  // ---- Handlers ----
  void buttonMapClicked(engine::GameObject* mapButtonObj);
  void buttonModeClicked(engine::GameObject* modeButtonObj);
  void buttonModeLockClicked(engine::GameObject* modeLock);
  void showModeInfo(const std::string& mode);
  void hideAllModeInfo();
  void buttonRaceClicked(engine::GameObject* raceObj);
  void setCurrentRaceInfo();
  void scrollToRacePoint(engine::GameObject* racePoint);
  void scrollToRaceList();
  void scrollToModes(bool comeBack);
  void scrollBeginDrag();
  void buttonGoRaceList();
  void buttonBackClicked();
  void buttonCancelSearchClicked();

  // ---- Times of day, rooms, launches ----
  void updateWeathers();
  void buttonWeatherClicked(engine::GameObject* weatherButtonObj);
  const WeatherOption* weatherForLevel(WeatherType weatherType) const;
  void buttonBuyWeather();
  void getLevelSelections(MapType levelType);
  void setCurrentRoomInfo();
  void buttonRoomClicked(engine::GameObject* raceObj);
  void buttonMultiplayerClicked();
  void buttonGoRoomList();
  void buttonFindClicked();
  void onMultiPlayerGameReady();
  void onMultiPlayerGameNotFound();
  void activateRoomGOAndDisableFlag();
  void updateVipLockLabel();
  void vipLevelChanged();
  void goToVIPPanel();
  void tryCustomizableMode();
  void gotoGame();
  void gotoRace();
  void gotoDailyRace();
  void startMultiPlayerGame();
  void loadSceneDelayed();

  static std::string timeToString(float time);

  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::GameObject* pointsOfCurrentMap() const;
  engine::GameObject* toggleOfMap(MapType map) const;
  // Each map tab greyed with its level while the player's level is below it.
  void refreshMapTabs(float level);
  // Switches a toggle on, or runs its handler when it already is.
  void select(engine::Toggle* toggle, void (MapModeScreen::*handler)(engine::GameObject*));
  void selectRoom(const OnlineRoomType& room);
  void showBoss(const RaceDefinition& race, const MapRaceList& map);
  void leaveForRace();

  engine::SubscriptionSet subscriptions_;
  bool searchStarted_ = false;  // a search of this screen's runs
  bool answering_ = false;      // its outcome is being handled: the search is over, not to be cancelled
  bool roomSelected_ = false;
};

}  // namespace game
