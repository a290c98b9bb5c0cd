// The desktop's games service: a stable local user, saved games written whole
// and private, boards seeded with the roster's rivals that keep each user's
// best, answers only on the main loop, and damaged files moved aside.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/asset_paths.h"
#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/text.h"
#include "platform/games_service_view.h"
#include "platform/local_games_service.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/run_redline.h"
#include "tests/support/ui_driver.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Gives each test a temporary data folder of its own; the service keeps its files in the
// "games_service" subfolder of it. Because the folder outlives any one service object, a test can
// build a second service on it and see what was really stored on disk.
class LocalGamesServiceTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = testing_support::makeTempDir("redline-games-service");
  }
  void TearDown() override {
    fs::remove_all(dir);
    EngineFixture::TearDown();
  }
  // Every call builds a new service on the same folder, so a second call within a test stands for
  // starting the game again. Whatever the two share must have passed through the files.
  std::unique_ptr<LocalGamesService> signedIn() {
    auto s = std::make_unique<LocalGamesService>(dir);
    bool ok = false;
    // The callback writes to a local by reference, so deliverAnswers() has to run before this
    // method returns. Without that call ok would still be false when it is checked.
    s->authenticate({}, [&](bool success, const std::string&) { ok = success; });
    s->deliverAnswers();
    EXPECT_TRUE(ok);
    return s;
  }
  // The mask drops the set-id and sticky bits and leaves the nine read, write and execute bits, so
  // a test can compare for exact equality.
  static fs::perms mode(const std::string& path) { return fs::status(path).permissions() & fs::perms::all; }
  std::string file(const std::string& name) const { return dir + "/games_service/" + name; }
  // Whether a file of that name was moved aside as "<name>.broken-<time>".
  bool movedAside(const std::string& name) const {
    // The iterator throws if the folder does not exist, so ask only after a service has created
    // it. The rfind with position 0 is a prefix test, which leaves the time at the end of the name
    // open.
    for (auto& e : fs::directory_iterator(dir + "/games_service"))
      if (e.path().filename().string().rfind(name + ".broken-", 0) == 0) return true;
    return false;
  }

  std::string dir;
};

TEST_F(LocalGamesServiceTest, TheLocalUserKeepsItsIdInTheDataFolder) {
  auto first = signedIn();
  const std::string id = first->localUserId();
  EXPECT_EQ(id.rfind("local_", 0), 0u) << id;
  EXPECT_TRUE(first->localUserName().empty()) << "the desktop's user has no name of its own";
  // The first service is still alive here, but the second shares nothing with it except the
  // folder, so an equal id must have been read from the file.
  EXPECT_EQ(signedIn()->localUserId(), id);
  EXPECT_EQ(mode(dir + "/games_service"), fs::perms::owner_all);
  EXPECT_EQ(mode(file("local_user.json")), fs::perms::owner_read | fs::perms::owner_write);

  // A damaged user file is moved aside and a new user begins.
  std::ofstream(file("local_user.json")) << "{\"id\": \"../../etc\"}";
  // The file just written is well-formed JSON, so parsing alone would accept it. A new id shows
  // that the content of the id is judged too, here one shaped like a path.
  EXPECT_NE(signedIn()->localUserId(), id);
  EXPECT_TRUE(movedAside("local_user.json"));
}

TEST_F(LocalGamesServiceTest, TheSavedGameIsWrittenWholeAndPrivateAndReadBack) {
  auto s = signedIn();
  SavedGameMetadata game;
  // Leaves the opened game's metadata in game, which read() and the commit below then use. Both
  // lambdas hold s by reference, so they follow it when it is pointed at another service further
  // down.
  auto open = [&] {
    s->openSavedGame("Autosaved", ConflictResolution::UseMostRecentlySaved, {},
                     [&](SavedGameRequestStatus status, const SavedGameMetadata& m) {
                       EXPECT_EQ(status, SavedGameRequestStatus::Success);
                       game = m;
                     });
    s->deliverAnswers();
  };
  // bytes stays nullopt if no answer comes or the answer carries no content, which keeps "nothing
  // there" apart from "there, but empty".
  auto read = [&] {
    std::optional<std::string> bytes;
    s->readSavedGame(game, {}, [&](SavedGameRequestStatus, const std::optional<std::string>& b) { bytes = b; });
    s->deliverAnswers();
    return bytes;
  };
  open();
  EXPECT_EQ(read(), std::optional<std::string>("")) << "a saved game never written has no content, but is there";

  const std::string snapshot = "{\"SavedDataVersion\":7, \"PlayerName\":\"Mara\"}";
  // Starts at a value that a good commit does not report, so the check before deliverAnswers() can
  // tell that the callback has not run yet.
  SavedGameRequestStatus written = SavedGameRequestStatus::InternalError;
  s->commitSavedGame(game, "Saved Game at noon", snapshot, {},
                     [&](SavedGameRequestStatus status, const SavedGameMetadata&) { written = status; });
  EXPECT_EQ(written, SavedGameRequestStatus::InternalError) << "answers wait for the main loop";
  s->deliverAnswers();
  EXPECT_EQ(written, SavedGameRequestStatus::Success);
  EXPECT_EQ(mode(file("Autosaved.sav")), fs::perms::owner_read | fs::perms::owner_write);
  for (auto& e : fs::directory_iterator(dir + "/games_service"))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << "no temporary file is left";

  // A second service takes over from the first, and open() fetches fresh metadata from it. The
  // description and the bytes compared next therefore come from disk and not from the first
  // object's memory.
  auto again = signedIn();
  s = std::move(again);
  open();
  EXPECT_EQ(game.description, "Saved Game at noon");
  EXPECT_EQ(read(), std::optional<std::string>(snapshot));

  // No deliverAnswers() follows: the file has to be gone as soon as the call returns.
  s->deleteSavedGame(game);
  EXPECT_FALSE(fs::exists(file("Autosaved.sav")));
}

