// The online lobby in the menu scene: its rooms and locks, the search started
// and cancelled by every way there is, the race a found game becomes with its
// advert, versus screen and scene load, the first-visit guides, rooms missing
// from the settings, and the lobby's terms in both languages.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/catalog_loader.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/online_lobby_screen.h"
#include "race/opponent_finder.h"
#include "race_ui/race_loading_screen.h"
#include "tests/menus/menu_scene_fixture.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/tutorial_trainer.h"

using namespace game;

namespace {

// Works the lobby through clicks, keys and direct calls, then reads the outcome from the scene,
// the finder's shared state and the race catalog. openLobby brings up the scene with the lobby
// showing and counts GameReady events, so a test can tell whether a search ended in a game or was
// cancelled. expectIdle and expectSearching describe the two states the tests move between, each
// checking finder, indicator, find button and menu together. Waits are given in frames, 60 to a
// second. A search lasts 5 to 9 s, so stepping 10 s or more proves that a cancelled one stays
// silent.
constexpr const char* kLobby = "Canvas/OnlineLobbyScreen/container";
const std::string kFind = std::string(kLobby) + "/FindButton/button";
const std::string kBack = std::string(kLobby) + "/BackButton";
const std::string kSearching = std::string(kLobby) + "/searching";

// Path of a map's button. The object above it, named after the map, is the one OnRoomButtonClicked
// expects, hence the parent() calls further down.
std::string room(const std::string& map) { return std::string(kLobby) + "/rooms/" + map + "/button"; }

class OnlineLobbyTest : public MenuSceneFixture {
 protected:
  // A rider of `level` whose menu opens on the online races, as a return from one does.
  void openLobby(float level = 10) {
    returningRider();
    store.setFloat("playerLevel", level);
    // Raised before open(), since the menu goes to the lobby while the scene starts, without a
    // click.
    GameRoot::shouldForwardToMultiplayer = true;
    open();
    step();
    ready = OpponentFinder::GameReady.subscribe([this] { ++readies; });
  }
  OnlineLobbyScreen* lobby() { return OnlineLobbyScreen::instance(); }
  // A missing object fails the test with its path and still yields an empty string, so the
  // remaining checks run. An object without a Text reads as empty as well.
  std::string text(const std::string& path) {
    auto* go = at(path);
    EXPECT_NE(go, nullptr) << path;
    auto* t = go ? go->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : "";
  }
  engine::Toggle* toggle(const std::string& map) { return at(room(map))->getComponent<engine::Toggle>(); }
  bool findUsable() { return at(kFind)->getComponent<engine::Button>()->interactable(); }
  // One button stands for the menu's own, which must not lead away from a running search.
  bool garageUsable() { return controller()->garageButtonGO->getComponent<engine::Button>()->interactable(); }
  std::string findLabel() { return text(kFind + "/label"); }
  // The lobby waits idle for a find: the indicator hidden, the button reads "find" and the menu's buttons work.
  void expectIdle() {
    EXPECT_FALSE(OpponentFinder::isSearching);
    EXPECT_FALSE(lobby()->searching());
    EXPECT_FALSE(shown(kSearching));
    EXPECT_EQ(findLabel(), engine::Localization::get("findopponent"));
    EXPECT_EQ(at(kFind)->getComponent<engine::Image>()->sprite()->name, lobby()->buttonRed);
    EXPECT_TRUE(garageUsable());
  }
  // The find button is now the cancel button, so the checks on its label and sprite show which of
  // its two actions the next press will take.
  void expectSearching() {
    EXPECT_TRUE(OpponentFinder::isSearching);
    EXPECT_TRUE(shown(kSearching));
    EXPECT_EQ(findLabel(), engine::Localization::get("cancel"));
    EXPECT_EQ(at(kFind)->getComponent<engine::Image>()->sprite()->name, lobby()->buttonGray);
    EXPECT_FALSE(garageUsable());
  }
  int readies = 0;
  // The callback captures this fixture and counts into readies. Members are destroyed in reverse
  // order, so the subscription goes before the counter it writes to.
  engine::Subscription ready;
};

TEST_F(OnlineLobbyTest, TheRoomsShowTheirNamesDistancesStakesAndLocks) {
  openLobby(4.5f);
  EXPECT_EQ(MainMenuController::menuState, MenuState::ONLINE_RACES_MENU);
  ASSERT_TRUE(OnlineLobbyScreen::isOpen());
  EXPECT_EQ(text(room("City") + "/titleBack/title"), "City Sprint");
  const engine::Color gold = at(room("City") + "/titleBack/title")->getComponent<engine::Text>()->color();
  EXPECT_TRUE(gold == engine::Color::fromBytes(242, 197, 15)) << "the room's colour";
  EXPECT_EQ(text(room("City") + "/bottomBar/distance"), "3.0 KM");
  EXPECT_EQ(text(room("City") + "/bottomBar/prize"), "<color=#f2c50f>500\xC2\xA9</color>");
  EXPECT_EQ(text(room("Desert") + "/titleBack/title"), "Desert Sprint");
  EXPECT_EQ(text(room("Desert") + "/bottomBar/distance"), "6.0 KM");

  // Level 4.5: City is never locked, Village opens at 3, Winter at 5 and Desert at 7.
  EXPECT_TRUE(toggle("City")->interactable());
  EXPECT_TRUE(toggle("Village")->interactable());
  EXPECT_FALSE(shown(room("Village") + "/half_transparent_bw"));
  for (const auto& [map, level] : {std::pair{"Winter", "5"}, std::pair{"Desert", "7"}}) {
    EXPECT_FALSE(toggle(map)->interactable()) << map;
    EXPECT_TRUE(shown(room(map) + "/half_transparent_bw")) << map;
    EXPECT_EQ(text(room(map) + "/half_transparent_bw/lockTitle"), std::string("Level ") + level);
  }
  // City is chosen, and its room is the search's.
  EXPECT_TRUE(toggle("City")->isOn());
  EXPECT_FALSE(toggle("Village")->isOn());
  // The finder's room has to follow the chosen toggle, since the search and the race are made for
  // that room.
  EXPECT_EQ(OpponentFinder::SelectedRoomType.RoomID, 1);
  click(room("Winter"));
  EXPECT_FALSE(toggle("Winter")->isOn()) << "a locked room cannot be chosen";
  click(room("Village"));
  EXPECT_TRUE(toggle("Village")->isOn());
  EXPECT_FALSE(toggle("City")->isOn());
  EXPECT_EQ(OpponentFinder::SelectedRoomType.RoomID, 5);
  EXPECT_EQ(lobby()->lastSelectedMap, MapType::Village);
  // A second click would switch an ordinary toggle off and leave no room chosen.
  click(room("Village"));
  EXPECT_TRUE(toggle("Village")->isOn()) << "choosing a room again keeps it";
  expectIdle();
  EXPECT_TRUE(findUsable());
}

TEST_F(OnlineLobbyTest, FindTwiceWithinTheWaitCancelsAndNoGameIsReady) {
  openLobby();
  click(kFind);
  expectSearching();
  EXPECT_TRUE(lobby()->searching());
  // Two seconds, less than the shortest wait of 5 s, so the second press surely meets a running
  // search.
  step(120);
  click(kFind);
  expectIdle();
  // Longer than the longest wait of 9 s: a search that had survived the cancel would have raised
  // GameReady by now.
  step(60 * 12);
  EXPECT_EQ(readies, 0);
  EXPECT_TRUE(OnlineLobbyScreen::isOpen());
  EXPECT_FALSE(AdsShowContainer::instance()->isShowing());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu");
}

TEST_F(OnlineLobbyTest, TheBackKeyAndTheBackButtonCancelASearchAlike) {
  // Both ways run through the same steps, each from a freshly opened scene. The first back must be
  // used up by the search, and only the second may leave the lobby.
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "back key" : "back button");
    openLobby();
    click(kFind);
    step(60);
    expectSearching();
    if (key) back();
    else click(kBack);
    expectIdle();
    EXPECT_TRUE(OnlineLobbyScreen::isOpen()) << "the first back ends the search, the lobby stays";
    step(60 * 12);
    EXPECT_EQ(readies, 0) << "no race starts behind the lobby";
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu");
    // Idle, back leaves for the home screen.
    if (key) back();
    else click(kBack);
    EXPECT_FALSE(OnlineLobbyScreen::isOpen());
    EXPECT_EQ(MainMenuController::menuState, MenuState::PLAYNOWSCREEN);
    EXPECT_TRUE(shown("Canvas/MainMenu/SettingsButton"));
    // Drops the subscription and clears the count, so the second round starts from zero with a
    // single listener.
    ready.reset();
    readies = 0;
  }
}

