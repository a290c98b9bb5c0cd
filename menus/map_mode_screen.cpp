/*
 * Drives the map and mode screen: it paints the strip of race and room points, swaps the info
 * panels and launches the chosen ride. display settles the map, showCurrentMap makes it the
 * catalogue's current one and redraws it, and showModeInfo opens the panel of a mode. Clicks on
 * toggles arrive at the button handlers, which update the profile, the catalogue and GameRoot's
 * current map, mode, time and lane. The launch methods pass those choices on through GameRoot
 * before the "game" scene loads, so these copies must agree. A running opponent search is
 * cancelled whenever the choice moves elsewhere.
 */
#include "menus/map_mode_screen.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "core/daily_bonus_rules.h"
#include "core/game_root.h"
#include "core/map_race_list.h"
#include "core/menu_sound_manager.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "core/synced_settings.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "menus/custom_race_screen.h"
#include "menus/daily_bonus_screen.h"
#include "menus/gang_select_screen.h"
#include "menus/main_menu_controller.h"
#include "menus/main_menu_hud.h"
#include "menus/menu_rules.h"
#include "menus/mode_screen_flow.h"
#include "menus/online_win_rewards_panel.h"
#include "menus/store_screen.h"
#include "race/opponent_finder.h"
#include "services/ads_show_container.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/number_text.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/tutorial_trainer.h"
#include "ui_kit/ui_lookup.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Localization;

