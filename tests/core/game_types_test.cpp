/*
 * Converts enum names and numbers both ways and checks that an unknown name or a number outside
 * the enum gives nullopt, not a value.
 */
#include <gtest/gtest.h>

#include "core/game_types.h"

using namespace game;

TEST(GameTypes, NamesParseBackAndBadValuesGiveNothing) {
  EXPECT_EQ(enumName(MapType::Desert2), "Desert2");
  EXPECT_EQ(parseEnum<GameMode>("FreeRide"), GameMode::FreeRide);
  // Letter case counts unless the second argument is true.
  EXPECT_EQ(parseEnum<MapType>("winter", true), MapType::Winter);
  EXPECT_EQ(parseEnum<MapType>("winter"), std::nullopt);
  EXPECT_EQ(parseEnum<WeatherType>("Dusk"), std::nullopt);
  EXPECT_EQ(enumCount<SoundEffectId>(), 28);
  EXPECT_EQ(enumCount<CoinTransactionReason>(), 21);
  EXPECT_EQ(enumName(CoinTransactionReason::VIP), "VIP");
  EXPECT_EQ(enumFromInt<MenuState>(11), MenuState::DAILY_RACES_MENU);
  EXPECT_EQ(enumFromInt<MenuState>(12), std::nullopt);
  EXPECT_EQ(enumFromInt<LaneType>(-1), std::nullopt);
}
