/*
 * Connects the engine to an SDL window: it opens the window, turns SDL events into the engine's
 * input and screen state, and draws and presents the render pipeline. A frame drains the whole
 * event queue first, then works out the tilt, the pause state and the text input mode from what
 * the events left behind. Window, stick and finger state therefore lives in members that the event
 * handler writes and the later steps read. Polling, drawing and screenshots do nothing useful
 * until opening has produced a device, and each checks for that first.
 */
#include "engine/sdl/sdl_backend.h"

#include <SDL.h>

#include <cmath>

#include "engine/app/app.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics_device.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"

namespace engine {
namespace {
// Stick deflections below this share of full range count as zero, so a stick at rest that reads
// slightly off centre gives no input.
constexpr float kStickDeadZone = 0.15f;

// Letters, digits and F1 to F12 are mapped by offset, so Key must list each of those runs
// consecutively, in SDL's order: SDLK_c lies 2 after SDLK_a and becomes Key::A + 2. Other keys
// need a case here or they arrive as Key::Unknown.
Key keyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return Key::Unknown;
  }
}

// Dividing by 32767 makes -32768 land just below -1, hence the clamp. Values past the dead zone
// are not rescaled: a raw 4915 gives 0, while 4916 gives about 0.15.
float axisValue(Sint16 v) {
  float f = static_cast<float>(v) / 32767.0f;
  f = mathf::clamp(f, -1.0f, 1.0f);
  return std::fabs(f) < kStickDeadZone ? 0.0f : f;
}
}  // namespace

SdlBackend::SdlBackend() = default;

// Controllers are closed before their subsystem shuts down, since SDL frees the handles' backing
// state there. The subsystem check covers an open() that failed early or found no controller
// support.
SdlBackend::~SdlBackend() {
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
  device_.reset();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlBackend::open(const AppConfig& config) {
  // Touch and mouse arrive separately: no synthetic copies of one as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A fullscreen window stays up when another window takes the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The dummy driver (tests, CI) has no accelerated renderer: take the software one at once.
  if (const char* driver = SDL_getenv("SDL_VIDEODRIVER"); driver && std::string(driver) == "dummy")
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // SDL only knows which driver it picked once video is initialised, so the subsystem is started
  // here just to ask, before any window exists.
  if (refuseInvisibleDrivers) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = SDL_GetError();
      log::error("Cannot open a window: {}", error_);
      return false;
    }
    if (const std::string driver = videoDriver(); driver == "offscreen" || driver == "dummy") {
      error_ = "there is no display (SDL's \"" + driver + "\" video driver draws nowhere)";
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
  }
  device_ = GraphicsDevice::createWindow("Redline", config.width, config.height, config.fullscreen, error_);
  if (!device_) {
    log::error("Cannot open a window: {}", error_);
    return false;
  }
  // Missing controller support is only a warning; keyboard, mouse and touch still work, so opening
  // succeeds.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    log::warn("Game controllers are not available: {}", SDL_GetError());
  SDL_StopTextInput();  // on only while an input field is focused
  if (Screen::sleepTimeoutNever()) SDL_DisableScreenSaver();
  syncScreenSize();
  log::info("Window {}x{} ({} renderer)", Screen::width(), Screen::height(), device_->offscreen() ? "off-screen" : "SDL");
  return true;
}

// SDL returns null while video is not initialised; that becomes an empty string.
std::string SdlBackend::videoDriver() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "";
}

void SdlBackend::syncScreenSize() {
  if (device_) Screen::setSize(device_->width(), device_->height());
}

// With a 1280-wide window drawn at 2560 pixels, x = 100 becomes 200. The lower bound of 1 avoids
// dividing by zero for a window without size.
Vector2 SdlBackend::toPixels(float x, float y) const {
  // Window coordinates -> renderer pixels (they differ on high-density displays).
  int ww = 1, wh = 1;
  SDL_GetWindowSize(device_->window(), &ww, &wh);
  return {x * static_cast<float>(device_->width()) / static_cast<float>(std::max(1, ww)),
          y * static_cast<float>(device_->height()) / static_cast<float>(std::max(1, wh))};
}

// Returns the pointer id held by a finger, or -1 for an unknown one unless `create` is set. Ids
// are reused: with 1 and 3 taken, a new finger gets 2.
int SdlBackend::fingerPointer(long long finger, bool create) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The smallest free id from 1: pointer 0 is the mouse.
  int id = 1;
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (auto& [f, p] : fingers_) taken |= p == id;
    // Leaves before the loop's ++id, which would otherwise step past the free id just found.
    if (!taken) break;
  }
  fingers_[finger] = id;
  return id;
}

