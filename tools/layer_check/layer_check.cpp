// Checks that every include of the game's source folders points down the
// layers (README, "Layout"):
//   engine <- platform <- core <- ui_kit <- services <- race <- race_ui, menus <- scenes <- app
// A folder includes its own headers and those of the folders below it; race_ui
// and menus are peers and include neither each other nor anything above. Game
// code (core and up) includes no SDL, OpenAL or SQLite header: those stay
// behind engine/ and platform/.
//
//   layer_check [SOURCE_DIR]     (default: the current folder)
//
// Prints one line per wrong include, "file:line: ...", and exits 1 when there
// is any, 2 when SOURCE_DIR holds none of the folders.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
  const char* folder;
  int level;  // a folder may include folders of a lower level, and itself
};

constexpr Layer kLayers[] = {{"engine", 0}, {"platform", 1}, {"core", 2},    {"ui_kit", 3}, {"services", 4},
                             {"race", 5},   {"race_ui", 6},  {"menus", 6},   {"scenes", 7}, {"app", 8}};

std::optional<Layer> layerOf(const std::string& folder) {
  for (const Layer& l : kLayers)
    if (folder == l.folder) return l;
  return std::nullopt;
}

bool mayInclude(const Layer& from, const Layer& to) {
  return std::string(from.folder) == to.folder || to.level < from.level;
}

std::string allowedBelow(const Layer& from) {
  std::string list;
  for (const Layer& l : kLayers) {
    if (l.level >= from.level) continue;
    if (!list.empty()) list += ", ";
    list += l.folder;
  }
  return list.empty() ? "nothing but itself" : list;
}

bool isSource(const fs::path& p) {
  const auto ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::current_path();
  const std::regex local(R"re(^\s*#\s*include\s*"(([A-Za-z0-9_]+)/[^"]*)")re");
  const std::regex system(R"(^\s*#\s*include\s*<(SDL[^>]*|AL/[^>]*|sqlite3\.h)>)");
  int wrong = 0, folders = 0;
  for (const Layer& layer : kLayers) {
    const fs::path dir = root / layer.folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    ++folders;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file() && isSource(it->path())) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file);
      std::string line;
      const std::string shown = fs::relative(file, root).generic_string();
      for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (std::regex_search(line, m, local)) {
          const auto target = layerOf(m[2].str());
          if (target && !mayInclude(layer, *target)) {
            std::cout << shown << ":" << n << ": includes \"" << m[1].str() << "\" against the layers; "
                      << layer.folder << " may include " << allowedBelow(layer) << "\n";
            ++wrong;
          }
        } else if (layer.level >= 2 && std::regex_search(line, m, system)) {
          std::cout << shown << ":" << n << ": includes <" << m[1].str() << ">; game code reaches SDL, OpenAL and "
                    << "SQLite only through engine/ and platform/\n";
          ++wrong;
        }
      }
    }
  }
  if (folders == 0) {
    std::cerr << "layer_check: no source folders under " << root << "\n";
    return 2;
  }
  if (wrong > 0) {
    std::cout << wrong << " include(s) against the layers\n";
    return 1;
  }
  std::cout << "layers hold: every include points down\n";
  return 0;
}
