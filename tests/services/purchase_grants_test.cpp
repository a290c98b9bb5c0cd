// What each product id gives when granted by id.
#include <gtest/gtest.h>

#include "core/coin_transaction.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/store/key_value_store.h"
#include "engine/core/world.h"
#include "scenes/boot_scene.h"
#include "services/purchase_grants.h"
#include "tests/support/engine_fixture.h"
#include "ui_kit/shared_screens.h"

namespace game {
namespace {

// Adds nothing to the engine fixture. The game root is not created in a SetUp because the product
// table needs a new one for each of its cases.
class PurchaseGrantsTest : public testing_support::EngineFixture {};

TEST_F(PurchaseGrantsTest, EachProductGivesItsGoods) {
  // One row is one product with everything it gives. A zero or an empty string is checked as well,
  // as "nothing given", for coins, tickets, points and events; the bike and flag checks are
  // skipped when empty.
  struct Case {
    const char* id;
    int coins, tickets, vip;
    CoinTransactionReason reason;  // of the coin-log entry when coins are given
    const char* bike;              // made owned and selected; empty for none
    const char* flag;              // a plain store entry set to "true"; empty for none
  };
  const Case cases[] = {
      {"com.zkp.coin_1", 10000, 0, 5, CoinTransactionReason::PURCHASE, "", ""},
      {"com.zkp.coin_5", 1200000, 0, 300, CoinTransactionReason::PURCHASE, "", ""},
      {"com.zkp.ticket_3", 0, 140, 50, CoinTransactionReason::PURCHASE, "", ""},
      {"com.premiumcase", 0, 0, 25, CoinTransactionReason::PURCHASE, "", ""},
      {"com.starter_pack", 30000, 10, 0, CoinTransactionReason::STARTERPACK, "ducati_monster_1200", ""},
      {"com.promotion2.moto", 0, 0, 0, CoinTransactionReason::PURCHASE, "kawasaki_ninja_h2r", ""},
      {"vip_ultimate", 330000, 20, 150, CoinTransactionReason::VIP, "kawasaki_ninja_zx10r", "vipUltimatePurchased"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case starts from an empty world and store, or coins, tickets and points would add up
    // from row to row. The old root has to go before the new one is added and looked up.
    engine::World::current().clear(true);
    store.deleteAll();
    addGameRootObject();
    auto* root = GameRoot::instance();
    // The starter pack's goods come from this synced offer, so 30000 coins, 10 tickets and the
    // bike must agree with its row in the table.
    root->syncedData.starterPack = StarterPackOffer{3600, 30000, 10, "ducati_monster_1200", "$2.99", "$5.99"};
    PromotionOffer promotion;
    // The bike is found through this id, which has to equal the product id in the table. The noAD
    // flag below is what leads to the adFree entry.
    promotion.SKU = "com.promotion2.moto";
    promotion.carModel = "kawasaki_ninja_h2r";
    promotion.noAD = true;
    root->syncedData.promotions = {promotion};
    auto* profile = PlayerProfile::instance();
    // The count starts at zero, so the total compared later is the grant alone.
    profile->setTickets(0);
    int ticketEvents = 0, caseEvents = 0;
    auto t = StoreScreenLink::ticketPurchased.subscribe([&] { ++ticketEvents; });
    auto p = PurchaseGrants::premiumCasePurchased.subscribe([&] { ++caseEvents; });

    ASSERT_TRUE(PurchaseGrants::grant(c.id));
    EXPECT_EQ(profile->coins(), c.coins);
    EXPECT_EQ(profile->tickets(), c.tickets);
    EXPECT_EQ(profile->vipPoint(), c.vip);
    // A log that cannot be read counts as empty, which then fails the size check for a product
    // with coins.
    auto log = CoinTransaction::listFromText(profile->latestCointransactions()).value_or(std::vector<CoinTransaction>{});
    ASSERT_EQ(log.size(), c.coins > 0 ? 1u : 0u);
    if (c.coins > 0) {
      EXPECT_EQ(log[0].transactionType, c.reason);
    }
    if (*c.bike) {
      EXPECT_TRUE(profile->isCarPurchased(c.bike));
      EXPECT_EQ(profile->lastSelectedCarModel(), c.bike);
    }
    if (*c.flag) {
      EXPECT_EQ(engine::Prefs::getString(c.flag, ""), "true");
    }
    // The event belongs to the ticket products, not to tickets as such: the starter pack gives 10
    // and vip_ultimate gives 20, yet neither raises it.
    EXPECT_EQ(ticketEvents, c.tickets > 0 && std::string(c.id).find("ticket") != std::string::npos ? 1 : 0);
    EXPECT_EQ(caseEvents, std::string(c.id) == "com.premiumcase" ? 1 : 0);
    // The promotion's advert-free play; the starter pack's offer ends for good.
    EXPECT_EQ(engine::Prefs::getInt("adFree", 0), std::string(c.id) == "com.promotion2.moto" ? 1 : 0);
    if (std::string(c.id) == "com.starter_pack") {
      EXPECT_EQ(profile->installTimeStamp(), 1);
    }
  }
}

TEST_F(PurchaseGrantsTest, APlanBikeAlreadyOwnedIsNotGivenAgainAndUnknownIdsGiveNothing) {
  addGameRootObject();
  auto* profile = PlayerProfile::instance();
  // The bike that comes with vip_basic, made owned in advance. A different bike is selected next,
  // so an unwanted change of selection would show.
  const std::string planBike = GameRoot::instance()->cars[5].model;
  profile->setCarPurchased(planBike, true);
  profile->setLastSelectedCarModel("aprilia_sm750");
  ASSERT_TRUE(PurchaseGrants::grant("vip_basic"));
  EXPECT_EQ(profile->lastSelectedCarModel(), "aprilia_sm750") << "an owned plan bike is left as it is";
  // Only the bike is passed over; the plan's coins and its VIP days are still given.
  EXPECT_EQ(profile->coins(), 55000);
  EXPECT_GT(engine::Prefs::getInt("VipDay", 0), 0);

  // Taken after the VIP grant, so the last check shows that the three refused ids added nothing to
  // it.
  const int coins = profile->coins();
  for (const char* id : {"com.promotion7.moto", "no.such.product", ""}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(PurchaseGrants::grant(id)) << "a promotion that is not synced has no bike to give";
  }
  EXPECT_EQ(profile->coins(), coins);
}

}  // namespace
}  // namespace game
