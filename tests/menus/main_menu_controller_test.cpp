// What the menu shows when it starts, its queue of start-up pop-ups, the back
// key's chain, the daily VIP coins and the starter-pack icon, in the built scene.
#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/i18n/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/daily_login_bonus_screen.h"
#include "menus/exit_dialog.h"
#include "menus/garage_screen.h"
#include "menus/map_mode_screen.h"
#include "menus/profile_dialog.h"
#include "menus/settings_screen.h"
#include "tests/menus/menu_scene_fixture.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/tutorial_trainer.h"

using namespace game;

namespace {

// Tests write the store and the static flags first, then start the menu. open() is used where that
// is enough; load() is used where GameRoot's synced data must be filled in before the first frame
// runs.
class MainMenuControllerTest : public MenuSceneFixture {
 protected:
  // Looked up at each call, so a test that opens the menu several times holds no pointer from an
  // earlier one.
  PlayerProfile* profile() { return PlayerProfile::instance(); }
};

TEST_F(MainMenuControllerTest, WithoutANameTheProfileDialogOpensAndNothingElseIsQueued) {
  load();
  // Set between load() and the first step, so the reminder would be due at start-up if the missing
  // name did not hold it back.
  GameRoot::instance()->syncedData.newVersion = true;
  step(10);
  EXPECT_TRUE(ProfileDialog::isOpen());
  EXPECT_TRUE(controller()->startupActions.empty());
  EXPECT_FALSE(MessagePopup::isOpen()) << "no new-version reminder over the dialog";
  EXPECT_FALSE(DailyLoginBonusScreen::isOpen());
  EXPECT_TRUE(shown("Canvas/MainMenu/PlayButton")) << "the home screen stands under the dialog";
  EXPECT_TRUE(profile()->isNotFirstEnterGame) << "the interstitial rule still runs";

  // OK stores the proposed name; the story guide follows and clears its flag.
  EXPECT_TRUE(profile()->playerName().empty());
  // Copied before the click, because the dialog is closed by the time the name is compared with
  // the profile and the top bar.
  const std::string proposed = ProfileDialog::instance()->enteredName;
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // test.
  EXPECT_EQ(proposed.rfind("Rider ", 0), 0u) << proposed;
  // The prefix is six characters long: "Rider 4711" leaves "4711", which gives 4711.
  const int number = std::stoi(proposed.substr(6));
  EXPECT_GE(number, 1000);
  EXPECT_LE(number, 99999);
  click("Canvas/ProfileDialog/container/box/body/okButton");
  EXPECT_FALSE(ProfileDialog::isOpen());
  EXPECT_EQ(profile()->playerName(), proposed);
  EXPECT_FALSE(profile()->shouldDisplayTrainerForScenario());
  EXPECT_EQ(at("Canvas/TopBar/container/ProfileButton/name")->getComponent<engine::Text>()->text(), proposed);
}

TEST_F(MainMenuControllerTest, ClosingTheDialogStoresTheProposedNameToo) {
  open();
  const std::string proposed = ProfileDialog::instance()->enteredName;
  // The back key stands in for OK here: closing without confirming must not leave the rider
  // nameless.
  back();
  EXPECT_FALSE(ProfileDialog::isOpen());
  EXPECT_EQ(profile()->playerName(), proposed);
}

TEST_F(MainMenuControllerTest, WithoutABikeTheStoryGuideShowsAndTheFlagsWaitExceptRooms) {
  returningRider("");
  store.setInt("trainingScenario", 1);
  GameRoot::shouldForwardToGarage = true;
  GameRoot::shouldForwardToRooms = true;
  engine::log::Capture log;
  open();
  step(5);
  EXPECT_TRUE(log.contains("guide: Scenario"));
  EXPECT_TRUE(TutorialTrainer::isOpen());
  EXPECT_FALSE(profile()->shouldDisplayTrainerForScenario());
  // The garage flag survives this start and stays set for a later one, while the rooms flag is
  // dropped although no screen was opened for it.
  EXPECT_TRUE(GameRoot::shouldForwardToGarage);
  EXPECT_FALSE(GameRoot::shouldForwardToRooms);
  EXPECT_EQ(MainMenuController::menuState, MenuState::PLAYNOWSCREEN);
  EXPECT_FALSE(GarageScreen::isOpen());
}

TEST_F(MainMenuControllerTest, TheGarageFlagOpensTheGarageWhoseBackLeadsHome) {
  returningRider();
  GameRoot::shouldForwardToGarage = true;
  open();
  EXPECT_FALSE(GameRoot::shouldForwardToGarage);
  EXPECT_EQ(MainMenuController::menuState, MenuState::CARSELECT);
  // The previous state is what the back key returns to, so it must be the home screen even though
  // the garage opened without a click.
  EXPECT_EQ(MainMenuController::prevMenuState, MenuState::PLAYNOWSCREEN);
  EXPECT_TRUE(GarageScreen::isOpen());
  back();
  EXPECT_EQ(MainMenuController::menuState, MenuState::PLAYNOWSCREEN);
  EXPECT_FALSE(GarageScreen::isOpen());
  EXPECT_TRUE(shown("Canvas/MainMenu/Modes"));
}

TEST_F(MainMenuControllerTest, EachNavigationFlagOpensItsScreen) {
  struct Case {
    // A pointer to the static flag lets one loop both raise it and check that the menu lowered it
    // again.
    bool* flag;
    MenuState state;
  };
  for (Case c : {Case{&GameRoot::shouldForwardToMission, MenuState::MISSIONS_MENU},
                 Case{&GameRoot::shouldForwardToRaces, MenuState::MODESELECT},
                 Case{&GameRoot::shouldForwardToMap, MenuState::MODESELECT},
                 Case{&GameRoot::shouldForwardToMultiplayer, MenuState::ONLINE_RACES_MENU}}) {
    SCOPED_TRACE(enumName(c.state));
    returningRider();
    *c.flag = true;
    open();
    // A flag is used up by the screen it opens. If it stayed set, it would compete with the next
    // round's flag.
    EXPECT_FALSE(*c.flag);
    EXPECT_EQ(MainMenuController::menuState, c.state);
  }
}

TEST_F(MainMenuControllerTest, AtTheFifthLaunchTheReminderTheReviewAndTheCalendarComeInTurn) {
  returningRider();
  store.deleteKey("nextLoginBonusDate");  // never collected: claimable today
  // Starting the menu counts as a launch, so a stored 4 becomes the fifth.
  store.setInt("launchCount", 4);
  load();
  GameRoot::instance()->syncedData.newVersion = true;
  step(8);
  EXPECT_EQ(PlayerProfile::launchCount(), 5);
  // Titles are compared through the localization table, so the check does not depend on the
  // language in use.
  EXPECT_EQ(popupTitle(), engine::Localization::get("newversiontitle"));
  EXPECT_FALSE(DailyLoginBonusScreen::isOpen());
  // The action being shown has already left the queue: three were due, the reminder is on screen,
  // two remain.
  EXPECT_EQ(controller()->startupActions.size(), 2u) << "the review and the calendar wait";

  answerPopup(MessageButtonColor::GRAY);
  step(2);
  EXPECT_EQ(popupTitle(), engine::Localization::get("askforreviewtitle"));
  EXPECT_FALSE(DailyLoginBonusScreen::isOpen()) << "the calendar waits behind the review";
  // Set as soon as the question appears, before any answer is given.
  EXPECT_TRUE(MainMenuController::didAskForReview);

  answerPopup(MessageButtonColor::GRAY);
  step(5);
  EXPECT_FALSE(MessagePopup::isOpen());
  EXPECT_TRUE(DailyLoginBonusScreen::isOpen());
  EXPECT_TRUE(controller()->startupActions.empty());
  // The gray answer declines without completing the offer, unlike the yellow one, which marks it
  // completed.
  EXPECT_FALSE(profile()->offerRateCompleted()) << "no, not now";
}

TEST_F(MainMenuControllerTest, TheReviewIsAskedOncePerProcessAndYesOpensTheStorePage) {
  returningRider();
  // The start raises this to 10, a launch count at which the review is asked.
  store.setInt("launchCount", 9);
  open();
  step(6);
  ASSERT_EQ(popupTitle(), engine::Localization::get("askforreviewtitle"));
  // Opened after the question is on screen, so it holds just what the answer sets off.
  engine::log::Capture log;
  answerPopup(MessageButtonColor::YELLOW);
  EXPECT_TRUE(profile()->offerRateCompleted());
  EXPECT_EQ(profile()->rateUs(), 1);
  // The desktop has no review form: the flow falls back to the store's page.
  EXPECT_TRUE(log.contains("requestFlowOperation:-1"));
  EXPECT_TRUE(log.contains("store.redline.example"));

  // Another menu of the same process at a launch count that asks: nothing more.
  PlayerProfile::setLaunchCount(29);
  // The yellow answer marked the offer completed, which could itself silence the question. With
  // that cleared and the launch count going from 29 to 30, what holds it back is the memory of
  // having asked in this process.
  profile()->setOfferRateCompleted(false);
  open();
  step(6);
  EXPECT_FALSE(MessagePopup::isOpen());
}

TEST_F(MainMenuControllerTest, TheBackKeyClosesTheTopPanelFirstThenActsOnTheScreen) {
  returningRider();
  open();
  step(4);
  // Home: the exit question; again: it closes.
  back();
  EXPECT_TRUE(ExitDialog::isOpen());
  back();
  EXPECT_FALSE(ExitDialog::isOpen());
  EXPECT_EQ(MainMenuController::menuState, MenuState::PLAYNOWSCREEN);

  // A panel over a mode screen goes before the screen.
  click("Canvas/MainMenu/Modes/BtnFreeRide");
  ASSERT_EQ(MainMenuController::menuState, MenuState::FREERIDE_MENU);
  SettingsScreen::display();
  step();  // it opens at the end of the frame
  ASSERT_TRUE(SettingsScreen::isOpen());
  back();
  EXPECT_FALSE(SettingsScreen::isOpen());
  EXPECT_EQ(MainMenuController::menuState, MenuState::FREERIDE_MENU);
  back();
  EXPECT_EQ(MainMenuController::menuState, MenuState::PLAYNOWSCREEN);

  // While the loading screen is up the key does nothing.
  LoadingScreenLink::open(false, false);
  back();
  // The menu is on its home screen here, where the same key opened the exit question earlier in
  // this test, so a closed dialog shows that the press was swallowed.
  EXPECT_FALSE(ExitDialog::isOpen());
  LoadingScreenLink::close();
}

TEST_F(MainMenuControllerTest, BackByStateLeadsWhereEachScreenSays) {
  returningRider();
  open();
  struct Case {
    // A pointer to the click handler lets one loop enter each screen. The call needs its own
    // parentheses around the ->* expression, because a function call binds tighter.
    void (MainMenuController::*enter)();
    MenuState from, to;
  };
  for (Case c : {Case{&MainMenuController::OnButtonGangsClicked, MenuState::GANGS_MENU, MenuState::PLAYNOWSCREEN},
                 Case{&MainMenuController::OnButtonFreeRideClicked, MenuState::FREERIDE_MENU, MenuState::PLAYNOWSCREEN},
                 Case{&MainMenuController::OnButtonPoliceClicked, MenuState::POLICE_MODE_MENU, MenuState::PLAYNOWSCREEN},
                 Case{&MainMenuController::OnButtonMissionsClicked, MenuState::MISSIONS_MENU, MenuState::PLAYNOWSCREEN},
                 Case{&MainMenuController::OnButtonOnlineRacesClicked, MenuState::ONLINE_RACES_MENU,
                      MenuState::PLAYNOWSCREEN}}) {
    (controller()->*c.enter)();
    // Fatal, because a back step from a screen that was never entered would prove nothing.
    ASSERT_EQ(MainMenuController::menuState, c.from);
    controller()->buttonBackClicked();
    EXPECT_EQ(MainMenuController::menuState, c.to) << enumName(c.from);
    EXPECT_TRUE(shown("Canvas/MainMenu/Modes")) << enumName(c.from);
  }
  // The career's map leads back to the gangs; the garage to where it was opened.
  controller()->OnButtonGangsClicked();
  click("Canvas/GangSelectScreen/container/maps/Village");
  ASSERT_EQ(MainMenuController::menuState, MenuState::MODESELECT);
  controller()->buttonBackClicked();
  EXPECT_EQ(MainMenuController::menuState, MenuState::GANGS_MENU);
  // The garage is opened from the gangs screen, so back must return there and not to the home
  // screen.
  controller()->buttonGarageClicked("mainButton");
  controller()->buttonBackClicked();
  EXPECT_EQ(MainMenuController::menuState, MenuState::GANGS_MENU);
  // States the menu never enters: the key does nothing.
  for (MenuState s : {MenuState::CUSTOMIZE, MenuState::MAIN_MENU, MenuState::DAILY_RACES_MENU, MenuState::INGAME}) {
    // The state is written directly, as no button of the menu leads to it.
    MainMenuController::menuState = s;
    controller()->buttonBackClicked();
    EXPECT_EQ(MainMenuController::menuState, s);
    EXPECT_FALSE(ExitDialog::isOpen());
  }
}

TEST_F(MainMenuControllerTest, PlayNowWithoutABikeOpensTheGarageOnTheFirstBikeForSale) {
  // The empty argument gives a rider without a bike.
  returningRider("");
  open();
  // Without a bike the story guide opens first; this rider skips it.
  ASSERT_TRUE(TutorialTrainer::isOpen());
  TutorialTrainer::instance()->hide();
  // The guide is not expected to be gone at once, so ten frames pass before the check and the
  // click on the button.
  step(10);
  ASSERT_FALSE(TutorialTrainer::isOpen());
  click("Canvas/MainMenu/PlayButton");
  EXPECT_EQ(MainMenuController::menuState, MenuState::CARSELECT);
  const std::string first = GameRoot::instance()->cars.front().model;
  // Opening the garage on a bike must neither buy nor select it; both happen with the buy button
  // below.
  EXPECT_FALSE(profile()->isCarPurchased(first));
  EXPECT_EQ(profile()->lastSelectedCarModel(), "");
  // The first bike is the rider's for nothing, bought where the guide points.
  click("Canvas/GarageScreen/container/BuyButton");
  EXPECT_TRUE(profile()->isCarPurchased(first));
  EXPECT_EQ(profile()->lastSelectedCarModel(), first);
  back();
  // With a bike: the map and mode screen, a frame after the press.
  click("Canvas/MainMenu/PlayButton");
  EXPECT_EQ(MainMenuController::menuState, MenuState::MODESELECT);
  EXPECT_TRUE(MapModeScreen::isOpen());
  EXPECT_FALSE(shown("Canvas/MainMenu"));
}

TEST_F(MainMenuControllerTest, AddLevelGivesExperienceAndItsKeyIsForDevelopersOnly) {
  returningRider();
  open();
  const float before = profile()->level();
  testing_support::UiDriver(*app).tapKey(engine::Key::F9);
#ifdef NDEBUG
  EXPECT_EQ(profile()->level(), before) << "no developer key in a release build";
#else
  EXPECT_GT(profile()->level(), before);
#endif
  // Read again, because the key press above has changed the level in a debug build but not in a
  // release one.
  const float now = profile()->level();
  controller()->AddLevel();
  EXPECT_GT(profile()->level(), now);
}

TEST_F(MainMenuControllerTest, VipCoinsComeOncePerDateAndAgainAYearLaterOnThatDay) {
  returningRider();
  store.setString("vipBasicPurchased", "true");
  store.setString("vipUltimatePurchased", "true");
  store.setString("vipPremiumPurchased", "false");
  open();
  EXPECT_EQ(profile()->coins(), 250000);
  // 120 is the day of the year for 30 April in a year without a leap day: 31 + 28 + 31 + 30.
  EXPECT_EQ(store.getInt("VipDay", 0), 120);
  EXPECT_EQ(store.getInt("VipYear", 0), 2026);
  open();
  EXPECT_EQ(profile()->coins(), 250000) << "the same day";
  // Neither year has a leap day, so 365 days later the day number is the same and only the stored
  // year tells the two dates apart. The second grant brings 250000 to 500000.
  engine::Clock::setFixed(kNow + 365 * 86400, 0);  // 2027-04-30, day 120 again
  open();
  EXPECT_EQ(profile()->coins(), 500000);

  // Given on this day before the year was kept: that day alone decides, once.
  store.setInt("VipDay", 120);
  store.deleteKey("VipYear");
  open();
  // With no year stored, a matching day counts as already paid, so the balance stays as it was.
  EXPECT_EQ(profile()->coins(), 500000);
}

TEST_F(MainMenuControllerTest, TheStarterPackIconShowsInItsWindowAndIsReArmedOnce) {
  returningRider();
  store.setInt("installTimeStamp", static_cast<int>(kNow - 100));
  // Each call starts a fresh menu at the current fixed clock and puts the pack in place before the
  // first frame, in which the icon is decided.
  auto withPack = [this] {
    load();
    StarterPackOffer pack;
    pack.duration = 86400;
    GameRoot::instance()->syncedData.starterPack = pack;
    step();
  };
  withPack();
  EXPECT_TRUE(shown("Canvas/MainMenu/Offers/StarterPackButton"));
  // The window opened at kNow - 100 and lasts 86400 s, so it ended at kNow + 86300. The clock now
  // stands 100 s past that.
  engine::Clock::setFixed(kNow + 86400, 0);
  withPack();
  EXPECT_FALSE(shown("Canvas/MainMenu/Offers/StarterPackButton"));
  const int rearmed = profile()->installTimeStamp();
  // The next window starts five days after the moment the old one was found expired, so at kNow +
  // 6 days.
  EXPECT_EQ(rearmed, static_cast<int>(kNow + 86400 + 5 * 86400));
  // Day two lies before the window at day six: the icon stays hidden, and the stored time must not
  // be pushed further out at each start.
  engine::Clock::setFixed(kNow + 2 * 86400, 0);
  withPack();
  EXPECT_FALSE(shown("Canvas/MainMenu/Offers/StarterPackButton"));
  EXPECT_EQ(profile()->installTimeStamp(), rearmed) << "before the next window nothing is written";
  // A bought pack stays bought.
  profile()->setInstallTimeStamp(1);
  withPack();
  EXPECT_EQ(profile()->installTimeStamp(), 1);
}

}  // namespace
