/*
 * Runs the main menu as a state machine and decides which screen opens first. menuState names the
 * screen that is on; hideActiveScreen() and displayActiveScreen() both act on it, so a switch
 * hides, then changes the state, then displays. start() chooses the opening screen from the
 * profile and GameRoot's forward flags. Start-up pop-ups wait in startupActions and are taken one
 * per run of startupActionRun(). The back key passes through buttonBackClicked(), which deals with
 * whatever lies on top before it touches the screen itself.
 */
#include "menus/main_menu_controller.h"

#include <chrono>
#include <optional>
#include <utility>

#include "core/game_constants.h"
#include "core/game_root.h"
#include "core/game_utilities.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/input/input.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/text.h"
#include "menus/case_opening_screen.h"
#include "menus/custom_race_screen.h"
#include "menus/daily_bonus_screen.h"
#include "menus/daily_login_bonus_screen.h"
#include "menus/daily_race_popup.h"
#include "menus/exit_dialog.h"
#include "menus/free_ride_map_select_screen.h"
#include "menus/gang_select_screen.h"
#include "menus/garage_screen.h"
#include "menus/main_menu_hud.h"
#include "menus/map_mode_screen.h"
#include "menus/menu_rules.h"
#include "menus/mission_map_screen.h"
#include "menus/more_games_controller_full.h"
#include "menus/online_lobby_screen.h"
#include "menus/photo_mode_screen.h"
#include "menus/police_map_select_screen.h"
#include "menus/profile_dialog.h"
#include "menus/recommend_gift_page.h"
#include "menus/settings_screen.h"
#include "menus/starter_pack_popup.h"
#include "menus/store_screen.h"
#include "platform/games_service_view.h"
#include "platform/review_flow.h"
#include "platform/url_opener.h"
#include "race/opponent_finder.h"
#include "services/ad_manager.h"
#include "services/analytics_sink.h"
#include "services/leader_board.h"
#include "ui_kit/game_services_panel.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/tutorial_trainer.h"