namespace {

// Can be null, which is why the methods below test the result before using it.
PlayerProfile* profile() { return PlayerProfile::instance(); }
RaceCatalog* catalog() { return RaceCatalog::instance(); }
void click() { MenuSoundManager::play(SoundEffectId::UI_CLICK); }

// Accepts null so that a widget missing from the layout is skipped instead of needing a test at
// each call.
void setActive(GameObject* go, bool on) {
  if (go) go->setActive(on);
}
// Reads the object's own flag, not whether its parents are visible.
bool shown(const GameObject* go) { return go && go->activeSelf(); }

engine::Toggle* toggleOf(GameObject* go) { return go ? go->getComponent<engine::Toggle>() : nullptr; }
bool isOn(GameObject* go) {
  auto* t = toggleOf(go);
  return t && t->isOn();
}

// The fallback is static because a reference is returned. Without a root the callers get empty
// settings instead of a null to test.
const SyncedSettings& synced() {
  static const SyncedSettings none;
  return GameRoot::instance() ? GameRoot::instance()->syncedData : none;
}

// Used to build localization keys from enum names: a name spelled NoTraffic ends the key as
// notraffic. Letters outside A to Z are left alone.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Replaces the first mark and no later ones. A text without the mark comes back unchanged, so a
// translation that drops it still shows.
std::string withValue(const std::string& text, const std::string& mark, const std::string& value) {
  std::string out = text;
  if (auto at = out.find(mark); at != std::string::npos) out.replace(at, mark.size(), value);
  return out;
}

// The full string must be digits with an optional minus: "12" gives 12, while "12a" and "" give
// nothing. "-3" passes, so callers that use the result as an index check the range themselves.
std::optional<int> wholeNumber(const std::string& s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

void setText(engine::Text* t, const std::string& s) {
  if (t) t->setText(s);
}
void setSprite(engine::Image* img, const std::string& sprite, bool nativeSize = false) {
  if (!img) return;
  img->setSprite(sprite);
  if (nativeSize) img->setNativeSize();
}
void colour(GameObject* point, const char* child, const Color& c) {
  if (auto* img = UiLookup::Image(point, child)) img->setColor(c);
}

void warn(const std::string& message) {
  MessagePopup::display(Localization::get("warning"), message);
  MessagePopup::addButton(Localization::get("ok"), nullptr, MessageButtonColor::YELLOW);
}

void guide(TrainerTopic topic, engine::Graphic* target, float radius, bool right) {
  TutorialTrainer::display(topic, target, radius, right, 0);
}

}  // namespace

std::string MapModeScreen::timeToString(float time) { return MenuRules::minutesSeconds(time); }

// ---------------------------------------------------------------- opening

void MapModeScreen::start() {
  if (!isInit) Init();
}

// The opponent finder's events are shared, so both handlers act only while searchStarted_ says the
// search began on this screen. The callbacks hold this, and onDisable drops them when the screen
// is switched off.
void MapModeScreen::onEnable() {
  subscriptions_ += OpponentFinder::GameReady.subscribe([this] {
    if (searchStarted_) onMultiPlayerGameReady();
  });
  subscriptions_ += OpponentFinder::GameNotFound.subscribe([this] {
    if (searchStarted_) onMultiPlayerGameNotFound();
  });
  subscriptions_ += PlayerProfile::vipLevelChanged.subscribe([this] { vipLevelChanged(); });
  subscriptions_ += Localization::languageChanged.subscribe([this](const std::string&) { updateVipLockLabel(); });
}

void MapModeScreen::onDisable() { subscriptions_.clear(); }

// Runs once, from start or from display, whichever comes first. It takes the map and mode from the
// profile and finds the race icons by child name, so a renamed child is no longer found here.
void MapModeScreen::Init() {
  if (auto* p = profile()) {
    currentMap = p->selectedLevel();
    GameRoot::currentGameType = p->selectedGameType();
  }
  if (iconsContainer) {
    iconNight = UiLookup::Object(iconsContainer, "night");
    iconEvening = UiLookup::Object(iconsContainer, "evening");
    iconDay = UiLookup::Object(iconsContainer, "day");
    iconSunny = UiLookup::Object(iconsContainer, "sunny");
    iconSnow = UiLookup::Object(iconsContainer, "snow");
    iconRain = UiLookup::Object(iconsContainer, "rain");
    iconPolice = UiLookup::Object(iconsContainer, "police");
    iconNoPolice = UiLookup::Object(iconsContainer, "noPolice");
    iconTraffic = UiLookup::Object(iconsContainer, "traffic");
    iconNoTraffic = UiLookup::Object(iconsContainer, "noTraffic");
  }
  updateVipLockLabel();
  isInit = true;
}

void MapModeScreen::display(bool gotoRaces) {
  PlayerProfile* p = profile();
  // The flag is still set when the map guide was shown at an earlier opening. Both flags are
  // cleared here, so the test near the end of this method does not show that guide a second time.
  if (p && p->shouldDisplayFirstRaceFromMap()) {
    p->setShouldDisplayTrainerForMap(false);
    p->setShouldDisplayFirstRaceFromMap(false);
  }
  MainMenuController::menuState = MenuState::MODESELECT;
  setOpen(true);
  if (!isInit) Init();

  bool openList = false;
  // With the flag set the list opens on the current map and no career move is considered. display
  // sets the flag itself further down, so a later display(true) comes this way unless the flag was
  // cleared in between.
  if (gotoRaces && GangSelectScreen::isGangSelected) {
    openList = true;
  } else if (gotoRaces) {
    // Back from a career race: a finished map moves the career on.
    RaceCatalog* c = catalog();
    // This local hides the helper shown() inside the block.
    MapRaceList* shown = c ? c->currentMap() : nullptr;
    if (shown && p) {
      // Without a catalogue map or a profile this step is skipped: the map stays and the race list
      // is not opened.
      const auto advance = MapModeRules::mapAdvance(shown->levelType, c->maps, p->level(), unlockLevels);
      openList = advance.openList;
      currentMap = advance.map;
      if (advance.newMapGuide) guide(TrainerTopic::NewMap, nullptr, 60, true);
    }
    // Saved even if the map did not change, because the weather panel later reads the map from the
    // profile and not from currentMap.
    if (p) p->setSelectedLevel(currentMap);
  }
  // The root's map is the one shown, as a tab press makes it: the win track beside a room reads it.
  GameRoot::currentLevelType = currentMap;

  getCurrentMapId();
  showCurrentMap();
  GangSelectScreen::isGangSelected = true;

  // Without a profile the level counts as 1, which leaves the modes with a higher unlock level
  // shut.
  const float level = p ? p->level() : 1;
  refreshMapTabs(level);
  // This has to run before showModeInfo(""), which reads interactable() to decide whether the
  // saved mode can be shown. The racing toggle is not in the list and is never locked here, so it
  // can serve as the fallback.
  for (engine::Toggle* t : {policeToggle, dailyToggle, missionsToggle, onlineToggle, customizableToggle}) {
    if (!t) continue;
    const int unlock = unlockLevels.ofMode(t->gameObject()->name());
    SetGameModeState(t, MenuRules::isUnlocked(level, unlock), unlock);
  }

  if (openList) {
    scrollToRaceList();
  } else {
    // The panel of the mode last played, at the strip's start.
    showModeInfo("");
    if (mapScroll) mapScroll->setHorizontalNormalizedPosition(0);
    if (p && p->shouldDisplayTrainerForMap()) {
      // Tells the next mode click to point at the race button, and the next opening that this
      // guide has been given.
      p->setShouldDisplayFirstRaceFromMap(true);
      guide(TrainerTopic::Map, mapBossBg, 100, true);
    }
  }
  if (auto* hud = MainMenuHud::instance()) hud->DisplayMaps();
}

void MapModeScreen::hide() {
  // Ends a running search before the screen closes, so that no match starts from a closed screen.
  buttonCancelSearchClicked();
  setOpen(false);
  if (auto* hud = MainMenuHud::instance()) hud->HideMaps();
}

// Changes the map and its picture but not the race points or the catalogue's current map; those
// follow when showCurrentMap runs.
void MapModeScreen::setCurrentMapId(int id) {
  auto map = enumFromInt<MapType>(id);
  if (!map) {
    engine::log::warn("map and mode screen: no map {}", id);
    return;
  }
  currentMap = *map;
  getCurrentMapId();
  if (const CareerMapEntry* entry = levelFromType(currentMap)) setSprite(mapImage, entry->mapSprite);
}

// currentMapId is the position in the catalogue's list, not the enum value. If the map is not
// listed, the previous id stays.
void MapModeScreen::getCurrentMapId() {
  RaceCatalog* c = catalog();
  if (!c) return;
  for (size_t i = 0; i < c->maps.size(); ++i)
    if (c->maps[i].levelType == currentMap) currentMapId = static_cast<int>(i);
}

// The pointer goes into levels and is null for a map without an entry.
const CareerMapEntry* MapModeScreen::levelFromType(MapType levelType) const {
  for (const CareerMapEntry& entry : levels)
    if (entry.type == levelType) return &entry;
  return nullptr;
}

GameObject* MapModeScreen::pointsOfCurrentMap() const {
  const CareerMapEntry* entry = levelFromType(currentMap);
  return entry ? entry->racePoints : nullptr;
}

// Tabs are recognised by object name. A name that parses to no map gives an empty optional, which
// equals no map, so such a tab is passed over.
GameObject* MapModeScreen::toggleOfMap(MapType map) const {
  for (engine::Toggle* t : mapToggles)
    if (t && parseEnum<MapType>(t->gameObject()->name(), true) == map) return t->gameObject();
  return nullptr;
}

// A locked tab stays clickable, unlike a locked mode toggle: buttonMapClicked answers it with the
// level that is needed.
void MapModeScreen::refreshMapTabs(float level) {
  for (engine::Toggle* t : mapToggles) {
    auto map = t ? parseEnum<MapType>(t->gameObject()->name(), true) : std::nullopt;
    if (!map) continue;
    const int unlock = unlockLevels.ofMap(*map);
    const bool open = MenuRules::isUnlocked(level, unlock);
    // Map tabs call this child "lock" and mode toggles call theirs "Lock". Keep the two spellings
    // apart.
    setActive(UiLookup::Object(t->gameObject(), "lock"), !open);
    if (!open)
      setText(UiLookup::Text(t->gameObject(), "lock", "level"), Localization::get("Level") + " " + std::to_string(unlock));
  }
}

void MapModeScreen::showCurrentMap() {
  const std::string name = enumName(currentMap);
  for (size_t i = 0; i < levels.size(); ++i) {
    GameObject* points = levels[i].racePoints;
    // Strips are matched by object name here, whereas levelFromType goes by the entry's type. A
    // strip object must therefore be named exactly as its map, or it stays hidden.
    const bool isCurrent = points && points->name() == name;
    setActive(points, isCurrent);
    if (isCurrent) {
      engine::log::info("Map Name : {}", name);
      engine::log::info("Map Name : {}", i);
    }
  }
  getCurrentMapId();
  // The catalogue has to switch before refreshMapRaces, which reads the race list through
  // currentMap() and would otherwise colour the new strip by the old map's progress.
  if (RaceCatalog* c = catalog()) c->setCurrentMap(currentMapId);
  setText(mapTitle, Localization::get(MenuRules::mapTerm(currentMap)));
  if (const CareerMapEntry* entry = levelFromType(currentMap)) setSprite(mapImage, entry->mapSprite);
  // Set without notifying, since buttonMapClicked calls this method and an event would run the
  // whole change again.
  if (auto* t = toggleOf(toggleOfMap(currentMap))) t->setIsOn(true, false);
  refreshMapRaces();
  updateWeathers();
}

// Recolours the strip of the current map from the player's progress. Points are told apart by tag:
// rewards are skipped, "Race" points carry the race's position as their name, and the rest are
// taken for room points.
void MapModeScreen::refreshMapRaces() {
  // Parks the ring away from the strip. It comes back just for a Current point, so on a finished
  // or closed map, where no position equals lastRaceId, it stays parked.
  if (mapRing) mapRing->setAnchoredPosition({0, 1000});
  const CareerMapEntry* entry = levelFromType(currentMap);
  if (mapImage && entry) {
    auto* rt = mapImage->rectTransform();
    // The width follows the map and the height is kept. scrollToRacePoint later measures the strip
    // by this width.
    rt->setSizeDelta({static_cast<float>(entry->mapBackgroundLength), rt->sizeDelta().y});
  }
  GameObject* points = pointsOfCurrentMap();
  RaceCatalog* c = catalog();
  PlayerProfile* p = profile();
  MapRaceList* map = c ? c->currentMap() : nullptr;
  if (!points || points->childCount() == 0 || !map || !p) return;
  const int last = map->lastRaceId;
  const int count = map->raceCount();
  for (const auto& child : points->children()) {
    GameObject* point = child.get();
    const std::string& tag = point->tag();
    if (tag == "MapCaseReward" || tag == "RewardRace") continue;
    if (tag == "Race") {
      auto id = wholeNumber(point->name());
      RaceDefinition* race = id ? c->getRaceData(*id) : nullptr;
      if (!race) continue;
      // Progress is compared by position on the map, but the bonus is stored under the race's own
      // id. The two numbers are not interchangeable.
      switch (MapModeRules::racePointLook(*id, last, p->getRaceBonusState(map->levelType, race->id))) {
        case MapModeRules::PointLook::Locked:
          colour(point, "bg", UiPalette::racePointLocked);
          colour(point, "selected", UiPalette::racePointLocked);
          colour(point, "line", UiPalette::racePointLine);
          break;
        case MapModeRules::PointLook::Current:
          colour(point, "bg", UiPalette::racePointCurrent);
          colour(point, "selected", UiPalette::racePointCurrent);
          colour(point, "line", UiPalette::racePointLine);
          if (mapRing) mapRing->setAnchoredPosition(engine::RectTransform::of(point)->anchoredPosition());
          break;
        case MapModeRules::PointLook::Won:
          colour(point, "bg", UiPalette::racePointActive);
          colour(point, "selected", UiPalette::racePointActive);
          // The line already takes the done colour for a won race, while the point itself turns to
          // it once the bonus is won too.
          colour(point, "line", UiPalette::racePointDone);
          break;
        case MapModeRules::PointLook::WonWithBonus:
          colour(point, "bg", UiPalette::racePointDone);
          colour(point, "selected", UiPalette::racePointDone);
          colour(point, "line", UiPalette::racePointDone);
          break;
      }
      // Modes not named in the switch keep the normal icon.
      const std::string* sprite = &raceNormalSprite;
      switch (race->raceMode) {
        case RaceMode::NoTraffic: sprite = &raceNoTrafficSprite; break;
        case RaceMode::NoNitro: sprite = &raceNoNitroSprite; break;
        case RaceMode::NoCrash: sprite = &raceNoCrashSprite; break;
        case RaceMode::Elimination: sprite = &raceEliminationSprite; break;
        case RaceMode::Timed: sprite = &raceTimedSprite; break;
        case RaceMode::Boss: sprite = &raceBossSprite; break;
        default: break;
      }
      setSprite(UiLookup::Image(point, "icon"), *sprite, true);
      if (race->raceMode == RaceMode::Boss) {
        const RacerProfile* boss = c ? MapModeRules::bossOf(*race, *map, c->racers) : nullptr;
        if (!boss) continue;
        // The hidden boss stays a black shape until his race is reached. On a map of 10 races
        // lastRaceId 8 still draws him black and 9 shows him in colour. Other portraits are not
        // darkened.
        const Color tint = boss->avatar.avatar == hiddenBossAvatar && last < count - 1 ? Color::black() : Color::white();
        // One portrait serves the strip's point, the map panel and the race list, so the boss
        // point must be reached in this loop for the two panels to be up to date.
        for (engine::Image* img : {UiLookup::Image(point, "mask", "avatar"), mapBossPhoto, racesBossPhoto}) {
          setSprite(img, boss->avatar.avatar);
          if (img) img->setColor(tint);
        }
        if (entry)
          for (engine::Image* img : {racesBossBg, onlineBg, mapBossBg}) setSprite(img, entry->mapBossBgSprite);
        setText(racesTitle, Localization::get(MenuRules::mapTerm(currentMap) + "CrewName"));
        // The guard covers a closed map, where last is negative, and an empty one, where the
        // division would be by zero. With 3 of 12 races the fraction is 0.25 and the text "%25";
        // the cast drops decimals, so 1 of 3 gives "%33".
        const float f = last <= 0 || count == 0 ? 0 : static_cast<float>(last) / static_cast<float>(count);
        if (mapRacesProgress) mapRacesProgress->setValue(f, false);
        setText(racesProgress, "%" + std::to_string(static_cast<int>(f * 100)));
      }
      continue;
    }
    // A room point.
    if (!MapModeRules::hasRoomPoints(currentMap)) continue;
    const OnlineRoomType* room = MapModeRules::roomOfPoint(synced(), currentMap, point->name());
    if (!room) continue;
    // Two separate locks: the map itself is still closed, or the player's VIP level is below the
    // room's. Level 2 is refused by a room of level 3 and accepted by one of level 2.
    const bool locked = last < 0 || p->playerVipLevel() < room->VipLevel;
    colour(point, "bg", locked ? UiPalette::onlinePointLocked : UiPalette::onlinePointActive);
    colour(point, "selected", locked ? UiPalette::onlinePointLocked : UiPalette::onlinePointActive);
    colour(point, "line", locked ? UiPalette::racePointLine : UiPalette::onlinePointLine);
  }
}

// A locked mode cannot be switched on, and its lock shows the level needed. The lock's own click
// goes to buttonModeLockClicked.
void MapModeScreen::SetGameModeState(engine::Toggle* mode, bool state, int lockLevel) {
  if (!mode) return;
  mode->setInteractable(state);
  GameObject* go = mode->gameObject();
  setActive(UiLookup::Object(go, "arrow"), state);
  setActive(UiLookup::Object(go, "Lock"), !state);
  if (!state) setText(UiLookup::Text(go, "Lock", "Text"), std::to_string(lockLevel));
}

// ---------------------------------------------------------------- maps and modes

void MapModeScreen::buttonMapClicked(GameObject* mapButtonObj) {
  // Switching to another tab also changes the one that goes off. This test lets just the tab that
  // is now on do the work, and it turns away null as well. The other click handlers begin the same
  // way.
  if (!isOn(mapButtonObj)) return;
  MapType map;
  if (!ModeScreenFlow::mapOfButton(mapButtonObj, true, map)) return;
  click();
  const int unlock = unlockLevels.ofMap(map);
  PlayerProfile* p = profile();
  if (!p || !MenuRules::isUnlocked(p->level(), unlock)) {
    // The map stays as it was, its tab with it.
    if (auto* t = toggleOf(toggleOfMap(currentMap))) t->setIsOn(true, false);
    warn(withValue(Localization::get("reachtounlockmap"), "{0}", std::to_string(unlock)));
    return;
  }
  // The map is written to the screen, the root and the profile before anything is redrawn, because
  // the calls below read it from different places.
  currentMap = map;
  GameRoot::currentLevelType = map;
  p->setSelectedLevel(map);
  // A search belongs to a room of the map being left.
  buttonCancelSearchClicked();
  showCurrentMap();
  scrollToModes(false);
}

void MapModeScreen::buttonModeClicked(GameObject* modeButtonObj) {
  if (!isOn(modeButtonObj)) return;
  click();
  // The object's name selects the mode, so it must be one of the names showModeInfo compares with.
  const std::string name = modeButtonObj->name();
  buttonCancelSearchClicked();
  // A mode's panel replaces a point's: the strip's choice goes with it.
  if (GameObject* points = pointsOfCurrentMap())
    if (auto* group = points->getComponent<engine::ToggleGroup>()) group->setAllTogglesOff(false);
  hideAllModeInfo();
  showModeInfo(name);
  // Daily is no mode of its own, so the root keeps the previous one to return to. For a locked
  // custom mode this line matters: showModeInfo has just copied the profile's older mode to the
  // root, and this puts Customizable back, which vipLevelChanged tests.
  if (name != "Daily")
    if (auto mode = parseEnum<GameMode>(name, true)) GameRoot::currentGameType = *mode;
  PlayerProfile* p = profile();
  if (!p) return;
  if (name == "Police" && p->shouldDisplayTrainerForPoliceMode()) p->setShouldDisplayRaceForPoliceMode(true);
  // The first-race guide goes first. The police flag then stays set, and that guide is given at a
  // later mode click.
  if (p->shouldDisplayFirstRaceFromMap()) {
    guide(TrainerTopic::FirstRaceFromMap, mapRaceButton, 100, true);
  } else if (p->shouldDisplayRaceForPoliceMode()) {
    p->setShouldDisplayRaceForPoliceMode(false);
    p->setShouldDisplayTrainerForPoliceMode(false);
    guide(TrainerTopic::FirstRaceFromMap, mapPlayButton, 100, true);
  }
}

void MapModeScreen::buttonModeLockClicked(GameObject* modeLock) {
  click();
  // The mode is the name of the lock's parent. Without a parent the name is empty and the level
  // shown is 0.
  const std::string owner = modeLock && modeLock->parent() ? modeLock->parent()->name() : "";
  warn(withValue(Localization::get("reachtounlockmode"), "{0}", std::to_string(unlockLevels.ofMode(owner))));
}

// Panels are shown one at a time, so the code that opens one calls this first. It also ends a
// running search, which is why the race and room panels skip it when they are already open.
void MapModeScreen::hideAllModeInfo() {
  buttonCancelSearchClicked();
  for (GameObject* go : {racesContainer, weathersContainer, customizableContainer, onlineContainer, dailyContainer,
                         raceInfoContainer, roomInfoContainer})
    setActive(go, false);
}

// Opens the panel for a mode name and saves that mode in the profile. An empty name means the mode
// last played: the matching toggle is selected, and its click returns here with a real name.
void MapModeScreen::showModeInfo(const std::string& mode) {
  PlayerProfile* p = profile();
  if (!p) return;
  // getLevelSelections must come before updateWeathers: it loads the saved time of day and lane
  // into the root, and updateWeathers may then fire the selected slot's toggle, whose handler
  // works on those values.
  auto weatherPanel = [this, p](GameMode type, const std::string& key) {
    setActive(weathersContainer, true);
    p->setSelectedGameType(type);
    setText(weathersTitle, Localization::get("mode" + key + "title"));
    setText(weathersComment, Localization::get("mode" + key + "comment"));
    getLevelSelections(p->selectedLevel());
    updateWeathers();
  };
  if (mode == "Racing") {
    setActive(racesContainer, true);
    p->setSelectedGameType(GameMode::Racing);
  } else if (mode == "Missions") {
    weatherPanel(GameMode::Missions, "missions");
  } else if (mode == "Police") {
    weatherPanel(GameMode::Police, "police");
  } else if (mode == "Customizable") {
    // While locked the profile keeps its earlier mode, so the next opening of the screen does not
    // start on a mode that cannot be played.
    if (p->customizableModeLocked()) setActive(customizableContainer, true);
    else weatherPanel(GameMode::Customizable, "customizable");
  } else if (mode == "Multiplayer") {
    // This panel lasts only on a map without a room. Otherwise buttonMultiplayerClicked selects
    // the first room, and setCurrentRoomInfo replaces this panel with the room's.
    setActive(onlineContainer, true);
    p->setSelectedGameType(GameMode::Multiplayer);
    buttonMultiplayerClicked();
  } else if (mode == "Daily") {
    setActive(dailyContainer, true);
    // Once per calendar day: won today, the panel shows the wait for tomorrow's.
    const bool open = DailyBonusScreen::canClaimBonus();
    if (GameObject* start = dailyContainer ? dailyContainer->find("buttonDailyRace") : nullptr) start->setActive(open);
    if (!open) {
      PlayerProfile* profile = PlayerProfile::instance();
      const int64_t wait =
          profile ? DailyBonusRules::secondsUntilDay(engine::Clock::nowLocal(), profile->nextBonusDate()) : 0;
      setText(dailyInfo, Localization::get("nextdailyrace") + " " + NumberText::countdown(wait));
      // Leaves before the last line, so the root's mode is not touched while the player waits.
      return;
    }
    RaceCatalog* c = catalog();
    // Bonus days count from 1: day 1 reads dailyRaces[0]. Day 0, or a day past the end of the
    // list, gives no race and the text for that.
    const int day = c ? c->currentBonusDay : 0;
    const RaceDefinition* race =
        c && day >= 1 && day <= static_cast<int>(c->dailyRaces.size()) ? &c->dailyRaces[static_cast<size_t>(day - 1)]
                                                                         : nullptr;
    setText(dailyInfo, race ? fmt::format("{} {}: {}", Localization::get("day"), day,
                                          Localization::get("race_opt_" + lower(enumName(race->raceMode))))
                            : Localization::get("nodailyrace"));
  } else if (mode.empty()) {
    engine::Toggle* t = racesToggle;
    switch (p->selectedGameType()) {
      case GameMode::Missions: t = missionsToggle; break;
      case GameMode::Police: t = policeToggle; break;
      case GameMode::Customizable: t = customizableToggle; break;
      case GameMode::Multiplayer: t = onlineToggle; break;
      default: break;
    }
    // A mode above the player's level (an older profile) falls back to the career.
    if (!t || !t->interactable()) t = racesToggle;
    // Goes through the normal click, which hides the old panel, sets the root's mode and gives the
    // guides. Calling the panel code directly would skip these.
    select(t, &MapModeScreen::buttonModeClicked);
  }
  // Copies the profile's mode back to the root, so both agree after a panel change. Daily and a
  // locked custom mode have saved nothing, so the earlier mode returns here.
  GameRoot::currentGameType = p->selectedGameType();
}

// Turning on a toggle that is already on brings no change to react to, so its handler is called by
// hand. In the other case the change itself leads to the handler; calling it too would run it
// twice.
void MapModeScreen::select(engine::Toggle* toggle, void (MapModeScreen::*handler)(GameObject*)) {
  if (!toggle) return;
  if (toggle->isOn()) (this->*handler)(toggle->gameObject());
  else toggle->setIsOn(true);
}

// ---------------------------------------------------------------- races

void MapModeScreen::buttonRaceClicked(GameObject* raceObj) {
  engine::log::info("race clicked");
  if (!isOn(raceObj)) return;
  auto id = wholeNumber(raceObj->name());
  RaceCatalog* c = catalog();
  MapRaceList* map = c ? c->currentMap() : nullptr;
  // Valid positions run from 0 to raceCount - 1. A race that is not open yet is accepted too,
  // because its panel can be viewed; gotoRace refuses to start it.
  if (!id || !map || *id < 0 || *id >= map->raceCount()) {
    engine::log::warn("race point '{}' names no race", raceObj->name());
    return;
  }
  click();
  // The racing type and race id have to be set before setCurrentRaceInfo, which asks the catalogue
  // for the current race. The type may still be DailyRacing from a daily launch.
  c->currentRacingType = RacingType::NormalRacing;
  map->currentRaceId = *id;
  buttonCancelSearchClicked();
  // The race list's mode, whichever toggle took the player here.
  if (racesToggle) racesToggle->setIsOn(true, false);
  setCurrentRaceInfo();
  scrollToRacePoint(raceObj);
}

// Fills the boss layout of the race panel. On the finished City bossOf names the player, so the
// same widgets then show the player's entry from the roster.
void MapModeScreen::showBoss(const RaceDefinition& race, const MapRaceList& map) {
  RaceCatalog* c = catalog();
  const RacerProfile* boss = c ? MapModeRules::bossOf(race, map, c->racers) : nullptr;
  if (!boss) return;
  setSprite(bossPhoto, boss->avatar.avatar);
  if (bossBg) bossBg->setColor(boss->avatar.color);
  setText(bossName, boss->avatar.name);
  setSprite(bossStars, boss->stars);
  // Judged by the race on show, not by the map's progress as on the strip: the hidden portrait is
  // black when this race is above lastRaceId.
  const bool locked = map.lastRaceId < map.currentRaceId;
  if (bossPhoto) bossPhoto->setColor(locked && boss->avatar.avatar == hiddenBossAvatar ? Color::black() : Color::white());
}

// Fills the race panel from the catalogue's current race, which buttonRaceClicked must have
// chosen. Without a race, map or profile the panel stays as it was.
void MapModeScreen::setCurrentRaceInfo() {
  RaceCatalog* c = catalog();
  PlayerProfile* p = profile();
  RaceDefinition* race = c ? c->currentRace() : nullptr;
  MapRaceList* map = c ? c->currentMap() : nullptr;
  if (!race || !map || !p) return;
  const int current = map->currentRaceId, last = map->lastRaceId, count = map->raceCount();
  // Clicking from one race to the next keeps the panel open and just refills it; the other panels
  // need hiding only on the way in.
  if (!shown(raceInfoContainer)) {
    hideAllModeInfo();
    setActive(raceInfoContainer, true);
  }
  const bool city = map->levelType == MapType::City;
  const auto state =
      MapModeRules::raceState(current, last, count, p->getRaceBonusState(map->levelType, race->id), city);
  if (raceIconBg) raceIconBg->setColor(state.unlocked ? UiPalette::racePointActive : UiPalette::racePointLocked);

  const bool kmh = p->speedUnitKMH();
  setText(distanceLabel, Localization::get("distance"));
  // Race distances are in metres. Dividing by 1000.0 keeps the fraction, so 1500 reads "1.5 KM".
  setText(distance, MapModeRules::kilometresText(race->distance / 1000.0, kmh));
  const std::string* sprite = &raceNormalSprite;
  switch (race->raceMode) {
    case RaceMode::NoTraffic: sprite = &raceNoTrafficSprite; break;
    case RaceMode::NoNitro: sprite = &raceNoNitroSprite; break;
    case RaceMode::NoCrash: sprite = &raceNoCrashSprite; break;
    case RaceMode::Timed: sprite = &raceTimedSprite; break;
    case RaceMode::Boss: sprite = &raceBossSprite; break;
    // An elimination race is measured by time, so both the label and the figure written above are
    // replaced.
    case RaceMode::Elimination:
      sprite = &raceEliminationSprite;
      setText(distanceLabel, Localization::get("time"));
      setText(distance, fmt::format("{:g} {}", race->time, Localization::get("seconds")));
      break;
    default: break;
  }
  setSprite(raceIcon, *sprite);
  const std::string modeKey = lower(enumName(race->raceMode));
  // Numbered by position on the map: the catalogue's ids start at 1.
  setText(raceMode, std::to_string(current + 1) + ". " + Localization::get("race_opt_" + modeKey));
  setText(raceComment, Localization::get("race_comment_" + modeKey));

  setActive(iconDay, race->weatherType == WeatherType::Day);
  setActive(iconEvening, race->weatherType == WeatherType::Evening);
  setActive(iconNight, race->weatherType == WeatherType::Night);
  setActive(iconRain, race->rain);
  setActive(iconSnow, race->snow);
  // Sunny stands for no rain and no snow, and can therefore appear together with the evening or
  // night icon.
  setActive(iconSunny, !race->rain && !race->snow);
  setActive(iconPolice, race->policeRate > 0);
  setActive(iconNoPolice, race->policeRate == 0);
  setActive(iconTraffic, race->trafficRate > 0);
  setActive(iconNoTraffic, race->trafficRate == 0);
  if (difficultyBar) difficultyBar->setValue(race->difficulty * 10, false);

  setText(prizeCoin, MapModeRules::prizeText(race->prizeCoin, state.replay));
  // A race without a bonus shows no figure for it.
  setText(bonusCoin, race->bonusType == RaceBonusCondition::None
                         ? ""
                         : MapModeRules::bonusText(race->bonusCoin, state.replay, state.done));
  // The "%1" in the translated condition becomes bonusTime without trailing zeros: 2.5 gives "2.5"
  // and 3 gives "3".
  setText(bonusComment, withValue(Localization::get("race_bonus_" + lower(enumName(race->bonusType))), "%1",
                                  fmt::format("{:g}", race->bonusTime)));

  // Hidden on each refill, since just the upgrade guide below turns it on.
  setActive(mapGarageUpgrade, false);
  const bool timed = race->raceMode == RaceMode::Timed, boss = race->raceMode == RaceMode::Boss;
  setActive(timedBg, timed);
  setActive(bossBg ? bossBg->gameObject() : nullptr, boss);
  // The rival slots give way to the timed or boss layout. The photo of a slot is read by the same
  // index, so racerPhoto needs an entry for each racerBg.
  for (size_t i = 0; i < racerBg.size(); ++i) {
    engine::Image* bg = racerBg[i];
    setActive(bg ? bg->gameObject() : nullptr, !timed && !boss);
    if (timed || boss || !bg) continue;
    // Slots beyond the race's rivals stay visible but empty: with two rivals the third slot gets
    // the empty colour and no photo.
    const RacerProfile* racer = i < race->racers.size() ? c->getRacerDataFromName(race->racers[i]) : nullptr;
    setActive(racerPhoto[i] ? racerPhoto[i]->gameObject() : nullptr, racer != nullptr);
    if (racer) setSprite(racerPhoto[i], racer->avatar.avatar);
    bg->setColor(racer ? racer->avatar.color : UiPalette::racerBgEmpty);
  }
  if (timed) setText(timedLabel, timeToString(race->time));
  if (boss) showBoss(*race, *map);

  // Exactly one of the next three shows: the lock, the done mark or the start button. Testing
  // unlocked in both other lines keeps a closed race from showing a second one.
  setActive(raceLocked, !state.unlocked);
  setActive(raceDone, state.unlocked && state.done);
  setActive(raceButton, state.unlocked && !state.done);
  setSprite(raceButtonBg, state.replay ? buttonYellowSprite : buttonRedSprite);

  // Guides.
  engine::Graphic* bossTarget = bossBg;
  // The last position is the boss race. It gets a guide while it is the race to beat; on the City,
  // a finished map gets the closing guide instead, as last has then moved past this position.
  if (current == count - 1) {
    if (last == current) {
      if (!city) guide(TrainerTopic::Boss, bossTarget, 100, false);
      else if (p->shouldDisplayTrainerForFinalRace()) guide(TrainerTopic::FinalRace, bossTarget, 100, false);
    } else if (city && last >= count && p->shouldDisplayTrainerForTheEnd()) {
      guide(TrainerTopic::TheEnd, bossTarget, 100, false);
    }
  }
  if (map->levelType == MapType::Village) {
    if (p->shouldDisplayTrainerForPolice() && current == last && race->policeRate > 0 && iconPolice)
      guide(TrainerTopic::Police, iconPolice->getComponent<engine::Image>(), 60, false);
    // Position 2 is the third race on the strip. The garage mark appears while that race is the
    // next to win and the guide is still due.
    if (p->shouldDisplayTrainerForUpgrade() && current == last && current == 2) {
      setActive(mapGarageUpgrade, true);
      GameObject* parent = mapGarageButton ? mapGarageButton->gameObject()->parent() : nullptr;
      guide(TrainerTopic::Upgrade, parent ? parent->getComponent<engine::Image>() : nullptr, 100, false);
    }
  }
  if (p->shouldDisplayFirstRaceFromMap()) guide(TrainerTopic::FirstRaceFromRaceSelect, raceButtonBg, 100, true);
}

void MapModeScreen::buttonGoRaceList() {
  PlayerProfile* p = profile();
  RaceCatalog* c = catalog();
  MapRaceList* map = c ? c->currentMap() : nullptr;
  GameObject* points = pointsOfCurrentMap();
  if (!p || !map || !points || map->raceCount() == 0) return;
  // Cleared before the race is selected, so that setCurrentRaceInfo does not give its own
  // first-race guide at the same moment. It is set again below if the map guide is still due.
  p->setShouldDisplayFirstRaceFromMap(false);
  // Clamps progress to a real point. On a map of 12 races -1 becomes 0 and a finished 12 becomes
  // 11. The empty map was turned away above, where the upper bound would have been -1.
  const int id = std::min(std::max(map->lastRaceId, 0), map->raceCount() - 1);
  GameObject* point = points->find(std::to_string(id));
  if (!point) {
    engine::log::warn("map {} has no race point {}", enumName(currentMap), id);
    return;
  }
  // Ends in buttonRaceClicked, which opens the panel and sets the scroll target that
  // scrollToRaceList relies on.
  select(toggleOf(point), &MapModeScreen::buttonRaceClicked);
  if (p->shouldDisplayTrainerForMap()) {
    p->setShouldDisplayFirstRaceFromMap(true);
    auto* target = point->childCount() > 0 ? point->child(0)->getComponent<engine::Image>() : nullptr;
    // Waits 0.3 seconds before pointing at the race. The target is null if the point has no child
    // to point at.
    invoke([target] { TutorialTrainer::display(TrainerTopic::ShowFirstRaceFromRaceSelect, target, 60, true, 0); },
           0.3f);
  }
}

// ---------------------------------------------------------------- scrolling

void MapModeScreen::scrollToRacePoint(GameObject* racePoint) {
  if (!racePoint || !mapImage || !mapScroll) return;
  const float width = mapImage->rectTransform()->size().x;
  const float x = engine::RectTransform::of(racePoint)->anchoredPosition().x;
  const float view = engine::RectTransform::of(mapScroll->gameObject())->size().x;
  mapScrollPos = MenuRules::centredScrollTarget(x, width, view);
}

void MapModeScreen::update() {
  // A target of -1 means no scroll is under way. It is set back to -1 on arrival, otherwise the
  // strip would be pulled to the same spot on each frame.
  if (mapScrollPos <= -1 || !mapScroll) return;
  auto step = MenuRules::smoothScrollStep(mapScroll->horizontalNormalizedPosition(), mapScrollPos,
                                          engine::Time::deltaTime());
  mapScroll->setHorizontalNormalizedPosition(step.position);
  if (step.arrived) mapScrollPos = -1;
}

// Jumps to the race instead of gliding. The click has just stored the target, which is applied at
// once and then cleared so that update does not animate it as well.
void MapModeScreen::scrollToRaceList() {
  buttonGoRaceList();
  if (mapScroll && mapScrollPos > -1) mapScroll->setHorizontalNormalizedPosition(mapScrollPos);
  mapScrollPos = -1;
}

// Glides to the start of the strip and renews the mode's panel for the new map. Racing and
// Multiplayer go through their click again; the weather panels were already refreshed by
// showCurrentMap.
void MapModeScreen::scrollToModes(bool /*comeBack*/) {
  mapScrollPos = 0;
  if (GameRoot::currentGameType == GameMode::Racing) select(racesToggle, &MapModeScreen::buttonModeClicked);
  else if (GameRoot::currentGameType == GameMode::Multiplayer) select(onlineToggle, &MapModeScreen::buttonModeClicked);
  else if (dailyToggle && dailyToggle->isOn()) showModeInfo("");  // the daily race's panel gives way to the mode's
}

// A drag ends the automatic scroll, which would otherwise work against the player's hand.
void MapModeScreen::scrollBeginDrag() { mapScrollPos = -1; }

void MapModeScreen::buttonBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
  MainMenuController::menuState = MenuState::GANGS_MENU;
  if (auto* c = MainMenuController::instance()) c->displayActiveScreen();
}

