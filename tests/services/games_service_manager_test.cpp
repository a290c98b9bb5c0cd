// The games-service managers: sign-in at start, load and merge, save, delete,
// reports, the display name, the social sign-in and its views, and how each
// behaves signed out or when the service fails.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/game_play_data.h"
#include "tests/services/games_service_fixture.h"
#include "ui_kit/game_services_panel.h"

using namespace game;
using platform::SavedGameRequestStatus;

namespace {

class GamesServiceManagerTest : public games_service_test::GamesServiceFixture {
 protected:
  // The fixture's progress as the cloud holds it at `version`; the profile then differs.
  std::string cloudCopy(int version) {
    // The writer raises the version by one, so the profile starts one below the wanted number: for
    // 9 it is set to 8 and the text says 9. The profile is left at that same 9, so a test that
    // wants the cloud copy applied must lower it.
    writeFixtureProfile();
    profile->setGameVersion(version - 1);
    std::string text = GamePlayData::GetUploadString();
    profile->setPlayerName("Local");
    profile->setCoins(10);
    return text;
  }
};

TEST_F(GamesServiceManagerTest, SignInAtStartTakesTheNewerCloudCopyThenRaisesTheVersion) {
  service->savedBytes = cloudCopy(9);
  profile->setGameVersion(8);  // one change behind the cloud: raising first would make it look as new
  startManagers();
  service->deliverAll();
  EXPECT_TRUE(manager->Authenticated());
  EXPECT_TRUE(GameRoot::isLoggedIn);
  EXPECT_TRUE(center->loginSuccessful);
  EXPECT_EQ(profile->coins(), 125000);
  EXPECT_EQ(profile->playerName(), "Mara") << "the desktop's user has no name of its own";
  // The local 8 is replaced by the cloud's 9, then the sign-in raises it to 10. Raised first, 8
  // would have become 9, equal to the cloud, and the coins would have stayed at 10.
  EXPECT_EQ(profile->gameVersion(), 10);
  EXPECT_TRUE(service->commits.empty());
  EXPECT_EQ(service->opened, std::vector<std::string>{"Autosaved"});
}

TEST_F(GamesServiceManagerTest, WhatTheLoadUploadsDependsOnWhatTheServiceAnswers) {
  // A failed open leads to an upload attempt only while SavedPlayerData is unset, and that attempt
  // makes the second open. Once the device has saved, the same failure uploads nothing. Null bytes
  // or a failed read upload nothing either.
  const struct {
    const char* what;
    std::optional<std::string> bytes;
    SavedGameRequestStatus open, read, commit;
    bool savedBefore;
    int opens, commits;
    bool markedSaved;
    int version;  // 6 before: the sign-in raises it after the load, an upload once more
  } cases[] = {
      {"nothing saved yet", std::string{}, SavedGameRequestStatus::Success, SavedGameRequestStatus::Success,
       SavedGameRequestStatus::Success, false, 2, 1, true, 8},
      {"null bytes", std::nullopt, SavedGameRequestStatus::Success, SavedGameRequestStatus::Success,
       SavedGameRequestStatus::Success, false, 1, 0, false, 7},
      {"open fails on a device that never saved", std::string{}, SavedGameRequestStatus::TimeoutError,
       SavedGameRequestStatus::Success, SavedGameRequestStatus::Success, false, 2, 0, false, 7},
      {"open fails after an earlier save", std::string{}, SavedGameRequestStatus::TimeoutError,
       SavedGameRequestStatus::Success, SavedGameRequestStatus::Success, true, 1, 0, true, 7},
      {"read fails", std::string{}, SavedGameRequestStatus::Success, SavedGameRequestStatus::InternalError,
       SavedGameRequestStatus::Success, false, 1, 0, false, 7},
      {"the write fails", std::string{}, SavedGameRequestStatus::Success, SavedGameRequestStatus::Success,
       SavedGameRequestStatus::InternalError, false, 2, 0, false, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // GoogleTest runs SetUp once per test, so the loop rebuilds the profile and service itself.
    // The store is cleared as well, so that no saved mark or version from the row before decides
    // the next load.
    TearDown();
    SetUp();
    store.deleteAll();
    writeFixtureProfile();
    // Has to be set before the managers start, because the load depends on it when its open fails.
    if (c.savedBefore) engine::Prefs::setInt("SavedPlayerData", 1);
    service->savedBytes = c.bytes;
    service->openStatus = c.open;
    service->readStatus = c.read;
    service->commitStatus = c.commit;
    startManagers();
    service->deliverAll();
    EXPECT_EQ(service->opened.size(), static_cast<size_t>(c.opens));
    ASSERT_EQ(service->commits.size(), static_cast<size_t>(c.commits));
    EXPECT_EQ(engine::Prefs::hasKey("SavedPlayerData"), c.markedSaved);
    EXPECT_EQ(profile->coins(), 125000);
    // With nothing saved yet, 6 becomes 7 through the sign-in and 8 through the upload. If the
    // upload's own open fails, no text is written and the version stays at 7; a failed commit
    // comes after the raise and so leaves 8.
    EXPECT_EQ(profile->gameVersion(), c.version);
    if (c.commits == 1) {
      auto j = nlohmann::json::parse(service->commits[0]);
      EXPECT_EQ(j["PlayerName"], "Mara");
      EXPECT_EQ(j["SavedDataVersion"], profile->gameVersion());
      EXPECT_EQ(service->descriptions[0].rfind("Saved Game at ", 0), 0u) << service->descriptions[0];
    }
  }
}

TEST_F(GamesServiceManagerTest, SignedOutOrUnsupportedNothingIsSavedLoadedReportedOrShown) {
  for (bool supported : {true, false}) {
    TearDown();
    SetUp();
    store.deleteAll();
    service->supported = supported;
    service->signInSucceeds = false;
    writeFixtureProfile();
    startManagers();
    service->deliverAll();
    // Without support the games-services manager does not ask, which leaves the one call from the
    // social sign-in.
    EXPECT_EQ(service->authenticateCalls, supported ? 2 : 1) << "the social sign-in asks anyway";
    EXPECT_FALSE(manager->Authenticated());
    EXPECT_FALSE(GameRoot::isLoggedIn);
    manager->SaveToCloud();
    manager->LoadFromCloud();
    manager->ReportTotalHighScore(5);
    manager->ReportTotalHighDistance(5);
    manager->DeleteAll();
    manager->ShowNativeLeaderboardUI();
    center->ShowAchievement();
    service->deliverAll();
    EXPECT_TRUE(service->opened.empty());
    EXPECT_TRUE(service->commits.empty());
    EXPECT_EQ(service->deletes, 0);
    EXPECT_EQ(service->leaderboardViews + service->achievementViews, 0);
    // Still the fixture's 6: a failed sign-in does not raise the version, and SaveToCloud stops
    // before the writer, which would.
    EXPECT_EQ(profile->gameVersion(), 6);
  }
  // No games service at all on this platform: the managers stay quiet.
  TearDown();
  SetUp();
  platform::GamesService::install(nullptr);
  startManagers();
  step(3);
  EXPECT_FALSE(manager->mIsServiceSupported);
  manager->SaveToCloud();
  center->ShowLeaderBoard();
  EXPECT_FALSE(GameRoot::isLoggedIn);
}

TEST_F(GamesServiceManagerTest, ASecondSignInWhileOneRunsOrAfterItIsIgnored) {
  // Holding the answers keeps the first sign-in pending across the step inside startManagers(), so
  // one further Authenticate meets a sign-in still running and the other, after deliverAll(),
  // meets a finished one.
  service->holdAnswers = true;
  startManagers();
  ASSERT_TRUE(manager->mAuthenticating);
  manager->Authenticate(nullptr, false);
  service->deliverAll();
  manager->Authenticate(nullptr, false);
  EXPECT_EQ(service->authenticateCalls, 2) << "one each for the two managers";
}

TEST_F(GamesServiceManagerTest, DisplayNamesAreNormalisedAndEveryNameUpdateRaisesTheVersion) {
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  std::string accents;
  for (int i = 0; i < 25; ++i) accents += "\xc3\xa9";
  // Names under three characters get three spaces added rather than being filled to a set length,
  // so Al ends up five long and X four. Each accented letter takes two bytes in UTF-8: 25 of them
  // make 50 bytes, and the limit of 24 characters keeps 48.
  const struct {
    std::string in, out;
  } cases[] = {{"", "Player"},
               {"Al", "Al   "},
               {"X", "X   "},
               {"Ann", "Ann"},
               {thirty, thirty.substr(0, 24)},
               {accents, accents.substr(0, 48)}};  // 24 characters, none cut in half
  startManagers();
  for (const auto& c : cases) {
    profile->setGameVersion(3);
    manager->UpdateDisplayName(c.in, true);
    EXPECT_EQ(profile->playerName(), c.out);
    EXPECT_EQ(profile->gameVersion(), 4);
  }
  profile->setPlayerName("Mara");
  // An empty name does not turn into Player here as it does in UpdateDisplayName, yet the version
  // still rises, from the 4 left by the loop to 5.
  manager->SetSelfName("");
  EXPECT_EQ(profile->playerName(), "Mara");
  EXPECT_EQ(profile->gameVersion(), 5);
}

TEST_F(GamesServiceManagerTest, ReportsDeletionAndTheServicesOwnBoardGoToTheService) {
  startManagers();
  service->deliverAll();
  manager->ReportTotalHighScore(48210);
  manager->ReportTotalHighDistance(12000);
  manager->DeleteAll();
  manager->ShowNativeLeaderboardUI();
  service->deliverAll();
  EXPECT_EQ(service->reports, (std::vector<std::pair<std::string, int64_t>>{{"GlobalHighScorePelmarq", 48210},
                                                                          {"GlobalHighDistancePelmarq", 12000}}));
  EXPECT_EQ(service->deletes, 1);
  EXPECT_EQ(service->leaderboardViews, 1);
}

TEST_F(GamesServiceManagerTest, AnswersForManagersThatAreGoneAreDropped) {
  service->savedBytes = cloudCopy(9);
  startManagers();
  // Both managers sit on this one object. It goes before deliverAll() hands out the answers, which
  // then find no manager to act on.
  engine::GameObject::destroy(manager->gameObject());
  step();
  service->deliverAll();
  EXPECT_EQ(profile->coins(), 10);
  EXPECT_EQ(GamesServiceManager::Instance(), nullptr);
}

TEST_F(GamesServiceManagerTest, TheSocialSignInPostsBothRecordsAndOpensThePlatformsViews) {
  writeFixtureProfile();
  service->userName = "Desk";
  startManagers();
  service->deliverAll();
  EXPECT_EQ(profile->playerName(), "Desk") << "a user with a name gives it to the profile";
  // Drops whatever the sign-in posted, so the list below holds just what the two clicks send: the
  // score 48210, and 12.9 km as 12000.
  service->reports.clear();

  GameServicesPanel panel;
  panel.buttonHighScoresClicked();
  panel.buttonAchievementsClicked();
  service->deliverAll();
  EXPECT_EQ(service->reports, (std::vector<std::pair<std::string, int64_t>>{{"GlobalHighScorePelmarq", 48210},
                                                                          {"GlobalHighDistancePelmarq", 12000}}));
  EXPECT_EQ(service->leaderboardViews, 1);
  EXPECT_EQ(service->achievementViews, 1);

  // Signed out: a post signs in first and posts nothing when that fails.
  center->loginSuccessful = false;
  // The manager keeps its own login flag beside the service's state, so both are reset to get a
  // signed-out start.
  service->signOut();
  service->signInSucceeds = false;
  service->reports.clear();
  center->PostScoreOnLeaderBoard(7, "GlobalHighScorePelmarq");
  center->ShowLeaderBoard();
  service->deliverAll();
  EXPECT_TRUE(service->reports.empty());
  EXPECT_EQ(service->leaderboardViews, 1);
  service->signInSucceeds = true;
  center->PostScoreOnLeaderBoard(7, "GlobalHighScorePelmarq");
  service->deliverAll();
  // Once signed in, the waiting post goes out alone: the score of 7, with neither of the profile's
  // records beside it.
  EXPECT_EQ(service->reports, (std::vector<std::pair<std::string, int64_t>>{{"GlobalHighScorePelmarq", 7}}));
}

}  // namespace
