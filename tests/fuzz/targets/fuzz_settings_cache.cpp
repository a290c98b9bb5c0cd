// The cached settings JSON as the store holds it (another program may have
// written it), loaded the way a start loads it, then written back and loaded
// again: the second load must give what the first did.
#include <string>

#include "core/synced_settings.h"
#include "engine/store/key_value_store.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::FuzzWorld world;
  engine::Prefs::setString(game::SyncedSettings::kCacheKey, std::string(fuzzing::asText(data, size)));
  game::SyncedSettings first = game::SyncedSettings::sceneDefaults();
  first.versionCode = 0;
  first.Init();
  const game::Json written = first.toJson();
  engine::Prefs::setString(game::SyncedSettings::kCacheKey, written.dump());
  game::SyncedSettings second = game::SyncedSettings::sceneDefaults();
  second.versionCode = 0;
  second.Init();
  fuzzing::require(second.toJson() == written, "settings written back load as they were");
  return 0;
}
