// A prefs.db that another program wrote. First byte even: the rest is the whole
// file. Odd: the rest is rows for the game's table, each
//   <key pick> <kind> <value type> <length> <length bytes>
// (a key pick below the profile's key count names one of its keys, "%" standing
// for the first bike; above it the value's bytes are the key), so any key, kind
// and value reach the store. The store opens it, a start reads the profile, and
// what the game then writes must be there when the file is opened again.
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/store/key_value_store.h"
#include "engine/store/sqlite_store.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/fuzz/profile_reads.h"

namespace {

std::string keyFor(uint8_t pick, const std::string& bytes, const std::string& model) {
  constexpr size_t count = std::size(fuzzing::kProfileKeys);
  if (pick >= count) return bytes;
  std::string key = fuzzing::kProfileKeys[pick];
  if (auto at = key.find('%'); at != std::string::npos) key.replace(at, 1, model);
  return key;
}

void writeRows(const std::string& path, const uint8_t* data, size_t size, const std::string& model) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL)", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &st, nullptr);
  size_t at = 0;
  while (st && at + 4 <= size) {
    const uint8_t pick = data[at], kind = data[at + 1], type = data[at + 2], length = data[at + 3];
    at += 4;
    const size_t n = std::min<size_t>(length, size - at);
    const std::string bytes(reinterpret_cast<const char*>(data + at), n);
    at += n;
    const std::string key = keyFor(pick, bytes, model);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(kind % 6) - 1);
    switch (type % 4) {
      case 0: {
        int64_t v = 0;
        std::memcpy(&v, bytes.data(), std::min(bytes.size(), sizeof v));
        sqlite3_bind_int64(st, 3, v);
        break;
      }
      case 1: {
        double v = 0;
        std::memcpy(&v, bytes.data(), std::min(bytes.size(), sizeof v));
        sqlite3_bind_double(st, 3, v);
        break;
      }
      case 2:
        sqlite3_bind_text(st, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
      default:
        sqlite3_bind_blob(st, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  if (size == 0) return 0;
  fuzzing::FuzzWorld world;
  const std::string folder = fuzzing::scratchFolder() + "/store";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  const std::string model = world.root->cars.empty() ? "none" : world.root->cars.front().model;
  if (data[0] % 2 == 0)
    fuzzing::writeScratch("store/prefs.db", fuzzing::asText(data + 1, size - 1));
  else
    writeRows(folder + "/prefs.db", data + 1, size - 1, model);

  auto store = engine::SqliteStore::open(folder);
  engine::Prefs::use(store.get());
  (void)store->keys();
  fuzzing::readProfile(*world.profile, *world.root);
  game::PlayerProfile::setLaunchCount(game::PlayerProfile::launchCount() + 1);
  const int coins = world.profile->coins();
  const int launches = game::PlayerProfile::launchCount();
  store->flush();
  const bool persistent = store->persistent();
  engine::Prefs::use(&world.store);
  store.reset();

  if (persistent) {
    auto again = engine::SqliteStore::open(folder);
    fuzzing::require(again->getInt("coins", -1) == coins, "the coins written are there at the next start");
    fuzzing::require(again->getInt("launchCount", -1) == launches, "the launch count written is there at the next start");
  }
  return 0;
}
