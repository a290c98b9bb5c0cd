#include "engine/graphics/graphics_device.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/png_file.h"

namespace engine {
namespace {
GraphicsDevice* g_current = nullptr;
std::weak_ptr<const void> g_currentLife;
}  // namespace

GraphicsDevice* GraphicsDevice::current() { return g_currentLife.expired() ? nullptr : g_current; }

void GraphicsDevice::makeCurrent(GraphicsDevice& device) {
  g_current = &device;
  g_currentLife = device.lifetime();
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::createWindow(const std::string& title, int w, int h, bool fullscreen,
                                                             std::string& error) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  std::unique_ptr<GraphicsDevice> d(new GraphicsDevice());
  d->window_ = window;
  d->renderer_ = renderer;
  SDL_RendererInfo info{};
  d->software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  makeCurrent(*d);
  return d;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::createOffscreen(int w, int h) {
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
  auto b = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(renderer_, b(c.r), b(c.g), b(c.b), b(c.a));
  SDL_RenderClear(renderer_);
}

void GraphicsDevice::present() {
  if (!surface_) SDL_RenderPresent(renderer_);
}

std::vector<uint8_t> GraphicsDevice::readPixels() const {
  int w = width(), h = height();
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) != 0)
    log::error("Cannot read back the picture: {}", SDL_GetError());
  return out;
}

Color GraphicsDevice::pixel(int x, int y) const {
  SDL_Rect r{x, y, 1, 1};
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
  static std::vector<NamedPass> p;
  return p;
}
}  // namespace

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
  auto snapshot = passes();
  for (auto& p : snapshot) p.pass(device);
}

void RenderPipeline::clear() { passes().clear(); }

}  // namespace engine
