// The leaderboard screen, built under a menu canvas and worked with the
// pointer: the two tabs, the rows with medals and flags, the player's own row,
// which answer is drawn under which tab.
#include <gtest/gtest.h>


#include "engine/app/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "services/leader_board.h"
#include "services/leader_board_item.h"
#include "tests/services/games_service_fixture.h"
#include "tests/support/ui_driver.h"

using namespace game;
using platform::LeaderboardScore;
using platform::UserProfile;

namespace {

constexpr const char* kHighScore = "GlobalHighScorePelmarq";
constexpr const char* kHighDistance = "GlobalHighDistancePelmarq";
// Ends with a slash because click() appends a button's path straight to it.
const std::string kScreen = "Canvas/LeaderBoard/container/";

// Puts the leaderboard screen on top of the simulated games service. A test scripts the boards,
// signs in, calls display() and then delivers the service's queued answers, so it decides when
// each answer arrives and can look at the screen in between.
class LeaderBoardTest : public games_service_test::GamesServiceFixture {
 protected:
  // The base SetUp has to run first, since root is used right after it. The country table holds
  // one entry, so the code "it" finds Flags/it and another code, such as "qq", finds no flag.
  void SetUp() override {
    GamesServiceFixture::SetUp();
    engine::Screen::setSize(1280, 720);
    root->countries = {{"Italy", "it", "Flags/it"}};
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::RectTransform::of(canvas);
    buildLeaderBoardScreen(canvas);
    screen = LeaderBoard::Instance();
    writeFixtureProfile();
  }
  // Ten scores, best first, with the local user third.
  static std::vector<LeaderboardScore> board(const std::vector<std::string>& ids, int64_t top) {
    std::vector<LeaderboardScore> out;
    // With top 40000, the entry at index 2 scores 38000 and has rank 3. The cast keeps the
    // subtraction signed; an unsigned index would turn the whole expression unsigned.
    for (size_t i = 0; i < ids.size(); ++i) out.push_back({ids[i], top - 1000 * int64_t(i), int(i + 1)});
    return out;
  }
  void scriptBoards() {
    service->boards[kHighDistance] = board({"rival_7", "rival_0", "local_user", "rival_a", "rival_4", "rival_5",
                                            "rival_6", "rival_8", "rival_9", "ghost_1"},
                                           40000);
    service->boards[kHighScore] = board({"rival_4", "local_user", "rival_5"}, 90000);
    // ghost_1 gets no name here, so its row has to fall back to the id. local_user gets none
    // either, because that row takes its name from the player's own profile.
    for (const char* id : {"rival_7", "rival_0", "rival_a", "rival_4", "rival_5", "rival_6", "rival_8", "rival_9"})
      service->names[id] = std::string("Name of ") + id;
  }
  // Sign-in is complete when this returns, so anything that changes its outcome, such as
  // signInSucceeds, must be set before the call.
  void signIn() {
    startManagers();
    service->deliverAll();
  }
  // Rows that are not needed stay in items() but inactive, so this count can be lower than
  // items().size(). The order is that of items(), so index 0 is the top row.
  std::vector<LeaderBoardItem*> shownRows() const {
    std::vector<LeaderBoardItem*> out;
    for (auto* item : screen->items())
      if (item->gameObject()->activeSelf()) out.push_back(item);
    return out;
  }
  // Tells three states apart: "" for a hidden image, "?" for a visible one without a sprite, and
  // otherwise the sprite's name. A check against "" therefore fails if an empty image is left
  // visible.
  static std::string sprite(engine::Image* image) {
    if (!image->gameObject()->activeSelf()) return "";
    return image->sprite() ? image->sprite()->name : "?";
  }
  void click(const std::string& path) { testing_support::UiDriver(*app).clickPath(kScreen + path); }
  bool loadingShown() const { return screen->_downLoadLeaderBoardTips->activeSelf(); }

