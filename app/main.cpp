// The redline executable: flags, backend choice, the store, the first scene, the loop.
#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>

#include "engine/app/app.h"
#include "engine/app/data_folder.h"
#include "engine/app/launch_options.h"
#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/sdl/screenshot_backend.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/store/key_value_store.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/core/asset_paths.h"
#include "platform/local_games_service.h"
#include "race/opponent_run_recorder.h"
#include "scenes/core_services.h"
#include "scenes/fps_overlay.h"
#include "scenes/scene_catalog.h"

namespace {

// Also returned for broken game data, an unusable data folder, an input script that does not load
// and an unknown scene, not just for a mistyped flag.
constexpr int kExitUsage = 2;
constexpr int kExitNoDisplay = 3;
// About six months of frames at 60 a second: more is a typing slip, not a run.
constexpr uint64_t kMaxFrames = 1'000'000'000;
// Both ends are allowed. The help text of --fixed-step and the message in checkNumbers spell these
// limits out by hand, so a change here has to be repeated there.
constexpr double kMinStep = 0.0001, kMaxStep = 1.0;

// Filled in by CLI11, which keeps references to these members from add_option until parse, so the
// object must outlive the parser and stay where it is.
struct Flags {
  engine::AppConfig app;
  std::string dataDir, window, logLevel = "info", scene = "boot", inputScript;
  std::string frames, seed, fixedStep, clock;  // checked by hand for messages in words
  std::string recordOpponents, recordInto;
  bool showFps = false;
  std::map<std::string, std::string> passed;  // options the game reads by name
};

// Prints the message and hands back the exit code, so a caller can refuse and leave in one
// statement.
int usage(const std::string& message) {
  std::fprintf(stderr, "redline: %s\n", message.c_str());
  return kExitUsage;
}

// Decimal digits only: no sign, no spaces, no fraction. Nothing for other text;
// `tooLarge` for digits past what 64 bits hold.
std::optional<uint64_t> wholeNumber(const std::string& text, bool& tooLarge) {
  tooLarge = false;
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The test for empty text comes first because text[0] is read last. from_chars stops at the
  // first character it cannot use, so "12x" leaves ptr short of the end and is refused as text,
  // with tooLarge still false.
  if (text.empty() || ptr != end || !(text[0] >= '0' && text[0] <= '9')) return std::nullopt;
  // On overflow from_chars still moves past all the digits, so twenty nines get through the test
  // above and end here: tooLarge is set and no value is returned.
  if (ec == std::errc::result_out_of_range) tooLarge = true;
  if (ec != std::errc()) return std::nullopt;
  return value;
}

// The flags CLI11 takes as text, checked with messages a player can act on.
std::optional<std::string> checkNumbers(Flags& f, bool framesGiven, bool seedGiven, bool stepGiven, bool clockGiven) {
  bool tooLarge = false;
  if (clockGiven) {
    // Up to the last second of the year 9999, the calendar's end.
    auto n = wholeNumber(f.clock, tooLarge);
    if (!n || *n > 253402300799ULL) return "--clock must be Unix seconds from 0 to 253402300799, not \"" + f.clock + "\"";
    // The clock and the seed take effect at once, while the frame count and the step are only
    // stored in the config for the App.
    engine::Clock::setFixed(static_cast<int64_t>(*n));
  }
  if (framesGiven) {
    auto n = wholeNumber(f.frames, tooLarge);
    // Tested before the check for a missing value, because wholeNumber returns nothing for too
    // many digits as well. 1000000001 is caught by the cap and twenty nines by tooLarge; "abc" is
    // neither and falls through to the next message.
    if (tooLarge || (n && *n > kMaxFrames))
      return "--frames " + f.frames + " is more than any run needs (at most " + std::to_string(kMaxFrames) + ")";
    if (!n || *n == 0) return "--frames must be a positive whole number, not \"" + f.frames + "\"";
    f.app.frames = static_cast<int64_t>(*n);
  }
  if (seedGiven) {
    auto n = wholeNumber(f.seed, tooLarge);
    if (!n) return "--seed must be a positive whole number (or 0), not \"" + f.seed + "\"";
    engine::Random::seed(*n);
  }
  if (stepGiven) {
    double step = 0;
    const char* end = f.fixedStep.data() + f.fixedStep.size();
    auto [ptr, ec] = std::from_chars(f.fixedStep.data(), end, step);
    // from_chars also reads "nan" and "inf". A NaN would slip through both range comparisons,
    // since each is false for it, so isfinite has to refuse it. "0.02s" fails because ptr stops at
    // the s.
    if (f.fixedStep.empty() || ptr != end || ec != std::errc() || !std::isfinite(step) || step < kMinStep ||
        step > kMaxStep)
      return "--fixed-step must be a number of seconds from 0.0001 to 1, not \"" + f.fixedStep + "\"";
    f.app.fixedStep = step;
    f.app.fixedStepGiven = true;
  }
  return std::nullopt;
}

// The screenshot is written after the last frame: a path that cannot take it
// is refused before the run rather than after it.
std::optional<std::string> checkScreenshotPath(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error_code the filesystem calls report failure by returning false instead of throwing,
  // so a path that does not exist yet simply passes the first test.
  std::error_code ec;
  if (fs::is_directory(path, ec)) return "cannot write the screenshot " + path + ": it is a folder";
  fs::path folder = fs::path(path).parent_path();
  // A bare name such as shot.png has an empty parent path, which is_directory would turn down; it
  // means the current folder.
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec)) return "cannot write the screenshot " + path + ": there is no folder " + folder.string();
  if (::access(folder.c_str(), W_OK) != 0)
    return "cannot write the screenshot " + path + ": the folder " + folder.string() + " cannot be written";
  return std::nullopt;
}

