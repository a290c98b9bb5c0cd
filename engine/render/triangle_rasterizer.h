// Fills screen-space triangles into an RGBA pixel buffer on the CPU, for the
// software renderer. SDL's own software path for SDL_RenderGeometry divides
// per pixel and blends every triangle through a scratch surface, which costs a
// race frame tens of milliseconds; this draws the same picture with spans and
// fixed-point steps: vertices snapped to whole pixels, pixel centres sampled
// with the top-left rule, colours and texel coordinates interpolated across
// the triangle, nearest texels tinted by the colour, and alpha blending with
// SDL's arithmetic.
//
// Given the camera depth of each corner, texture coordinates follow the
// perspective instead (exact every few pixels, straight in between) and each
// run of pixels samples the smaller copy of the texture whose texels are about
// a pixel in size there, so distant surfaces do not shimmer.
//
// Triangles sorted far to near can be drawn in painter's order with draw(), or
// with the same result and each pixel shaded about once: with owners on, the
// opaque ones nearest first with drawFirst(), then the others farthest first
// with drawOver(), each passing its place in the far-to-near order (from 1).
//
// A rasteriser may be limited to a band of rows: what each pixel gets does not
// depend on the band, so bands drawn side by side on several threads make the
// same picture as one rasteriser drawing the whole.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Vertex;

namespace engine {

// RGBA bytes row by row from the top.
struct RasterImage {
  const uint8_t* rgba = nullptr;
  int width = 0, height = 0;
};

// A Texture's pixels, up to 16384 a side, and the same picture halved once,
// twice, ... (smaller[0] is half the size), for perspective drawing.
struct RasterTexture {
  const uint8_t* rgba = nullptr;
  int width = 0, height = 0;
  const RasterImage* smaller = nullptr;
  int smallerCount = 0;
};

// How a pixel's channels sit in its 32-bit word: SDL_PIXELFORMAT_RGBA32, or
// SDL_PIXELFORMAT_ARGB8888 (and XRGB8888, a window's usual surface, alike).
enum class PixelOrder { Rgba, Argb };

class TriangleRasterizer {
 public:
  // Draws into `pixels`, `pitch` pixels a row; the buffer must outlive the calls.
  // Textures are RGBA bytes whatever the order of the pixels drawn.
  TriangleRasterizer(uint32_t* pixels, int width, int height, int pitch, PixelOrder order = PixelOrder::Rgba);

  // Draws from here on only rows first .. end - 1 (kept inside the picture).
  void limitRows(int first, int end);

  void clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);  // the rows drawn
  // Keeps, per pixel, the place of the opaque triangle that shows there (0: none
  // yet); the buffer is sized and cleared here and reused between frames.
  void useOwners(std::vector<uint32_t>& owners);
  // The same in a buffer of width * height places that bands share; only this
  // rasteriser's rows are cleared.
  void useOwners(uint32_t* owners);

  // Vertex positions in pixels, colours as bytes, texture coordinates 0..1 (clamped).
  // Without a texture the colours are drawn; with one they tint its texels.
  // `depths` holds the camera depth (> 0) of a, b and c for perspective-correct
  // texturing; without it the texture is mapped as SDL maps it (affine).
  void draw(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const RasterTexture* texture,
            const float* depths = nullptr);
  // Only where no nearer opaque triangle drew yet; the pixels become `place`'s.
  void drawFirst(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const RasterTexture* texture,
                 uint32_t place, const float* depths = nullptr);
  // Only where the opaque triangle showing lies farther (an earlier place).
  void drawOver(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const RasterTexture* texture,
                uint32_t place, const float* depths = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }

  // Pixels shaded since construction (overdraw statistics for benchmarks).
  int64_t shadedPixels() const { return shaded_; }

 private:
  enum class Cover { All, First, Over };
  template <Cover mode>
  void fillIn(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const RasterTexture* texture,
              uint32_t place, const float* depths);
  template <Cover mode, bool argb>
  void fill(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const RasterTexture* texture,
            uint32_t place, const float* depths);

  uint32_t* pixels_;
  int width_, height_, pitch_;
  int rowFirst_ = 0, rowEnd_;
  bool argb_;
  uint32_t* owners_ = nullptr;
  int64_t shaded_ = 0;
};

}  // namespace engine