// Brings the room panel back and ends a search. It is called on nearly every change of choice, so
// it must do no harm when nothing is running.
void MapModeScreen::buttonCancelSearchClicked() {
  setActive(roomGO, true);
  setActive(searchingGO, false);
  // answering_ is set while a found match is being started. A call that arrives during that time
  // resets the widgets but does not cancel the opponent just found.
  if (!answering_ && (searchStarted_ || OpponentFinder::isSearching)) OpponentFinder::CancelFindRandomOpponent();
  searchStarted_ = false;
}

// ---------------------------------------------------------------- times of day

const WeatherOption* MapModeScreen::weatherForLevel(WeatherType weatherType) const {
  return MapModeRules::weatherOption(levelFromType(currentMap), weatherType);
}

// Refreshes the time-of-day slots of the current map: slots the map does not offer are hidden, and
// closed ones are grey with a price in place of the score.
void MapModeScreen::updateWeathers() {
  PlayerProfile* p = profile();
  if (!p) return;
  for (CareerMapEntry& entry : levels) {
    if (entry.type != currentMap) continue;
    for (WeatherSlot& slot : weathers) {
      // Searched here rather than through weatherForLevel because the option is written to below,
      // and that method returns it as const.
      WeatherOption* option = nullptr;
      for (WeatherOption& o : entry.weathers)
        if (o.type == slot.type) option = &o;
      setActive(slot.containerGO, option != nullptr);
      if (!option) continue;
      const auto view = MapModeRules::weatherSlot(*p, currentMap, *option);
      option->isUnlocked = view.unlocked;
      auto* image = slot.image ? slot.image->getComponent<engine::Image>() : nullptr;
      setSprite(image, option->sprite);
      if (image) image->material = view.unlocked ? engine::UiMaterial::Default : engine::UiMaterial::Desaturated;
      setActive(slot.lockGO, !view.unlocked);
      setSprite(slot.icon ? slot.icon->getComponent<engine::Image>() : nullptr,
                view.unlocked ? weatherScoreSprite : weatherCoinSprite);
      setText(slot.score ? slot.score->getComponent<engine::Text>() : nullptr, view.figure);
      if (view.selected) {
        // The buttons are set here as well as in buttonWeatherClicked, because a toggle that is
        // already on does not call its handler again.
        setActive(weatherNextButton, view.unlocked);
        setActive(weatherBuyButton, !view.unlocked);
        if (auto* t = toggleOf(slot.containerGO)) t->setIsOn(true);
      }
    }
  }
}

