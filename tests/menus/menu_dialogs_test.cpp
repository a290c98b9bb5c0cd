// The profile dialog with its country list, the exit question with its row of
// apps, the more-games page, and what a restored purchase gives back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/graphics/png_file.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "menus/exit_dialog.h"
#include "menus/more_games_controller_full.h"
#include "menus/profile_dialog.h"
#include "menus/restored_purchase.h"
#include "menus/settings_screen.h"
#include "platform/app_store.h"
#include "platform/device_info.h"
#include "platform/url_opener.h"
#include "platform/web_view.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/run_redline.h"
#include "services/purchase_manage.h"
#include "ui_kit/country_select_box.h"

using namespace game;
using testing_support::LoopbackHttpServer;

namespace {

// Every test starts with the network reported as unreachable and with opened addresses collected
// in a list, so no test opens a real page. A test that needs a server turns the network on itself.
// ExitAppsTest builds on this class for the dialog's app icons.
class MenuDialogsTest : public MenuSceneFixture {
 protected:
  // The override has to be in place before a test opens the scene: the more-games screen may load
  // its page as it starts, and a test below expects to find it unloaded.
  void SetUp() override {
    MenuSceneFixture::SetUp();
    network(false);  // no page fetched unless a test asks
    platform::UrlOpener::sink = [this](const std::string& url) { opened.push_back(url); };
  }
  PlayerProfile* profile() { return PlayerProfile::instance(); }
  // Each call replaces the whole override with a fresh one in which the reachability is the single
  // figure set, so it can be called again in mid-test to switch the network on.
  static void network(bool reachable) {
    platform::DeviceFiguresOverride figures;
    figures.networkReachable = reachable;
    platform::DeviceInfo::setOverride(figures);
  }
  // Addresses in the order they were opened. Tests compare the whole list, so a second opening of
  // the same address fails them too.
  std::vector<std::string> opened;
};

// ---------------------------------------------------------------- profile

TEST_F(MenuDialogsTest, AFirstLaunchProposesANameThatCancelStoresAndThatCannotChangeAgain) {
  // No returningRider() comes first, so the store holds no name and the dialog opens by itself.
  open();
  ASSERT_TRUE(ProfileDialog::isOpen());
  auto* dialog = ProfileDialog::instance();
  const std::string proposed = dialog->nameInput->text();
  // rfind with position 0 tests the start of the string and nothing else. "Rider " is six
  // characters long, so substr(6) leaves the digits: "Rider 4242" gives 4242. The check is an
  // ASSERT because stoi would throw on a text without a number.
  ASSERT_EQ(proposed.rfind("Rider ", 0), 0u) << proposed;
  const int number = std::stoi(proposed.substr(6));
  EXPECT_GE(number, 1000);
  EXPECT_LE(number, 99999);
  EXPECT_TRUE(dialog->nameInput->interactable());

  // Cancel still stores the proposed name. The player gets a name either way, and from then on the
  // input is locked.
  click("Canvas/ProfileDialog/container/box/body/cancelButton");
  EXPECT_FALSE(ProfileDialog::isOpen());
  EXPECT_EQ(profile()->playerName(), proposed);

  ProfileDialog::display();
  step();
  ASSERT_TRUE(ProfileDialog::isOpen());
  // The pointer was taken before the dialog closed and still serves here, so closing must hide the
  // dialog and not destroy it.
  EXPECT_FALSE(dialog->nameInput->interactable()) << "the name is chosen once";
  EXPECT_FALSE(shown("Canvas/ProfileDialog/container/box/body/inputObject"));
  EXPECT_EQ(dialog->nameLabel->text(), proposed);
}

TEST_F(MenuDialogsTest, TheCountryChosenIsStoredAndItsFlagGoesOnTheRidersCard) {
  returningRider();
  GameRoot::shouldForwardToGarage = false;
  open();
  ProfileDialog::display();
  step();
  click("Canvas/ProfileDialog/container/box/body/countrySelectBox");
  auto* box = ProfileDialog::instance()->countrySelectBox;
  ASSERT_TRUE(box->isOpen);
  // One row for each country of the root's table, so a country added there needs no change in this
  // test.
  EXPECT_EQ(box->selectBoxOptions.size(), GameRoot::instance()->countries.size());
  testing_support::renderFrame("redline-settings", "profile_countries.png");
  // The open list hangs directly under the canvas, not under the dialog, and its rows are named by
  // country code. The box shows the country's name while the code is what gets stored.
  click("Canvas/countrySelectBoxOptions/mask/contents/AT");
  EXPECT_EQ(box->label->text(), "Austria");
  click("Canvas/ProfileDialog/container/box/body/okButton");
  EXPECT_EQ(profile()->playerCountry(), "AT");
  EXPECT_EQ(profile()->playerName(), "Rider 4242") << "a stored name stays";
  // The card is read from the race catalogue's player data, which shows that OK carried the choice
  // past the profile to the rider seen in a race.
  const RacerAvatar& me = RaceCatalog::instance()->getPlayerData()->avatar;
  EXPECT_EQ(me.flag, "Flags/AT");
  EXPECT_EQ(me.name, "Rider 4242");
}

TEST_F(MenuDialogsTest, ACountryTheTableDoesNotKnowIsDroppedAndTheSyncedOneProposed) {
  returningRider();
  // Written before open(), since the unknown code is dropped while the scene starts. Setting it
  // afterwards would miss that step.
  store.setString("playerCountry", "ZZ");
  open();
  EXPECT_EQ(profile()->playerCountry(), "") << "stored as the dialog starts";
  EXPECT_EQ(RaceCatalog::instance()->getPlayerData()->avatar.flag, "") << "no flag for no country";
  // The synced code arrives after the scene has started, so the proposal has to be worked out when
  // the dialog is displayed. With the stored country empty, it falls back to this one.
  GameRoot::instance()->syncedData.countryCode = "FR";
  ProfileDialog::display();
  step();
  EXPECT_EQ(ProfileDialog::instance()->selectedCountry, "FR");
  EXPECT_EQ(ProfileDialog::instance()->countrySelectBox->value, "FR");
}

// ---------------------------------------------------------------- exit question

class ExitAppsTest : public MenuDialogsTest {
 protected:
  void SetUp() override {
    MenuDialogsTest::SetUp();
    // A picture of one flat colour, 16 * 16 pixels of four bytes, 1024 in all. It is written and
    // read back as a real PNG because the slots must be able to decode what the server sends.
    std::vector<uint8_t> rgba(16 * 16 * 4, 200);
    const std::string file = testing::TempDir() + "/redline-exit-icon.png";
    EXPECT_TRUE(engine::writePng(file, 16, 16, rgba));
    std::ifstream in(file, std::ios::binary);
    icon.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The path picks the behaviour: "/slow" answers with the icon after 300 ms, "/broken" answers
    // successfully with text that is no picture, and any other path gives the icon at once. The
    // icon is read before the server starts, so the handler finds it filled.
    server = std::make_unique<LoopbackHttpServer>([this](const auto& r, httplib::Response& res) {
      if (r.path.rfind("/slow", 0) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
      if (r.path.rfind("/broken", 0) == 0) res.set_content("not a picture", "text/plain");
      else res.set_content(icon, "image/png");
    });
  }
  // The store address ends in the app's name, which lets a test tell from the opened address which
  // slot was tapped.
  PromoAppEntry entry(const std::string& name, const std::string& iconPath) {
    return {"", server->url(iconPath), 0, name, "https://store.redline.example/" + name};
  }
  // Changes the data alone. The dialog learns of it through display(), updateApps() or the
  // exitAppsChanged event, and each test picks the one it is about.
  void setApps(std::vector<PromoAppEntry> apps) { GameRoot::instance()->syncedData.exitApps = std::move(apps); }
  bool slotShown(int i) { return shown("Canvas/ExitDialog/container/box/body/exitApps/slots/app" + std::to_string(i)); }
  std::string icon;
  // Declared after the icon, so it is destroyed first and its handler cannot outlive the bytes it
  // serves.
  std::unique_ptr<LoopbackHttpServer> server;
};

TEST_F(ExitAppsTest, ThreeSlotsAndTwoAppsShowTwoOnceTheirIconsArriveAndATapOpensTheAppItShows) {
  returningRider();
  open();
  setApps({entry("canyon", "/a.png"), entry("harbour", "/b.png")});
  ExitDialog::display();
  ExitDialog::display();  // twice: still one tap action a slot
  EXPECT_TRUE(shown("Canvas/ExitDialog/container/box/body/exitApps"));
  EXPECT_FALSE(slotShown(0)) << "not before its icon";
  // Icons arrive over HTTP while the scene steps, so the test waits for both slots instead of
  // counting a fixed number of frames.
  ASSERT_TRUE(stepUntil([&] { return slotShown(0) && slotShown(1); }, 600));
  EXPECT_FALSE(slotShown(2));
  // The address is the one the slot showed when it was filled.
  GameRoot::instance()->syncedData.exitApps[1].url = "https://store.redline.example/other";
  click("Canvas/ExitDialog/container/box/body/exitApps/slots/app1");
  // The whole list is compared: a tap action added again by the second display() would have opened
  // the address twice, and a tap that read the settings afresh would have opened the changed one.
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.redline.example/harbour"});
}

TEST_F(ExitAppsTest, AnIconOfAnOlderFillOrThatFailsShowsNothing) {
  returningRider();
  open();
  setApps({entry("canyon", "/a.png"), entry("harbour", "/slow.png")});
  ExitDialog::display();
  // The second fill starts while the slow icon of the first is still on its way. The slot's old
  // request must not count for the new fill, which has one app.
  setApps({entry("canyon", "/a.png")});
  ExitDialog::instance()->updateApps();
  // 400 ms is longer than the server's 300 ms delay, and the 30 steps give the scene time to take
  // in the late answer. Without both, the check on slot 1 could pass just because the icon had not
  // come yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  step(30);
  EXPECT_TRUE(slotShown(0));
  EXPECT_FALSE(slotShown(1)) << "the slow icon came for a slot the later fill hid";

  setApps({entry("canyon", "/broken.png")});
  ExitDialog::instance()->updateApps();
  // Slot 0 was showing the canyon icon, so the refill must take the old picture away and not leave
  // it standing when the new one fails to decode.
  ASSERT_TRUE(stepUntil([&] { return !slotShown(0); }, 600));
  EXPECT_TRUE(shown("Canvas/ExitDialog/container/box/body/exitApps")) << "the row stays for the apps it has";
}

TEST_F(ExitAppsTest, AListEmptiedWhileTheQuestionIsClosedHidesTheRow) {
  returningRider();
  open();
  setApps({entry("canyon", "/a.png")});
  ExitDialog::display();
  ASSERT_TRUE(stepUntil([&] { return slotShown(0); }, 600));
  // The dialog is hidden before the list empties, so the event must reach a closed dialog.
  ExitDialog::instance()->hide();
  setApps({});
  SyncedSettings::exitAppsChanged.raise();
  // Asks for the row's own flag. While the dialog is closed nothing in it is visible, so shown()
  // could not tell a hidden row from a hidden dialog.
  EXPECT_FALSE(at("Canvas/ExitDialog/container/box/body/exitApps")->activeSelf());
  ExitDialog::display();
  EXPECT_FALSE(shown("Canvas/ExitDialog/container/box/body/exitApps"));
  EXPECT_TRUE(shown("Canvas/ExitDialog/container/box/body/QuitButton")) << "exit and stay remain";
}

TEST_F(ExitAppsTest, TheExitButtonEndsTheLoop) {
  returningRider();
  open();
  ExitDialog::display();
  click("Canvas/ExitDialog/container/box/body/QuitButton");
  // The button raises a request that the application's loop reads, so the test can look at it and
  // go on.
  EXPECT_TRUE(app->quitRequested());
}

// ---------------------------------------------------------------- more games

TEST_F(MenuDialogsTest, TheMoreGamesPageShowsOnlyOnceItHasLoadedAndOneScreenKeepsIt) {
  LoopbackHttpServer page([](const auto&, httplib::Response& res) { res.set_content("<html>games</html>", "text/html"); });
  returningRider();
  open();
  auto* more = MoreGamesControllerFull::Instance();
  ASSERT_NE(more, nullptr);
  EXPECT_FALSE(more->Loaded()) << "no network when it started: nothing loaded";
  // The address is set while the network is still off, so the first press is the first load and
  // goes to the test's server.
  more->url = page.url("/more");
  network(true);
  // The first press starts the load and opens nothing. The second, once Loaded() is true, shows
  // the page, and the list then holds a single address.
  click("Canvas/MainMenu/Offers/MoreGamesButton");
  EXPECT_FALSE(MoreGamesControllerFull::isOpen()) << "nothing before the page has loaded";
  EXPECT_TRUE(opened.empty());
  ASSERT_TRUE(stepUntil([&] { return more->Loaded(); }, 600));
  click("Canvas/MainMenu/Offers/MoreGamesButton");
  EXPECT_TRUE(MoreGamesControllerFull::isOpen());
  EXPECT_EQ(opened, std::vector<std::string>{page.url("/more")});
  back();
  EXPECT_FALSE(MoreGamesControllerFull::isOpen());

  // The menu again: its own screen goes, the first one stays with its page.
  load();
  step(2);
  // Loading the menu scene brings a second screen of this type. The same pointer together with a
  // count of one shows that the newcomer was removed and the loaded page survived.
  EXPECT_EQ(MoreGamesControllerFull::Instance(), more);
  EXPECT_TRUE(more->Loaded());
  EXPECT_EQ(engine::GameObject::findObjectsOfType<MoreGamesControllerFull>(true).size(), 1u);
}

TEST_F(MenuDialogsTest, AFailedLoadIsTriedAgainAtTheNextPressAndNoNetworkFetchesNothing) {
  // Declared before the server whose handler counts into it, so it is still there when the server
  // shuts down.
  int requests = 0;
  LoopbackHttpServer page([&](const auto&, httplib::Response& res) {
    ++requests;
    res.status = 503;
  });
  returningRider();
  open();
  auto* more = MoreGamesControllerFull::Instance();
  more->url = page.url("/more");
  more->Show();
  // The steps leave time for a request to go out, so that a count of zero means something.
  step(30);
  EXPECT_EQ(requests, 0) << "no network: nothing asked";
  network(true);
  more->Show();
  // Waits for the loading to end, not for Loaded(): with a 503 answer the page never counts as
  // loaded.
  ASSERT_TRUE(stepUntil([&] { return !more->webView->loading(); }, 600));
  EXPECT_FALSE(more->Loaded());
  more->Show();
  ASSERT_TRUE(stepUntil([&] { return !more->webView->loading(); }, 600));
  // Two presses with the network on make two requests. A failure is neither remembered as final
  // nor repeated without a press.
  EXPECT_EQ(requests, 2);
  EXPECT_FALSE(MoreGamesControllerFull::isOpen());
}

// ---------------------------------------------------------------- restore

TEST_F(MenuDialogsTest, ARestoreGivesBackEntitlementsOnlyWhateverThePromotionsPlace) {
  returningRider();
  open();
  SyncedSettings synced;
  synced.starterPack = StarterPackOffer{259200, 50000, 10, "kawasaki_ninja_zx10r", "$2.99", "$9.99"};
  // The three promotions differ in the fourth field, which is true for "com.promo_2" alone, the
  // one row below that expects the game free of ads. The matches sit in second and third place, so
  // a search that stopped at the first entry would fail.
  synced.promotions = {{"1", "", "ducati_panigale_v4", false, "com.promo_1", "", "", "", false},
                       {"2", "", "bmw_s1000rr", true, "com.promo_2", "", "", "", false},
                       {"3", "", "harley_fat_boy", false, "com.promo_3", "", "", "", false}};
  auto* p = profile();
  const int coins = p->coins(), tickets = p->tickets();
  // One restored product and what it must leave behind.
  struct Case {
    const char* product;
    bool granted;
    const char* bike;  // bought and selected; null: none
    bool adFree;
  };
  const Case cases[] = {{"com.promo_2", true, "bmw_s1000rr", true},
                        {"com.promo_3", true, "harley_fat_boy", false},
                        {"com.starter_pack", true, "kawasaki_ninja_zx10r", false},
                        {"com.zkp.coin_5", false, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    // Reset for each product, otherwise the ad-free state left by "com.promo_2" would carry over
    // into the rows after it.
    p->setAdFree(false);
    // Matters for the coin pack, which must leave the selection alone: by then it is the starter
    // pack's bike from the row before.
    const std::string before = p->lastSelectedCarModel();
    EXPECT_EQ(RestoredPurchase::grant(c.product, *p, synced), c.granted);
    if (c.bike) {
      EXPECT_TRUE(p->isCarPurchased(c.bike));
      EXPECT_EQ(p->lastSelectedCarModel(), c.bike);
    } else {
      EXPECT_EQ(p->lastSelectedCarModel(), before);
    }
    EXPECT_EQ(p->adFree(), c.adFree);
    EXPECT_EQ(p->coins(), coins) << "no coins paid again";
    EXPECT_EQ(p->tickets(), tickets) << "nor tickets";
  }
  // 1 is the stamp that MenuRules::starterPackWindow treats as bought: no icon is shown and the
  // window is not armed again.
  EXPECT_EQ(p->installTimeStamp(), 1) << "the starter pack's offer is over";
  // Granted without any entry in the settings, and kept as the text "true", not as a number or a
  // flag.
  EXPECT_TRUE(RestoredPurchase::grant("vip_premium", *p, synced));
  EXPECT_EQ(engine::Prefs::getString("vipPremiumPurchased", ""), "true");
  EXPECT_FALSE(RestoredPurchase::grant("com.starter_pack", *p, SyncedSettings{})) << "no offer in the settings";
}

TEST_F(MenuDialogsTest, TheScreensRestoreGrantsFromTheRootsSettings) {
  returningRider();
  open();
  GameRoot::instance()->syncedData.promotions = {
      {"7", "", "bmw_s1000rr", false, "com.promo_7", "", "", "", false}};
  // Calls the success handler directly with a product, leaving the store out. The settings now
  // come from the root and not from an argument as in the test above.
  SettingsScreen::instance()->OnCostMoneySuccess("com.promo_7");
  EXPECT_TRUE(profile()->isCarPurchased("bmw_s1000rr"));
  EXPECT_EQ(profile()->lastSelectedCarModel(), "bmw_s1000rr");
}

// The settings' button asks the game's purchase manager, whose store hands
// back what the player owns: the promotion's bike comes back, a coin pack
// gives nothing again.
TEST_F(MenuDialogsTest, TheRestoreButtonGivesBackWhatTheStoreHolds) {
  const std::string dir = testing_support::makeTempDir("redline-restore");
  std::filesystem::create_directories(dir + "/store");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the store is built on the directory. The directory is created first because ofstream
  // does not create one.
  std::ofstream(dir + "/store/transactions.json")
      << R"({"transactions": [], "owned": ["com.zkp.coin_5", "com.promo_7"]})";
  returningRider();
  load();
  // This local name hides the fixture's own store for the rest of the test. The waiting times are
  // set to zero before the move, after which the pointer is empty.
  auto store = std::make_unique<platform::AppStore>(platform::StoreAnswer::Approve, dir + "/store");
  store->answerSeconds = store->handOverSeconds = 0;
  ASSERT_TRUE(PurchaseManage::instance());
  PurchaseManage::instance()->setStore(std::move(store));
  GameRoot::instance()->syncedData.promotions = {
      {"7", "", "bmw_s1000rr", false, "com.promo_7", "", "", "", false}};
  step();
  // The manager has to finish its start with the new store before the button is pressed. The coins
  // are noted after that, so the comparison covers the restore alone.
  ASSERT_TRUE(stepUntil([] { return PurchaseManage::instance()->isInited(); }, 120));
  const int coins = profile()->coins();
  click("Canvas/MainMenu/SettingsButton");
  step(2);
  click("Canvas/SettingsScreen/container/box/body/buttons/restoreButton");
  ASSERT_TRUE(stepUntil([&] { return profile()->isCarPurchased("bmw_s1000rr"); }, 120));
  EXPECT_EQ(profile()->lastSelectedCarModel(), "bmw_s1000rr");
  // Some more steps after the bike has arrived, so that coins handed out late for the owned coin
  // pack would still be noticed.
  step(10);
  EXPECT_EQ(profile()->coins(), coins);
  std::filesystem::remove_all(dir);
}

}  // namespace
