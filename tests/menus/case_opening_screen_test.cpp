// The case reel in the menu scene: a case for a ticket spins 11 to 14 s and
// grants the piece it stops on; the premium case free for VIP players or
// bought; cases owed while the reel is busy; the reveal of a prize with its
// celebration; a won bike's view button; the video case's countdown.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/rect_transform.h"
#include "menus/case_opening_screen.h"
#include "menus/case_prize_view.h"
#include "menus/main_menu_hud.h"
#include "menus/store_screen.h"
#include "services/purchase_grants.h"
#include "services/purchase_manage.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "ui_kit/message_popup.h"

namespace game {
namespace {

// Leads to the container that holds the case cards. A revealed piece is moved under the same
// container, so its path starts with this prefix too.
const std::string kScreen = "Canvas/CaseOpeningScreen/container/";

// Drives the real menu scene through clicks and fixed steps, 60 to a second. A test opens the reel
// with openReel, may force the prize with everyPieceIs, clicks a case and waits on the reel's own
// state: hasStartedSpinning is above 0 while the strip runs and back at 0 when it rests, and
// isBusy lasts on through the reveal.
class CaseOpeningScreenTest : public MenuSceneFixture {
 protected:
  // The figures go into the store before the menu opens, for a profile that reads them then, and
  // through the setters afterwards, for one that was already running. A test that opens the reel
  // twice needs the second way.
  void openReel(int tickets = 1, int vipPoints = 0) {
    returningRider();
    store.setInt("ticketCount", tickets);
    store.setInt("playerVipPoint", vipPoints);
    open();
    // The profile caches what it read; a reloaded menu keeps the running figures.
    profile()->setTickets(tickets);
    profile()->setVipPoint(vipPoints);
    click("Canvas/MainMenu/Offers/CaseOpeningButton");
    ASSERT_TRUE(CaseOpeningScreen::isOpen());
  }
  CaseOpeningScreen* reel() { return CaseOpeningScreen::instance(); }
  PlayerProfile* profile() { return PlayerProfile::instance(); }
  // Every piece of the strip shows this prize (the tables are the scene's).
  void everyPieceIs(CasePrizePiece prize, bool premium = false) {
    // As the only entry of the table, it needs a positive weight to be drawn at all; with 1 it is
    // drawn for certain.
    prize.realCount = 1;
    (premium ? reel()->premiumPieceDatas : reel()->standartPieceDatas) = {prize};
    // The table decides what is drawn and the views decide which piece can show it, so both must
    // hold the same prize. The views were already set up with the scene's prizes, so prepare and
    // start are run again to bring icon and effect in line with the new data.
    for (auto& child : (premium ? reel()->premiumPieces : reel()->standartPieces)->children()) {
      auto* view = child->getComponent<CasePrizeView>();
      view->data = prize;
      view->prepare();
      view->start();
    }
  }
  // Runs to the end of the spin; the game time it lasted.
  double spinToTheEnd() {
    // Allows one second for the draw and the start. Called while the strip already runs, this wait
    // ends at once and the time is still measured from the true start.
    EXPECT_TRUE(stepUntil([this] { return reel()->hasStartedSpinning > 0; }, 60));
    const double begin = reel()->hasStartedSpinning;
    // 15 seconds of steps, one more than the longest spin, so a spin that never ends fails here
    // instead of hanging.
    EXPECT_TRUE(stepUntil([this] { return reel()->hasStartedSpinning == 0; }, 15 * 60));
    return engine::Time::time() - begin;
  }
  // A prize is shown by moving its piece from the strip to the screen's container, and it goes
  // back to the strip afterwards, so the parent alone tells whether it is on show.
  bool revealed(CasePrizeView* piece) { return piece->gameObject()->parent() == reel()->container; }
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& name) {
    return testing_support::renderFrame("redline-economy", name);
  }
};

TEST_F(CaseOpeningScreenTest, ATicketsCaseSpinsElevenToFourteenSecondsAndGrantsThePieceUnderThePointer) {
  for (uint64_t seed : {4u, 27u}) {
    SCOPED_TRACE(seed);
    openReel(1);
    // Seeded only once the menu is open, so that random numbers used up while opening cannot shift
    // the draw.
    engine::Random::seed(seed);
    // Taken before the click, because the checks below compare against what the player had and the
    // second round does not start from a fresh profile.
    const int coins = profile()->coins(), spins = profile()->miniGameSpinCount();
    click(kScreen + "cases/standardCard/openButton");
    EXPECT_EQ(profile()->tickets(), 0) << "the case costs its ticket";
    ASSERT_TRUE(reel()->isBusy);
    // Half way the strip runs; a picture of it.
    ASSERT_TRUE(stepUntil([this] { return reel()->hasStartedSpinning > 0; }, 60));
    const double begin = reel()->hasStartedSpinning;
    if (seed == 4) {
      // 150 steps are 2.5 s, well inside even the shortest spin of 11 s.
      step(150);
      EXPECT_GT(std::fabs(reel()->currentWheelVelocity), 500) << "still at speed";
      ASSERT_NE(render("case_reel_spinning.png"), nullptr);
    }
    ASSERT_TRUE(stepUntil([this] { return reel()->hasStartedSpinning == 0; }, 15 * 60));
    const double lasted = engine::Time::time() - begin;
    EXPECT_GE(lasted, 11 - 1e-6);
    // The end is seen on a frame, so a spin of the full 14 s may be noticed up to one frame, 1/60
    // s, late.
    EXPECT_LE(lasted, 14 + 1.0 / 60 + 1e-6);
    EXPECT_EQ(profile()->miniGameSpinCount(), spins + 1);

    // The strip rests with the drawn piece under the pointer.
    CasePrizeView* won = reel()->winningPiece;
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(CaseOpeningScreen::activePiece, won);
    // The piece's place on the strip plus the strip's own shift gives the piece's centre relative
    // to the pointer, which stands at 0.
    const float at = engine::RectTransform::of(reel()->currentPieces)->anchoredPosition().x +
                     engine::RectTransform::of(won->gameObject())->anchoredPosition().x;
    EXPECT_LT(std::fabs(at), won->halfWidth()) << "the pointer inside the piece";
    // The sign turns round: with a landing offset of 20 the piece's centre rests at -20, so the
    // pointer is 20 units right of the centre.
    EXPECT_NEAR(at, -reel()->landingOffset, 1e-2);

    // A second later the piece is shown and granted.
    step(61);
    EXPECT_TRUE(revealed(won));
    // The prize depends on the seed, so each kind has its own check. Tickets need no starting
    // figure, since the only one was paid for the case and the count stood at 0.
    switch (won->data.type) {
      case CasePrizeKind::COIN: EXPECT_EQ(profile()->coins(), coins + won->data.amount); break;
      case CasePrizeKind::TICKET: EXPECT_EQ(profile()->tickets(), won->data.amount); break;
      case CasePrizeKind::CAR: EXPECT_TRUE(profile()->isCarPurchased(CaseOpeningScreen::unlockedCarModel)); break;
    }
    // This seed is tied to the scene's prize table and to the order in which random numbers are
    // drawn. A change to either can yield another prize, and then a new seed that gives a bike has
    // to be found.
    if (seed == 27) {
      ASSERT_EQ(won->data.type, CasePrizeKind::CAR) << "the seed's prize is the bike";
      ASSERT_TRUE(stepUntil([won] { return won->button->activeInHierarchy(); }, 6 * 60));
      step(70);
      ASSERT_NE(render("case_reel_bike_won.png"), nullptr);
    }
  }
}

TEST_F(CaseOpeningScreenTest, WithoutATicketTheStandardCaseOffersTheTicketStore) {
  openReel(0);
  click(kScreen + "cases/standardCard/openButton");
  EXPECT_FALSE(reel()->isBusy);
  ASSERT_TRUE(MessagePopup::isOpen());
  // The count is checked first because the next step takes the last button of the list.
  ASSERT_EQ(MessagePopup::instance()->activeButtons.size(), 2u);
  // The yellow "buy".
  MessagePopup::instance()->activeButtons.back().buttonSprite->gameObject()->getComponent<engine::Button>()->onClick.raise();
  step();
  ASSERT_TRUE(StoreScreen::isOpen());
  EXPECT_EQ(StoreScreen::instance()->currentTab, StoreTab::Ticket);
  EXPECT_FALSE(CaseOpeningScreen::isOpen()) << "the reel at rest gives way to the store";
}

TEST_F(CaseOpeningScreenTest, AVipPlayersReadyFreePremiumCaseStoresTheNextInHisLevelsMinutes) {
  store.setString("nextFreePremiumCaseDate", "2026-04-30T11:00:00");  // an hour ago
  openReel(0, 50);  // VIP 2
  CasePrizePiece coins;
  coins.type = CasePrizeKind::COIN;
  coins.amount = 2500;
  everyPieceIs(coins, true);  // a coin prize, so the reel comes back to rest by itself
  EXPECT_TRUE(reel()->freePremiumCaseReady);
  EXPECT_TRUE(shown(kScreen + "cases/premiumCard/premiumCaseFreeButton"));
  EXPECT_FALSE(shown(kScreen + "cases/premiumCard/premiumCaseBuyButton"));
  click(kScreen + "cases/premiumCard/premiumCaseFreeButton");
  // The clock stands at noon and level 2 waits 720 minutes, so the next case is due at midnight.
  // Counting from the stored time, 11:00, would give 23:00 instead.
  EXPECT_EQ(profile()->nextFreePremiumCaseDate(), (engine::DateTime{2026, 4, 30, 12, 0, 0}.addSeconds(720 * 60)));
  EXPECT_FALSE(reel()->freePremiumCaseReady);
  EXPECT_TRUE(reel()->isPremiumCase);
  // Each kind of case has its own strip, and only the one in use is active.
  EXPECT_TRUE(reel()->premiumPieces->activeSelf());
  EXPECT_FALSE(reel()->standartPieces->activeSelf());
  spinToTheEnd();
  ASSERT_TRUE(stepUntil([this] { return !reel()->isBusy; }, 12 * 60));
  step(70);
  EXPECT_TRUE(shown(kScreen + "cases/premiumCard/premiumCaseTimer")) << "the countdown to the next one";
  EXPECT_EQ(reel()->premiumCaseTimeLabel->text(), "12:00:00") << "the wall clock stands still here";
}

TEST_F(CaseOpeningScreenTest, WithoutVipThePremiumCaseIsBoughtAndOpensOnDelivery) {
  // The stored time has passed here as well, so it is the lack of VIP points alone that keeps the
  // free button away.
  store.setString("nextFreePremiumCaseDate", "2026-04-30T11:00:00");
  openReel(0, 0);
  EXPECT_TRUE(shown(kScreen + "cases/premiumCard/premiumCaseBuyButton"));
  EXPECT_FALSE(shown(kScreen + "cases/premiumCard/premiumCaseFreeButton"));
  EXPECT_FALSE(shown(kScreen + "cases/premiumCard/premiumCaseTimer"));
  PurchaseManage::instance()->IsTest = true;  // delivered at once
  click(kScreen + "cases/premiumCard/premiumCaseBuyButton");
  EXPECT_TRUE(reel()->isBusy);
  EXPECT_TRUE(reel()->isPremiumCase);
  EXPECT_EQ(profile()->vipPoint(), GameRoot::instance()->storedata.premiumCaseVipPoint);
  EXPECT_EQ(profile()->nextFreePremiumCaseDate(), (engine::DateTime{2026, 4, 30, 11, 0, 0})) << "no free case spent";
}

TEST_F(CaseOpeningScreenTest, ADrawWithoutAResultOpensNoCaseAndGivesTheTicketBack) {
  openReel(1);
  CasePrizePiece nothing;
  nothing.type = CasePrizeKind::COIN;
  nothing.amount = 777;
  everyPieceIs(nothing);
  // Must come after everyPieceIs, which sets the weight to 1. The pieces keep showing the prize;
  // only the draw is left without a candidate.
  reel()->standartPieceDatas[0].realCount = 0;  // no positive weight
  engine::log::Capture log;
  click(kScreen + "cases/standardCard/openButton");
  EXPECT_EQ(profile()->tickets(), 0);
  // The ticket is taken on the click, but the draw follows a little later, so the refund can only
  // be seen after some steps.
  step(40);
  EXPECT_TRUE(log.contains("no case opened"));
  EXPECT_EQ(profile()->tickets(), 1) << "the ticket is given back";
  EXPECT_FALSE(reel()->isBusy);
  EXPECT_FALSE(CaseOpeningScreen::isSpining);
  // The spin count belongs to cases that really opened, so a refunded one leaves it alone.
  EXPECT_EQ(profile()->miniGameSpinCount(), 0);
}

TEST_F(CaseOpeningScreenTest, APremiumCaseDeliveredMidSpinOpensOnceTheReelRests) {
  openReel(1);
  click(kScreen + "cases/standardCard/openButton");
  ASSERT_TRUE(stepUntil([this] { return CaseOpeningScreen::isSpining; }, 60));
  // Two seconds into a spin of at least 11, so the delivery surely falls in the middle of it.
  step(120);
  PurchaseGrants::premiumCase(25);  // the store delivers
  EXPECT_FALSE(reel()->isPremiumCase) << "the running case goes on";
  // A case that arrives while the reel is busy is put in a queue and neither dropped nor mixed
  // into the running spin.
  EXPECT_EQ(reel()->owedCases.size(), 1u);
  spinToTheEnd();
  // The owed case has to wait for the first prize's reveal as well as its spin. That prize is left
  // to chance here, so the limit is generous.
  ASSERT_TRUE(stepUntil([this] { return reel()->isPremiumCase; }, 20 * 60)) << "the owed case follows";
  EXPECT_TRUE(reel()->isBusy);
  EXPECT_TRUE(reel()->owedCases.empty());
}

TEST_F(CaseOpeningScreenTest, SixThousandCoinsWithTheMediumWinShowTheThirdIconRainCoinsAndStayThreeSeconds) {
  openReel(1);
  CasePrizePiece six;
  six.type = CasePrizeKind::COIN;
  six.amount = 6000;
  six.audioType = SoundEffectId::UI_MEDIUM_WIN;
  everyPieceIs(six);
  auto* first = reel()->standartPieces->child(0)->getComponent<CasePrizeView>();
  // Icons are numbered from 1 and the list from 0: 6000 coins take icon 3, which is entry 2.
  EXPECT_EQ(first->iconImage->sprite(), engine::SpriteRegistry::find(reel()->coinIcons[2]));
  EXPECT_EQ(first->data.particleGO, reel()->coinRain3Seconds);
  EXPECT_FLOAT_EQ(first->data.waitDuration, 3);

  const int coins = profile()->coins();
  click(kScreen + "cases/standardCard/openButton");
  spinToTheEnd();
  CasePrizeView* won = reel()->winningPiece;
  // The reveal comes about a second after the strip rests; 90 steps leave half a second to spare.
  ASSERT_TRUE(stepUntil([&] { return revealed(won); }, 90));
  EXPECT_EQ(profile()->coins(), coins + 6000);
  EXPECT_FLOAT_EQ(MainMenuHud::coinChangeAnimationDuration, 3) << "the top bar counts up over 3 s";
  EXPECT_TRUE(reel()->coinRain3Seconds->activeSelf());
  // 174 steps here and 78 below make 252, or 4.2 s after the reveal: first just inside the 3 s on
  // show, then just past the further second the piece needs to return.
  step(int(2.9 * 60));
  EXPECT_TRUE(revealed(won));
  EXPECT_GT(won->transform().localScale().x, 1.9f) << "still shown enlarged";
  step(int(1.3 * 60));
  EXPECT_FALSE(revealed(won)) << "back on the strip after 3 s and its 1 s way back";
  ASSERT_TRUE(stepUntil([this] { return !reel()->isBusy; }, 3 * 60));
  EXPECT_FALSE(reel()->coinRain3Seconds->activeSelf());
}

TEST_F(CaseOpeningScreenTest, AWonBikesViewButtonEndsTheResetAndClosesTheScreen) {
  openReel(1);
  CasePrizePiece bike;
  bike.type = CasePrizeKind::CAR;
  everyPieceIs(bike);
  click(kScreen + "cases/standardCard/openButton");
  spinToTheEnd();
  CasePrizeView* won = reel()->winningPiece;
  // The view button appears only some time after the bike is revealed, so the wait is for the
  // button itself and not for a fixed number of steps.
  ASSERT_TRUE(stepUntil([won] { return won->button->activeInHierarchy(); }, 8 * 60));
  EXPECT_EQ(profile()->lastSelectedCarModel(), CaseOpeningScreen::unlockedCarModel);
  // The close and back buttons and the back key wait while the bike shows.
  click(kScreen + "BackButton");
  // Both ways out are tried in turn, and the screen has to outlast the two of them.
  back();
  EXPECT_TRUE(CaseOpeningScreen::isOpen());
  // The path is built from the piece's own name because the winning piece varies, and it starts at
  // the container because a revealed piece hangs there.
  testing_support::UiDriver(*app).clickPath(kScreen + won->gameObject()->name() + "/face/button");
  EXPECT_FALSE(CaseOpeningScreen::isOpen());
  EXPECT_FALSE(reel()->isBusy);
  EXPECT_FALSE(CaseOpeningScreen::isSpining);
  // Leaving through the button cuts the usual return short, yet the piece must be back on its
  // strip, or the strip would lack it at the next opening.
  EXPECT_EQ(won->gameObject()->parent(), reel()->standartPieces);
}

TEST_F(CaseOpeningScreenTest, BusyTheCasesAreIgnoredAndAWatchedVideoStartsItsCountdown) {
  // Two tickets, so that the second click is refused because the reel is busy and not because the
  // player has run out.
  openReel(2);
  click(kScreen + "cases/standardCard/openButton");
  click(kScreen + "cases/standardCard/openButton");
  EXPECT_EQ(profile()->tickets(), 1) << "one case at a time";
  spinToTheEnd();
  ASSERT_TRUE(stepUntil([this] { return !reel()->isBusy; }, 12 * 60));

  EXPECT_TRUE(reel()->freeFremiumCaseReady) << "never watched: ready";
  // Called directly, in place of playing a video to its end.
  reel()->rewardedCompleted();
  EXPECT_TRUE(reel()->isBusy);
  EXPECT_FALSE(reel()->freeFremiumCaseReady) << "the countdown runs from the video on";
  // Five minutes on from the clock's noon; the label below shows the same five minutes, as the
  // clock does not move.
  EXPECT_EQ(profile()->nextFremiumCaseWithAdDate(), (engine::DateTime{2026, 4, 30, 12, 5, 0}));
  EXPECT_TRUE(shown(kScreen + "cases/videoCard/fremiumCaseBuyButton/fremiumCaseTimer"));
  EXPECT_EQ(reel()->fremiumCaseTimeLabel->text(), "00:05:00");
  EXPECT_FALSE(shown(kScreen + "cases/videoCard/fremiumCaseFreeButton"));
}

}  // namespace
}  // namespace game