void MapModeScreen::buttonWeatherClicked(GameObject* weatherButtonObj) {
  if (!isOn(weatherButtonObj)) return;
  auto type = parseEnum<WeatherType>(weatherButtonObj->name(), true);
  PlayerProfile* p = profile();
  if (!type || !p) {
    engine::log::warn("time-of-day slot '{}' names no time of day", weatherButtonObj->name());
    return;
  }
  click();
  // The root takes a closed time of day too, since buttonBuyWeather buys whatever is current
  // there. The profile below is given just an open one.
  GameRoot::currentWeatherType = *type;
  const bool open = weatherForLevel(*type) && p->isWeatherUnlockedForLevel(currentMap, *type);
  if (open) p->setSelectedWeatherForLevel(currentMap, *type);
  setActive(weatherNextButton, open);
  setActive(weatherBuyButton, !open);
}

void MapModeScreen::buttonBuyWeather() {
  PlayerProfile* p = profile();
  if (!p) return;
  switch (MapModeRules::buyWeather(*p, currentMap, GameRoot::currentWeatherType, levelFromType(currentMap))) {
    case MapModeRules::Purchase::NotEnoughCoins:
      MessagePopup::display(Localization::get("warning"), Localization::get("notenoughcoinsforitem"));
      MessagePopup::addButton(Localization::get("no"), nullptr, MessageButtonColor::GRAY);
      MessagePopup::addButton(
          Localization::get("yes"), [] { StoreScreenLink::open(StoreTab::Coin); }, MessageButtonColor::YELLOW);
      break;
    case MapModeRules::Purchase::Bought:
      // Repaints the slots, so the bought one loses its lock and the next button replaces the buy
      // button.
      updateWeathers();
      MenuSoundManager::play(SoundEffectId::UI_PURCHASE);
      break;
    // The two remaining results have already been logged by buyWeather and change nothing, so the
    // player gets no message.
    default: break;
  }
}

