// A settings-sync reply as the sync hands it over (first byte: the sync's kind),
// then the cache it wrote read back at the next start: what one start cached,
// the next must load as the same settings.
#include <string>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/sync_response.h"
#include "core/synced_settings.h"
#include "engine/store/key_value_store.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzzing::FuzzWorld world;
  const auto type = static_cast<game::SyncType>(data[0] % 3);
  const std::string body(fuzzing::asText(data + 1, size - 1));
  world.profile->setPass("stored-pass");
  (void)game::SyncResponse::redactedForLog(body, "stored-pass");
  game::SyncedSettings::DealSyncReply(body, type);

  const std::string cached = engine::Prefs::getString(game::SyncedSettings::kCacheKey, "");
  if (!cached.empty()) {
    game::SyncedSettings next;
    next.versionCode = 0;
    next.Init();
    auto again = game::SyncedSettings::normalized(game::Json::parse(cached));
    fuzzing::require(game::SyncedSettings::normalized(next.toJson()) == game::SyncedSettings::normalized(world.root->syncedData.toJson()),
                     "the cached settings load as the settings the reply set");
    (void)again;
  }
  return 0;
}