  LeaderBoard* screen = nullptr;
};

TEST_F(LeaderBoardTest, OpeningShowsTheHighDistanceBoardWithMedalsFlagsAndTheOwnRow) {
  scriptBoards();
  signIn();
  // Drops whatever signing in reported, so the comparison below sees only the reports made from
  // display() on.
  service->reports.clear();
  screen->display();
  EXPECT_EQ(screen->currentType(), LeaderBoardType::HighDistance);
  EXPECT_TRUE(loadingShown());
  service->deliverAll();
  // The order counts too: high score first, then high distance. The fraction is lost before the
  // value is scaled, so 12.9 becomes 12 and then 12000, not 12900.
  EXPECT_EQ(service->reports,
            (std::vector<std::pair<std::string, int64_t>>{{kHighScore, 48210}, {kHighDistance, 12000}}))
      << "a best of 12.9 is reported as 12000";
  EXPECT_FALSE(loadingShown());

  auto rows = shownRows();
  ASSERT_EQ(rows.size(), 10u);
  const auto& flags = root->leaderBoardCountries;
  // The flag indices expected below assume ten pictures, so the test stops here with any other
  // number.
  ASSERT_EQ(flags.size(), 10u);
  // Covers the first four rows only: three ranks with a medal and the first one without. 'a' gives
  // picture 7 because 97 % 10 is 7.
  const struct {
    const char* name;
    std::string medal, flag;
  } want[] = {
      {"Name of rival_7", "LeaderBoard/Rank/Rank1", flags[7]},  // digit 7: picture 7
      {"Name of rival_0", "LeaderBoard/Rank/Rank2", flags[1]},  // digit 0: picture 1, never 0
      {"Mara", "LeaderBoard/Rank/Rank3", "Flags/it"},           // the local user: own name and flag
      {"Name of rival_a", "", flags[7]},                        // 'a' is 97: picture 7
  };
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(rows[i]->_rankNumTxt->text(), std::to_string(i + 1));
    EXPECT_EQ(rows[i]->_playerNameTxt->text(), want[i].name);
    EXPECT_EQ(sprite(rows[i]->_rankImg), want[i].medal);
    EXPECT_EQ(sprite(rows[i]->_flagImg), want[i].flag);
    EXPECT_EQ(rows[i]->_ownMark->gameObject()->activeSelf(), i == 2);
  }
  // The row shows the score held by the board, 40000 - 2 * 1000. The player's own panel further
  // down shows the player's own best, 12000, so the two figures may differ for the same player.
  EXPECT_EQ(rows[2]->_rankItemCountTxt->text(), "38000");
  EXPECT_EQ(rows[9]->_playerNameTxt->text(), "ghost_1") << "a user without a profile shows the id";

  EXPECT_TRUE(screen->_selfRankItem->activeSelf());
  EXPECT_EQ(screen->_rankNumTxt->text(), "3");
  EXPECT_EQ(screen->_playerNameTxt->text(), "Mara");
  EXPECT_EQ(screen->_rankItemCountTxt->text(), "12000");
  EXPECT_EQ(sprite(screen->_selfCountryImg), "Flags/it");

  // The other tab shows its stored board at once, without asking the service again.
  const size_t asked = service->userRequests.size();
  click("highScoreBtn");
  EXPECT_EQ(screen->currentType(), LeaderBoardType::HighScore);
  // Child 1 of a tab button is active only while that tab is selected, so a switch has to turn one
  // on and the other off.
  EXPECT_TRUE(screen->_highScoreBtn->gameObject()->child(1)->activeSelf());
  EXPECT_FALSE(screen->_highDistanceBtn->gameObject()->child(1)->activeSelf());
  ASSERT_EQ(shownRows().size(), 3u);
  EXPECT_EQ(screen->_rankNumTxt->text(), "2");
  // Again the player's own best; the board's entry for local_user is 90000 - 1000 = 89000.
  EXPECT_EQ(screen->_rankItemCountTxt->text(), "48210");
  // display() had already fetched both boards, so the switch neither asks for profiles again nor
  // leaves an answer waiting.
  EXPECT_EQ(service->userRequests.size(), asked);
  EXPECT_EQ(service->pendingAnswerCount(), 0u);
}