// One recipe, ridden in a process of its own so that nothing of another run
// (state, random draws, the store) can change it: headless, at a fixed step,
// on a store in memory. 0 when the run was written.
int recordOneRun(const std::string& recipePath, const std::string& outDir) {
  std::string error;
  auto recipe = game::OpponentRunRecipe::load(recipePath, error);
  if (!recipe) {
    std::fprintf(stderr, "redline: recipe %s: %s\n", recipePath.c_str(), error.c_str());
    return kExitUsage;
  }
  // Going through 32 bits keeps a negative seed from being sign-extended: -1 becomes 4294967295,
  // not the largest 64-bit number.
  engine::Random::seed(static_cast<uint64_t>(static_cast<uint32_t>(recipe->seed)));
  engine::MemoryStore store;
  engine::Prefs::use(&store);
  // A writable array, not a pointer to a literal, because mkdtemp replaces the X characters in
  // place with the name it has created.
  char folder[] = "/tmp/redline-record-XXXXXX";
  if (!::mkdtemp(folder)) return 1;
  engine::DataFolder::set(folder);
  engine::AppConfig config;
  config.headless = config.fast = true;
  config.fixedStepGiven = true;
  // The product is 21600 frames, which makes six minutes at 60 frames a second.
  config.frames = 60 * 60 * 6;  // six minutes of race: a run that has not finished by then never will
  engine::App app(config, std::make_unique<engine::HeadlessBackend>());
  if (!app.open()) return 1;
  engine::AudioDevice::open(true);
  game::registerScenes();
  // The output is named after the recipe's name field, not its file: the name "a" with the folder
  // "out" gives out/a.json. Two recipes that share a name therefore share an output path.
  if (!game::OpponentRunRecorder::prepare(*recipe, outDir + "/" + recipe->name + ".json", error)) {
    std::fprintf(stderr, "redline: recipe %s: %s\n", recipePath.c_str(), error.c_str());
    return kExitUsage;
  }
  engine::SceneManager::loadSceneNow("game");
  app.run();
  std::error_code ec;
  // A folder that cannot be removed is left behind without changing the result of the recording.
  std::filesystem::remove_all(folder, ec);
  engine::Prefs::use(nullptr);
  // Success is read from the recorder and not from app.run(), whose result is dropped: the loop
  // can also end on the frame limit with nothing written.
  if (!game::OpponentRunRecorder::written) std::fprintf(stderr, "redline: recipe %s: the run did not finish\n", recipePath.c_str());
  return game::OpponentRunRecorder::written ? 0 : 1;
}

