// The redline executable: flags, backend choice, the store, the first scene, the loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

#include "engine/app/app.h"
#include "engine/app/data_folder.h"
#include "engine/app/launch_options.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/sdl/screenshot_backend.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/store/key_value_store.h"
#include "engine/store/sqlite_store.h"
#include "platform/local_games_service.h"
#include "scenes/scene_catalog.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitNoDisplay = 3;

struct Flags {
  engine::AppConfig app;
  std::string dataDir, window, logLevel = "info", scene = "boot", inputScript;
  int64_t seed = -1;
  std::map<std::string, std::string> passed;  // options the game reads by name
};

}  // namespace

int main(int argc, char** argv) {
  Flags f;
  CLI::App cli{"Redline: a motorcycle traffic-racing game"};
  cli.add_flag("--headless", f.app.headless, "Run without a window or sound device");
  cli.add_option("--frames", f.app.frames, "Stop after N frames")->check(CLI::PositiveNumber);
  cli.add_flag("--fast", f.app.fast, "Do not pace frames to real time");
  auto* step = cli.add_option("--fixed-step", f.app.fixedStep, "Seconds of game time per frame")
                   ->check(CLI::Range(0.0001, 1.0));
  cli.add_option("--data-dir", f.dataDir, "Folder for the saved data");
  cli.add_option("--screenshot", f.app.screenshot, "Write a PNG of the last frame (use with --frames)");
  cli.add_option("--window", f.window, "Window size WxH")
      ->check(CLI::Validator(
          [](std::string& s) {
            return std::regex_match(s, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}")) ? "" : "expected WxH, e.g. 1280x720";
          },
          "WxH"));
  cli.add_flag("--fullscreen", f.app.fullscreen, "Start in full screen");
  cli.add_option("--seed", f.seed, "Seed of the random numbers")->check(CLI::NonNegativeNumber);
  cli.add_option("--log-level", f.logLevel, "debug, info, warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "warn", "error", "off"}));
  cli.add_option("--scene", f.scene, "Scene to start in (developer option)");
  cli.add_option("--input-script", f.inputScript, "Replay scripted input from FILE")->check(CLI::ExistingFile);

  auto passOption = [&](const std::string& name, const std::string& help, std::vector<std::string> allowed = {}) {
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

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = cli.exit(e);
    return code == 0 ? 0 : kExitUsage;
  }

  engine::log::Level level;
  engine::log::parseLevel(f.logLevel, level);
  engine::log::setLevel(level);
  f.app.fixedStepGiven = step->count() > 0;
  if (!f.window.empty()) std::sscanf(f.window.c_str(), "%dx%d", &f.app.width, &f.app.height);
  if (f.seed >= 0) engine::Random::seed(static_cast<uint64_t>(f.seed));
  for (auto& [name, value] : f.passed)
    if (cli.count("--" + name) > 0) engine::LaunchOptions::set(name, value);

  engine::DataFolder::set(engine::DataFolder::resolve(f.dataDir));
  engine::DataFolder::ensure(engine::DataFolder::path());
  auto store = engine::SqliteStore::open(engine::DataFolder::path());
  engine::Prefs::use(store.get());

  // Without a sound device the game plays silent rather than stopping.
  engine::AudioDevice::open(f.app.headless);

  std::unique_ptr<engine::Backend> backend;
  engine::SdlBackend* window = nullptr;
  if (f.app.headless && f.app.screenshot.empty()) {
    backend = std::make_unique<engine::HeadlessBackend>();
  } else if (f.app.headless) {
    backend = std::make_unique<engine::ScreenshotBackend>();
  } else {
    auto sdl = std::make_unique<engine::SdlBackend>();
    window = sdl.get();
    backend = std::move(sdl);
  }

  engine::App app(f.app, std::move(backend));
  if (!app.open()) {
    if (window)
      std::fprintf(stderr,
                   "redline: cannot open a window (%s).\n"
                   "Without a display, run it headless, for example: redline --headless --frames 600\n",
                   window->error().c_str());
    else
      std::fprintf(stderr, "redline: cannot start the %s backend\n", app.backend().name());
    return kExitNoDisplay;
  }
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

  game::registerScenes();
  if (!engine::SceneManager::hasScene(f.scene)) {
    std::fprintf(stderr, "redline: no scene named '%s'\n", f.scene.c_str());
    return kExitUsage;
  }
  engine::SceneManager::loadSceneNow(f.scene);
  int code = app.run();
  engine::Prefs::use(nullptr);
  return code;
}
