/*
 * Opens SDL renderers over a window or a memory surface and runs the drawing passes on them. Both
 * factories make their device the current one, and so does each pipeline draw. A weak reference to
 * the device's life token guards the global pointer to it, so the pointer needs no reset when the
 * device dies. On software devices the CPU can also write pixels directly, between lockPixels and
 * unlockPixels. Passes sit in one sorted list shared by all devices.
 */
#include "engine/graphics/graphics_device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/graphics/png_file.h"

namespace engine {
namespace {
GraphicsDevice* g_current = nullptr;
// Tells whether g_current still points to a live device; the raw pointer itself is never cleared.
std::weak_ptr<const void> g_currentLife;
}  // namespace

GraphicsDevice* GraphicsDevice::current() { return g_currentLife.expired() ? nullptr : g_current; }

void GraphicsDevice::makeCurrent(GraphicsDevice& device) {
  g_current = &device;
  g_currentLife = device.lifetime();
}

bool GraphicsDevice::softwareOpenGl(const std::string& glRenderer) {
  std::string name = glRenderer;
  // The cast to unsigned char matters because tolower is undefined for negative values, which a
  // plain char may hold.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

namespace {

// GL_RENDERER of the OpenGL context an accelerated renderer just made current; empty for none.
std::string openGlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // The prefix test also accepts names such as "opengles2". Without a current context the driver
  // could not be asked for its name, so that case gives "" too.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0 ||
      !SDL_GL_GetCurrentContext())
    return "";
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  // The function is looked up at run time, so the engine need not link against an OpenGL library
  // for this one query.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool rendererChosenByUser() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && *driver;
}

}  // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::createWindow(const std::string& title, int w, int h, bool fullscreen,
                                                             std::string& error) {
  // Video is started only if nothing has done so yet, so a second window reuses the running
  // subsystem.
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // With high DPI allowed, the output may have more pixels than the w x h asked for here; width()
  // and height() therefore ask the renderer.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  auto makeWindow = [&] { return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags); };
  SDL_Window* window = makeWindow();
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // A driver named through the hint skips this check, so software OpenGL chosen on purpose is
  // kept.
  if (renderer && !rendererChosenByUser()) {
    if (const std::string gl = openGlRendererName(renderer); softwareOpenGl(gl)) {
      // A window of its own, without the OpenGL one's context, whose picture
      // reaches the screen straight (X11's shared memory) rather than as a
      // texture drawn by that same software OpenGL.
      log::info("The OpenGL driver draws in software ({}): the game draws with its own rasteriser", gl);
      // The renderer goes before the window it draws on. Setting it to null sends control to the
      // software fallback below.
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
      SDL_DestroyWindow(window);
      // A value that is already set wins. The hint has to be in place before the software renderer
      // asks for the window's surface.
      if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      window = makeWindow();
      if (!window) {
        error = SDL_GetError();
        return nullptr;
      }
    }
  }
  // Reached with no renderer in two cases: no accelerated one could be made, or it was dropped
  // above as software OpenGL.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // SDL's default draw mode ignores alpha, so blending is switched on for shapes drawn with the
  // renderer's colour.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<GraphicsDevice> d(new GraphicsDevice());
  d->window_ = window;
  d->renderer_ = renderer;
  SDL_RendererInfo info{};
  // Asks the renderer itself, since either branch above may have supplied it; lockPixels relies on
  // this flag.
  d->software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  makeCurrent(*d);
  return d;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::createOffscreen(int w, int h) {
  // Sizes below 1 are raised to 1, so a 0 x 0 request still yields a one-pixel surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log::error("Cannot create an off-screen surface: {}", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    log::error("Cannot create a software renderer: {}", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  std::unique_ptr<GraphicsDevice> d(new GraphicsDevice());
  d->surface_ = surface;
  d->renderer_ = renderer;
  d->software_ = true;
  makeCurrent(*d);
  return d;
}

// The renderer is destroyed first because it draws on the surface or window released after it.
GraphicsDevice::~GraphicsDevice() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

int GraphicsDevice::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int GraphicsDevice::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void GraphicsDevice::clear(const Color& c) {
  // Clamps, then rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1.7 becomes 255.
  auto b = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(renderer_, b(c.r), b(c.g), b(c.b), b(c.a));
  SDL_RenderClear(renderer_);
}

void GraphicsDevice::present() {
  // An off-screen device has no screen to show its picture on, so this does nothing there.
  if (!surface_) SDL_RenderPresent(renderer_);
}

// Each successful call must be paired with unlockPixels; until then a second lock is refused. On
// false, `out` is left untouched.
bool GraphicsDevice::lockPixels(Pixels& out) {
  if (!software_ || locked_) return false;
  SDL_Surface* surface = surface_ ? surface_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
  // The pitch is handed out in 32-bit words, so it must divide by 4: 400 bytes become 100 words.
  if (!surface || !surface->format || surface->pitch % 4 != 0) return false;
  const Uint32 format = surface->format->format;
  const bool argb = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  if (!argb && format != SDL_PIXELFORMAT_RGBA32) return false;
  int w = 0, h = 0;
  // The renderer and the surface must agree on size, or positions worked out from width() and
  // height() would miss the buffer's rows.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w != surface->w || h != surface->h) return false;
  // Queued drawing (a clear) would otherwise land on the picture after it is drawn.
  if (SDL_RenderFlush(renderer_) != 0) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  locked_ = surface;
  out.data = static_cast<uint32_t*>(surface->pixels);
  out.width = surface->w;
  out.height = surface->h;
  out.pitch = surface->pitch / 4;
  out.argb = argb;
  return true;
}

// Does nothing when no lock is held, so an extra call is harmless.
void GraphicsDevice::unlockPixels() {
  if (!locked_) return;
  if (SDL_MUSTLOCK(locked_)) SDL_UnlockSurface(locked_);
  locked_ = nullptr;
}

std::vector<uint8_t> GraphicsDevice::readPixels() const {
  int w = width(), h = height();
  // The buffer starts zeroed and keeps its full size even if reading fails; a caller then gets
  // those bytes and the log holds the reason.
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) != 0)
    log::error("Cannot read back the picture: {}", SDL_GetError());
  return out;
}