// --record-opponents: every recipe of the folder, in name order.
int recordOpponentRuns(const std::string& recipes, const std::string& outDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  // If the folder cannot be opened, the iterator starts at its end and the loop is skipped; the
  // error is then reported together with the case of no recipes.
  for (const auto& e : fs::directory_iterator(recipes, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  if (ec || files.empty()) return usage("--record-opponents: no recipes (*.json) in " + recipes);
  // Directory iteration has no defined order, so the sort is what gives the name order.
  std::sort(files.begin(), files.end());
  fs::create_directories(outDir, ec);
  int failed = 0;
  for (const auto& file : files) {
    // A forked child gets a copy of any text still waiting in the output buffers, which could then
    // be printed twice. Flushing every stream first leaves nothing to copy.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return usage("cannot start a recording");
    // _exit ends the child without running the exit handlers and static destructors it inherited
    // from the parent.
    if (child == 0) ::_exit(recordOneRun(file.string(), outDir));
    // The wait sits inside the loop, so the recordings run one after another and not in parallel.
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit status to read, so WIFEXITED is asked first and such
    // a run counts as failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  // With five recipes and two failures this prints 3 recorded and 2 failed, and the exit code is
  // 1.
  std::printf("redline: %zu opponent runs recorded into %s, %d failed\n", files.size() - size_t(failed),
              outDir.c_str(), failed);
  return failed ? 1 : 0;
}

}  // namespace

// Numbers, paths and the room id are checked before any window or store is opened. Recording
// branches off before the data folder is resolved. A normal run then sets up the store, the
// backend, the App and the scene in that order, because each step relies on the ones before it.
int main(int argc, char** argv) {
  Flags f;
  CLI::App cli{"Redline: a motorcycle traffic-racing game"};
  cli.add_flag("--headless", f.app.headless, "Run without a window or sound device");
  cli.add_option("--frames", f.frames, "Stop after N frames");
  cli.add_flag("--fast", f.app.fast, "Do not pace frames to real time");
  cli.add_option("--fixed-step", f.fixedStep, "Seconds of game time per frame (0.0001 to 1)");
  cli.add_option("--data-dir", f.dataDir, "Folder for the saved data");
  cli.add_option("--screenshot", f.app.screenshot, "Write a PNG of the last frame (use with --frames)");
  cli.add_option("--window", f.window, "Window size WxH")
      ->check(CLI::Validator(
          [](std::string& s) {
            // Each side has two to five digits and no leading zero: 1280x720 passes, 9x720 and
            // 0800x600 do not. The sscanf further down relies on this to find both numbers.
            return std::regex_match(s, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}")) ? "" : "expected WxH, e.g. 1280x720";
          },
          "WxH"));
  cli.add_flag("--fullscreen", f.app.fullscreen, "Start in full screen");
  cli.add_option("--seed", f.seed, "Seed of the random numbers");
  cli.add_option("--clock", f.clock, "Stop the wall clock at these Unix seconds, UTC (developer option)");
  cli.add_option("--log-level", f.logLevel, "debug, info, warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "warn", "error", "off"}));
  cli.add_option("--scene", f.scene, "Scene to start in (developer option)");
  cli.add_option("--input-script", f.inputScript, "Replay scripted input from FILE")->check(CLI::ExistingFile);
  cli.add_option("--record-opponents", f.recordOpponents,
                 "Tool: record the opponent runs of every recipe in DIR (the game's own recorder)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--record-into", f.recordInto, "Tool: folder of the recorded runs (default: the game's opponent_runs)");
  cli.add_flag("--show-fps", f.showFps, "Show the frame rate in the top left corner");

  // Registers an option whose text lands in f.passed under its name without the dashes. An empty
  // list accepts any text; otherwise a value outside the list is a parse error.
  auto passOption = [&](const std::string& name, const std::string& help, std::vector<std::string> allowed = {}) {
    // Indexing creates an entry for every option, given or not, and CLI11 keeps a reference to it.
    // That works because a std::map does not move its elements when more are added.
    auto* opt = cli.add_option("--" + name, f.passed[name], help);
    if (!allowed.empty()) opt->check(CLI::IsMember(allowed));
  };
  passOption("sync-server", "Address of the settings-sync server");
  passOption("ads", "Advert fill: fill, nofill or flaky", {"fill", "nofill", "flaky"});
  passOption("store", "Purchase outcome: approve, decline, fail or defer", {"approve", "decline", "fail", "defer"});
  passOption("referrer", "Install referrer delivered at start-up");
  passOption("push-token", "Push-notification token delivered at start-up");
  passOption("opened-from-notification", "Notification the game was opened from");
  passOption("mode", "Game mode of the race (developer option)",
             {"Missions", "Racing", "Police", "Customizable", "Multiplayer", "FreeRide"});
  passOption("map", "Map of the race (developer option)",
             {"City", "Village", "Winter", "Desert", "Winter2", "City2", "Desert2"});
  passOption("weather", "Time of day of the race (developer option)", {"Day", "Evening", "Night"});
  passOption("lane", "Lane type of the race (developer option)", {"Oneway", "Twoway"});
  passOption("camera", "Camera view of the race (developer option)", {"TOP", "BACK", "FRONT", "HOOD"});
  passOption("room", "Online room of a Multiplayer race, by its id (developer option)");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for --help too, with code 0, and exit prints the help or the error. Its various
    // error codes are all folded into kExitUsage.
    int code = cli.exit(e);
    return code == 0 ? 0 : kExitUsage;
  }

  // The counts tell a flag that was not given from one given with empty text, so --seed "" is
  // refused rather than ignored.
  if (auto problem = checkNumbers(f, cli.count("--frames") > 0, cli.count("--seed") > 0, cli.count("--fixed-step") > 0,
                                  cli.count("--clock") > 0))
    return usage(*problem);
  if (!f.app.screenshot.empty())
    if (auto problem = checkScreenshotPath(f.app.screenshot)) return usage(*problem);
  if (cli.count("--data-dir") > 0 && f.dataDir.empty()) return usage("--data-dir needs the name of a folder");
  if (cli.count("--room") > 0) {
    bool tooLarge = false;
    auto id = wholeNumber(f.passed["room"], tooLarge);
    // Digits too large for 64 bits need no test of their own, since they also leave id empty. 0 is
    // accepted.
    if (!id || *id > 1000000) return usage("--room must be the id of a room, a whole number, not \"" + f.passed["room"] + "\"");
  }

  engine::log::Level level;
  engine::log::parseLevel(f.logLevel, level);
  engine::log::setLevel(level);
  // 1280x720 sets the width to 1280 and the height to 720; without --window the config keeps its
  // defaults.
  if (!f.window.empty()) std::sscanf(f.window.c_str(), "%dx%d", &f.app.width, &f.app.height);
  // The map holds an entry for every option, so the count decides which ones were really given;
  // the rest stay unset in LaunchOptions.
  for (auto& [name, value] : f.passed)
    if (cli.count("--" + name) > 0) engine::LaunchOptions::set(name, value);

  // Loaded ahead of the recording branch because the forked recorders inherit this data and do not
  // load it themselves.
  if (std::string error; !game::loadShippedData(error))
    return usage("the game's data is broken: " + error + "\nReinstall the game, or point $REDLINE_ASSETS_DIR at its assets.");
  if (!f.recordOpponents.empty())
    return recordOpponentRuns(f.recordOpponents,
                              f.recordInto.empty() ? engine::AssetPaths::path("opponent_runs") : f.recordInto);

  // A game that cannot keep what the player does must not let them play.
  const std::string dataDir = engine::DataFolder::resolve(f.dataDir);
  if (std::string reason; !engine::DataFolder::usable(dataDir, reason))
    return usage("cannot keep the saved data in " + dataDir + ": " + reason +
                 ".\nName a folder you can write with --data-dir DIR (or $REDLINE_DATA_DIR).");
  engine::DataFolder::set(dataDir);
  auto store = engine::SqliteStore::open(engine::DataFolder::path());
  engine::Prefs::use(store.get());
  // Locals are destroyed in reverse order: the App goes first while Prefs still has its store,
  // then this guard detaches Prefs, and only then does the store close. Moving the guard above the
  // store would break that order.
  struct StoreInUse {
    ~StoreInUse() { engine::Prefs::use(nullptr); }  // on every way out, before the store goes
  } storeInUse;

  std::unique_ptr<engine::Backend> backend;
  // Does not own the backend, which moves into the App below. It stays null for both headless
  // backends, and that picks the message when opening fails.
  engine::SdlBackend* window = nullptr;
  // --headless with --screenshot needs a backend that produces a picture, so only --headless alone
  // gets the plain one. Without --headless a window is opened, with or without a screenshot.
  if (f.app.headless && f.app.screenshot.empty()) {
    backend = std::make_unique<engine::HeadlessBackend>();
  } else if (f.app.headless) {
    backend = std::make_unique<engine::ScreenshotBackend>();
  } else {
    auto sdl = std::make_unique<engine::SdlBackend>();
    sdl->refuseInvisibleDrivers = true;
    window = sdl.get();
    backend = std::move(sdl);
  }

  engine::App app(f.app, std::move(backend));
  const char* kHeadlessHint = "Without a display, run it headless, for example: redline --headless --frames 600\n";
  if (!app.open()) {
    if (window)
      std::fprintf(stderr, "redline: cannot open a window (%s).\n%s", window->error().c_str(), kHeadlessHint);
    else
      std::fprintf(stderr, "redline: cannot start the %s backend\n", app.backend().name());
    return kExitNoDisplay;
  }
  // Without a sound device the game plays silent rather than stopping.
  engine::AudioDevice::open(f.app.headless);
  if (!f.inputScript.empty()) {
    std::string error;
    auto script = engine::InputScript::load(f.inputScript, error);
    if (!script) {
      std::fprintf(stderr, "redline: %s\n", error.c_str());
      return kExitUsage;
    }
    app.setInputScript(std::move(*script));
  }

  // The games service of the desktop: the local user, saved games and boards in the data folder.
  platform::GamesService::install(std::make_unique<platform::LocalGamesService>());

  // Registration has to come before the lookup, or every name given with --scene would be unknown.
  game::registerScenes();
  if (!engine::SceneManager::hasScene(f.scene)) {
    std::fprintf(stderr, "redline: no scene named '%s'\n", f.scene.c_str());
    return kExitUsage;
  }
  if (f.showFps) game::addFpsOverlay();
  engine::SceneManager::loadSceneNow(f.scene);
  return app.run();
}
