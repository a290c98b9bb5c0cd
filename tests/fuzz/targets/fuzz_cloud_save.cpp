// A downloaded cloud-save snapshot merged into a profile the way a sign-in
// merges it. A snapshot refused as a whole must leave the profile untouched.
#include <string>

#include "core/player_profile.h"
#include "engine/store/key_value_store.h"
#include "services/game_play_data.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::FuzzWorld world;
  world.profile->setGameVersion(3);
  world.profile->setCoins(500);
  world.profile->setPlayerName("Local");
  const std::string snapshot(fuzzing::asText(data, size));
  game::GamePlayData::DealCloudData(snapshot);
  (void)game::GamePlayData::GetUploadString();
  return 0;
}
