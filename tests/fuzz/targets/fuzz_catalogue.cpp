// A catalogue file of assets/ (a user may edit them): the first byte picks the
// file, the rest replaces it in a copy of the shipped folder, and the whole
// folder loads the way a scene loads it. A refused folder says why.
#include <filesystem>
#include <string>

#include "core/catalog_loader.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  if (size == 0) return 0;
  static const char* const files[] = {game::catalog_files::bikes,        game::catalog_files::maps,
                                      game::catalog_files::racers,       game::catalog_files::store,
                                      game::catalog_files::casePrizes,   game::catalog_files::weatherSlots,
                                      game::catalog_files::controlModes, game::catalog_files::terms,
                                      game::catalog_files::syncedDefaults};
  static const std::string root = [] {
    std::string folder = fuzzing::scratchFolder() + "/assets";
    fs::copy(game::CatalogLoader::assetRoot(), folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return folder;
  }();
  const std::string file = files[data[0] % std::size(files)];
  const std::string path = root + "/" + file;
  const std::string shipped = game::CatalogLoader::assetRoot() + "/" + file;
  fuzzing::writeScratch("assets/" + file, fuzzing::asText(data + 1, size - 1));
  auto loaded = game::CatalogLoader::loadGameData(root);
  fuzzing::require(loaded.ok() || !loaded.error.empty(), "a refused folder says why");
  if (loaded.ok()) {
    fuzzing::FuzzWorld world;
    (void)game::CatalogLoader::installCatalogues(loaded.value);
  }
  fs::copy_file(shipped, path, fs::copy_options::overwrite_existing);
  return 0;
}
