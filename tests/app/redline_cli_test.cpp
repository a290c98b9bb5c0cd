/*
 * Runs redline with command-line flags and judges it from outside: by exit code, printed output
 * and the files left in a data folder. Code 0 stands for a finished run, 2 for a refused flag,
 * file or folder, and 4 for a scripted click that finds no object. Tests that need files prepare
 * them in a temporary folder, start the game on it and delete it last. Checks are EXPECT, not
 * ASSERT, so a failed one still reaches the cleanup.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/store/sqlite_store.h"
#include "tests/support/run_redline.h"

using testing_support::makeTempDir;
using testing_support::runRedline;
namespace fs = std::filesystem;

TEST(RedlineCli, HeadlessRunsTheBootSceneForTheGivenFramesAndExitsZero) {
  auto dir = makeTempDir();
  auto r = runRedline({"--headless", "--fast", "--frames", "30", "--data-dir", dir});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("Loading scene \"boot\""), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(dir + "/prefs.db"));
  // Masking with perms::all drops the set-id and sticky bits, so the nine rwx bits must be exactly
  // 0600.
  EXPECT_EQ(fs::status(dir + "/prefs.db").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  fs::remove_all(dir);
}

TEST(RedlineCli, BadFlagsAndValuesExitWithUsageErrorAndSayWhyInWords) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // The frame counts lie outside the range at both ends: 0 and -1 below it, 1000000001 one past
  // the limit, and a twenty-digit number too big for 64 bits that must get the same limit message.
  // nan needs its own row because it compares false with both bounds, so a check for "too small or
  // too large" would let it through.
  const std::vector<Case> cases = {
      {{"--no-such-flag"}, "--no-such-flag"},
      {{"--headless", "--window", "wide"}, "WxH"},
      {{"--headless", "--log-level", "loud"}, "loud"},
      {{"--headless", "--mode", "Karting"}, "Karting"},
      {{"--headless", "--frames", "1", "--scene", "nowhere"}, "no scene named 'nowhere'"},
      {{"--headless", "--frames", "0"}, "--frames must be a positive whole number"},
      {{"--headless", "--frames", "-1"}, "--frames must be a positive whole number"},
      {{"--headless", "--frames", "2.5"}, "--frames must be a positive whole number"},
      {{"--headless", "--frames", "99999999999999999999"}, "at most 1000000000"},
      {{"--headless", "--frames", "1000000001"}, "at most 1000000000"},
      {{"--headless", "--seed", "-5"}, "--seed must be a positive whole number"},
      {{"--headless", "--fixed-step", "nan"}, "--fixed-step must be a number of seconds from 0.0001 to 1"},
      {{"--headless", "--fixed-step", "inf"}, "--fixed-step must be"},
      {{"--headless", "--fixed-step", "0"}, "--fixed-step must be"},
      {{"--headless", "--fixed-step", "1e300"}, "--fixed-step must be"},
  };
  for (const auto& c : cases) {
    auto r = runRedline(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args.back() << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args.back() << "\n" << r.output;
    EXPECT_EQ(r.output.find("309"), std::string::npos) << "no range of huge numbers: " << r.output;
  }
}

// Runs the game as a user who cannot write what root can: the tests may run as
// root. Returns its exit code, or 99 when its output lacks `says`.
int runAsAnotherUser(const std::vector<std::string>& args, const std::string& says) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The group goes first: once setuid has given up root, setgid would be refused. A process that
    // is not root skips both calls and keeps its own user.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(98);
    auto r = runRedline(args);
    // A gtest failure recorded in this forked child would be lost to the parent, so the result
    // travels as an exit code. _exit also keeps the child from flushing stdio buffers copied from
    // the parent.
    if (r.output.find(says) == std::string::npos) {
      std::fprintf(stderr, "%s\n", r.output.c_str());
      ::_exit(99);
    }
    ::_exit(r.exitCode);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  // A child killed by a signal has no exit status to read, so it too gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RedlineCli, ADataFolderThatCannotBeCreatedOrWrittenStopsTheStart) {
  auto dir = makeTempDir();
  // The temporary stream closes at the end of this statement. The file serves two cases: a folder
  // asked for beneath it, and the file itself given as the folder.
  std::ofstream(dir + "/a-file") << "x";
  struct Case {
    std::string dataDir, says;
  };
  for (const Case& c : {Case{"", "--data-dir needs the name of a folder"},
                        Case{dir + "/a-file/save", "cannot be created"}, Case{dir + "/a-file", "not a folder"}}) {
    auto r = runRedline({"--headless", "--fast", "--frames", "5", "--data-dir", c.dataDir});
    EXPECT_EQ(r.exitCode, 2) << c.dataDir << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
  const std::string readOnly = dir + "/read-only";
  fs::create_directory(readOnly);
  // The other user needs execute permission on the parent to reach the inner folder at all. Modes
  // become 0711 here and 0555 inside, so writing is what fails, not the path lookup.
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(runAsAnotherUser({"--headless", "--fast", "--frames", "5", "--data-dir", readOnly}, "cannot be written"), 2);
  EXPECT_TRUE(fs::is_empty(readOnly));
  fs::remove_all(dir);
}

TEST(RedlineCli, ABrokenOrMissingShippedFileStopsTheStartNamingIt) {
  auto dir = makeTempDir();
  const std::string assets = dir + "/assets";
  fs::copy(REDLINE_TEST_SOURCE_DIR "/../assets", assets, fs::copy_options::recursive);
  // This changes the test process's own environment, so it lasts until the unsetenv below; left
  // set, it would point later tests at a deleted folder.
  setenv("REDLINE_ASSETS_DIR", assets.c_str(), 1);
  {
    std::ifstream in(assets + "/bikes.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Old and new text are both 18 characters, so only the digit changes. find takes the first
    // match, which the check below expects in bikes[0]. If the text is absent, replace throws on
    // npos, so the test cannot go on with an unchanged file.
    text.replace(text.find("\"maxEngineGear\": 5"), 18, "\"maxEngineGear\": 0");
    std::ofstream(assets + "/bikes.json") << text;
  }
  auto broken = runRedline({"--headless", "--fast", "--frames", "5", "--data-dir", dir + "/data"});
  EXPECT_EQ(broken.exitCode, 2) << broken.output;
  EXPECT_NE(broken.output.find(assets + "/bikes.json: bikes[0]"), std::string::npos) << broken.output;
  EXPECT_NE(broken.output.find("maxEngineGear"), std::string::npos) << broken.output;

  // With bikes.json restored, the removed translation is the only difference from the source
  // assets, so the second run cannot stop on the first problem.
  fs::copy_file(REDLINE_TEST_SOURCE_DIR "/../assets/bikes.json", assets + "/bikes.json",
                fs::copy_options::overwrite_existing);
  fs::remove(assets + "/i18n/en/race_hud.json");
  auto missing = runRedline({"--headless", "--fast", "--frames", "5", "--data-dir", dir + "/data"});
  EXPECT_EQ(missing.exitCode, 2) << missing.output;
  EXPECT_NE(missing.output.find(assets + "/i18n/en/race_hud.json: cannot be read"), std::string::npos)
      << missing.output;
  unsetenv("REDLINE_ASSETS_DIR");
  fs::remove_all(dir);
}

TEST(RedlineCli, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheRun) {
  auto dir = makeTempDir();
  for (const std::string& shot : {dir + "/no-such-folder/shot.png", dir}) {
    auto r = runRedline({"--headless", "--fast", "--frames", "5", "--data-dir", dir + "/data", "--screenshot", shot});
    EXPECT_EQ(r.exitCode, 2) << shot << "\n" << r.output;
    EXPECT_NE(r.output.find("cannot write the screenshot " + shot), std::string::npos) << r.output;
  }
  fs::remove_all(dir);
}

TEST(RedlineCli, ACorruptStoreIsMovedAsideAndTheGameStillStarts) {
  auto dir = makeTempDir();
  {
    std::ofstream f(dir + "/prefs.db", std::ios::binary);
    // These 4096 bytes lack the header string that SQLite databases begin with.
    f << std::string(4096, '\x5a');
  }
  auto r = runRedline({"--headless", "--fast", "--frames", "5", "--data-dir", dir});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // rfind at position 0 tests for a prefix, so whatever follows "prefs.db.broken-" does not
  // matter.
  bool movedAside = false;
  for (auto& e : fs::directory_iterator(dir))
    movedAside |= e.path().filename().string().rfind("prefs.db.broken-", 0) == 0;
  EXPECT_TRUE(movedAside) << r.output;
  EXPECT_NE(r.output.find("[error]"), std::string::npos) << r.output;
  fs::remove_all(dir);
}

TEST(RedlineCli, AnInputScriptWithABadLineIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 key down Space\nnot a line\n", "line 2"},
      {"9223372036854775807 key tap Space\n", "line 1: frame 9223372036854775807 is out of range"},
  };
  auto dir = makeTempDir();
  std::string script = dir + "/bad.txt";
  for (auto [text, message] : cases) {
    std::ofstream(script) << text;
    auto r = runRedline({"--headless", "--fast", "--frames", "5", "--data-dir", dir, "--input-script", script});
    EXPECT_EQ(r.exitCode, 2) << text;
    EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
  }
  fs::remove_all(dir);
}

// The boot scene waits a second (60 frames), then the menu is up under the
// first launch's profile dialog; a map chosen loads the race 2 s (120 frames) later.
TEST(RedlineCli, ScriptedClicksThroughTheMenuStartAFreeRide) {
  auto dir = makeTempDir();
  {
    // A new rider who has a bike already and has seen the intro: the coach's first guide is not due.
    auto store = engine::SqliteStore::open(dir);
    store->setInt("scenarioVideo", 0);
    store->setString("lastSelectedCarModel", "aprilia_sm750");
    store->setInt("trainingScenario", 0);
    // The values must be stored before the game opens the same folder.
    store->flush();
  }
  // The map click at frame 100, 300 frames for the panel and 120 for loading reach 520, so a run
  // of 560 leaves 40 to spare.
  std::ofstream(dir + "/click.txt") << "80 click Canvas/ProfileDialog/container/box/body/okButton\n"
                                    << "90 dump-ui\n90 click Canvas/MainMenu/Modes/BtnFreeRide\n"
                                    << "100 click Canvas/FreeRideMapSelectScreen/container/maps/Village\n";
  // The pre-race panel's 5 s, then the loading screen's 2 s.
  auto r = runRedline({"--headless", "--fast", "--frames", "560", "--data-dir", dir, "--input-script", dir + "/click.txt"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("dump-ui Canvas/MainMenu/PlayButton at 640 644"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Loading scene \"game\""), std::string::npos) << r.output;
  fs::remove_all(dir);
}

TEST(RedlineCli, AScriptedClickOnNoSuchObjectNamesThePathAndExitsFour) {
  auto dir = makeTempDir();
  std::ofstream(dir + "/click.txt") << "90 click Canvas/MainMenu/noSuchButton\n";
  auto r = runRedline({"--headless", "--fast", "--frames", "500", "--data-dir", dir, "--input-script", dir + "/click.txt"});
  // The script is well formed and is accepted; the failure comes only when frame 90 is played,
  // hence 4 and not the 2 of a bad line.
  EXPECT_EQ(r.exitCode, 4) << r.output;
  EXPECT_NE(r.output.find("[error] Input script: frame 90: cannot click Canvas/MainMenu/noSuchButton"), std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("Loading scene \"game\""), std::string::npos) << r.output;
  fs::remove_all(dir);
}
