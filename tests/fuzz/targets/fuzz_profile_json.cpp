// The store's keys that hold JSON, each given any text: the coin log, the
// cached settings and the per-bike lists of bought items, read the way a start
// reads them and written back by a credit and a purchase.
#include <string>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/store/key_value_store.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/fuzz/profile_reads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzzing::FuzzWorld world;
  const std::string model = world.root->cars.empty() ? "none" : world.root->cars.front().model;
  const std::string keys[] = {"cointransactions", "settings", "carItems_" + model + "_color",
                              "carItems_" + model + "_tire", "carItems_" + model + "_decal"};
  const std::string& key = keys[data[0] % std::size(keys)];
  engine::Prefs::setString(key, std::string(fuzzing::asText(data + 1, size - 1)));
  fuzzing::readProfile(*world.profile, *world.root);
  world.profile->setGarageItemPurchased(model, "color", 3);
  fuzzing::require(world.profile->isGarageItemPurchased(model, "color", 3), "an item bought reads as bought");
  return 0;
}