TEST_F(LocalGamesServiceTest, BadNamesAndSignedOutRequestsAreRefused) {
  // This service never authenticates, so both of its requests must be refused, and the refusals
  // too arrive through deliverAnswers().
  LocalGamesService out(dir);
  // Set to the opposite of the expected result, as reported is below, so that a callback which
  // never ran would fail the check.
  SavedGameRequestStatus status = SavedGameRequestStatus::Success;
  auto cb = [&](SavedGameRequestStatus s, const SavedGameMetadata&) { status = s; };
  out.openSavedGame("Autosaved", ConflictResolution::UseMostRecentlySaved, {}, cb);
  out.deliverAnswers();
  EXPECT_EQ(status, SavedGameRequestStatus::AuthenticationError);
  bool reported = true;
  out.reportScore(10, LocalGamesService::kHighScoreBoard, {}, [&](bool ok) { reported = ok; });
  out.deliverAnswers();
  EXPECT_FALSE(reported);

  auto s = signedIn();
  // A name that climbs out of the folder, an empty one, one with a separator inside and one ending
  // in a control character.
  for (const char* name : {"../prefs", "", "a/b", "Autosaved\n"}) {
    s->openSavedGame(name, ConflictResolution::UseMostRecentlySaved, {}, cb);
    s->deliverAnswers();
    EXPECT_EQ(status, SavedGameRequestStatus::BadInputError) << name;
  }
  // The place "../prefs" would reach if it were joined to the games_service folder and given the
  // .sav ending.
  EXPECT_FALSE(fs::exists(dir + "/prefs.sav"));
}

TEST_F(LocalGamesServiceTest, BoardsStartWithNineRivalsFromTheRosterAndKeepEachUsersBest) {
  auto s = signedIn();
  auto roster = nlohmann::json::parse(std::ifstream(engine::AssetPaths::path("racers.json")))["racers"];
  // The first nine roster entries not labelled "Player", in file order. The order matters at the
  // end of the test, where rival_1 must be the first of them.
  std::vector<std::string> rivals;
  for (auto& r : roster)
    if (r["label"] != "Player" && rivals.size() < 9) rivals.push_back(r["name"]);

  for (const char* board : {LocalGamesService::kHighScoreBoard, LocalGamesService::kHighDistanceBoard}) {
    std::vector<LeaderboardScore> scores;
    s->loadScores(board, {}, [&](const std::vector<LeaderboardScore>& got) { scores = got; });
    s->deliverAnswers();
    ASSERT_EQ(scores.size(), 9u) << board;
    // Compares neighbours from the second entry on; equal scores are allowed.
    for (size_t i = 1; i < scores.size(); ++i) EXPECT_GE(scores[i - 1].value, scores[i].value) << "best first";
    std::vector<std::string> ids;
    for (auto& sc : scores) ids.push_back(sc.userId);
    std::vector<UserProfile> profiles;
    // The scores carry user ids only as far as this test uses them, so the names to compare with
    // the roster come from a second request.
    s->loadUsers(ids, {}, [&](const std::vector<UserProfile>& got) { profiles = got; });
    s->deliverAnswers();
    ASSERT_EQ(profiles.size(), 9u);
    for (auto& p : profiles)
      EXPECT_NE(std::find(rivals.begin(), rivals.end(), p.userName), rivals.end()) << p.userName;
  }
  EXPECT_EQ(mode(file("leaderboards.json")), fs::perms::owner_read | fs::perms::owner_write);

  // The second report is lower than the first and must not replace it, while the third is higher
  // and must: 50000, still 50000, then 99000. The reports pass no callback.
  for (int64_t score : {50000, 30000, 99000}) s->reportScore(score, LocalGamesService::kHighScoreBoard, {}, {});
  bool unknownBoard = true;
  s->reportScore(1, "NoSuchBoard", {}, [&](bool ok) { unknownBoard = ok; });
  s->deliverAnswers();
  EXPECT_FALSE(unknownBoard);

  auto reopened = signedIn();  // the boards are read back from the file
  auto top = reopened->topScores(LocalGamesService::kHighScoreBoard);
  // Nine rivals and one entry for the local user, although that user reported three times.
  ASSERT_EQ(top.size(), 10u);
  auto own = std::find_if(top.begin(), top.end(), [&](auto& sc) { return sc.userId == reopened->localUserId(); });
  ASSERT_NE(own, top.end());
  EXPECT_EQ(own->value, 99000);
  // Ranks count from one, so the entry at index 0 has rank 1.
  EXPECT_EQ(own->rank, static_cast<int>(own - top.begin()) + 1);

  // Profiles come in the order asked; ids the service does not know are left out.
  std::vector<UserProfile> profiles;
  // Three ids are asked for and "nobody" is dropped, so the local user moves up to index 0 and
  // rival_1 to index 1.
  reopened->loadUsers({"nobody", reopened->localUserId(), "rival_1"}, {},
                      [&](const std::vector<UserProfile>& got) { profiles = got; });
  reopened->deliverAnswers();
  ASSERT_EQ(profiles.size(), 2u);
  EXPECT_EQ(profiles[0].id, reopened->localUserId());
  EXPECT_EQ(profiles[1].userName, rivals[0]);
}

