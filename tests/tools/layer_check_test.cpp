// The layer check as `make test` runs it: the source tree passes, and a tree
// with an include against the layers fails, naming the file and the line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// status stays -1 when the check could not be run or did not exit normally, so it cannot pass for
// one of the statuses the tests expect: 0, 1 or 2.
struct CheckRun {
  int status = -1;
  std::string out;
};

CheckRun check(const fs::path& root) {
  CheckRun r;
  const std::string cmd = std::string("'") + LAYER_CHECK_BINARY + "' '" + root.string() + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  // A line longer than the buffer arrives in pieces, which the appending joins again.
  std::array<char, 512> buf{};
  while (fgets(buf.data(), int(buf.size()), p)) r.out += buf.data();
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

// rfind from position 0 can match at the very start alone; later lines are found by the newline
// before them. A path that merely ends in the prefix therefore does not count.
bool hasLineStarting(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0 || text.find("\n" + prefix) != std::string::npos;
}

class LayerCheck : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's trees.
    root_ = fs::temp_directory_path() / ("layer_check_" + std::to_string(::getpid()) + "_" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    freshTree();
  }
  void TearDown() override { fs::remove_all(root_); }

  void freshTree() {
    // Needed for repeated calls too: whatever a previous case wrote must not linger in the next
    // tree.
    fs::remove_all(root_);
    // A small tree that keeps to the layers.
    write("engine/core/window.cpp", "#include <SDL.h>\n#include \"engine/core/window.h\"\n");
    write("core/player_profile.cpp", "#include \"core/player_profile.h\"\n#include \"engine/core/log.h\"\n");
    write("race/race_session.cpp",
          "#include \"race/race_session.h\"\n#include \"ui_kit/shared_screens.h\"\n#include \"core/game_root.h\"\n");
    write("race_ui/race_hud.cpp", "#include \"race/race_session.h\"\n#include \"race_ui/race_hud.h\"\n");
    write("menus/store_screen.cpp", "#include \"ui_kit/shared_screens.h\"\n");
    write("scenes/game_scene.cpp", "#include \"menus/store_screen.h\"\n#include \"race_ui/race_hud.h\"\n");
  }

  void write(const std::string& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    // Replaces a file already there, and the temporary stream closes at the end of the statement,
    // so the text is on disk before the check reads it.
    std::ofstream(root_ / file) << text;
  }

  fs::path root_;
};

TEST_F(LayerCheck, TheSourceTreeKeepsToTheLayers) {
  // Looks at the real sources; the small tree from SetUp plays no part here.
  const CheckRun r = check(REDLINE_SOURCE_DIR);
  EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(LayerCheck, ATreeThatKeepsToTheLayersPasses) {
  const CheckRun r = check(root_);
  EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(LayerCheck, AnIncludeAgainstTheLayersFailsNamingItsFileAndLine) {
  struct Case {
    const char* file;
    const char* text;
    const char* reported;  // what the report starts its line with
  };
  const std::vector<Case> cases = {
      {"race/bike_controller.cpp", "#include \"race/bike_controller.h\"\n\n#include \"race_ui/race_controls.h\"\n",
       "race/bike_controller.cpp:3: includes \"race_ui/race_controls.h\""},
      {"race_ui/game_over_screen.cpp", "#include \"menus/store_screen.h\"\n",
       "race_ui/game_over_screen.cpp:1: includes \"menus/store_screen.h\""},  // peers
      {"core/player_profile.cpp", "#include \"services/game_play_data.h\"\n",
       "core/player_profile.cpp:1: includes \"services/game_play_data.h\""},
      {"race/looks/theme.cpp", "  #  include \"scenes/boot_scene.h\"\n", "race/looks/theme.cpp:1:"},
      {"ui_kit/message_popup.cpp", "#include <SDL_ttf.h>\n", "ui_kit/message_popup.cpp:1: includes <SDL_ttf.h>"},
  };
  for (const Case& c : cases) {
    // Without a new tree, the first bad file would make all later cases fail with status 1,
    // whatever their own file held.
    freshTree();
    write(c.file, c.text);
    const CheckRun r = check(root_);
    EXPECT_EQ(r.status, 1) << c.file << "\n" << r.out;
    EXPECT_TRUE(hasLineStarting(r.out, c.reported)) << "expected a line starting " << c.reported << " in:\n" << r.out;
  }
}

TEST_F(LayerCheck, AFolderWithoutSourcesIsAnError) {
  // The folder itself is passed as the root, so the good files beside it are not seen. Status 2
  // tells "nothing to check" from 1, a broken rule.
  const fs::path empty = root_ / "nothing_here";
  fs::create_directories(empty);
  EXPECT_EQ(check(empty).status, 2);
}

}  // namespace