// Needs an open device, because pointer positions are scaled by its size; pollEvents() checks this
// before calling.
void SdlBackend::handle(const SDL_Event& e, App& app) {
  switch (e.type) {
    case SDL_QUIT:
      app.requestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
        case SDL_WINDOWEVENT_RESTORED: case SDL_WINDOWEVENT_MAXIMIZED: case SDL_WINDOWEVENT_SHOWN: minimized_ = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: syncScreenSize(); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat events are dropped, so a held key counts as one press.
      if (e.key.repeat == 0) Input::setKey(keyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      Input::addText(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN) Input::pointerDown(0, toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      else Input::pointerUp(0, toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        Input::pointerMove(0, toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as 0..1 of the window, so they scale straight to renderer
      // pixels without toPixels(): 0.5 on a 1920-wide device is 960.
      Vector2 p{e.tfinger.x * static_cast<float>(device_->width()), e.tfinger.y * static_cast<float>(device_->height())};
      int id = fingerPointer(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
      // A move or release of a finger whose press was not seen is ignored.
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) Input::pointerDown(id, p);
      else if (e.type == SDL_FINGERMOTION) Input::pointerMove(id, p);
      else {
        Input::pointerUp(id, p);
        // Forgotten only after pointerUp() has used the id, which is then free for the next
        // finger.
        fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        // Keyed by instance id because `which` is a device index in the added event but an
        // instance id in the removed one.
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
        log::info("Game controller connected: {}", SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed");
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.button < 10) Input::setButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        stickX_ = axisValue(e.caxis.value);
        Input::setAxis("Horizontal", stickX_);
      } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        stickY_ = axisValue(e.caxis.value);
        // SDL's stick axis grows downwards; negated, up is positive.
        Input::setAxis("Vertical", -stickY_);
      }
      break;
    default:
      break;
  }
}

// Builds a unit gravity vector from the lean: x = 0.6 with y = 0 gives z = -0.8. Where x and y
// together exceed length 1, as at 1 and -0.5, the max() keeps the root's argument from going
// negative and z is 0.
void SdlBackend::updateTilt() {
  // Shift with an arrow key leans the "device" smoothly; the stick leans it directly.
  bool shift = Input::getKey(Key::LeftShift) || Input::getKey(Key::RightShift);
  float target = 0;
  if (shift && Input::getKey(Key::LeftArrow)) target -= kKeyboardTilt;
  if (shift && Input::getKey(Key::RightArrow)) target += kKeyboardTilt;
  // Moves at most 3 units a second, or 0.05 in a frame of 1/60 s, and eases back to 0 once the
  // keys are released.
  keyTilt_ = mathf::moveTowards(keyTilt_, target, 3.0f * Time::unscaledDeltaTime());
  // Any sideways stick deflection outranks the keys; the stick's vertical axis counts, at half
  // strength, only then.
  float x = stickX_ != 0 ? stickX_ : keyTilt_;
  float y = stickX_ != 0 ? -stickY_ * 0.5f : 0.0f;
  float z = -std::sqrt(std::max(0.0f, 1.0f - x * x - y * y));
  Input::setAcceleration({x, y, z});
}

// Either cause alone pauses, so a window that regains focus while still minimised stays paused.
void SdlBackend::updatePause(App& app) {
  Application::setMinimized(minimized_);
  app.setApplicationPaused(!focused_ || minimized_);
}

void SdlBackend::pollEvents(App& app) {
  if (!device_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, app);
  // Runs after the queue is empty, so it sees this frame's final key and stick state.
  updateTilt();
  updatePause(app);
  bool wantText = InputField::anyFocused();
  // SDL is told only when the wanted state changes, not every frame.
  if (wantText != textInput_) {
    textInput_ = wantText;
    if (wantText) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
}

void SdlBackend::render() {
  if (!device_) return;
  device_->clear(Color::black());
  RenderPipeline::draw(*device_);
  device_->present();
}

bool SdlBackend::saveScreenshot(const std::string& path) {
  if (!device_) return false;
  // Drawn again rather than read after present, when the back buffer is undefined.
  device_->clear(Color::black());
  // Nothing is presented here, so the window keeps showing its last frame.
  RenderPipeline::draw(*device_);
  return device_->savePng(path);
}

// True means SDL accepted the request, not that the page has loaded.
bool SdlBackend::openUrl(const std::string& url) {
  // SDL starts the desktop's opener itself (xdg-open through exec, no shell).
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  log::warn("could not open {}: {}", url, SDL_GetError());
  return false;
}

}  // namespace engine