namespace game {

using engine::Localization;

namespace {

MainMenuController* g_instance = nullptr;
// The hook puts the class's static state back as well as the instance, because those members do
// not go away with the component.
const bool g_registered = engine::ProcessState::add("MainMenuController", [] {
  g_instance = nullptr;
  MainMenuController::menuState = MenuState::PLAYNOWSCREEN;
  MainMenuController::prevMenuState = MenuState::PLAYNOWSCREEN;
  MainMenuController::didAskForReview = false;
});

PlayerProfile* profile() { return PlayerProfile::instance(); }

void click() { MenuSoundManager::play(SoundEffectId::UI_CLICK); }

void setActive(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}

// Returns a reference that stays valid either way: to GameRoot's data, or to a function-local
// static with default settings while there is no GameRoot. Callers therefore need no null check.
const SyncedSettings& synced() {
  static const SyncedSettings defaults;
  return GameRoot::instance() ? GameRoot::instance()->syncedData : defaults;
}

// Counts from 1: 1 January gives 1, and 1 March gives 60 in a common year and 61 in a leap year.
int dayOfYear(const engine::DateTime& d) {
  using namespace std::chrono;
  const year_month_day date{year{d.year}, month{static_cast<unsigned>(d.month)}, day{static_cast<unsigned>(d.day)}};
  const year_month_day first{year{d.year}, January, std::chrono::day{1}};
  return static_cast<int>((sys_days{date} - sys_days{first}).count()) + 1;
}

}  // namespace

MainMenuController* MainMenuController::instance() {
  (void)g_registered;
  // A failed search is not remembered, so the next call searches again until awake() or a search
  // has set the instance.
  if (!g_instance) g_instance = engine::GameObject::findObjectOfType<MainMenuController>(true);
  return g_instance;
}

// ---------------------------------------------------------------- life cycle

void MainMenuController::awake() {
  g_instance = this;
  // Both states are static and would otherwise keep the screen of the menu's previous visit.
  // start() relies on this when it calls hideActiveScreen() before choosing another screen.
  menuState = MenuState::PLAYNOWSCREEN;
  prevMenuState = MenuState::PLAYNOWSCREEN;
  engine::AudioListener::setVolume(1);
  giveVipCoins();
}

void MainMenuController::onDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

void MainMenuController::onEnable() {
  subscriptions_ += PlayerProfile::ticketsChanged.subscribe([this] { displayFreeTicketBadge(); });
  subscriptions_ += StoreScreen::offersChanged.subscribe([this] { displayNextOfferIcon(); });
}

// The callbacks capture this, so they are dropped while the menu is disabled; onEnable() adds them
// anew, and clearing here keeps them from doubling.
void MainMenuController::onDisable() { subscriptions_.clear(); }

// Called from awake(), so it runs each time the menu is created; the stored day and year decide
// whether coins are due.
void MainMenuController::giveVipCoins() {
  const engine::DateTime today = engine::Clock::nowLocal();
  const int day = dayOfYear(today);
  // A missing key is passed on as no value, distinct from a stored year. The year goes with the
  // day because day 60 comes round again the next year.
  std::optional<int> storedYear;
  if (engine::Prefs::hasKey("VipYear")) storedYear = engine::Prefs::getInt("VipYear", 0);
  if (!MenuRules::vipCoinsDue(engine::Prefs::getInt("VipDay", 0), storedYear, day, today.year)) return;
  engine::Prefs::setInt("VipDay", day);
  engine::Prefs::setInt("VipYear", today.year);
  const int sum = MenuRules::vipDailyCoins(engine::Prefs::getString("vipBasicPurchased", "") == "true",
                                           engine::Prefs::getString("vipPremiumPurchased", "") == "true",
                                           engine::Prefs::getString("vipUltimatePurchased", "") == "true");
  if (auto* p = profile()) p->addCoins(sum, CoinTransactionReason::VIP);
}

// The first matching branch wins: a missing player name, then no chosen bike, then the forward
// flags in the order written, then the home screen. A forward branch clears its own flag, so the
// next visit does not repeat it; flags of branches not reached stay set, except the rooms flag,
// which is cleared on every path.
void MainMenuController::start() {
  MenuSoundManager::startMenuMusic();
  if (auto* sounds = MenuSoundManager::instance(); sounds && profile()) sounds->sfxVolumeChanged(profile()->sfxVolume());
  PlayerProfile* p = profile();
  if (p && p->playerName().empty()) {
    buttonProfileClicked();
  } else if (p && p->lastSelectedCarModel().empty()) {
    TutorialTrainer::display(TrainerTopic::Scenario, nullptr, 60, true, 0);
  } else if (GameRoot::shouldForwardToGarage) {
    GameRoot::shouldForwardToGarage = false;
    // menuState is still PLAYNOWSCREEN from awake(), so this takes the home screen's parts away
    // before the state changes.
    hideActiveScreen();
    menuState = MenuState::CARSELECT;
    displayActiveScreen();
  } else if (GameRoot::shouldForwardToMission) {
    GameRoot::shouldForwardToMission = false;
    hideActiveScreen();
    menuState = MenuState::MISSIONS_MENU;
    displayActiveScreen();
  } else if (GameRoot::shouldForwardToMap || GameRoot::shouldForwardToRaces) {
    hideActiveScreen();
    menuState = MenuState::MODESELECT;
    // Calls the map directly, as displayActiveScreen() would always pass true; here true is passed
    // only for the races flag. Both flags are cleared after that read.
    if (auto* map = MapModeScreen::instance()) map->display(GameRoot::shouldForwardToRaces);
    GameRoot::shouldForwardToMap = GameRoot::shouldForwardToRaces = false;
  } else if (GameRoot::shouldForwardToMultiplayer) {
    hideActiveScreen();
    setActive(settingsButtonGO, false);
    setActive(rateIconGO, false);
    menuState = MenuState::ONLINE_RACES_MENU;
    displayActiveScreen();
    GameRoot::shouldForwardToMultiplayer = false;
  } else if (GameRoot::shouldForwardToStore) {
    menuState = MenuState::PLAYNOWSCREEN;
    if (auto* store = StoreScreen::instance()) store->display(StoreTab::Coin);
    GameRoot::shouldForwardToStore = false;
  } else if (!(GameRoot::shouldForwardToRooms && OpponentFinder::isConnected)) {
    menuState = MenuState::PLAYNOWSCREEN;
    displayActiveScreen();
    checkNewVersion();
    // displayActiveScreen() has already started one run for the home screen and this starts a
    // second. Each takes at most one action, which covers the two that the checks below can queue.
    // They may be queued afterwards because a run waits three frames before it looks.
    executeNextStartupAction();
    checkIfReviewShouldBeAsked();
    checkIfDailyLoginBonusShouldBeDisplayed();
  }
  GameRoot::shouldForwardToRooms = false;
  engine::log::info("main menu opens on {}", enumName(menuState));
  // Closed only once the screen is chosen; until then buttonBackClicked() ignores the back key.
  LoadingScreenLink::close();
  if (p && p->isNotFirstEnterGame && p->shouldDisplayInterstitials())
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd();
  // Set after the test above, so an opening that finds the flag false shows no interstitial and
  // the next one may.
  if (p) p->isNotFirstEnterGame = true;
}

void MainMenuController::update() {
  // Escape, or the game controller's back button as in a race.
  if (engine::Input::backPressed() || engine::Input::getButtonDown(9)) buttonBackClicked();
#ifndef NDEBUG
  // A developer's shortcut to the next levels; release builds have none.
  if (engine::Input::getKeyDown(engine::Key::F9)) AddLevel();
#endif
}

// ---------------------------------------------------------------- screens

void MainMenuController::displayActiveScreen() {
  engine::log::info("menu screen: {}", enumName(menuState));
  switch (menuState) {
    case MenuState::PLAYNOWSCREEN:
      displayNextOfferIcon();
      setActive(containerGO, true);
      setActive(miniGameIconGO, true);
      // The icon needs both a loaded reward ad and the synced setting; otherwise it is switched
      // off explicitly, since it may still be on from an earlier display.
      if (auto* ads = AdManager::Instance(); ads && ads->IsRewardLoaded() && synced().isWatchAndEarnEnable) {
        setActive(watchAndEarnGO, true);
        if (watchAndEarnReward) watchAndEarnReward->setText(std::to_string(synced().watchAndEarnReward));
      } else {
        setActive(watchAndEarnGO, false);
      }
      displayStarterPackIcon();
      setActive(dailyLoginRewardButton, true);
      // start() can come here without hideActiveScreen(), so the home screen puts the garage away
      // itself.
      if (auto* garage = GarageScreen::instance()) garage->hide();
      executeNextStartupAction();
      displayFreeTicketBadge();
      if (auto* hud = MainMenuHud::instance()) hud->DisplayMainMenu();
      break;
    case MenuState::CARSELECT:
      GarageScreen::display();
      setActive(containerGO, false);
      break;
    case MenuState::MODESELECT:
      if (auto* map = MapModeScreen::instance()) map->display(true);
      setActive(containerGO, false);
      break;
    case MenuState::GANGS_MENU:
      if (auto* s = GangSelectScreen::instance()) s->display();
      setActive(containerGO, true);
      break;
    case MenuState::FREERIDE_MENU:
      if (auto* s = FreeRideMapSelectScreen::instance()) s->display();
      setActive(containerGO, true);
      break;
    case MenuState::ONLINE_RACES_MENU:
      setActive(containerGO, true);
      setActive(onlinePanelGO, true);
      setActive(searchOpponentButtonGO, true);
      // Hidden for the lobby only; the matching case in hideActiveScreen() turns it back on, so
      // the two cases must change together.
      setActive(settingsButtonGO, false);
      OnlineLobbyScreen::display();
      break;
    case MenuState::POLICE_MODE_MENU:
      if (auto* s = PoliceMapSelectScreen::instance()) s->display();
      setActive(containerGO, true);
      break;
    case MenuState::MISSIONS_MENU:
      if (auto* s = MissionMapScreen::instance()) s->display();
      setActive(containerGO, true);
      break;
    default: break;
  }
}

// Call it before menuState changes: it closes the screen the state names now. containerGO is
// switched off only in the home case, so leaving one of the mode screens keeps it on.
void MainMenuController::hideActiveScreen() {
  switch (menuState) {
    case MenuState::PLAYNOWSCREEN:
      for (auto* go : {containerGO, miniGameIconGO, watchAndEarnGO, starterPackIconGO, dailyLoginRewardButton})
        setActive(go, false);
      if (auto* hud = MainMenuHud::instance()) hud->HideMainMenu();
      break;
    case MenuState::CARSELECT:
      if (auto* garage = GarageScreen::instance()) garage->hide();
      break;
    case MenuState::MODESELECT:
      if (auto* map = MapModeScreen::instance()) map->hide();
      break;
    case MenuState::GANGS_MENU:
      if (auto* s = GangSelectScreen::instance()) s->hide();
      break;
    case MenuState::FREERIDE_MENU:
      if (auto* s = FreeRideMapSelectScreen::instance()) s->hide();
      break;
    case MenuState::ONLINE_RACES_MENU:
      if (auto* lobby = OnlineLobbyScreen::instance()) lobby->hide();
      setActive(onlinePanelGO, false);
      setActive(searchOpponentButtonGO, false);
      setActive(settingsButtonGO, true);
      break;
    case MenuState::POLICE_MODE_MENU:
      if (auto* s = PoliceMapSelectScreen::instance()) s->hide();
      break;
    case MenuState::MISSIONS_MENU:
      if (auto* s = MissionMapScreen::instance()) s->hide();
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- start-up queue

void MainMenuController::executeNextStartupAction() {
  auto* c = instance();
  if (!c) return;
  // The queue is left as it is, so a later call with the menu active can still take the waiting
  // action.
  if (!c->gameObject()->activeInHierarchy()) {
    engine::log::warn("start-up pop-ups wait for an active menu controller");
    return;
  }
  c->startRoutine(c->startupActionRun());
}

bool MainMenuController::startupQueueBlocked() const {
  // A pop-up opened this frame shows at its end; the next run must see it first.
  if (lastStartupActionFrame_ == engine::Time::frameCount()) return true;
  // Only these three pop-ups hold the queue back. The new-version message counts too, as it is a
  // MessagePopup.
  return MessagePopup::isOpen() || DailyLoginBonusScreen::isOpen() || DailyBonusScreen::isOpen();
}

engine::Routine MainMenuController::startupActionRun() {
  for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame{};
  // An empty queue also ends the wait, so a run with nothing to do finishes instead of lingering
  // behind an open pop-up.
  co_await engine::WaitUntil{[this] { return startupActions.empty() || !startupQueueBlocked(); }};
  if (startupActions.empty()) co_return;
  // Moved out and popped before it is called: the action stays alive while it runs, and it sees a
  // queue that no longer holds it. The frame number noted below keeps another run from opening a
  // second pop-up in the same frame.
  StartupActions action = std::move(startupActions.front());
  startupActions.pop_front();
  lastStartupActionFrame_ = engine::Time::frameCount();
  if (action) action();
}

// Only queues the question; it needs a run of startupActionRun() to appear. didAskForReview
// changes when the question is shown, not here.
bool MainMenuController::checkIfReviewShouldBeAsked() {
  auto* p = profile();
  if (!p || !MenuRules::shouldAskForReview(PlayerProfile::launchCount(), didAskForReview, p->offerRateCompleted()))
    return false;
  startupActions.push_back([this] { askForReview(); });
  return true;
}

bool MainMenuController::checkIfDailyLoginBonusShouldBeDisplayed() {
  if (!DailyLoginBonusScreen::canClaimBonus()) return false;
  startupActions.push_back([] { DailyLoginBonusScreen::display(); });
  return true;
}

bool MainMenuController::checkIfDailyBonusShouldBeDisplayed() {
  if (!DailyBonusScreen::canClaimBonus()) return false;
  startupActions.push_back([] { DailyBonusScreen::display(); });
  return true;
}

void MainMenuController::checkNewVersion() {
  auto* p = profile();
  const int now = GameUtilities::currentTimestamp();
  if (!p || !MenuRules::shouldRemindOfNewVersion(synced().newVersion, p->lastVersionRemindTime(), now)) return;
  // The time is stored when the message goes up, whichever button is pressed, so the next check
  // measures from this showing. The message opens at once rather than through the queue.
  p->setLastVersionRemindTime(now);
  MessagePopup::display(Localization::get("newversiontitle"), Localization::get("newversiondescription"));
  MessagePopup::addButton(Localization::get("cancel"), nullptr, MessageButtonColor::GRAY);
  MessagePopup::addButton(Localization::get("ok"), [] { platform::UrlOpener::open(GameConstants::marketURL); },
                          MessageButtonColor::YELLOW);
}

// ---------------------------------------------------------------- review and rating

void MainMenuController::askForReview() {
  didAskForReview = true;
  MessagePopup::display(Localization::get("askforreviewtitle"), Localization::get("askforreview"));
  // "No" stores nothing in the profile; only the static didAskForReview remembers that the
  // question was put. Either answer starts the next run, so pop-ups queued behind this one get
  // their turn.
  MessagePopup::addButton(Localization::get("no"), [] { executeNextStartupAction(); }, MessageButtonColor::GRAY);
  MessagePopup::addButton(
      Localization::get("yes"),
      [this] {
        auto* p = profile();
        if (!p) return;
        p->setOfferRateCompleted(true);
        executeNextStartupAction();
        // Read before it is set below: 0 means the review flow has not been used and opens it, any
        // other value opens the store page. A player's first yes therefore gets the review flow
        // and later ones the page.
        if (p->rateUs() != 0) openStorePage();
        else OpenReview();
        p->setRateUs(1);
      },
      MessageButtonColor::YELLOW);
}

void MainMenuController::buttonRateUsClicked() {
  auto* p = profile();
  if (!p) return;
  if (p->rateUs() != 0) openStorePage();
  else OpenReview();
  p->setRateUs(1);
  // Marks the offer as done just as the pop-up's yes does, which also takes away the reason for
  // the rate icon.
  p->setOfferRateCompleted(true);
}

void MainMenuController::openStorePage() { platform::UrlOpener::open(GameConstants::storePageURL); }

void MainMenuController::OpenReview() { startRoutine(IE_Review()); }

// Two steps, request and launch, each waited for until it is done or has an error. Failure in
// either one opens the store page instead, so the tap still leads somewhere. Both operations are
// locals of the routine and outlive the waits, which is why the conditions may capture them by
// reference.
engine::Routine MainMenuController::IE_Review() {
  // The platform answers at once here; a flow that took frames would be waited for.
  platform::ReviewOperation request = platform::ReviewFlow::requestReviewFlow();
  co_await engine::WaitUntil{[&request] { return request.isDone || request.error != 0; }};
  if (request.error != 0) {
    openStorePage();
    engine::log::info("requestFlowOperation:{}", request.error);
    co_return;
  }
  // With no error the wait ended on isDone, so in practice isSuccessful decides here: a request
  // can finish without having succeeded.
  if (!request.isSuccessful || !request.isDone) {
    openStorePage();
    co_return;
  }
  platform::ReviewOperation launch = platform::ReviewFlow::launchReviewFlow();
  co_await engine::WaitUntil{[&launch] { return launch.isDone || launch.error != 0; }};
  if (launch.error != 0 || !launch.isSuccessful || !launch.isDone) openStorePage();
}

// ---------------------------------------------------------------- home icons

void MainMenuController::displayStarterPackIcon() {
  const auto& pack = synced().starterPack;
  auto* p = profile();
  // No pack in the synced settings, or no profile to hold the start time, means no icon.
  if (!pack || !p) {
    setActive(starterPackIconGO, false);
    return;
  }
  auto window = MenuRules::starterPackWindow(engine::Clock::nowUnix(), p->installTimeStamp(), pack->duration);
  setActive(starterPackIconGO, window.iconOn);
  // The rule hands back a new start only when the window has to begin again. It is stored as the
  // install time, which the next call measures from.
  if (window.newStart) p->setInstallTimeStamp(static_cast<int>(*window.newStart));
}

void MainMenuController::displayNextOfferIcon() {
  auto* p = profile();
  // Governs the rate icon: on while the offer is not completed, off without a profile. It runs on
  // each home display and whenever the store's offers change.
  setActive(rateIconGO, p && !p->offerRateCompleted());
}

void MainMenuController::displayFreeTicketBadge() { setActive(freeTicketGO, true); }

// Sets the garage's bike, then goes on as the play button does: to the map, or to the garage when
// the profile has no chosen bike yet.
void MainMenuController::displaySelectedCarModelInGarage(const std::string& model) {
  if (auto* garage = GarageScreen::instance()) garage->displayCarModel(model);
  buttonPlaynowClicked();
}

void MainMenuController::displaySelectedCarModelInVip(const std::string& model) {
  if (auto* garage = GarageScreen::instance()) garage->displayCarModel(model);
  buttonGarageClicked("mainButton");
}

void MainMenuController::forwardToRooms() {
  setActive(containerGO, false);
  setActive(starterPackIconGO, false);
}

void MainMenuController::AddLevel() {
  if (auto* p = profile()) p->addXP(5000);
}

// ---------------------------------------------------------------- buttons

void MainMenuController::buttonProfileClicked() {
  click();
  ProfileDialog::display();
  // A running opponent search is cancelled, so that no match is found behind the dialog.
  if (OpponentFinder::isSearching)
    if (auto* map = MapModeScreen::instance()) map->buttonCancelSearchClicked();
}

void MainMenuController::buttonSettingsClicked() {
  click();
  SettingsScreen::display();
}

void MainMenuController::buttonDailyBonusClicked() {
  click();
  DailyBonusScreen::display();
}

void MainMenuController::buttonDailyLoginRewardsClicked() {
  click();
  DailyLoginBonusScreen::display();
}

void MainMenuController::buttonStarterPackClicked() {
  click();
  StarterPackPopup::display();
}

void MainMenuController::buttonVipPlaneClicked() {
  click();
  if (auto* page = RecommendGiftPage::Instance()) page->Display();
}

void MainMenuController::buttonPlayCenterClicked() {
  click();
  if (auto* board = LeaderBoard::Instance()) board->display();
}

void MainMenuController::buttonBonusGameClicked() {
  click();
  CaseOpeningScreen::display();
  AnalyticsSink::LogEvent("caseButtonClicked");
}

void MainMenuController::buttonGameOfferClicked() {
  if (auto* more = MoreGamesControllerFull::Instance()) more->Show();
}

void MainMenuController::OnButtonCustomRaceClicked() {
  click();
  CustomRaceScreen::display();
}

void MainMenuController::OnButtonDailyRacesClicked() {
  click();
  DailyRacePopup::display();
}

// The order matters: hiding needs the old state, prevMenuState must be saved before it is
// overwritten, and displaying needs the new one.
void MainMenuController::switchToMode(MenuState state) {
  click();
  hideActiveScreen();
  prevMenuState = menuState;
  menuState = state;
  displayActiveScreen();
}

void MainMenuController::OnButtonGangsClicked() {
  switchToMode(MenuState::GANGS_MENU);
  // Set after the switch, so the gang screen's display() has already run by the time the game type
  // changes.
  GameRoot::currentGameType = GameMode::Racing;
  if (auto* p = profile()) {
    p->setSelectedGameType(GameMode::Racing);
    // Lets a player who has never been to the garage enter this mode with a bike; it changes
    // nothing when the first bike is owned.
    GarageScreen::giveFirstBikeIfNotOwned();
  }
}

void MainMenuController::OnButtonFreeRideClicked() { switchToMode(MenuState::FREERIDE_MENU); }

void MainMenuController::OnButtonPoliceClicked() { switchToMode(MenuState::POLICE_MODE_MENU); }

void MainMenuController::OnButtonOnlineRacesClicked() {
  switchToMode(MenuState::ONLINE_RACES_MENU);
  GameRoot::currentGameType = GameMode::Multiplayer;
  if (auto* p = profile()) p->setSelectedGameType(GameMode::Multiplayer);
}

void MainMenuController::OnButtonMissionsClicked() {
  switchToMode(MenuState::MISSIONS_MENU);
  GameRoot::currentGameType = GameMode::Missions;
  if (auto* p = profile()) p->setSelectedGameType(GameMode::Missions);
}

void MainMenuController::buttonGarageClicked(const std::string& /*menu*/) {
  // A play-now run still waiting for the end of its frame would otherwise open the map over the
  // garage.
  playNowAnimationEnumerator.stop();
  click();
  // hideActiveScreen() hides this icon only from the home state, and the garage can be opened from
  // other screens.
  setActive(starterPackIconGO, false);
  hideActiveScreen();
  // Remembered for buttonGarageBackClicked(): opened from the missions, the garage goes back to
  // the missions.
  prevMenuState = menuState;
  menuState = MenuState::CARSELECT;
  displayActiveScreen();
  AnalyticsSink::LogEvent("GarageButtonClicked");
}

void MainMenuController::buttonGarageBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hideActiveScreen();
  // The scene's own reference comes first, the singleton only when that is not set. The cancel
  // comes after the hide and before the previous screen is shown.
  if (auto* garage = garageController ? garageController : GarageScreen::instance()) garage->buttonCancelClicked();
  menuState = prevMenuState;
  displayActiveScreen();
}

void MainMenuController::buttonPlaynowClicked() {
  auto* p = profile();
  // Without a chosen bike there is nothing to ride, so the button leads to the garage instead of
  // the map.
  if (!p || p->lastSelectedCarModel().empty()) {
    buttonGarageClicked("playNow");
    return;
  }
  MenuSoundManager::play(SoundEffectId::UI_PASSBY);
  // Stops an earlier run first, so two quick taps open the map once.
  playNowAnimationEnumerator.stop();
  for (auto* go : {starterPackIconGO, miniGameIconGO, watchAndEarnGO, dailyLoginRewardButton}) setActive(go, false);
  playNowAnimationEnumerator = startRoutine(playNowAnimation(false));
}

// The wait lets the icons switched off by the caller go in this frame; the container and the map
// change places at its end.
engine::Routine MainMenuController::playNowAnimation(bool goToGarage) {
  co_await engine::EndOfFrame{};
  setActive(containerGO, false);
  if (goToGarage) GarageScreen::display();
  else if (auto* map = MapModeScreen::instance()) map->display(false);
}

void MainMenuController::buttonWatchAndEarnClicked() {
  click();
  AnalyticsSink::LogEvent("EarnBonusMoney");
  if (auto* ads = AdManager::Instance()) ads->ShowRewardAd([this](bool completed) { OnAdFinished(completed); });
  else OnAdFinished(false);
}

void MainMenuController::OnAdFinished(bool isCompleted) {
  engine::log::info("Ad Finished Resul: {}", isCompleted ? "True" : "False");
  if (isCompleted) {
    // The sum is read from the synced settings when the ad ends, not from the label drawn earlier.
    if (auto* p = profile()) p->addCoins(synced().watchAndEarnReward, CoinTransactionReason::DAILYBONUS);
    AnalyticsSink::LogEvent("Rewarded_Ad_Completed");
  } else {
    AnalyticsSink::LogEvent("Rewarded_Ad_Closed");
  }
  auto* ads = AdManager::Instance();
  // The ad just shown is used up, so the icon stays only if another is already loaded.
  setActive(watchAndEarnGO, ads && ads->IsRewardLoaded());
}

// ---------------------------------------------------------------- back chain

namespace {

// The panels the back key closes before it acts on the screen, in order.
struct Closable {
  bool (*isOpen)();
  // Called only straight after isOpen() returned true; the entries below rely on that when they
  // use an instance without a null check.
  void (*hide)();
};

// The order is the order of closing: with a message over the store, the first press closes the
// message and the second the store. The entries capture nothing and look their panel up at the
// time of the press, so the table can be built before any panel exists.
const Closable kClosables[] = {
    // The games service's own view covers everything, the leaderboard screen included.
    {[] { return platform::GamesServiceView::current() != nullptr; },
     [] { platform::GamesServiceView::current()->close(); }},
    {[] { return MessagePopup::isOpen(); }, [] { MessagePopup::hide(); }},
    {[] { return StoreScreen::isOpen(); }, [] { StoreScreen::instance()->hide(false); }},
    {[] { return PhotoModeScreen::isOpen(); }, [] { PhotoModeScreen::instance()->buttonPictureCloseClicked(); }},
    {[] { return ExitDialog::isOpen(); }, [] { ExitDialog::instance()->hide(); }},
    {[] { return SettingsScreen::isOpen(); }, [] { SettingsScreen::instance()->hide(); }},
    {[] { return GameServicesPanel::isOpen(); }, [] { GameServicesPanel::instance()->hide(); }},
    {[] { return ProfileDialog::isOpen(); }, [] { ProfileDialog::instance()->close(); }},
    {[] { return CustomRaceScreen::isOpen(); }, [] { CustomRaceScreen::instance()->hide(); }},
    {[] { return DailyRacePopup::isOpen(); }, [] { DailyRacePopup::instance()->hide(); }},
    {[] { return StarterPackPopup::isOpen(); }, [] { StarterPackPopup::instance()->hide(); }},
    {[] { return CaseOpeningScreen::isOpen(); }, [] { CaseOpeningScreen::instance()->hide(); }},
    {[] { return DailyLoginBonusScreen::isOpen(); }, [] { DailyLoginBonusScreen::instance()->hide(); }},
    // Panels of the home screen's buttons that have no place above: Escape closes them too.
    {[] { return DailyBonusScreen::isOpen(); }, [] { DailyBonusScreen::instance()->hide(); }},
    {[] { return RecommendGiftPage::isOpen(); }, [] { RecommendGiftPage::instance()->hide(); }},
    {[] { return MoreGamesControllerFull::isOpen(); }, [] { MoreGamesControllerFull::Instance()->Hide(); }},
    {[] { return LeaderBoard::isOpen(); }, [] { LeaderBoard::Instance()->hide(); }},
};

}  // namespace

// Handles one thing per press and returns: a loading screen swallows the key, the tutorial moves
// on a step, a search is cancelled, then the first open panel closes. Only when none of these
// applies does the screen itself react.
void MainMenuController::buttonBackClicked() {
  if (LoadingScreenLink::opened()) return;
  if (TutorialTrainer::isOpen()) {
    TutorialTrainer::instance()->buttonNextClicked();
    return;
  }
  if (OpponentFinder::isSearching) {
    // The screen whose search it is puts its room card back.
    if (auto* map = MapModeScreen::instance(); map && menuState == MenuState::MODESELECT) map->buttonCancelSearchClicked();
    else if (auto* lobby = OnlineLobbyScreen::instance()) lobby->cancelFindOpponent();
    else OpponentFinder::CancelFindRandomOpponent();
    return;
  }
  for (const Closable& c : kClosables) {
    if (!c.isOpen()) continue;
    // The sound belongs to closing a panel; the screens below are left to play their own.
    c.hide();
    MenuSoundManager::play(SoundEffectId::UI_BACK);
    return;
  }
  switch (menuState) {
    // Home has nowhere to go back to, so it asks about leaving the game. A second press finds that
    // dialog in kClosables and closes it.
    case MenuState::PLAYNOWSCREEN: ExitDialog::display(); break;
    // The garage's way back is kept here, in prevMenuState; the other screens handle their own
    // back button.
    case MenuState::CARSELECT: buttonGarageBackClicked(); break;
    case MenuState::MODESELECT:
      if (auto* map = MapModeScreen::instance()) map->buttonBackClicked();
      break;
    case MenuState::GANGS_MENU:
      if (auto* s = GangSelectScreen::instance()) s->OnButtonBackClicked();
      break;
    case MenuState::FREERIDE_MENU:
      if (auto* s = FreeRideMapSelectScreen::instance()) s->OnButtonBackClicked();
      break;
    case MenuState::ONLINE_RACES_MENU:
      if (auto* s = OnlineLobbyScreen::instance()) s->OnButtonBackClicked();
      break;
    case MenuState::POLICE_MODE_MENU:
      if (auto* s = PoliceMapSelectScreen::instance()) s->OnButtonBackClicked();
      break;
    case MenuState::MISSIONS_MENU:
      if (auto* s = MissionMapScreen::instance()) s->OnButtonBackClicked();
      break;
    default: break;
  }
}

}  // namespace game
