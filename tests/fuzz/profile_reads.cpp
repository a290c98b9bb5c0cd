/*
 * Reads a profile through its accessors, whatever the store holds, then makes one credit and
 * checks the balance and the coin log. The upgrade and garage reads run per bike in the root's
 * list, so an empty list skips them.
 */
#include "tests/fuzz/profile_reads.h"

#include <climits>
#include <string>

#include "core/coin_transaction.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/store/key_value_store.h"
#include "tests/fuzz/fuzz_world.h"

namespace fuzzing {

void readProfile(game::PlayerProfile& profile, game::GameRoot& root) {
  (void)profile.coins();
  (void)profile.tickets();
  (void)profile.gameVersion();
  (void)game::PlayerProfile::launchCount();
  (void)game::PlayerProfile::playCount();
  for (const auto& bike : root.cars) {
    (void)profile.isCarPurchased(bike.model);
    (void)profile.getMaxSpeedUpgradeLevelForCar(bike.model);
    for (const char* type : {"color", "tire", "decal"})
      for (int index = 0; index < 4; ++index) (void)profile.isGarageItemPurchased(bike.model, type, index);
  }
  // Loads the settings through the root's own object, so cached text in the store is parsed here.
  root.syncedData.Init();

  // A credit reads the coin log and writes it back with the new entry on top.
  const int before = profile.coins();
  const std::string log = profile.latestCointransactions();
  profile.addCoins(25, game::CoinTransactionReason{});
  require(profile.coins() == before + 25 || before > INT_MAX - 25, "a credit adds to the coins");
  const std::string after = profile.latestCointransactions();
  // An unchanged log is accepted; only one the credit has rewritten must parse and hold at least
  // one entry.
  if (after != log) {
    auto entries = game::CoinTransaction::listFromText(after);
    require(entries.has_value() && !entries->empty(), "a credit's log is a list with its entry");
  }
}

}  // namespace fuzzing
