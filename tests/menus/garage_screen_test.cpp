// The garage in the built menu scene, worked by clicks: the carousel, buying
// bikes and items, previews on the model, the upgrades, the shortfall message
// and the store it leads to, the tabs and the loadout it publishes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/bike_model.h"
#include "core/coin_transaction.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_script.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/garage_screen.h"
#include "menus/store_screen.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/opponent_finder.h"
#include "tests/menus/menu_scene_fixture.h"
#include "ui_kit/tutorial_trainer.h"

using namespace game;

namespace {

// Works the garage through clicks on object paths, or through its handlers where a button is
// hidden or covered, and checks the outcome in several places: the widgets, the profile, the coin
// log, the materials of the model on show and the loadout in OpponentFinder::CarData. Store keys
// are written first, then inGarage() opens the menu and the garage; changes after that go through
// the profile or the bikes in GameRoot. Time passes only through step(), at 60 frames a second.
// Two parameterised suites repeat a test, one for the opening hints and one for window sizes.
const std::string kGarage = "Canvas/GarageScreen/container/";

class GarageScreenTest : public MenuSceneFixture {
 protected:
  // A rider on `bike`, bought, with these coins, in the garage.
  void inGarage(const std::string& bike, int coins) {
    // All three writes come before open(), because the profile keeps what it has read. Coins that
    // change later have to go through setCoins().
    returningRider(bike);
    store.setInt("carPurchased_" + bike, 1);
    store.setInt("coins", coins);
    open();
    click("Canvas/MainMenu/GarageButton");
    ASSERT_TRUE(GarageScreen::isOpen());
  }
  GarageScreen* garage() { return GarageScreen::instance(); }
  PlayerProfile* profile() { return PlayerProfile::instance(); }
  // A reference to the entry in GameRoot's list, not a copy, so a price changed through it is the
  // price the garage shows. The model must be in the list.
  BikeModel& bike(const std::string& model) { return *GameRoot::getCarWithModel(model); }
  std::string shownModel() { return garage()->shownBike()->model; }
  std::string text(const std::string& path) { return at(kGarage + path)->getComponent<engine::Text>()->text(); }
  engine::Color paint() {
    // Read from the material of the model on show, so the tests see the paint itself and not the
    // choice stored in the profile.
    return garage()->currentCar->presentation->bodyColorMat->getColor("_PatternColor", engine::Color::clear());
  }
  // The entries of the coin log with this reason.
  std::vector<int> logged(CoinTransactionReason reason) {
    std::vector<int> out;
    // A missing log, and one that cannot be parsed, both read as no entries. Amounts keep their
    // sign, so a purchase for 500 is -500.
    for (const auto& e : CoinTransaction::listFromText(store.getString("cointransactions", "[]")).value_or(std::vector<CoinTransaction>{}))
      if (e.transactionType == reason) out.push_back(e.coins);
    return out;
  }
  float swatchHeight(const std::string& entryPath) {
    // The swatch tells whether an item is for sale: 56 high with a price under it, 92 without one.
    return at(kGarage + entryPath + "/image")->getComponent<engine::RectTransform>()->sizeDelta().y;
  }
};

TEST_F(GarageScreenTest, TheFirstBikeIsBoughtForNothingButShowsItsPrice) {
  // Raises the flag of the first-race hint, which the end of this test expects to have been shown
  // and cleared.
  store.setInt("firstRaceFromGarage", 1);
  inGarage("honda_cb500f", 0);
  garage()->displayCarModel("aprilia_sm750");
  EXPECT_TRUE(shown(kGarage + "purchaseBar"));
  EXPECT_EQ(text("purchaseBar/price"), "4,000\xC2\xA9");
  EXPECT_FALSE(shown(kGarage + "tabs/ColorsTab")) << "no tabs on a bike not owned";
  EXPECT_EQ(profile()->lastSelectedCarModel(), "honda_cb500f") << "a bike not owned never becomes the player's";

  click(kGarage + "BuyButton");
  EXPECT_TRUE(bike("aprilia_sm750").isPurchased());
  EXPECT_EQ(profile()->coins(), 0);
  // Nothing was charged, so the purchase must leave no entry, not even one of 0 coins.
  EXPECT_TRUE(logged(CoinTransactionReason::CARPURCHASE).empty());
  EXPECT_EQ(profile()->lastSelectedCarModel(), "aprilia_sm750");
  EXPECT_TRUE(shown(kGarage + "NextButton"));
  EXPECT_FALSE(shown(kGarage + "purchaseBar"));
  EXPECT_EQ(OpponentFinder::CarData.CarModel, "aprilia_sm750");

  // Half a second later the first-race hint, and both guide flags are down.
  engine::log::Capture log;
  // Half a second is 30 frames, and one more gets past it. The capture starts before the step,
  // since it has to be there when the line is logged.
  step(31);
  EXPECT_TRUE(log.contains("FirstRaceFromGarage"));
  EXPECT_FALSE(profile()->shouldDisplayFirstRaceFromGarage());
  EXPECT_FALSE(profile()->shouldDisplayTrainerForFirstMotoBuy());
}

// Half a second after the garage opens the guide points at the first purchase
// or the first upgrade.
struct OpeningHint {
  const char* rider;  // the rider's bike, "" for none yet
  // Both go into the store before the menu opens: the first as the flag of the upgrade hint, the
  // second as the top speed level already bought.
  int upgradeHint, maxSpeedLevel;
  const char* guide;  // the topic shown, "" for none
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
};
// Takes the parameter through WithParamInterface, because GarageScreenTest already brings in
// testing::Test.
class GarageOpeningHintTest : public GarageScreenTest, public testing::WithParamInterface<OpeningHint> {};

TEST_P(GarageOpeningHintTest, ComesAfterHalfASecondWhenItsFlagIsUp) {
  const OpeningHint c = GetParam();
  store.setInt("trainingUpgrade", c.upgradeHint);
  store.setInt("carMaxSpeed_aprilia_sm750", c.maxSpeedLevel);
  returningRider(c.rider);
  // Without a bike the aprilia stays unbought, and the garage still shows it, but as a bike for
  // sale.
  if (*c.rider) store.setInt("carPurchased_aprilia_sm750", 1);
  open();
  if (TutorialTrainer::isOpen()) TutorialTrainer::instance()->hide();  // the story guide of a rider without a bike
  // Lets the menu run a little before the capture starts, so that guide lines from the start-up
  // are not counted.
  step(10);
  engine::log::Capture log;
  GarageScreen::display();
  EXPECT_EQ(shownModel(), "aprilia_sm750");
  EXPECT_EQ(garage()->shownBikeOwned(), *c.rider != 0) << "the garage gives no bike by itself";
  // 25 frames fall short of the 30 in half a second, and the 10 after them make 35, so the hint
  // has to come in between.
  step(25);
  EXPECT_FALSE(log.contains("guide: First")) << "not before half a second";
  step(10);
  // Comparing two truth values tests presence and absence at once: a rider whose guide is "" must
  // see neither hint.
  EXPECT_EQ(log.contains("guide: FirstMotoBuy"), std::string(c.guide) == "FirstMotoBuy");
  EXPECT_EQ(log.contains("guide: FirstUpgrade"), std::string(c.guide) == "FirstUpgrade");
}

TEST_F(GarageScreenTest, AGarageLeftWithinHalfASecondShowsNoHintOverTheHomeScreen) {
  returningRider("");
  open();
  if (TutorialTrainer::isOpen()) TutorialTrainer::instance()->hide();
  step(10);
  click("Canvas/MainMenu/GarageButton");
  ASSERT_TRUE(GarageScreen::isOpen());
  engine::log::Capture log;
  // The garage is left after 10 of the 30 frames. The 40 that follow bring the total to 50, well
  // past the moment the hint was due, so its absence means that leaving cancelled it.
  step(10);
  back();
  ASSERT_EQ(MainMenuController::menuState, MenuState::PLAYNOWSCREEN);
  step(40);
  EXPECT_FALSE(log.contains("guide: FirstMotoBuy"));
  EXPECT_FALSE(TutorialTrainer::isOpen());
}

// The flag alone is not enough: one top speed level already bought silences the upgrade hint while
// its flag is still up, and a cleared flag silences it on a bike without upgrades.
INSTANTIATE_TEST_SUITE_P(Riders, GarageOpeningHintTest,
                         testing::Values(OpeningHint{"", 1, 0, "FirstMotoBuy", "NoBikeYet"},
                                         OpeningHint{"aprilia_sm750", 1, 0, "FirstUpgrade", "NotUpgraded"},
                                         OpeningHint{"aprilia_sm750", 1, 1, "", "Upgraded"},
                                         OpeningHint{"aprilia_sm750", 0, 0, "", "HintsSeen"}),
                         [](const testing::TestParamInfo<OpeningHint>& info) { return std::string(info.param.name); });

TEST_F(GarageScreenTest, CoinsEqualToAPriceBuyTheBikeAndTheLogSaysSo) {
  // Exactly the price of the suzuki, so the purchase must go through and leave 0.
  inGarage("aprilia_sm750", 18000);
  garage()->displayCarModel("suzuki_sv650");
  click(kGarage + "BuyButton");
  EXPECT_TRUE(bike("suzuki_sv650").isPurchased());
  EXPECT_EQ(profile()->coins(), 0);
  EXPECT_EQ(logged(CoinTransactionReason::CARPURCHASE), std::vector<int>{-18000});
}

TEST_F(GarageScreenTest, AShortfallOpensTheCoinTabAndABigOneAlsoItsPacks) {
  inGarage("aprilia_sm750", 0);
  // At 150,000 the two amounts of coins leave shortfalls of 19,999 and 20,000, one on each side of
  // the limit in GarageRules.
  garage()->displayCarModel("kawasaki_ninja_zx10r");  // 150,000
  // Either way the store opens on its coin tab, where the packs are.
  for (int coins : {130001, 130000}) {
    SCOPED_TRACE(coins);
    profile()->setCoins(coins);
    click(kGarage + "BuyButton");
    EXPECT_EQ(popupTitle(), "Warning");
    EXPECT_FALSE(bike("kawasaki_ninja_zx10r").isPurchased());
    answerPopup(MessageButtonColor::YELLOW);
    ASSERT_TRUE(StoreScreen::isOpen());
    EXPECT_EQ(StoreScreen::instance()->currentTab, StoreTab::Coin);
    EXPECT_TRUE(shown("Canvas/storeScreen/container/coinsTab"));
    EXPECT_EQ(profile()->coins(), coins) << "nothing is taken";
    // Closes the store, so that the next round's click reaches the garage's buy button again.
    back();
    ASSERT_FALSE(StoreScreen::isOpen());
  }
}

TEST_F(GarageScreenTest, TheCarouselWrapsBothWaysAndAnUnknownModelShowsTheFirstBike) {
  inGarage("aprilia_sm750", 0);
  // A reference to the vector itself, so after the push_back below its size includes the added
  // bike, whose index is size - 1. Growing the vector can move the bikes in memory, so a reference
  // from bike() must not be kept across it.
  const auto& cars = GameRoot::instance()->cars;
  garage()->displayCarModel(cars.back().model);
  click(kGarage + "NextCarButton");
  EXPECT_EQ(shownModel(), cars.front().model);
  click(kGarage + "PreviousCarButton");
  EXPECT_EQ(shownModel(), cars.back().model);
  EXPECT_EQ(text("title"), "KAWASAKI NINJA H2R");

  garage()->displayCarModel("no_such_bike");
  EXPECT_EQ(garage()->currentCarIndex, 0);
  // A model listed twice: the later entry.
  GameRoot::instance()->cars.push_back(cars[3]);
  garage()->displayCarModel(cars[3].model);
  EXPECT_EQ(garage()->currentCarIndex, static_cast<int>(cars.size()) - 1);
}

TEST_F(GarageScreenTest, BackingOutOnABikeNotOwnedReturnsToThePlayersBike) {
  inGarage("honda_cb500f", 0);
  click(kGarage + "NextCarButton");
  // Makes sure the next bike is one the player does not own; on an owned one the rest would prove
  // nothing.
  ASSERT_FALSE(garage()->shownBikeOwned());
  back();
  EXPECT_EQ(MainMenuController::menuState, MenuState::PLAYNOWSCREEN);
  EXPECT_EQ(shownModel(), "honda_cb500f");
  EXPECT_EQ(profile()->lastSelectedCarModel(), "honda_cb500f");
}

TEST_F(GarageScreenTest, AnUpgradeTakesItsPriceRaisesTheStatAndPublishesTheLoadout) {
  inGarage("aprilia_sm750", 1000);
  EXPECT_FALSE(shown(kGarage + "carProperties/nitro")) << "no nitro on this bike";
  click(kGarage + "tabs/UpgradesTab");
  EXPECT_FALSE(shown(kGarage + "upgrades/content/nitro"));
  EXPECT_EQ(text("upgrades/content/maxSpeed/price"), "\xC2\xA9" "100");
  click(kGarage + "upgrades/content/maxSpeed");
  EXPECT_EQ(profile()->coins(), 900);
  EXPECT_EQ(bike("aprilia_sm750").maxSpeedUpgradeLevel(), 1);
  EXPECT_EQ(logged(CoinTransactionReason::CARUPGRADE), std::vector<int>{-100});
  EXPECT_EQ(text("upgrades/content/maxSpeed/percent"), "1/5");
  EXPECT_EQ(text("carProperties/maxSpeed/value"), "175");
  EXPECT_EQ(text("carProperties/rating"), "424/534");
  // The snapshot holds the exact 174.8, which the panel shows rounded as 175. The rating is the
  // same in both places.
  EXPECT_FLOAT_EQ(OpponentFinder::CarData.MaxSpeed, 174.8f);
  EXPECT_EQ(OpponentFinder::CarData.CarPR, 424);
}

TEST_F(GarageScreenTest, AnUpgradeAtItsLimitIsIgnoredAndAShortOneStillShowsTheNextHint) {
  // Five is the top level. As the bike counts as upgraded, no hint uses up the training flag when
  // the garage opens, and it is still up for the press on acceleration.
  store.setInt("carMaxSpeed_aprilia_sm750", 5);
  store.setInt("trainingUpgrade", 1);
  inGarage("aprilia_sm750", 50);
  click(kGarage + "tabs/UpgradesTab");
  EXPECT_EQ(text("upgrades/content/maxSpeed/price"), "Done");
  // Calls the handler directly, so the limit has to hold there and not just in the button's look.
  // At the limit the press ends before any message about coins.
  garage()->buttonUpgradeClicked("maxSpeed");
  EXPECT_FALSE(MessagePopup::isOpen());
  EXPECT_EQ(bike("aprilia_sm750").maxSpeedUpgradeLevel(), 5);

  // Acceleration costs 100: the hint comes, then the message; the flag is cleared.
  // (The guide's spotlight is on max speed, so the press comes from the handler.)
  engine::log::Capture log;
  garage()->buttonUpgradeClicked("acceleration");
  step();
  EXPECT_TRUE(log.contains("guide: FirstUpgrade"));
  EXPECT_TRUE(MessagePopup::isOpen());
  EXPECT_FALSE(profile()->shouldDisplayTrainerForUpgrade());
  EXPECT_EQ(profile()->coins(), 50);
  // The hint does not replace the purchase check: 50 coins are too few for 100, so neither coins
  // nor level change.
  EXPECT_EQ(bike("aprilia_sm750").accelerationUpgradeLevel(), 0);
}

TEST_F(GarageScreenTest, APricedColourIsPreviewedFreeAndTheStoredOnePaintsItBack) {
  inGarage("aprilia_sm750", 1000);
  const BikeModel& b = bike("aprilia_sm750");
  click(kGarage + "tabs/ColorsTab");
  // Costs 500, which the rider could pay; the unchanged 1,000 shows that a tap only previews and
  // the buy button does the charging.
  click(kGarage + "colors/content/color1");
  EXPECT_EQ(paint(), b.availableColors[1].mainColor);
  EXPECT_EQ(profile()->coins(), 1000);
  EXPECT_TRUE(shown(kGarage + "BuyButton"));
  EXPECT_EQ(profile()->getLastSelectedColorForCar(b.model), 0) << "a preview is not a choice";

  // An owned colour is chosen by the tap itself, which also ends the preview and takes the buy
  // button away.
  click(kGarage + "colors/content/color0");
  EXPECT_EQ(paint(), b.availableColors[0].mainColor);
  EXPECT_FALSE(shown(kGarage + "BuyButton"));
  EXPECT_TRUE(shown(kGarage + "colors/content/color0/selected"));
  EXPECT_FALSE(shown(kGarage + "colors/content/color1/selected"));

  // With no preview the buy button buys nothing.
  garage()->buttonBuyClicked();
  // The 1,000 coins would cover the colour, so the unchanged sum shows that the preview was really
  // dropped, and not that the money was short.
  EXPECT_EQ(profile()->coins(), 1000);
  EXPECT_FALSE(MessagePopup::isOpen());
}

TEST_F(GarageScreenTest, AnOwnedDecalTappedDuringAColourPreviewPaintsTheColourBack) {
  // The list holds item indices, so the rider owns decal 1 from the start and a tap on it is a
  // choice, not a preview.
  store.setString("carItems_aprilia_sm750_decal", "[1]");
  inGarage("aprilia_sm750", 0);
  BikeModel& b = bike("aprilia_sm750");
  click(kGarage + "tabs/ColorsTab");
  click(kGarage + "colors/content/color2");
  ASSERT_EQ(paint(), b.availableColors[2].mainColor);
  garage()->buttonDecalClicked(b.availableDecals[1]);
  // No preview is left over: the colour was given up, and the owned decal needs no purchase.
  EXPECT_EQ(garage()->currentGarageItem, nullptr);
  EXPECT_EQ(paint(), b.availableColors[0].mainColor) << "the stored colour is back";
  EXPECT_NE(garage()->currentCar->presentation->bodyColorMat->getTexture("_PatternTex"), nullptr);
  EXPECT_EQ(profile()->getLastSelectedDecalForCar(b.model), 1);
  EXPECT_EQ(OpponentFinder::CarData.DecalID, 1);
}

TEST_F(GarageScreenTest, APreviewOfAnotherKindPaintsTheFirstPreviewBackSoCancellingLeavesWhatIsOwned) {
  inGarage("aprilia_sm750", 0);
  // Has to be a reference: currentGarageItem points at an item inside GameRoot's own bike, and the
  // address of an item in a copy would never match it.
  BikeModel& b = bike("aprilia_sm750");
  garage()->buttonColorClicked(b.availableColors[2]);
  ASSERT_EQ(paint(), b.availableColors[2].mainColor);
  garage()->buttonTireClicked(b.availableTires[1]);
  EXPECT_EQ(garage()->currentGarageItem, &b.availableTires[1]);
  EXPECT_EQ(paint(), b.availableColors[0].mainColor);
  // Drops the tyre preview. The colour was given up earlier, when the tyre was tapped, so both
  // parts must now show their stored choice.
  back();
  EXPECT_EQ(garage()->currentGarageItem, nullptr);
  EXPECT_EQ(paint(), b.availableColors[0].mainColor) << "no colour the rider does not own stays on the bike";
  EXPECT_EQ(garage()->currentCar->presentation->tireColorMat->color(),
            b.availableTires[0].mainColor);
}

TEST_F(GarageScreenTest, AnItemBoughtForOneBikeStaysUnownedOnAnother) {
  inGarage("aprilia_sm750", 1000);
  click(kGarage + "tabs/ColorsTab");
  click(kGarage + "colors/content/color1");
  click(kGarage + "BuyButton");
  EXPECT_EQ(profile()->coins(), 500);
  EXPECT_EQ(logged(CoinTransactionReason::GARAGEITEM), std::vector<int>{-500});
  EXPECT_EQ(profile()->getLastSelectedColorForCar("aprilia_sm750"), 1);
  EXPECT_FALSE(shown(kGarage + "colors/content/color1/purchase"));
  EXPECT_FLOAT_EQ(swatchHeight("colors/content/color1"), 92);

  // The list left open shows the other bike's items at once.
  click(kGarage + "NextCarButton");
  ASSERT_EQ(shownModel(), "honda_cb500f");
  EXPECT_TRUE(shown(kGarage + "colors"));
  EXPECT_TRUE(shown(kGarage + "colors/content/color1/purchase"));
  // Back to the small swatch with a price: the purchase counted for the aprilia only, although
  // this entry has the same position in the list.
  EXPECT_FLOAT_EQ(swatchHeight("colors/content/color1"), 56);
  EXPECT_EQ(text("colors/content/color1/price"), "500\xC2\xA9");
}

TEST_F(GarageScreenTest, TheFirstItemOfEveryListIsOwnedWhateverItsPrice) {
  inGarage("aprilia_sm750", 0);
  BikeModel& b = bike("aprilia_sm750");
  // The first items get a price to show that position decides, not cost. This comes before the
  // tabs are opened, so the lists are shown with the new prices.
  b.availableColors[0].price = b.availableDecals[0].price = b.availableTires[0].price = 900;
  for (const auto& [tab, entry] : {std::pair{"tabs/ColorsTab", "colors/content/color0"},
                                   std::pair{"tabs/DecalsTab", "decals/content/decal0"},
                                   std::pair{"tabs/TiresTab", "tires/content/tire0"}}) {
    SCOPED_TRACE(entry);
    click(kGarage + tab);
    EXPECT_FALSE(shown(kGarage + entry + "/purchase"));
    // The entry is a const char* here, and two of those cannot be joined with +, hence the
    // std::string.
    EXPECT_EQ(text(std::string(entry) + "/price"), "");
    EXPECT_FLOAT_EQ(swatchHeight(entry), 92);
  }
}

TEST_F(GarageScreenTest, TabsStayShutOnABikeNotOwnedAndShowingOneClosesThem) {
  inGarage("aprilia_sm750", 0);
  click(kGarage + "tabs/DecalsTab");
  ASSERT_TRUE(shown(kGarage + "decals"));
  EXPECT_FALSE(shown(kGarage + "carProperties")) << "the list takes the stat panel's place";
  click(kGarage + "NextCarButton");  // the free bike, always owned
  click(kGarage + "NextCarButton");
  ASSERT_FALSE(garage()->shownBikeOwned());
  EXPECT_FALSE(shown(kGarage + "decals"));
  EXPECT_TRUE(shown(kGarage + "carProperties"));
  // The tabs are hidden on a bike not owned, so there is nothing to click; calling the handler
  // shows that it refuses as well.
  garage()->tabClicked(garage()->colorsTab.button);
  EXPECT_FALSE(shown(kGarage + "colors"));
}

TEST_F(GarageScreenTest, ABikeInAFreePeriodIsTheRidersAndShowsTheHoursLeft) {
  // The key holds the end of the free period in seconds. 2 h and 60 s are 7,260 s, and the started
  // third hour counts in full, so the text says 3. The spare minute keeps the result away from the
  // edge at exactly two hours.
  store.setInt("carFree_yamaha_mt07", static_cast<int>(kNow + 2 * 3600 + 60));
  inGarage("aprilia_sm750", 0);
  garage()->displayCarModel("yamaha_mt07");
  EXPECT_TRUE(shown(kGarage + "testDrive"));
  EXPECT_EQ(text("testDrive/text"), "Free to ride for 3 more hours");
  // A free period counts as ownership, so the bike becomes the player's without a purchase.
  EXPECT_EQ(profile()->lastSelectedCarModel(), "yamaha_mt07");
  EXPECT_TRUE(shown(kGarage + "tabs/ColorsTab"));
}

TEST_F(GarageScreenTest, DraggingTheShowroomTurnsTheCameraAndDraggingAListDoesNot) {
  inGarage("aprilia_sm750", 0);
  engine::Transform& cam = garage()->showroomCamera->transform();
  const float yaw0 = cam.eulerAngles().y;
  testing_support::UiDriver(*app).drag({700, 300}, {900, 300}, 10);
  step(30);
  const float yaw1 = cam.eulerAngles().y;
  EXPECT_GT(std::fabs(yaw1 - yaw0), 5.0f) << "the showroom turned";

  click(kGarage + "tabs/ColorsTab");
  // Two seconds without touches. A turn still gliding would move the yaw and be mistaken for an
  // effect of the list's drag.
  step(120);  // the turn has glided to a stop
  const float yaw2 = cam.eulerAngles().y;
  const engine::Vector2 from = testing_support::UiDriver(*app).centreOf(kGarage + "colors");
  // The false leaves the pointer down at the end of the drag, because the flag can be seen only
  // while the list is held.
  testing_support::UiDriver(*app).drag(from, from + engine::Vector2{-300, 0}, 10, false);
  EXPECT_TRUE(GarageScreen::isScrollerDragging);
  EXPECT_NEAR(cam.eulerAngles().y, yaw2, 0.5f) << "the list's drag leaves the camera alone";
  std::string error;
  // Lifts the pointer by a script of one line, due on the next frame and at the spot where the
  // drag ended, 300 to the left of its start.
  auto release = engine::InputScript::parse(
      fmt::format("{} pointer up {} {}\n", engine::Time::frameCount() + 1, from.x - 300, from.y), error);
  ASSERT_TRUE(release) << error;
  app->setInputScript(std::move(*release));
  // Two frames, so that the one the release is due on has passed.
  step(2);
  EXPECT_FALSE(GarageScreen::isScrollerDragging);
}

// The garage's layout in the windows a player may have: nothing the player reads
// or presses lies under another part, and all of it stays on the canvas.
class GarageLayoutTest : public GarageScreenTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(GarageLayoutTest, NothingOverlapsWithTheUpgradesOpenOnABikeWithNitro) {
  const auto [w, h] = GetParam();
  // Set before the menu opens, so the screen is built for this window from the start.
  engine::Screen::setSize(w, h);
  store.setInt("carPurchased_kawasaki_ninja_h2r", 1);
  inGarage("kawasaki_ninja_h2r", 0);
  click(kGarage + "tabs/UpgradesTab");
  step();
  // canvasRect() puts every part into the canvas's coordinates, so parts with different parents
  // can be compared. Paths are full here, without the garage's prefix, because the canvas itself
  // is measured too.
  auto rect = [this](const std::string& path) { return at(path)->getComponent<engine::RectTransform>()->canvasRect(); };
  const engine::UiRect canvas = rect("Canvas");
  const engine::UiRect stats = rect(kGarage + "carProperties"), upgrades = rect(kGarage + "upgrades");
  struct Pair {
    const char* what;
    engine::UiRect a, b;
  };
  for (const Pair& p : {Pair{"stats and title", stats, rect(kGarage + "title")},
                        Pair{"stats and back button", stats, rect(kGarage + "BackButton")},
                        Pair{"stats and upgrades", stats, upgrades},
                        Pair{"upgrades and race button", upgrades, rect(kGarage + "NextButton")},
                        Pair{"tyres tab and race button", rect(kGarage + "tabs/TiresTab"), rect(kGarage + "NextButton")}}) {
    EXPECT_TRUE(p.a.intersect(p.b).empty()) << p.what << " at " << w << "x" << h;
  }
  for (const engine::UiRect& r : {stats, upgrades, rect(kGarage + "NextButton"), rect(kGarage + "tabs/TiresTab")}) {
    // Two opposite corners are enough: a rectangle whose least and greatest corners lie inside
    // another lies inside it entirely.
    EXPECT_TRUE(canvas.contains(r.min()) && canvas.contains(r.max())) << w << "x" << h;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, GarageLayoutTest,
                         testing::Values(std::pair{1280, 720}, std::pair{1280, 800}, std::pair{1680, 720},
                                         std::pair{2560, 1080}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           // Gives names such as 1280x720, whose letters and digits GoogleTest
                           // accepts.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