// Loads the root with the map and the player's saved time of day and lane for it. Without a
// profile just the map is set.
void MapModeScreen::getLevelSelections(MapType levelType) {
  GameRoot::currentLevelType = levelType;
  if (PlayerProfile* p = profile()) {
    GameRoot::currentWeatherType = p->getSelectedWeatherForLevel(levelType);
    GameRoot::currentLaneType = p->selectedLaneType();
  }
}

// ---------------------------------------------------------------- rooms

void MapModeScreen::setCurrentRoomInfo() {
  // Reads the room that selectRoom has stored, so that call has to come first.
  const OnlineRoomType& room = OpponentFinder::SelectedRoomType;
  if (!shown(roomInfoContainer)) {
    hideAllModeInfo();
    setActive(roomInfoContainer, true);
  }
  setText(roomTitle, room.Name);
  if (roomTitle) roomTitle->setColor(Color::fromBytes(room.Color.r, room.Color.g, room.Color.b, room.Color.a));
  setText(roomOnline, NumberText::grouped(room.Online));
  setText(roomPrize, NumberText::coins(room.Bet));
  PlayerProfile* p = profile();
  // Room distances are already in kilometres, unlike the metres of a race. Without a profile the
  // text is in kilometres.
  setText(roomDistance, MapModeRules::kilometresText(room.TargetDistance, !p || p->speedUnitKMH()));
  RaceCatalog* c = catalog();
  // A room can be entered once its map is open, whatever the progress there: lastRaceId 0 is
  // enough, -1 is not.
  const bool mapLocked = !c || !c->currentMap() || c->currentMap()->lastRaceId < 0;
  setActive(roomLockGO, mapLocked);
  setActive(findButtonGO, !mapLocked);
  setActive(vipLockGO, false);
  if (multiplayerController) multiplayerController->SetMultiplayerInformation();
}