TEST_F(LeaderBoardTest, FlagsFollowTheLastCharacterOfTheId) {
  // A digit counts by its value and another ASCII character by its code, each modulo the number of
  // pictures, with 0 turned into 1. For "u9" and two pictures, 9 % 2 is 1. The two-byte character
  // counts as '?', 63 % 10 = 3; its last byte, 169, would have given 9. An empty id, or fewer than
  // two pictures, gives -1.
  const struct {
    std::string id;
    size_t pictures;
    int index;
  } cases[] = {{"u7", 10, 7},   {"u0", 10, 1},  {"ua", 10, 7}, {"ux", 10, 1},  // 120 % 10 is 0: picture 1
               {"u\xc3\xa9", 10, 3},                                         // outside ASCII: '?' (63)
               {"", 10, -1},    {"u7", 1, -1},  {"u7", 0, -1}, {"u9", 2, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(LeaderBoardItem::flagIndexFor(c.id, c.pictures), c.index) << c.id << " of " << c.pictures;

  // An own country the table does not hold shows no flag, and a row of a root without pictures none either.
  scriptBoards();
  profile->setPlayerCountry("qq");
  // One picture is too few for flagIndexFor, which answers -1, so the other players' rows show no
  // flag. The player's own row has none because "qq" is not in the country table.
  root->leaderBoardCountries = {"Flags/it"};
  signIn();
  screen->display();
  service->deliverAll();
  EXPECT_EQ(sprite(screen->_selfCountryImg), "");
  for (auto* row : shownRows()) EXPECT_EQ(sprite(row->_flagImg), "") << row->_playerNameTxt->text();
}

TEST_F(LeaderBoardTest, AnAnswerIsDrawnOnlyUnderItsOwnTab) {
  scriptBoards();
  signIn();
  // Set after signIn(), so the sign-in answers are not held and only those of the leaderboard
  // wait.
  service->holdAnswers = true;
  screen->display();
  // Looks the label up afresh at each call, because a delivery changes the pending list and its
  // positions. The ASSERT leaves only the lambda: a missing label fails the test and skips the
  // delivery, but the test body goes on.
  auto deliverFirst = [&](const std::string& label) {
    auto labels = service->pendingLabels();
    auto it = std::find(labels.begin(), labels.end(), label);
    ASSERT_NE(it, labels.end()) << label;
    service->deliver(static_cast<size_t>(it - labels.begin()));
  };
  // The high-score board answers first, while the high-distance tab is selected.
  deliverFirst(std::string("scores ") + kHighScore);
  // Both boards use the same "users" label. This one can only belong to the high-score board,
  // since the scores of the other have not been delivered yet.
  deliverFirst("users");
  EXPECT_TRUE(shownRows().empty()) << "no high-score row under the high-distance tab";
  EXPECT_TRUE(loadingShown());
  EXPECT_FALSE(screen->_selfRankItem->activeSelf());

  deliverFirst(std::string("scores ") + kHighDistance);
  deliverFirst("users");
  ASSERT_EQ(shownRows().size(), 10u);
  EXPECT_EQ(shownRows()[0]->_playerNameTxt->text(), "Name of rival_7");

  service->holdAnswers = false;
  // The early high-score answer was stored, not thrown away, so its three rows appear on the click
  // without another delivery.
  click("highScoreBtn");
  ASSERT_EQ(shownRows().size(), 3u);
  EXPECT_EQ(shownRows()[0]->_playerNameTxt->text(), "Name of rival_4");
  click("highDistanceBtn");
  EXPECT_EQ(shownRows().size(), 10u);
}

TEST_F(LeaderBoardTest, RowsFollowTheScoresWhateverProfilesCome) {
  scriptBoards();
  // Twelve profiles for ten scores, in another order, two of them for nobody on the board.
  std::vector<UserProfile> profiles;
  for (const char* id : {"extra_1", "rival_9", "rival_8", "rival_6", "rival_5", "rival_4", "rival_a", "local_user",
                         "rival_0", "rival_7", "ghost_1", "extra_2"})
    profiles.push_back({id, std::string("P ") + id});
  // Replaces the answer built from the scripted names, so the profiles arrive in exactly this
  // order.
  service->usersAnswer = profiles;
  signIn();
  screen->display();
  service->deliverAll();
  auto rows = shownRows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(screen->items().size(), 10u);
  // Profiles are matched by id: rival_7 is tenth in the answer but first on the board. Matching by
  // position would have put "P extra_1" here.
  EXPECT_EQ(rows[0]->_playerNameTxt->text(), "P rival_7");
  // The player's own name wins over the "P local_user" that the service sent.
  EXPECT_EQ(rows[2]->_playerNameTxt->text(), "Mara");
  EXPECT_EQ(rows[9]->_playerNameTxt->text(), "P ghost_1");

  // A shorter board later reuses the rows and hides the rest; their number never drops.
  service->boards[kHighDistance].resize(4);
  // Only rival_7 has a profile now, so rival_0 must show its id again; the "P rival_0" from the
  // first round may not linger in the reused row.
  service->usersAnswer = std::vector<UserProfile>{{"rival_7", "Seven"}};
  screen->display();
  service->deliverAll();
  EXPECT_EQ(shownRows().size(), 4u);
  EXPECT_EQ(screen->items().size(), 10u);
  EXPECT_EQ(shownRows()[1]->_playerNameTxt->text(), "rival_0");
}

TEST_F(LeaderBoardTest, SignedOutBothTabsKeepTheLoadingNoticeAndAnOwnRankOffTheListShowsDashes) {
  scriptBoards();
  // Has to come before signIn(), which starts the managers and delivers the sign-in answer.
  service->signInSucceeds = false;
  signIn();
  screen->display();
  service->deliverAll();
  EXPECT_TRUE(service->reports.empty());
  EXPECT_TRUE(loadingShown());
  click("highScoreBtn");
  EXPECT_TRUE(loadingShown());
  EXPECT_TRUE(shownRows().empty());
  EXPECT_FALSE(screen->_selfRankItem->activeSelf());

  // Runs the fixture's cycle by hand to get a second, signed-in half in the same test. SetUp()
  // looks the screen up again, and the boards have to be scripted again. The framework's own
  // TearDown() at the end then closes this second half.
  TearDown();
  SetUp();
  // Clears what the first half saved. That also removes the profile SetUp() has just written, so
  // it is written once more.
  store.deleteAll();
  writeFixtureProfile();
  scriptBoards();
  // Index 2 is local_user. Nine entries remain and none of them is the player's, so the own rank
  // has no number to show.
  service->boards[kHighDistance].erase(service->boards[kHighDistance].begin() + 2);
  signIn();
  screen->display();
  service->deliverAll();
  EXPECT_EQ(screen->_rankNumTxt->text(), "--");
  EXPECT_EQ(shownRows().size(), 9u);
}

TEST_F(LeaderBoardTest, BackClosesItAndTheLastButtonOpensTheServicesOwnBoard) {
  scriptBoards();
  signIn();
  screen->display();
  service->deliverAll();
  click("orginalLeaderBoardBtn");
  EXPECT_EQ(service->leaderboardViews, 1);
  click("backBtn");
  EXPECT_FALSE(LeaderBoard::isOpen());
  // Closing does not use the screen up: the same object opens again through display().
  screen->display();
  EXPECT_TRUE(LeaderBoard::isOpen());
}

}  // namespace
