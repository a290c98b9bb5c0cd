/*
 * Sets up and tears down the process-wide state a fuzz input runs against: the world, the
 * preferences store, the data folder and the log switch. The catalogues and the scratch folder are
 * function-local statics shared by all inputs, while the constructor and destructor reset the rest
 * around each one.
 */
#include "tests/fuzz/fuzz_world.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/catalog_loader.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/app/data_folder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"

namespace fuzzing {

namespace {
// The process id in the name keeps fuzzers running side by side out of each other's files.
struct ScratchFolder {
  std::string path;
  ScratchFolder() {
    path = (std::filesystem::temp_directory_path() / ("redline-fuzz-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

void quiet() {
  const char* logs = std::getenv("FUZZ_LOGS");
  engine::log::setEnabled(logs && std::string(logs) == "1");
}
}  // namespace

const std::string& scratchFolder() {
  static ScratchFolder folder;
  return folder.path;
}

// A name may contain a subfolder, but that folder must already exist, as opening a stream creates
// none.
std::string writeScratch(const std::string& name, std::string_view bytes) {
  std::string path = scratchFolder() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

const game::GameData& FuzzWorld::gameData() {
  static const game::GameData data = [] {
    // The catalogues can be asked for before any FuzzWorld exists, so logging is set here as well.
    quiet();
    game::GameData d;
    game::CatalogLoader::loadGameDataLogged(d);
    return d;
  }();
  return data;
}

FuzzWorld::FuzzWorld() {
  const auto& data = gameData();
  engine::World::current().clear(true);
  engine::ProcessState::resetAll();
  quiet();
  engine::Prefs::use(&store);
  engine::DataFolder::set(scratchFolder() + "/data");
  engine::AppConfig config;
  config.headless = true;
  config.fast = true;
  app = std::make_unique<engine::App>(config, nullptr);
  profile = engine::GameObject::create("PlayerProfile")->addComponent<game::PlayerProfile>();
  game::CatalogLoader::installCatalogues(data);
  // Created inactive so that cars is filled in before the root is activated.
  auto* rootObject = engine::GameObject::create("GameRoot", nullptr, false);
  root = rootObject->addComponent<game::GameRoot>();
  root->cars = data.bikes;
  rootObject->setActive(true);
}

FuzzWorld::~FuzzWorld() {
  engine::World::current().clear(true);
  app.reset();
  // The store is a member and dies after this body, so the preferences must let go of it here.
  engine::Prefs::use(nullptr);
  engine::ProcessState::resetAll();
}

}  // namespace fuzzing
