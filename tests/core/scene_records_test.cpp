/*
 * Checks the small lookups over scene data, and the loader that turns that data into the race and
 * mission catalogues. The first two tests use plain lists and need no engine. The store tests need
 * a profile, because prices known to it replace those written in the packs. The set-up test
 * installs the catalogues twice and expects the same objects back.
 */
#include <gtest/gtest.h>

#include "core/catalog_loader.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "core/scene_records.h"
#include "core/store_catalog.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

using namespace game;

namespace {

TEST(SceneRecords, ControlsTakeTheLastLayoutMatchingBothSettings) {
  std::vector<ControlModeMapping> mappings(4);
  mappings[0] = {.id = "tilt", .controlMode = ControlMode::GYRO, .accelerationMode = AccelerationMode::MANUEL};
  mappings[1] = {.id = "tilt_auto", .controlMode = ControlMode::GYRO, .accelerationMode = AccelerationMode::AUTO};
  mappings[2] = {.id = "tilt_b", .controlMode = ControlMode::GYRO, .accelerationMode = AccelerationMode::MANUEL};
  mappings[3] = {.id = "wheel", .controlMode = ControlMode::STEERING_WHEEL, .accelerationMode = AccelerationMode::AUTO};
  // Entries 0 and 2 both match, and the later one wins. A search that stopped at the first match
  // would return "tilt".
  EXPECT_EQ(findControlMapping(mappings, ControlMode::GYRO, AccelerationMode::MANUEL)->id, "tilt_b");
  EXPECT_EQ(findControlMapping(mappings, ControlMode::GYRO, AccelerationMode::AUTO)->id, "tilt_auto");
  EXPECT_EQ(findControlMapping(mappings, ControlMode::JOYSTICK, AccelerationMode::AUTO), nullptr);
}

TEST(SceneRecords, CasePiecesEnterTheDrawAsOftenAsTheirWeight) {
  std::vector<CasePrizePiece> pieces(3);
  pieces[0].realCount = 2;
  pieces[1].realCount = 0;
  pieces[2].realCount = 3;
  // Each index is repeated realCount times, in list order: weights 2, 0 and 3 give two 0s, no 1
  // and three 2s. A uniform draw from the list then follows the weights.
  EXPECT_EQ(casePrizeDrawList(pieces), (std::vector<int>{0, 0, 2, 2, 2}));
  // A negative weight counts as zero, so the list keeps its 5 entries.
  pieces[1].realCount = -4;
  EXPECT_EQ(casePrizeDrawList(pieces).size(), 5u);
  CasePrizePiece fresh;
  EXPECT_EQ(fresh.type, CasePrizeKind::COIN);
  EXPECT_FLOAT_EQ(fresh.waitDuration, 4);
  EXPECT_EQ(fresh.audioType, SoundEffectId::SMALL_HORN);
}

class StoreCatalogTest : public testing_support::EngineFixture {};

TEST_F(StoreCatalogTest, AKnownStorePriceReplacesThePackLabel) {
  auto* profile = engine::GameObject::create("profile")->addComponent<PlayerProfile>();
  StoreCatalog store;
  store.coinPacks.push_back({.sku = "com.zkp.coin_1", .coins = 100, .price = "$0.99"});
  store.ticketPacks.push_back({.id = "com.zkp.ticket_1", .ticket = 10, .price = "$0.99"});
  // Until the profile knows a price for the id, the pack's own label is kept.
  EXPECT_EQ(store.getCoinPackWithID("com.zkp.coin_1")->price, "$0.99");
  profile->setPriceOf("com.zkp.coin_1", "1,09 €");
  profile->setPriceOf("com.zkp.ticket_1", "1,19 €");
  EXPECT_EQ(store.getCoinPackWithID("com.zkp.coin_1")->price, "1,09 €");
  EXPECT_EQ(store.getTicketPackWithID("com.zkp.ticket_1")->price, "1,19 €");
  // The lookup changes the stored pack itself, so code that reads coinPacks directly sees the new
  // price after a lookup.
  EXPECT_EQ(store.coinPacks[0].price, "1,09 €") << "written into the catalogue";
  // Coin and ticket packs are searched separately, so a coin id is not found among the tickets.
  EXPECT_EQ(store.getTicketPackWithID("com.zkp.coin_1"), nullptr);
}

class CatalogueSetupTest : public testing_support::EngineFixture {};

TEST_F(CatalogueSetupTest, CataloguesAreMadeOnceAndOutliveSceneLoads) {
  engine::GameObject::create("profile")->addComponent<PlayerProfile>();
  GameData data;
  ASSERT_TRUE(CatalogLoader::loadGameDataLogged(data));
  auto first = CatalogLoader::installCatalogues(data);
  ASSERT_NE(first.races, nullptr);
  ASSERT_NE(first.missions, nullptr);
  EXPECT_EQ(first.races->maps.size(), 7u);
  EXPECT_EQ(first.missions->GetNumMissions(), 100);
  EXPECT_TRUE(first.races->gameObject()->persistent());
  // Changes a value on the live catalogue. If the second install rebuilt or reset it, the final
  // check would no longer find DailyRacing.
  first.races->currentRacingType = RacingType::DailyRacing;

  auto again = CatalogLoader::installCatalogues(data);
  EXPECT_EQ(again.races, first.races);
  EXPECT_EQ(again.missions, first.missions);
  EXPECT_EQ(RaceCatalog::instance()->currentRacingType, RacingType::DailyRacing);
}

}  // namespace