TEST_F(LocalGamesServiceTest, ADamagedBoardFileIsMovedAsideAndTheBoardsStartAgain) {
  signedIn();
  fs::create_directories(dir + "/games_service");
  // The array and the object are both left open, so the text cannot be parsed.
  std::ofstream(file("leaderboards.json")) << "{\"boards\": [1, 2";
  auto s = signedIn();
  EXPECT_EQ(s->topScores(LocalGamesService::kHighDistanceBoard).size(), 9u);
  EXPECT_TRUE(movedAside("leaderboards.json"));
}

TEST_F(LocalGamesServiceTest, AnswersWaitForTheMainLoopAndAreDroppedWhenTheirOwnerIsGone) {
  auto s = signedIn();
  auto* owner = engine::GameObject::create("asker");
  int answered = 0;
  // Two equal requests that differ only in the lifetime they are tied to: this one belongs to
  // owner, the next to nobody.
  s->loadScores(LocalGamesService::kHighScoreBoard, owner->lifetime(), [&](auto&) { ++answered; });
  s->loadScores(LocalGamesService::kHighScoreBoard, {}, [&](auto&) { ++answered; });
  EXPECT_EQ(answered, 0);
  // The owner goes after the request but before the delivery, which is the moment when a callback
  // could touch an object that no longer exists.
  engine::GameObject::destroy(owner);
  step();
  s->deliverAnswers();
  EXPECT_EQ(answered, 1);
  // The dropped answer must leave the queue as well, not wait there for good.
  EXPECT_EQ(s->pendingAnswerCount(), 0u);
}

TEST_F(LocalGamesServiceTest, TheServicesOwnViewsArePlainPanelsThatCloseOnEscape) {
  engine::Screen::setSize(1280, 720);
  auto s = signedIn();
  // High enough to lead the first column. The second board gets no report, so its nine lines are
  // the rivals alone.
  s->reportScore(200000, LocalGamesService::kHighScoreBoard, {}, {});
  s->showLeaderboardsUI();
  ASSERT_TRUE(s->nativeViewOpen());
  auto* view = engine::GameObject::findInScene("GamesServiceView");
  ASSERT_NE(view, nullptr);
  auto* first = view->find("column0/line1/name");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getComponent<engine::Text>()->text(), "You") << "the best score leads the column";
  EXPECT_NE(view->find("column1/line9"), nullptr);
  step();
  {
    auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
    ASSERT_NE(device, nullptr);
    device->clear({0, 0, 0, 1});
    engine::UiRenderer::draw(*device);
    // Outside the fixture's own folder, so the picture is still there to look at after TearDown.
    const auto pictures = fs::path(testing::TempDir()) / "redline-games-service";
    fs::create_directories(pictures);
    EXPECT_TRUE(device->savePng((pictures / "games_service_leaderboards.png").string()));
    EXPECT_LT(device->pixel(640, 400).r, 0.2f) << "the panel covers what lies below";
  }

  testing_support::UiDriver(*app).tapKey(engine::Key::Escape);
  EXPECT_FALSE(s->nativeViewOpen());

  s->showAchievementsUI();
  EXPECT_TRUE(s->nativeViewOpen());
  // Closes the view from code rather than by key. The scene is searched one frame later, when the
  // object must be gone.
  GamesServiceView::current()->close();
  step();
  EXPECT_EQ(engine::GameObject::findInScene("GamesServiceView"), nullptr);
}

}  // namespace
