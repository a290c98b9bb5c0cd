/*
 * Drives the engine from start to exit. run() repeats runFrame() until a quit is asked for or the
 * frame limit is reached, then saves the screenshot, tells the world it is quitting and flushes
 * the store. Each frame fixes its time step first, since everything after it reads the same clock.
 */
#include "engine/app/app.h"

#include <thread>

#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/store/key_value_store.h"

namespace engine {
namespace {
App* g_app = nullptr;
}

// A null backend is replaced by the headless one, so backend_ can be used without a check.
App::App(AppConfig config, std::unique_ptr<Backend> backend)
    : config_(std::move(config)), backend_(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()) {
  g_app = this;
  // The first measured step counts from here, so it includes any time spent between construction
  // and the first frame.
  started_ = lastFrame_ = std::chrono::steady_clock::now();
  Screen::setSize(config_.width, config_.height);
  Screen::setFullscreen(config_.fullscreen);
}

App::~App() {
  // A newer App may have taken the pointer; only its current holder clears it.
  if (g_app == this) g_app = nullptr;
}

App* App::current() { return g_app; }

bool App::open() { return backend_->open(config_); }

void App::setApplicationPaused(bool paused) {
  // A repeated request must not notify the world twice.
  if (paused_ == paused) return;
  paused_ = paused;
  World::current().applicationPause(paused);
  if (paused) Prefs::flush();
}

void App::runFrame() {
  using clock = std::chrono::steady_clock;
  auto frameStart = clock::now();
  double measured = std::chrono::duration<double>(frameStart - lastFrame_).count();
  lastFrame_ = frameStart;
  bool realTime = backend_->measuresRealTime() && !config_.fixedStepGiven;
  double step = realTime ? measured : config_.fixedStep;
  // With a fixed step the clock advances by that step, whatever the frame really took: 60 frames
  // of 1/60 make one second.
  double realNow = realTime ? std::chrono::duration<double>(frameStart - started_).count()
                            : Time::unscaledTime() + step;
  Time::beginFrame(step, realNow);

  Input::beginFrame();
  backend_->pollEvents(*this);
  if (script_ && !script_->apply(Time::frameCount())) {
    log::error("Input script: {}", script_->failure());
    // The quit takes effect at the loop test in run(), so this frame still finishes.
    exitCode_ = kExitInputScript;
    quit_ = true;
  }
  HttpClient::deliverCompleted();

  World& world = World::current();
  world.update();
  world.runScheduled();
  world.lateUpdate();
  backend_->render();
  // Logged when the scene name changes, so reloading the same scene logs nothing.
  if (SceneManager::activeSceneName() != drawnScene_) {
    drawnScene_ = SceneManager::activeSceneName();
    log::debug("First frame of scene \"{}\" drawn {:.3f} s after the start", drawnScene_,
               std::chrono::duration<double>(clock::now() - started_).count());
  }
  world.endOfFrame();
  world.processDestroys();
  Prefs::flush();
  // Last of the world's work, so a scene change cannot fall between update and render.
  SceneManager::processPendingLoad();

  if (!config_.fast) {
    int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    // Counted from the frame's start, so work is part of the budget: at 60 fps, 5 ms of work
    // leaves about 11.7 ms to sleep, and an overrun leaves none.
    auto due = frameStart + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(due);
  }
}

int App::run() {
  while (!quit_ && (config_.frames < 0 || Time::frameCount() < config_.frames)) runFrame();
  int code = exitCode_;
  if (!config_.screenshot.empty()) {
    if (backend_->saveScreenshot(config_.screenshot)) {
      log::info("Screenshot written to {}", config_.screenshot);
    } else {
      log::error("Could not write the screenshot {} with the {} backend", config_.screenshot, backend_->name());
      // Replaces an input script's exit code when both fail.
      code = kExitScreenshotFailed;
    }
  }
  World::current().applicationQuit();
  Prefs::flush();
  return code;
}

}  // namespace engine