void MapModeScreen::selectRoom(const OnlineRoomType& room) {
  // A search is bound to the room it began with, so it is cancelled before the selection changes.
  // roomSelected_ guards the first call, when the stored room was not chosen here.
  if (roomSelected_ && OpponentFinder::SelectedRoomType.RoomID != room.RoomID) buttonCancelSearchClicked();
  OpponentFinder::SelectedRoomType = room;
  roomSelected_ = true;
  // Without notifying: the event would run buttonModeClicked, which ends in
  // buttonMultiplayerClicked and would replace the chosen room with the map's first one.
  if (onlineToggle) onlineToggle->setIsOn(true, false);
  setCurrentRoomInfo();
}

void MapModeScreen::buttonRoomClicked(GameObject* raceObj) {
  if (!isOn(raceObj)) return;
  click();
  const OnlineRoomType* room = MapModeRules::roomOfPoint(synced(), currentMap, raceObj->name());
  if (!room) return;
  selectRoom(*room);
  scrollToRacePoint(raceObj);
}

// Selects the map's first room without using a point, so the strip does not scroll. On a map
// without a room the online panel that showModeInfo opened stays.
void MapModeScreen::buttonMultiplayerClicked() {
  click();
  const OnlineRoomType* room = MapModeRules::defaultRoom(synced(), currentMap);
  if (!room) {
    engine::log::info("{} has no online room", enumName(currentMap));
    return;
  }
  selectRoom(*room);
}

