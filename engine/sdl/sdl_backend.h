// The desktop backend: an SDL window and its renderer, the event pump feeding
// Input (mouse as pointer 0, touch fingers from 1, keys, game controllers,
// typed text), focus loss and minimising as application pause, and the
// render pipeline drawn and presented every frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/backend.h"
#include "engine/core/math.h"

typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace engine {

class GraphicsDevice;

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  const char* name() const override { return "sdl"; }
  bool open(const AppConfig& config) override;
  void pollEvents(App& app) override;
  void render() override;
  bool saveScreenshot(const std::string& path) override;
  bool measuresRealTime() const override { return true; }
  bool openUrl(const std::string& url) override;

  // A player's window: refuse SDL's drivers that draw nowhere ("offscreen",
  // "dummy") before any window is made. Tests drawing through the dummy driver leave it off.
  bool refuseInvisibleDrivers = false;
  // Why open() failed.
  const std::string& error() const { return error_; }
  // The SDL video driver in use once open ("x11", "wayland", "offscreen", ...).
  std::string videoDriver() const;
  GraphicsDevice* device() const { return device_.get(); }
  // Held with an arrow key, Shift tilts the device instead of steering.
  static constexpr float kKeyboardTilt = 0.6f;

 private:
  void handle(const SDL_Event& e, App& app);
  void updatePause(App& app);
  void updateTilt();
  void syncScreenSize();
  Vector2 toPixels(float x, float y) const;
  int fingerPointer(long long fingerId, bool create);

  std::unique_ptr<GraphicsDevice> device_;
  std::string error_;
  std::map<int, SDL_GameController*> controllers_;  // by joystick instance id
  std::map<long long, int> fingers_;                 // SDL finger -> pointer id
  float stickX_ = 0, stickY_ = 0, keyTilt_ = 0;
  bool focused_ = true, minimized_ = false, textInput_ = false;
};

}  // namespace engine