TEST_F(OnlineLobbyTest, AWholeWaitThenTheAdvertTheVersusScreenAndTheRoomsRace) {
  openLobby(4.5f);
  // Pins the advert to 5 s, which the frame counts below rely on.
  AdsShowContainer::instance()->AdsTime = 5;
  // The wait is drawn at random, so the seed makes each run repeat the same one.
  engine::Random::seed(11);
  click(room("Village"));
  // Pressed between frames, so the wait is counted from this instant.
  const double searchFrom = engine::Time::time();
  lobby()->buttonFindClicked();
  ASSERT_TRUE(stepUntil([] { return !OpponentFinder::isSearching; }, 60 * 10));
  const double waited = engine::Time::time() - searchFrom;
  // The wait is a whole number of seconds from 5 to 9, both included. The small tolerance takes up
  // the error of adding many frame times.
  EXPECT_NEAR(waited, std::round(waited), 1e-6);
  EXPECT_GE(waited, 5 - 1e-6);
  EXPECT_LE(waited, 9 + 1e-6);
  EXPECT_EQ(readies, 1);

  // The race is written before the advert: a custom race of the room against three roster riders.
  EXPECT_EQ(GameRoot::currentGameType, GameMode::Customizable);
  EXPECT_EQ(GameRoot::currentLevelType, MapType::Village);
  auto* p = PlayerProfile::instance();
  EXPECT_EQ(p->selectedGameType(), GameMode::Customizable);
  EXPECT_EQ(p->selectedLevel(), MapType::Village);
  EXPECT_TRUE(p->customizableModeIsRacing());
  RaceCatalog* catalog = RaceCatalog::instance();
  EXPECT_EQ(catalog->currentRacingType, RacingType::Customized);
  const RaceDefinition& race = catalog->customizedRace;
  // Village's room is 4 km for a stake of 1000, so the race is 4000 m, pays 1000 coins and gives a
  // tenth of that, 100, as experience. Its rivals start at roster entry 5.
  EXPECT_FLOAT_EQ(race.distance, 4000);
  EXPECT_EQ(race.prizeCoin, 1000);
  EXPECT_EQ(race.prizeXP, 100);
  EXPECT_EQ(race.racers, (std::vector<RacerLabel>{RacerLabel::Racer5, RacerLabel::Racer6, RacerLabel::Racer7}));
  EXPECT_FALSE(OpponentFinder::GameData) << "no recorded opponent rides along";

  // The menu gives way to the advert panel for 5 s, then the versus screen for 2 s, then the race.
  EXPECT_FALSE(OnlineLobbyScreen::isOpen());
  EXPECT_FALSE(shown("Canvas/MainMenu"));
  EXPECT_FALSE(shown("Canvas/TopBar/container"));
  ASSERT_TRUE(AdsShowContainer::instance()->isShowing());
  // Stops two frames short of the 5 s, when the advert must still be up; the three frames after it
  // cross the limit. Together they pin the length to within a few frames.
  step(60 * 5 - 2);
  EXPECT_TRUE(AdsShowContainer::instance()->isShowing());
  EXPECT_FALSE(LoadingScreenLink::opened());
  step(3);
  ASSERT_TRUE(LoadingScreenLink::opened());
  auto* versus = RaceLoadingScreen::instance();
  // The loading screen has two faces, one for a field of racers and one for a single opponent, and
  // just the first may show here.
  EXPECT_TRUE(versus->racingContainer->activeInHierarchy()) << "the race's face, with the rivals";
  EXPECT_FALSE(versus->opponent.container->activeInHierarchy());
  for (const auto& card : versus->racers) EXPECT_TRUE(card.container->activeInHierarchy());
  // The same method for the 2 s of the versus screen: 116 frames leave the menu scene active, and
  // 6 more pass the 120 at which the race loads.
  step(60 * 2 - 4);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu");
  step(6);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "game");
}