Color GraphicsDevice::pixel(int x, int y) const {
  SDL_Rect r{x, y, 1, 1};
  // Stays transparent black if the read fails, for instance when the point lies outside the
  // picture.
  uint8_t px[4] = {0, 0, 0, 0};
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
  return Color::fromBytes(px[0], px[1], px[2], px[3]);
}

bool GraphicsDevice::savePng(const std::string& path) const { return writePng(path, width(), height(), readPixels()); }

namespace {
struct NamedPass {
  int order;
  std::string name;
  RenderPipeline::Pass pass;
};
std::vector<NamedPass>& passes() {
  // Created on first use, so code that adds passes during static initialisation finds the list
  // ready.
  static std::vector<NamedPass> p;
  return p;
}
}  // namespace

// Names are unique: adding an existing one replaces it. The new pass goes after those of equal
// order, so with orders 0, 10, 10 another 10 lands last and a 5 lands second.
void RenderPipeline::addPass(int order, const std::string& name, Pass pass) {
  removePass(name);
  auto& v = passes();
  auto at = std::find_if(v.begin(), v.end(), [order](const NamedPass& p) { return p.order > order; });
  v.insert(at, NamedPass{order, name, std::move(pass)});
}

void RenderPipeline::removePass(const std::string& name) {
  auto& v = passes();
  v.erase(std::remove_if(v.begin(), v.end(), [&](const NamedPass& p) { return p.name == name; }), v.end());
}

bool RenderPipeline::hasPass(const std::string& name) {
  return std::any_of(passes().begin(), passes().end(), [&](const NamedPass& p) { return p.name == name; });
}

void RenderPipeline::draw(GraphicsDevice& device) {
  GraphicsDevice::makeCurrent(device);
  // Works on a copy, so a pass may add or remove passes while running; such changes show from the
  // next draw, and a pass removed midway still runs this time.
  auto snapshot = passes();
  for (auto& p : snapshot) p.pass(device);
}

void RenderPipeline::clear() { passes().clear(); }

}  // namespace engine
