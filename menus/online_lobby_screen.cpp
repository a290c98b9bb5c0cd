/*
 * Runs the online lobby from its opening to the start of a race. open() draws the rooms from the
 * synced settings, and a room press stores the map in lastSelectedMap and hands its room to
 * OpponentFinder. The find button starts a search or cancels it; searchStarted_ marks a search as
 * this screen's own, so finder events from another screen's search are ignored. A found game goes
 * through SaveValues, which records the race in GameRoot, the profile and the race catalogue
 * before the advert and the scene load. update() tidies up after a search that ended elsewhere.
 */
#include "menus/online_lobby_screen.h"

#include <iterator>
#include <string>

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/online_room_type.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/main_menu_controller.h"
#include "menus/mode_screen_flow.h"
#include "menus/online_lobby_rules.h"
#include "menus/store_screen.h"
#include "race/opponent_finder.h"
#include "services/ads_show_container.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/tutorial_trainer.h"
#include "ui_kit/ui_desaturation.h"
#include "ui_kit/ui_lookup.h"

namespace game {

using engine::Localization;

namespace {

// Without a GameRoot the function-local static is returned, so callers get a valid reference that
// outlives the call and need no null check.
const SyncedSettings& synced() {
  static const SyncedSettings none;
  return GameRoot::instance() ? GameRoot::instance()->syncedData : none;
}

engine::Toggle* toggleOf(engine::GameObject* button) {
  return button ? button->getComponent<engine::Toggle>() : nullptr;
}

engine::Image* imageOf(engine::GameObject* go) { return go ? go->getComponent<engine::Image>() : nullptr; }

// The map of a room button: its parent object is named after it.
bool mapOfRoomButton(engine::GameObject* button, MapType& map) {
  // On false, `map` must not be read: the callers pass it in uninitialised.
  return button && ModeScreenFlow::mapOfButton(button->parent(), false, map);
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void OnlineLobbyScreen::start() { lastSelectedMap = MapType::City; }

// The lambdas capture `this`, so the subscriptions are kept in subscriptions_ and dropped again in
// onDisable.
void OnlineLobbyScreen::onEnable() {
  subscriptions_ += OpponentFinder::GameReady.subscribe([this] { onMultiPlayerGameReady(); });
  subscriptions_ += OpponentFinder::GameNotFound.subscribe([this] { onMultiPlayerGameNotFound(); });
}

// searchStarted_ is left as it is. If the search ends while the events are unsubscribed, update()
// notices it from the finder's own flag once it runs again.
void OnlineLobbyScreen::onDisable() { subscriptions_.clear(); }

void OnlineLobbyScreen::update() {
  // A search of ours that ended without its end reaching us (another screen cancelled it).
  if (searchStarted_ && !OpponentFinder::isSearching) {
    // The same tidying as cancelFindOpponent, but without calling the finder, whose search is
    // already over. Clearing the flag makes this block run once per search.
    engine::log::info("online lobby: the search ended elsewhere");
    searchStarted_ = false;
    showFindButton(false);
    if (searchingGO) searchingGO->setActive(false);
    setMenuButtonsUsable(true);
  }
  // updateResetTimeLeft also ends an expired season, so a season can roll over while the lobby is
  // on screen.
  if (container && container->activeInHierarchy()) track.updateResetTimeLeft();
}

// ---------------------------------------------------------------- opening

void OnlineLobbyScreen::display() {
  // Set before the lobby is looked up, so the menu state changes even when there is no lobby
  // instance.
  MainMenuController::menuState = MenuState::ONLINE_RACES_MENU;
  if (auto* lobby = instance()) lobby->open();
}

void OnlineLobbyScreen::open() {
  setOpen(true);
  if (searchingGO) searchingGO->setActive(false);

  // Gives the finder the room of the remembered map, so a search can start without a room being
  // pressed first. If that map has no room, the finder keeps its former choice and showFindButton
  // disables the button.
  const OnlineRoomType* selected = OnlineLobbyRules::roomOfButton(synced(), lastSelectedMap);
  if (selected) OpponentFinder::SelectedRoomType = *selected;
  for (engine::GameObject* button : mapButtons) {
    MapType map;
    if (mapOfRoomButton(button, map)) fillRoomButton(button, map);
  }

  track.showPointLabels();
  // An ended season is cleared before the track is drawn below, so the bar does not show the wins
  // of the old season.
  track.calculateReset();
  track.SetMultiplayerInformation();

  for (engine::GameObject* button : mapButtons)
    if (auto* t = toggleOf(button)) t->setIsOn(false, false);
  // The map's enum value serves as the index into mapButtons, so the buttons must stay in MapType
  // order. A value past the end selects nothing.
  const auto position = static_cast<size_t>(lastSelectedMap);
  if (position < mapButtons.size())
    if (auto* t = toggleOf(mapButtons[position])) t->setIsOn(true, false);

  PlayerProfile* p = PlayerProfile::instance();
  // Without a profile the level counts as 0, which leaves only the first button open with the
  // default unlock levels.
  const float level = p ? p->level() : 0;
  // Indexed by button position. Entry 0 is not compared, since the first button is open at any
  // level. With the default levels, a player at level 4 passes button 1 (3) but finds buttons 2
  // (5) and 3 (7) locked.
  const int unlock[] = {0, dessertUnlockLevel, cityUnlockLevel, winterUnlockLevel};
  // Bounded by both sizes: a button beyond the four unlock levels is left as the scene has it, and
  // a shorter button list is not overrun.
  for (size_t i = 0; i < mapButtons.size() && i < std::size(unlock); ++i) {
    MapType map;
    if (!mapOfRoomButton(mapButtons[i], map)) continue;
    const bool levelOpen = i == 0 || level >= static_cast<float>(unlock[i]);
    if (!levelOpen) {
      SetMenuButtonState(mapButtons[i], false, unlock[i]);
    } else if (!OnlineLobbyRules::roomOfButton(synced(), map)) {
      // No room of its own: nothing to offer, nothing to press.
      if (auto* t = toggleOf(mapButtons[i])) t->setInteractable(false);
      // Greyed like a locked button but without the lock overlay, because its level text would
      // promise a room that no level opens.
      UiLookup::Object(mapButtons[i], "half_transparent_bw")->setActive(false);
      UiDesaturation::Desaturate(mapButtons[i]);
    } else {
      SetMenuButtonState(mapButtons[i], true, unlock[i]);
    }
  }
  showFindButton(false);

  if (p && p->shouldDisplayTrainerForOnlineMode()) {
    // Cleared before the routine starts, so opening the lobby again during the delay does not
    // start a second guide.
    p->setShouldDisplayTrainerForOnlineMode(false);
    startRoutine(guideFirstVisit());
  }
}

// A map without a room gets empty texts, so nothing from an earlier fill stays on the button.
void OnlineLobbyScreen::fillRoomButton(engine::GameObject* button, MapType map) {
  const OnlineRoomType* room = OnlineLobbyRules::roomOfButton(synced(), map);
  engine::Text* title = UiLookup::Text(button, "titleBack", "title");
  if (!room) {
    title->setText("");
    UiLookup::Text(button, "bottomBar", "distance")->setText("");
    UiLookup::Text(button, "bottomBar", "prize")->setText("");
    return;
  }
  title->setText(room->Name);
  title->setColor(engine::Color::fromBytes(room->Color.r, room->Color.g, room->Color.b, room->Color.a));
  UiLookup::Text(button, "bottomBar", "distance")->setText(OnlineLobbyRules::distanceLabel(room->TargetDistance));
  UiLookup::Text(button, "bottomBar", "prize")->setText(OnlineLobbyRules::prizeLabel(room->Bet));
}

// First step of a guide spread over three methods. After 0.3 s it points at the first room and
// sets the map tutorial flag; while that flag is set, a room press points at the find button, and
// the first find press clears it.
engine::Routine OnlineLobbyScreen::guideFirstVisit() {
  co_await engine::WaitSeconds{0.3};
  TutorialTrainer::display(TrainerTopic::FirstRaceFromMap, imageOf(firstRoomBG), 100, true, 150);
  if (auto* p = PlayerProfile::instance()) p->setShouldDisplayTutorialForOnlineModeMap(true);
}

void OnlineLobbyScreen::hide() { setOpen(false); }

// `lockLevel` matters only when `state` is false: with 5 the lock title reads the localized
// "Level" followed by " 5".
void OnlineLobbyScreen::SetMenuButtonState(engine::GameObject* button, bool state, int lockLevel) {
  if (!button) return;
  if (auto* t = toggleOf(button)) t->setInteractable(state);
  engine::GameObject* lock = UiLookup::Object(button, "half_transparent_bw");
  // Opened after having been locked in this scene, a button gets its look back.
  lock->setActive(!state);
  if (state) {
    UiDesaturation::Saturate(button);
    return;
  }
  UiDesaturation::Desaturate(button);
  UiLookup::Text(button, "half_transparent_bw", "lockTitle")
      ->setText(Localization::get("Level") + " " + std::to_string(lockLevel));
}

// ---------------------------------------------------------------- rooms and the search

void OnlineLobbyScreen::OnRoomButtonClicked(engine::GameObject* buttonMap) {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  MapType map;
  if (!ModeScreenFlow::mapOfButton(buttonMap, false, map)) return;
  const OnlineRoomType* room = OnlineLobbyRules::roomOfButton(synced(), map);
  if (!room) {
    engine::log::warn("online lobby: no room on {}", enumName(map));
    return;
  }
  // Stored before showFindButton, which looks up the room of lastSelectedMap to decide whether the
  // button can be pressed.
  lastSelectedMap = map;
  OpponentFinder::SelectedRoomType = *room;
  // Passing the finder's state keeps the button on "cancel" when a room is pressed during a
  // search.
  showFindButton(OpponentFinder::isSearching);
  if (auto* p = PlayerProfile::instance(); p && p->shouldDisplayTutorialForOnlineModeMap())
    TutorialTrainer::display(TrainerTopic::OnlineRoom, imageOf(buttonSearch), 100, true, 0);
}

void OnlineLobbyScreen::buttonFindClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  if (auto* p = PlayerProfile::instance(); p && p->shouldDisplayTutorialForOnlineModeMap())
    p->setShouldDisplayTutorialForOnlineModeMap(false);
  // One button serves both ways: a press during a search cancels it and returns, so it never
  // starts another in the same press.
  if (OpponentFinder::isSearching) {
    cancelFindOpponent();
    return;
  }
  // Checked again at the press, because the button's state dates from the last showFindButton
  // call.
  if (!OnlineLobbyRules::roomOfButton(synced(), lastSelectedMap)) {
    engine::log::warn("online lobby: no room to search in on {}", enumName(lastSelectedMap));
    return;
  }
  // Set before the finder is called: both result handlers return at once when the flag is false,
  // so a result raised during the call would otherwise be lost.
  searchStarted_ = true;
  showFindButton(true);
  setMenuButtonsUsable(false);
  if (searchingGO) searchingGO->setActive(true);
  OpponentFinder::FindRandomOpponent(OpponentSearch::Rivals);
}

void OnlineLobbyScreen::cancelFindOpponent() {
  // Cleared before the finder is told to cancel, so an event raised by the cancellation is not
  // taken for a result and update() does not report the search as ended elsewhere.
  searchStarted_ = false;
  showFindButton(false);
  if (searchingGO) searchingGO->setActive(false);
  setMenuButtonsUsable(true);
  OpponentFinder::CancelFindRandomOpponent();
}

// Draws the state the caller passes instead of reading the finder, since buttonFindClicked and
// cancelFindOpponent both call it before the finder itself has been told. While searching, the
// button stays pressable whatever the room lookup gives, so a search can be cancelled.
void OnlineLobbyScreen::showFindButton(bool searching) {
  engine::GameObject* button = UiLookup::Object(buttonSearchOpponentGO, "button");
  UiLookup::Text(buttonSearchOpponentGO, "button", "label")
      ->setText(Localization::get(searching ? "cancel" : "findopponent"));
  if (auto* image = imageOf(button)) image->setSprite(searching ? buttonGray : buttonRed);
  // Without a room of its own on the chosen map there is nothing to search.
  if (auto* b = button->getComponent<engine::Button>())
    b->setInteractable(searching || OnlineLobbyRules::roomOfButton(synced(), lastSelectedMap) != nullptr);
}

// Blocks leaving through the garage or back button while a search runs. Does nothing without a
// main menu controller, and skips a button that is not set.
void OnlineLobbyScreen::setMenuButtonsUsable(bool usable) {
  auto* c = MainMenuController::instance();
  if (!c) return;
  for (engine::GameObject* go : {c->garageButtonGO, c->backButtonGO})
    if (auto* b = go ? go->getComponent<engine::Button>() : nullptr) b->setInteractable(usable);
}

void OnlineLobbyScreen::OnButtonBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  // As the back key: a running search is cancelled first, so no race starts behind a closed lobby.
  if (OpponentFinder::isSearching) {
    // The first press only cancels and leaves the lobby open; a further press closes it.
    cancelFindOpponent();
    return;
  }
  hide();
  MainMenuController::menuState = MenuState::PLAYNOWSCREEN;
  auto* c = MainMenuController::instance();
  if (!c) return;
  c->displayActiveScreen();
  if (c->onlinePanelGO) c->onlinePanelGO->setActive(false);
  if (c->searchOpponentButtonGO) c->searchOpponentButtonGO->setActive(false);
  if (c->settingsButtonGO) c->settingsButtonGO->setActive(true);
}

// ---------------------------------------------------------------- the race

void OnlineLobbyScreen::onMultiPlayerGameReady() {
  if (!searchStarted_) return;  // another screen's search
  // Cleared once the result is accepted, so update() does not treat the finished search as one
  // that ended elsewhere.
  searchStarted_ = false;
  if (StoreScreen::isOpen()) StoreScreen::instance()->hide(true);
  if (searchingGO) searchingGO->setActive(false);
  startMultiPlayerGame();
}

void OnlineLobbyScreen::onMultiPlayerGameNotFound() {
  if (!searchStarted_) return;
  // Cleared first for the same reason as in onMultiPlayerGameReady; a repeated event then stops at
  // the check above and shows no second popup.
  searchStarted_ = false;
  if (searchingGO) searchingGO->setActive(false);
  // The find button reads "find" again: the next press starts a new search.
  showFindButton(false);
  setMenuButtonsUsable(true);
  MessagePopup::display(Localization::get("error"), Localization::get("multiplayer_servererror"));
  MessagePopup::addButton(Localization::get("ok"), [this] {
    if (searchingGO) searchingGO->setActive(false);
  }, MessageButtonColor::YELLOW);
}

void OnlineLobbyScreen::startMultiPlayerGame() {
  MenuSoundManager::stopMenuMusic();
  // The race is recorded before the menu is left and the advert is requested, so it does not
  // depend on when the advert's callback runs.
  SaveValues();
  hide();
  ModeScreenFlow::leaveMenuForRace();
  // The loading screen and the delayed scene load sit in the callback, so they wait until the
  // advert container calls back.
  AdsShowContainer::show([this] {
    LoadingScreenLink::open(true, false);
    invoke([this] { loadSceneDelayed(); }, ModeScreenFlow::kSceneLoadDelay);
  });
}

// Fills the GameRoot statics first, then the profile if there is one, then the catalogue. Without
// a profile the race is built from default-constructed settings; without a catalogue it stops
// after logging an error and no race is built.
void OnlineLobbyScreen::SaveValues() {
  PlayerProfile* p = PlayerProfile::instance();
  RaceCatalog* catalog = RaceCatalog::instance();
  const MapType map = lastSelectedMap;
  GameRoot::currentGameType = GameMode::Customizable;
  GameRoot::currentLevelType = map;
  OnlineLobbyRules::CustomSettings settings;
  if (p) {
    p->setSelectedGameType(GameMode::Customizable);
    p->setCustomizableModeIsRacing(true);
    p->setSelectedLevel(map);
    settings = {p->getSelectedWeatherForLevel(map), p->customizableModePoliceRate(),
                p->customizableModeTrafficMobility(), p->customizableModeTrafficRate(),
                p->customizableModeRaceTime(), p->speedUnitKMH()};
  }
  if (!catalog) {
    engine::log::error("online lobby: no race catalogue to take the race");
    return;
  }
  // The room comes from the finder's selection, which open() and OnRoomButtonClicked set, and not
  // from a new lookup in the synced settings.
  const OnlineRoomType& room = OpponentFinder::SelectedRoomType;
  catalog->currentRacingType = RacingType::Customized;
  catalog->customizedRace = OnlineLobbyRules::raceOf(room, map, settings, catalog->racers, engine::Random::range(0, 3));
  const RaceDefinition& race = catalog->customizedRace;
  // Taken from the finished race and not from the profile settings, so GameRoot and the race agree
  // on the weather.
  GameRoot::currentWeatherType = race.weatherType;
  std::string rivals;
  // The separator goes in front of each name but the first, giving "A, B, C" for the log line
  // below.
  for (RacerLabel r : race.racers) rivals += (rivals.empty() ? "" : ", ") + enumName(r);
  engine::log::info("online lobby race: room {} ({}), Customizable on {}, {} rivals ({}), {} m, prize {} coins {} XP",
                    room.RoomID, room.Name, enumName(map), race.racers.size(), rivals, race.distance, race.prizeCoin,
                    race.prizeXP);
}

void OnlineLobbyScreen::loadSceneDelayed() { engine::SceneManager::loadScene("game"); }

}  // namespace game