TEST_F(OnlineLobbyTest, TheRaceTakesTheRoomsDistanceInTheSpeedUnitAndItsStake) {
  struct Case {
    bool kmh;
    int bet;
    float metres;
    int coins, xp;
  };
  // The second case changes unit and stake together: 3 miles are 4828.032 m, and a tenth of 99 is
  // cut to 9.
  for (const Case& c : {Case{true, 250, 3000, 250, 25}, Case{false, 99, 4828.032f, 99, 9}}) {
    SCOPED_TRACE(c.bet);
    openLobby();
    PlayerProfile::instance()->setSpeedUnitKMH(c.kmh);
    // Changes the live settings, where the first entry is the City room. display() must follow so
    // that the lobby reads them again.
    GameRoot::instance()->syncedData.gameTypes[0].Bet = c.bet;
    OnlineLobbyScreen::display();
    EXPECT_EQ(text(room("City") + "/bottomBar/distance"), "3.0 KM") << "KM whatever the unit";
    // Writes the race directly, without a search, an advert or a scene load, which lets both cases
    // run quickly.
    lobby()->SaveValues();
    EXPECT_FLOAT_EQ(RaceCatalog::instance()->customizedRace.distance, c.metres);
    EXPECT_EQ(RaceCatalog::instance()->customizedRace.prizeCoin, c.coins);
    EXPECT_EQ(RaceCatalog::instance()->customizedRace.prizeXP, c.xp);
  }
}

