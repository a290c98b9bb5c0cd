// What the app loop needs of a platform: events in, pictures out.
#pragma once

#include <string>

namespace engine {

class App;
struct AppConfig;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* name() const = 0;
  // False when the backend cannot start (no display, say); the reason goes to the log.
  virtual bool open(const AppConfig& config) = 0;
  // Feeds Input with this frame's events; may ask the app to quit or pause.
  virtual void pollEvents(App& app) = 0;
  virtual void render() = 0;
  // Writes the current picture as PNG; false when this backend draws nothing.
  virtual bool saveScreenshot(const std::string& /*path*/) { return false; }
  // True for backends whose frames take real time (a window); their step is measured.
  virtual bool measuresRealTime() const { return false; }
  // Hands a web address to the desktop's browser; false when this backend has none.
  virtual bool openUrl(const std::string& /*url*/) { return false; }
};

// Runs everything but draws nothing: tests, batch runs and machines with no display.
class HeadlessBackend : public Backend {
 public:
  const char* name() const override { return "headless"; }
  bool open(const AppConfig&) override { return true; }
  void pollEvents(App&) override {}
  void render() override {}
};

}  // namespace engine