void MapModeScreen::buttonGoRoomList() {
  GameObject* points = pointsOfCurrentMap();
  // Point "100" stands for the map's first room.
  GameObject* point = points ? points->find("100") : nullptr;
  if (!point) {
    engine::log::info("{} has no room points", enumName(currentMap));
    return;
  }
  select(toggleOf(point), &MapModeScreen::buttonRoomClicked);
}

void MapModeScreen::buttonFindClicked() {
  click();
  setActive(searchingGO, true);
  setActive(roomGO, false);
  // Set before the search starts, because the event handlers ignore an answer that arrives while
  // it is false, even one raised during the call itself.
  searchStarted_ = true;
  OpponentFinder::FindRandomOpponent();
}

void MapModeScreen::onMultiPlayerGameReady() {
  searchStarted_ = false;
  // Covers the whole launch, including the closing of the menu, so that the cancel method leaves
  // the opponent alone. It must be cleared again afterwards or later searches could not be
  // cancelled.
  answering_ = true;
  StoreScreenLink::close(true);
  setActive(searchingGO, false);
  startMultiPlayerGame();
  answering_ = false;
}

// The room panel returns before the message appears, so the player can search again once it is
// closed.
void MapModeScreen::onMultiPlayerGameNotFound() {
  searchStarted_ = false;
  setActive(roomGO, true);
  setActive(searchingGO, false);
  MessagePopup::display(Localization::get("error"), Localization::get("multiplayer_servererror"));
  MessagePopup::addButton(Localization::get("ok"), [this] { activateRoomGOAndDisableFlag(); },
                          MessageButtonColor::YELLOW);
}