TEST_F(OnlineLobbyTest, MapsWithoutRoomsOfTheirOwnLeaveTheirButtonsBlankAndUnusable) {
  openLobby();
  auto& rooms = GameRoot::instance()->syncedData.gameTypes;
  std::erase_if(rooms, [](const OnlineRoomType& r) { return r.Level == MapType::Winter; });
  OnlineLobbyScreen::display();
  EXPECT_EQ(text(room("Winter") + "/titleBack/title"), "");
  EXPECT_EQ(text(room("Winter") + "/bottomBar/prize"), "");
  EXPECT_FALSE(toggle("Winter")->interactable());
  EXPECT_FALSE(shown(room("Winter") + "/half_transparent_bw")) << "not locked by level: just empty";
  // Calls the handler itself, because a click would stop at the unusable toggle. The handler must
  // refuse the empty room on its own and keep the City room chosen.
  lobby()->OnRoomButtonClicked(at(room("Winter"))->parent());
  EXPECT_EQ(lobby()->lastSelectedMap, MapType::City) << "a room that is not there is not chosen";
  EXPECT_EQ(OpponentFinder::SelectedRoomType.RoomID, 1);
  EXPECT_TRUE(toggle("Desert")->interactable());
  EXPECT_TRUE(findUsable());

  // No rooms at all: nothing to choose, nothing to search.
  rooms.clear();
  OnlineLobbyScreen::display();
  for (const char* map : {"City", "Village", "Winter", "Desert"}) {
    EXPECT_EQ(text(room(map) + "/titleBack/title"), "") << map;
    EXPECT_FALSE(toggle(map)->interactable()) << map;
  }
  EXPECT_FALSE(findUsable());
  // Again past the unusable button: without a room, the find action itself must not start a
  // search.
  lobby()->buttonFindClicked();
  EXPECT_FALSE(OpponentFinder::isSearching);
  EXPECT_FALSE(shown(kSearching));
  step(60 * 10);
  EXPECT_EQ(readies, 0);
}

TEST_F(OnlineLobbyTest, TheFirstVisitGuidesOnceAndTheRoomHintEndsWithTheFirstFind) {
  // Set up by hand instead of through openLobby, because the training value has to be stored
  // before the scene opens.
  returningRider();
  store.setFloat("playerLevel", 10);
  store.setInt("trainingOnlineMode", 1);
  GameRoot::shouldForwardToMultiplayer = true;
  open();
  auto* trainer = TutorialTrainer::instance();
  auto* p = PlayerProfile::instance();
  EXPECT_FALSE(p->shouldDisplayTrainerForOnlineMode()) << "cleared as the lobby opens";
  // A marker put in by the test. The guide replaces it with another topic, so as long as it stands
  // no guide has shown.
  trainer->currentType = TrainerTopic::Scenario;
  // Ten frames are about 0.17 s, still short of the 0.3 s; with the next twelve it is about 0.37 s
  // and the guide must have shown.
  step(10);
  EXPECT_EQ(trainer->currentType, TrainerTopic::Scenario) << "the guide waits 0.3 s";
  step(12);
  EXPECT_EQ(trainer->currentType, TrainerTopic::FirstRaceFromMap);
  // The first guide and the room hint are separate flags: showing the guide leaves the hint
  // pending until the first find.
  EXPECT_TRUE(p->shouldDisplayTutorialForOnlineModeMap());

  // Choosing a room points at the find button while the hint is pending.
  lobby()->OnRoomButtonClicked(at(room("Village"))->parent());
  EXPECT_EQ(trainer->currentType, TrainerTopic::OnlineRoom);
  // Starting the search uses up the hint. The second press only cancels, so that the room can be
  // changed again.
  lobby()->buttonFindClicked();
  EXPECT_FALSE(p->shouldDisplayTutorialForOnlineModeMap());
  lobby()->buttonFindClicked();  // cancelled
  trainer->currentType = TrainerTopic::Scenario;
  lobby()->OnRoomButtonClicked(at(room("City"))->parent());
  EXPECT_EQ(trainer->currentType, TrainerTopic::Scenario) << "no room hint after a find";
  OnlineLobbyScreen::display();
  // Half a second, past the 0.3 s delay, so a guide shown a second time would have replaced the
  // marker.
  step(30);
  EXPECT_EQ(trainer->currentType, TrainerTopic::Scenario) << "the first guide shows once";
}

