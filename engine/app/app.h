// The main loop. One frame runs, in order:
//   input -> HTTP results -> update -> routines and delayed calls -> late update -> render ->
//   end-of-frame routines -> deferred destruction -> store flush ->
//   pending scene load -> pacing to the target frame rate.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/backend.h"
#include "engine/input/input_script.h"

namespace engine {

struct AppConfig {
  bool headless = false;
  int64_t frames = -1;         // stop after this many frames; -1 runs until quit
  bool fast = false;           // no real-time pacing
  double fixedStep = 1.0 / 60.0;
  bool fixedStepGiven = false; // a window uses measured time unless a step is given
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::string screenshot;      // PNG written after the last frame
};

class App {
 public:
  // run()'s exit code when the input script cannot carry out an entry.
  static constexpr int kExitInputScript = 4;
  // run()'s code when the screenshot asked for could not be written.
  static constexpr int kExitScreenshotFailed = 1;

  App(AppConfig config, std::unique_ptr<Backend> backend);
  ~App();
  static App* current();

  bool open();              // opens the backend; false when it cannot start
  void setInputScript(InputScript script) { script_ = std::move(script); }
  void runFrame();          // one frame of the loop
  int run();                // frames until done or quit; the exit code (0, or kExitScreenshotFailed)
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  void setApplicationPaused(bool paused);
  Backend& backend() { return *backend_; }
  const AppConfig& config() const { return config_; }

 private:
  AppConfig config_;
  std::unique_ptr<Backend> backend_;
  std::optional<InputScript> script_;
  bool quit_ = false;
  int exitCode_ = 0;
  bool paused_ = false;
  std::chrono::steady_clock::time_point started_, lastFrame_;
  std::string drawnScene_;  // the scene whose first frame was last logged (a boot timer reads it)
};

}  // namespace engine
