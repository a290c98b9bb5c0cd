// What every fuzz target stands on: a headless app, a memory store, the
// player profile and the application root with the shipped catalogues, made
// afresh for each input so that no input sees what an earlier one left.
// Logs are off (a bad input logs, and the log would cost most of the run);
// FUZZ_LOGS=1 in the environment keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/app.h"
#include "engine/store/memory_store.h"

namespace game {
class PlayerProfile;
class GameRoot;
struct GameData;
}  // namespace game

namespace fuzzing {

class FuzzWorld {
 public:
  FuzzWorld();
  ~FuzzWorld();
  FuzzWorld(const FuzzWorld&) = delete;
  FuzzWorld& operator=(const FuzzWorld&) = delete;

  // The shipped catalogues, read once a process.
  static const game::GameData& gameData();

  engine::MemoryStore store;
  std::unique_ptr<engine::App> app;
  game::PlayerProfile* profile = nullptr;
  game::GameRoot* root = nullptr;
};

// This process's own scratch folder (removed at exit), made on first use.
const std::string& scratchFolder();
// Writes the bytes to <scratch>/<name> and returns the path.
std::string writeScratch(const std::string& name, std::string_view bytes);
// Fails the run (abort, so the fuzzer keeps the input) when a property does not hold.
void require(bool holds, const char* what);

inline std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