void MapModeScreen::activateRoomGOAndDisableFlag() {
  setActive(roomGO, true);
  setActive(searchingGO, false);
}

// ---------------------------------------------------------------- the custom mode's lock

void MapModeScreen::updateVipLockLabel() {
  // The 5 is just text. showModeInfo asks the profile whether the mode is locked, so a change of
  // the required level has to be made here too.
  setText(customizableVipLock, withValue(Localization::get("requirevip"), "{0}", "5"));
}

void MapModeScreen::vipLevelChanged() {
  // Reopens the custom panel so that a lock lifted by the new level gives way to the time-of-day
  // choice.
  if (GameRoot::currentGameType == GameMode::Customizable) {
    hideAllModeInfo();
    showModeInfo("Customizable");
  }
  // Room points are locked by VIP level, so their colours can change as well.
  refreshMapRaces();
}

void MapModeScreen::goToVIPPanel() {
  click();
  StoreScreenLink::open(StoreTab::Vip);
}

void MapModeScreen::tryCustomizableMode() {
  click();
  CustomRaceScreen::display();
}

// ---------------------------------------------------------------- launches

void MapModeScreen::leaveForRace() { ModeScreenFlow::leaveMenuForRace(); }

// Starts a ride in the mode on show, using the map and time of day held by the root. The custom
// mode leaves early for its own screen.
void MapModeScreen::gotoGame() {
  PlayerProfile* p = profile();
  if (!p) return;
  click();
  const GameMode mode = GameRoot::currentGameType;
  p->setSelectedGameType(mode);
  if (mode == GameMode::Customizable) {
    CustomRaceScreen::display();
    return;
  }
  // The root can hold a closed time of day, because buttonWeatherClicked stores it there for
  // buying. This check keeps such a choice from being ridden.
  if (!p->isWeatherUnlockedForLevel(GameRoot::currentLevelType, GameRoot::currentWeatherType)) {
    engine::log::warn("{} {} is not open; no ride", enumName(GameRoot::currentLevelType),
                      enumName(GameRoot::currentWeatherType));
    return;
  }
  if (mode == GameMode::Missions) p->setShouldDisplayTrainerForFreeMode(false);
  else if (mode == GameMode::Police) p->setShouldDisplayTrainerForPoliceMode(false);
  else if (mode == GameMode::Multiplayer) p->setShouldDisplayTrainerForOnlineMode(false);
  leaveForRace();
  ModeScreenFlow::showLoading();
  // Replaces the lane that getLevelSelections loaded from the profile; that one decides which
  // score the slots show, not which road is ridden.
  GameRoot::currentLaneType = LaneType::Oneway;
  // A mission that counts time in the oncoming lane needs a road that has one.
  if (mode == GameMode::Missions)
    if (auto* missions = MissionCatalog::instance(); missions && missions->GetCurrentMission())
      GameRoot::currentLaneType = MenuRules::missionLane(*missions->GetCurrentMission());
  p->setSelectedLevel(GameRoot::currentLevelType);
  // The scene loads from the callback, so leaving the menu and setting the root must be finished
  // before this call.
  AdsShowContainer::show([] {
    LoadingScreenLink::open(false, false);
    engine::SceneManager::loadScene("game");
  });
}

void MapModeScreen::gotoRace() {
  RaceCatalog* c = catalog();
  MapRaceList* map = c ? c->currentMap() : nullptr;
  // Open races are those up to lastRaceId, so the current one and replays pass. With lastRaceId 4,
  // race 4 starts and race 5 does not.
  if (!map || map->currentRaceId > map->lastRaceId) return;
  click();
  leaveForRace();
  AdsShowContainer::show([this] {
    // The catalogue and map are fetched again because the callback may run after gotoRace has
    // returned.
    RaceCatalog* c = catalog();
    MapRaceList* map = c ? c->currentMap() : nullptr;
    if (!map) return;
    LoadingScreenLink::open(true, false);
    MenuSoundManager::stopMenuMusic();
    c->currentRacingType = RacingType::NormalRacing;
    const RaceDefinition* race = c->currentRace();
    if (PlayerProfile* p = profile()) p->setSelectedGameType(GameMode::Racing);
    // The game scene's settings come from the race itself, not from the choices made in the
    // weather panels. A missing race falls back to day.
    GameRoot::currentGameType = GameMode::Racing;
    GameRoot::currentLevelType = map->levelType;
    GameRoot::currentWeatherType = race ? race->weatherType : WeatherType::Day;
    GameRoot::currentLaneType = LaneType::Oneway;
    invoke([this] { loadSceneDelayed(); }, ModeScreenFlow::kSceneLoadDelay);
  });
}

void MapModeScreen::gotoDailyRace() {
  RaceCatalog* c = catalog();
  // A daily race is ridden on the catalogue's current map, so one is needed even though the race
  // comes from another list.
  if (!c || !c->currentMap()) return;
  // Asked again at the start, since the panel with its button may have been drawn before the bonus
  // was claimed.
  if (!DailyBonusScreen::canClaimBonus()) {
    engine::log::info("daily race: today's was won already; the next one starts tomorrow");
    return;
  }
  const int day = c->currentBonusDay;
  if (day < 1 || day > static_cast<int>(c->dailyRaces.size())) {
    engine::log::warn("no daily race for bonus day {}; nothing started", day);
    return;
  }
  click();
  // Set before the callback asks for currentRace(). The mode is saved as Racing, so this type is
  // what marks the ride as a daily one.
  c->currentRacingType = RacingType::DailyRacing;
  if (PlayerProfile* p = profile()) p->setSelectedGameType(GameMode::Racing);
  leaveForRace();
  AdsShowContainer::show([this] {
    RaceCatalog* c = catalog();
    const RaceDefinition* race = c ? c->currentRace() : nullptr;
    if (!c || !c->currentMap()) return;
    LoadingScreenLink::open(true, false);
    MenuSoundManager::stopMenuMusic();
    GameRoot::currentGameType = GameMode::Racing;
    GameRoot::currentLevelType = c->currentMap()->levelType;
    GameRoot::currentWeatherType = race ? race->weatherType : WeatherType::Day;
    GameRoot::currentLaneType = LaneType::Oneway;
    invoke([this] { loadSceneDelayed(); }, ModeScreenFlow::kSceneLoadDelay);
  });
}

void MapModeScreen::startMultiPlayerGame() {
  MenuSoundManager::stopMenuMusic();
  GameRoot::currentGameType = GameMode::Multiplayer;
  // The room's own map: its recorded runs were ridden there.
  GameRoot::currentLevelType = OpponentFinder::SelectedRoomType.Level;
  if (PlayerProfile* p = profile()) p->setSelectedGameType(GameMode::Multiplayer);
  // The root and profile are complete before the menu is left. This runs inside
  // onMultiPlayerGameReady, so answering_ still protects the match here.
  leaveForRace();
  AdsShowContainer::show([this] {
    LoadingScreenLink::open(true, true);
    invoke([this] { loadSceneDelayed(); }, ModeScreenFlow::kSceneLoadDelay);
  });
}

// The common end of the career, daily and multiplayer launches, called after the delay that
// follows their loading screen.
void MapModeScreen::loadSceneDelayed() { engine::SceneManager::loadScene("game"); }

}  // namespace game