TEST_F(OnlineLobbyTest, ASearchAnotherScreenStartedOrEndedIsNotTheLobbys) {
  openLobby();
  // The map screen's search: its game is not the lobby's to start.
  OpponentFinder::FindRandomOpponent(OpponentSearch::Rivals);
  ASSERT_TRUE(stepUntil([] { return !OpponentFinder::isSearching; }, 60 * 10));
  // The game does become ready, and the lobby hears of it as well. It must know whether the search
  // was its own before it starts the advert and the race.
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(OnlineLobbyScreen::isOpen());
  EXPECT_FALSE(AdsShowContainer::instance()->isShowing());
  // The lobby's own search cancelled from elsewhere: the lobby waits idle again.
  click(kFind);
  step();
  OpponentFinder::CancelFindRandomOpponent();
  // Gives the lobby a frame to notice that its search is gone, as the cancel did not come through
  // its own button.
  step();
  expectIdle();
}

TEST_F(OnlineLobbyTest, TheOnlineRacesCardOfTheHomeScreenOpensTheLobby) {
  returningRider();
  // Exactly the level at which Village opens, so the limit itself counts as reached. The forward
  // flag is left alone, since here the click must open the lobby.
  store.setFloat("playerLevel", 3);
  open();
  step(2);
  click("Canvas/MainMenu/Modes/BtnOnlineRaces");
  EXPECT_TRUE(OnlineLobbyScreen::isOpen());
  EXPECT_EQ(MainMenuController::menuState, MenuState::ONLINE_RACES_MENU);
  EXPECT_TRUE(toggle("Village")->interactable());
  EXPECT_FALSE(toggle("Winter")->interactable());
}

TEST(OnlineLobbyTermsTest, EnglishAndGermanHoldEveryTermOfTheLobby) {
  // A file that cannot be opened reads as empty input, which parse rejects with an exception, so a
  // missing table fails the test instead of passing with nothing to check.
  auto read = [](const std::string& lang) {
    std::ifstream in(CatalogLoader::assetRoot() + "/i18n/" + lang + "/online_lobby.json");
    return nlohmann::json::parse(in);
  };
  const nlohmann::json en = read("en"), de = read("de");
  // A term either file holds is known in both languages (the English text of a
  // term the menus share may live in another file), and never empty.
  for (const nlohmann::json* table : {&en, &de})
    for (const auto& [k, v] : table->items()) {
      EXPECT_FALSE(v.get<std::string>().empty()) << k;
      EXPECT_TRUE(engine::Localization::has(k, "en")) << k;
      EXPECT_TRUE(engine::Localization::has(k, "de")) << k;
    }
  // The loop above covers just the keys the two files hold, so a term dropped from both would go
  // unnoticed there. This list names terms that must exist whichever file they live in.
  for (const char* term : {"findopponent", "roomnotunlockedshort", "firstwhoreachscore", "firstwhoreachdistance",
                           "multiplayergametype", "multiplayer_servererror", "error", "Level", "cancel", "ok",
                           "searchingopponent", "onlinelobby"}) {
    EXPECT_TRUE(engine::Localization::has(term, "en")) << term;
    EXPECT_TRUE(engine::Localization::has(term, "de")) << term;
  }
  // The marks are where a value is put into the text. A translation that lost its mark would still
  // be found by the checks above, but would show without the value.
  EXPECT_NE(en["roomnotunlockedshort"].get<std::string>().find("{0}"), std::string::npos);
  EXPECT_NE(de["firstwhoreachdistance"].get<std::string>().find("%1"), std::string::npos);
}

}  // namespace
