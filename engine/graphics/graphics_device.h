// The SDL drawing surface: a window's renderer, or an off-screen software
// renderer on a memory surface (no display needed: tests, CI and --screenshot).
// Drawing code of the engine (3D scene, UI) renders through it in passes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

class GraphicsDevice {
 public:
  // A resizable window with an accelerated renderer when there is one, else
  // software. An OpenGL driver that draws in software itself (llvmpipe,
  // softpipe, swrast: a machine without a graphics card) counts as none: SDL's
  // software renderer with the engine's rasteriser is several times faster
  // there. SDL_RENDER_DRIVER, when set, chooses instead.
  // Null with `error` set when no display can be opened.
  static std::unique_ptr<GraphicsDevice> createWindow(const std::string& title, int width, int height,
                                                      bool fullscreen, std::string& error);
  // A software renderer drawing into memory; needs no video driver at all.
  static std::unique_ptr<GraphicsDevice> createOffscreen(int width, int height);
  // The device last made or drawn on by the render pipeline; null once it is gone.
  // Tools that render a camera on demand (screenshots) draw on it.
  static GraphicsDevice* current();
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  bool offscreen() const { return surface_ != nullptr; }
  // Whether an OpenGL driver's name (GL_RENDERER) is that of one drawing in software.
  static bool softwareOpenGl(const std::string& glRenderer);
  // Whether SDL draws in software (off-screen, or a window without a graphics card).
  bool software() const { return software_; }
  int width() const;   // output size in pixels
  int height() const;

  void clear(const Color& color);
  void present();

  // The picture a software device shows, open for drawing on the CPU (the
  // scene's rasteriser draws straight into it: no copy between it and the
  // screen but the one that presents it). What SDL has queued is drawn first.
  struct Pixels {
    uint32_t* data = nullptr;
    int width = 0, height = 0;
    int pitch = 0;      // in pixels
    bool argb = false;  // ARGB8888 (or XRGB8888) words; else RGBA32
  };
  // False on an accelerated device or a surface in another format; then draw through SDL.
  bool lockPixels(Pixels& out);
  void unlockPixels();
  // The current picture as RGBA bytes, row by row from the top.
  std::vector<uint8_t> readPixels() const;
  Color pixel(int x, int y) const;  // one pixel of the current picture (tests)
  bool savePng(const std::string& path) const;
  // Expires with the device: textures made on its renderer check it before freeing.
  std::weak_ptr<const void> lifetime() const { return life_; }

 private:
  GraphicsDevice() = default;
  static void makeCurrent(GraphicsDevice& device);
  friend class RenderPipeline;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Surface* locked_ = nullptr;  // by lockPixels
  bool software_ = false;
};

// What is drawn every frame, in order of `order` (the 3D scene first, the UI on top).
class RenderPipeline {
 public:
  using Pass = std::function<void(GraphicsDevice&)>;
  static void addPass(int order, const std::string& name, Pass pass);
  static void removePass(const std::string& name);
  static bool hasPass(const std::string& name);
  static void draw(GraphicsDevice& device);
  static void clear();
};

}  // namespace engine
