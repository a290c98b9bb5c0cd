#include "engine/render/triangle_rasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Positions further out than this are clamped before snapping, so the edge
// products below stay well inside 64 bits.
constexpr float kLimit = 1 << 22;
constexpr int kFrac = 16;  // fixed-point bits of the interpolated values
constexpr double kOne = 1 << kFrac;
// Texture sides sampled in 32-bit fixed point; larger textures draw untextured.
constexpr int kMaxTexture = 1 << 14;
// A step across a whole texture (or colour range) within one pixel; larger ones
// come from slivers whose rows are one pixel long, so they are never taken.
constexpr double kStepLimit = static_cast<double>(kMaxTexture) * (1 << kFrac);
// Perspective rows are drawn in runs between exact samples, straight within a
// run: each as long as the straight steps keep within kStraight pixels of the
// perspective (a whole row of a floor or of a wall facing the view), and no
// shorter than kRun pixels. A face that strays less than kStraight over its
// edges is drawn straight throughout.
constexpr int kRun = 16;
constexpr double kStraight = 0.5;
// The full texture and the smaller copies a perspective triangle may sample.
constexpr int kMaxLevels = 16;

// Where the channels of a pixel sit in its 32-bit word: RGBA bytes (textures
// and SDL_PIXELFORMAT_RGBA32), or ARGB8888, a window's usual format.
constexpr bool kLittle = SDL_BYTEORDER == SDL_LIL_ENDIAN;
template <bool argb>
struct Order {
  static constexpr int kR = argb ? 16 : kLittle ? 0 : 24, kG = argb ? 8 : kLittle ? 8 : 16,
                       kB = argb ? 0 : kLittle ? 16 : 8, kA = argb ? 24 : kLittle ? 24 : 0;
  static uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return (r << kR) | (g << kG) | (b << kB) | (a << kA); }
  static uint32_t red(uint32_t p) { return (p >> kR) & 255; }
  static uint32_t green(uint32_t p) { return (p >> kG) & 255; }
  static uint32_t blue(uint32_t p) { return (p >> kB) & 255; }
  static uint32_t alpha(uint32_t p) { return (p >> kA) & 255; }
};
using Texel = Order<false>;

// x / 255 for x up to 255 * 255, without a multiply.
uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The whole part of a fixed-point value; the steps of a long row may drift a
// hair below zero at its far end.
uint32_t whole(int32_t v) { return static_cast<uint32_t>(std::max(v, 0)) >> kFrac; }

// SDL_BLENDMODE_BLEND as SDL computes it for a textured triangle.
template <class O>
[[gnu::always_inline]] inline uint32_t blendTexel(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  uint32_t keep = 255 - a;
  return O::pack(div255(r * a) + div255(keep * O::red(dst)), div255(g * a) + div255(keep * O::green(dst)),
                 div255(b * a) + div255(keep * O::blue(dst)), a + div255(keep * O::alpha(dst)));
}

// And as it blends an untextured one: through a scratch surface whose blit
// scales by 256ths (so a half-covered opaque pixel keeps alpha 253, as in SDL).
template <class O>
[[gnu::always_inline]] inline uint32_t blendFill(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  uint32_t keep = 255 - a;
  return O::pack(((r * a) >> 8) + ((keep * O::red(dst)) >> 8), ((g * a) >> 8) + ((keep * O::green(dst)) >> 8),
                 ((b * a) >> 8) + ((keep * O::blue(dst)) >> 8), ((255 * a) >> 8) + ((keep * O::alpha(dst)) >> 8));
}

uint32_t load(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

int snap(float v) {
  return static_cast<int>(std::clamp(v, -kLimit, kLimit));  // truncated, as SDL places vertices
}

int64_t floorDiv(int64_t a, int64_t b) {  // b > 0
  int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// Twice the edge function of a -> b at pixel centres, a linear function of the
// pixel (i, j): value = stepX * i + stepY * j + base. Inside is >= 0.
struct Edge {
  int64_t stepX, stepY, base;
  Edge(int ax, int ay, int bx, int by) {
    int64_t dx = bx - ax, dy = by - ay;
    stepX = -2 * dy;
    stepY = 2 * dx;
    // Top-left rule: a pixel centre exactly on an edge belongs to the triangle
    // only when the edge is a top edge (flat, interior below) or a left one.
    bool topLeft = (dy == 0 && dx > 0) || dy < 0;
    base = dx * (1 - 2 * static_cast<int64_t>(ay)) - dy * (1 - 2 * static_cast<int64_t>(ax)) - (topLeft ? 0 : 1);
  }
};

// A value interpolated across the triangle: at pixel centre (i, j) it is
// start + dx * i + dy * j; rows start exactly and step in fixed point.
struct Gradient {
  double dx = 0, dy = 0, start = 0;
  Gradient() = default;
  Gradient(double v0, double v1, double v2, const int* x, const int* y, double area) {
    double d1 = v1 - v0, d2 = v2 - v0;
    dx = (d1 * (y[2] - y[0]) - d2 * (y[1] - y[0])) / area;
    dy = (d2 * (x[1] - x[0]) - d1 * (x[2] - x[0])) / area;
    start = v0 - dx * (x[0] - 0.5) - dy * (y[0] - 0.5);
  }
  // In range for colours and for texel coordinates of textures up to kMaxTexture.
  double at(int i, int j) const { return start + dx * i + dy * j; }
  void scale(double s) { dx *= s, dy *= s, start *= s; }
  int32_t fixedAt(int i, int j) const { return static_cast<int32_t>(std::max(0.0, at(i, j)) * kOne); }
  int32_t fixedStep() const { return static_cast<int32_t>(std::floor(std::clamp(dx * kOne, -kStepLimit, kStepLimit) + 0.5)); }
};

// Per-pixel painters: shade() the current pixel, next() to step right.
struct Solid {
  uint32_t colour;
  [[gnu::always_inline]] void shade(uint32_t& out) const { out = colour; }
  [[gnu::always_inline]] void next() {}
};

template <class O>
struct SolidBlend {
  uint32_t r, g, b, a;
  [[gnu::always_inline]] void shade(uint32_t& out) const { out = blendFill<O>(out, r, g, b, a); }
  [[gnu::always_inline]] void next() {}
};

struct Colours {
  int32_t r, g, b, a, dr, dg, db, da;
  [[gnu::always_inline]] void next() { r += dr, g += dg, b += db, a += da; }
};

#if defined(__SSE2__)
// The channels as four lanes in the order their bytes sit in a pixel of O.
template <class O>
inline __m128i lanes(int32_t r, int32_t g, int32_t b, int32_t a) {
  return O::kR == 0 ? _mm_setr_epi32(r, g, b, a) : _mm_setr_epi32(b, g, r, a);
}
#endif

template <class O>
struct Smooth : Colours {
#if defined(__SSE2__)
  __m128i colour, step;  // the four channels side by side, fixed point
  void prepare() {
    colour = lanes<O>(r, g, b, a);
    step = lanes<O>(dr, dg, db, da);
  }
  [[gnu::always_inline]] void next() { colour = _mm_add_epi32(colour, step); }
  [[gnu::always_inline]] void shade(uint32_t& out) const {
    __m128i c = _mm_max_epi16(_mm_packs_epi32(_mm_srai_epi32(colour, kFrac), _mm_setzero_si128()), _mm_setzero_si128());
    uint32_t p = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(c, c)));
    uint32_t ca = O::alpha(p);
    if (ca >= 255) out = p;
    else if (ca > 0) out = blendFill<O>(out, O::red(p), O::green(p), O::blue(p), ca);
  }
#else
  void prepare() {}
  [[gnu::always_inline]] void shade(uint32_t& out) const {
    uint32_t ca = whole(a);
    if (ca >= 255) out = O::pack(whole(r), whole(g), whole(b), 255);
    else if (ca > 0) out = blendFill<O>(out, whole(r), whole(g), whole(b), ca);
  }
#endif
};

// Nearest texel, tinted by a colour that is the same at every pixel or not.
template <bool uniform, class O>
struct Textured : Colours {
  const uint8_t* texels;
  uint32_t width, height;
  int32_t u, v, du, dv;
#if defined(__SSE2__)
  // The four channels side by side: whole values when uniform, else fixed point.
  __m128i colour, step;
  void prepare() {
    colour = lanes<O>(r, g, b, a);
    step = lanes<O>(dr, dg, db, da);
  }
  [[gnu::always_inline]] void next() {
    u += du, v += dv;
    if constexpr (!uniform) colour = _mm_add_epi32(colour, step);
  }
  [[gnu::always_inline]] void shade(uint32_t& out) const {
    uint32_t sx = std::min(whole(u), width - 1), sy = std::min(whole(v), height - 1);
    uint32_t t = load(texels + (static_cast<size_t>(sy) * width + sx) * 4);
    const __m128i zero = _mm_setzero_si128();
    __m128i tx = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(t)), zero);
    if constexpr (O::kR != 0) tx = _mm_shufflelo_epi16(tx, _MM_SHUFFLE(3, 0, 1, 2));  // RGBA texel, BGRA lanes
    __m128i c = uniform ? colour : _mm_srai_epi32(colour, kFrac);
    c = _mm_max_epi16(_mm_packs_epi32(c, c), zero);
    __m128i m = _mm_mullo_epi16(tx, c);  // each at most 255 * 255
    m = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, _mm_set1_epi16(1)), _mm_srli_epi16(m, 8)), 8);  // div255
    uint32_t p = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(m, m)));
    uint32_t ta = O::alpha(p);
    if (ta >= 255) out = p;
    else if (ta > 0) out = blendTexel<O>(out, O::red(p), O::green(p), O::blue(p), ta);
  }
#else
  void prepare() {}
  [[gnu::always_inline]] void next() {
    u += du, v += dv;
    if constexpr (!uniform) Colours::next();
  }
  [[gnu::always_inline]] void shade(uint32_t& out) const {
    uint32_t sx = std::min(whole(u), width - 1), sy = std::min(whole(v), height - 1);
    uint32_t t = load(texels + (static_cast<size_t>(sy) * width + sx) * 4);
    uint32_t cr = uniform ? static_cast<uint32_t>(r) : whole(r), cg = uniform ? static_cast<uint32_t>(g) : whole(g),
             cb = uniform ? static_cast<uint32_t>(b) : whole(b), ca = uniform ? static_cast<uint32_t>(a) : whole(a);
    uint32_t tr = div255(Texel::red(t) * cr), tg = div255(Texel::green(t) * cg), tb = div255(Texel::blue(t) * cb),
             ta = div255(Texel::alpha(t) * ca);
    if (ta >= 255) out = O::pack(tr, tg, tb, 255);
    else if (ta > 0) out = blendTexel<O>(out, tr, tg, tb, ta);
  }
#endif
};

}  // namespace

TriangleRasterizer::TriangleRasterizer(uint32_t* pixels, int width, int height, int pitch, PixelOrder order)
    : pixels_(pixels), width_(std::max(0, width)), height_(std::max(0, height)), pitch_(pitch), rowEnd_(height_),
      argb_(order == PixelOrder::Argb) {}

void TriangleRasterizer::limitRows(int first, int end) {
  rowFirst_ = std::clamp(first, 0, height_);
  rowEnd_ = std::clamp(end, rowFirst_, height_);
}

void TriangleRasterizer::clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint32_t c = argb_ ? Order<true>::pack(r, g, b, a) : Order<false>::pack(r, g, b, a);
  for (int y = rowFirst_; y < rowEnd_; ++y) std::fill_n(pixels_ + static_cast<ptrdiff_t>(y) * pitch_, width_, c);
}

void TriangleRasterizer::useOwners(std::vector<uint32_t>& owners) {
  owners.resize(static_cast<size_t>(width_) * height_);
  useOwners(owners.data());
}

void TriangleRasterizer::useOwners(uint32_t* owners) {
  owners_ = owners;
  std::fill(owners + static_cast<ptrdiff_t>(rowFirst_) * width_, owners + static_cast<ptrdiff_t>(rowEnd_) * width_, 0u);
}

template <TriangleRasterizer::Cover mode>
void TriangleRasterizer::fillIn(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                const RasterTexture* texture, uint32_t place, const float* depths) {
  if (argb_) fill<mode, true>(a, b, c, texture, place, depths);
  else fill<mode, false>(a, b, c, texture, place, depths);
}

void TriangleRasterizer::draw(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                              const RasterTexture* texture, const float* depths) {
  fillIn<Cover::All>(a, b, c, texture, 0, depths);
}

void TriangleRasterizer::drawFirst(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                   const RasterTexture* texture, uint32_t place, const float* depths) {
  if (owners_) fillIn<Cover::First>(a, b, c, texture, place, depths);
  else fillIn<Cover::All>(a, b, c, texture, 0, depths);
}

void TriangleRasterizer::drawOver(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                  const RasterTexture* texture, uint32_t place, const float* depths) {
  if (owners_) fillIn<Cover::Over>(a, b, c, texture, place, depths);
  else fillIn<Cover::All>(a, b, c, texture, 0, depths);
}

template <TriangleRasterizer::Cover mode, bool argb>
void TriangleRasterizer::fill(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc,
                              const RasterTexture* texture, uint32_t place, const float* depths) {
  using O = Order<argb>;
  if (width_ <= 0 || height_ <= 0) return;
  const SDL_Vertex* v[3] = {&va, &vb, &vc};
  float z[3] = {1, 1, 1};
  bool perspective = depths != nullptr;
  for (int k = 0; k < 3 && perspective; ++k) {
    z[k] = depths[k];
    perspective = std::isfinite(z[k]) && z[k] > 0;
  }
  int x[3], y[3];
  for (int k = 0; k < 3; ++k) {
    if (!std::isfinite(v[k]->position.x) || !std::isfinite(v[k]->position.y)) return;  // no place to draw it
    x[k] = snap(v[k]->position.x);
    y[k] = snap(v[k]->position.y);
  }
  int64_t area = static_cast<int64_t>(x[1] - x[0]) * (y[2] - y[0]) - static_cast<int64_t>(y[1] - y[0]) * (x[2] - x[0]);
  if (area == 0) return;
  if (area < 0) {  // wind every triangle the same way so inside is positive
    std::swap(v[1], v[2]);
    std::swap(z[1], z[2]);
    std::swap(x[1], x[2]);
    std::swap(y[1], y[2]);
    area = -area;
  }
  const int minX = std::max(0, std::min({x[0], x[1], x[2]}));
  const int maxX = std::min(width_ - 1, std::max({x[0], x[1], x[2]}) - 1);
  const int minY = std::max(rowFirst_, std::min({y[0], y[1], y[2]}));
  const int maxY = std::min(rowEnd_ - 1, std::max({y[0], y[1], y[2]}) - 1);
  if (minX > maxX || minY > maxY) return;

  const Edge edges[3] = {{x[1], y[1], x[2], y[2]}, {x[2], y[2], x[0], y[0]}, {x[0], y[0], x[1], y[1]}};
  const SDL_Color c0 = v[0]->color, c1 = v[1]->color, c2 = v[2]->color;
  const bool uniform = std::memcmp(&c0, &c1, sizeof c0) == 0 && std::memcmp(&c0, &c2, sizeof c0) == 0;
  const bool textured = texture && texture->rgba && texture->width > 0 && texture->height > 0 &&
                        texture->width <= kMaxTexture && texture->height <= kMaxTexture;
  if (uniform && c0.a == 0) return;  // blending nothing leaves every pixel as it was
  const double fa = static_cast<double>(area);
  Gradient gr, gg, gb, ga, gu, gv, gq;  // gq: 1 / depth; gu, gv then carry texels / depth
  perspective = perspective && textured;
  // With depths the texel coordinates are taken as they are (the far edge,
  // u = 1, samples the last texel) and the texture's level is chosen; a face
  // whose straight mapping strays less than kStraight pixels is drawn straight.
  const bool exact = perspective;
  int levelCount = 1;  // the texture and its usable smaller copies
  auto levelImage = [texture](int level) {
    return level == 0 ? RasterImage{texture->rgba, texture->width, texture->height} : texture->smaller[level - 1];
  };
  RasterImage image;  // what a face drawn straight samples
  if (textured) image = levelImage(0);
  if (exact) {
    while (levelCount <= texture->smallerCount && levelCount < kMaxLevels) {
      const RasterImage& l = texture->smaller[levelCount - 1];
      if (!l.rgba || l.width <= 0 || l.height <= 0) break;
      ++levelCount;
    }
    double worst = 0;
    for (int k = 0; k < 3; ++k) {
      const SDL_Vertex &a = *v[k], &b = *v[(k + 1) % 3];
      const double ra = std::sqrt(z[k]), rb = std::sqrt(z[(k + 1) % 3]);
      const double dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
      const double length = std::sqrt(dx * dx + dy * dy);
      worst = std::max(worst, length * std::fabs(rb - ra) / (ra + rb));
    }
    perspective = worst >= kStraight;
  }
  double q[3] = {1, 1, 1};
  if (perspective)
    for (int k = 0; k < 3; ++k) q[k] = 1.0 / z[k];
  if (!uniform) {  // divided by depth in perspective, like the texel coordinates
    gr = Gradient(c0.r * q[0], c1.r * q[1], c2.r * q[2], x, y, fa);
    gg = Gradient(c0.g * q[0], c1.g * q[1], c2.g * q[2], x, y, fa);
    gb = Gradient(c0.b * q[0], c1.b * q[1], c2.b * q[2], x, y, fa);
    ga = Gradient(c0.a * q[0], c1.a * q[1], c2.a * q[2], x, y, fa);
  }
  if (exact) {
    double su[3], sv[3];
    for (int k = 0; k < 3; ++k) {
      su[k] = std::clamp(v[k]->tex_coord.x, 0.0f, 1.0f) * static_cast<double>(texture->width) * q[k];
      sv[k] = std::clamp(v[k]->tex_coord.y, 0.0f, 1.0f) * static_cast<double>(texture->height) * q[k];
    }
    gq = Gradient(q[0], q[1], q[2], x, y, fa);
    gu = Gradient(su[0], su[1], su[2], x, y, fa);
    gv = Gradient(sv[0], sv[1], sv[2], x, y, fa);
    if (!perspective) {  // one level for the whole face
      const double span2 = std::max(gu.dx * gu.dx + gv.dx * gv.dx, gu.dy * gu.dy + gv.dy * gv.dy);
      int level = 0;
      for (double limit = 2; level + 1 < levelCount && span2 >= limit; limit *= 4) ++level;
      image = levelImage(level);
      gu.scale(1.0 / (1 << level));
      gv.scale(1.0 / (1 << level));
    }
  } else if (textured) {
    // Whole texels at the corners, as SDL maps them: the far edge of the
    // texture (u = 1) lands on the last texel rather than one past it.
    auto texels = [](float t0, float t1, float t2, int size) {
      int s[3];
      const float ts[3] = {t0, t1, t2};
      for (int k = 0; k < 3; ++k) s[k] = static_cast<int>(std::clamp(ts[k], 0.0f, 1.0f) * static_cast<float>(size));
      const int lo = std::min({s[0], s[1], s[2]}), hi = std::max({s[0], s[1], s[2]});
      for (int& k : s)
        if (hi > lo && k == hi) --k;
      return std::array<double, 3>{static_cast<double>(s[0]), static_cast<double>(s[1]), static_cast<double>(s[2])};
    };
    auto su = texels(v[0]->tex_coord.x, v[1]->tex_coord.x, v[2]->tex_coord.x, texture->width);
    auto sv = texels(v[0]->tex_coord.y, v[1]->tex_coord.y, v[2]->tex_coord.y, texture->height);
    gu = Gradient(su[0], su[1], su[2], x, y, fa);
    gv = Gradient(sv[0], sv[1], sv[2], x, y, fa);
  }
  auto colours = [&](int i0, int j) {
    Colours c{};
    if (uniform) {
      c.r = c0.r, c.g = c0.g, c.b = c0.b, c.a = c0.a;  // whole values, no steps
    } else {
      c.r = gr.fixedAt(i0, j), c.g = gg.fixedAt(i0, j), c.b = gb.fixedAt(i0, j), c.a = ga.fixedAt(i0, j);
      c.dr = gr.fixedStep(), c.dg = gg.fixedStep(), c.db = gb.fixedStep(), c.da = ga.fixedStep();
    }
    return c;
  };

  int64_t shaded = 0;
  auto span = [&](uint32_t* out, uint32_t* own, int n, auto painter) [[gnu::always_inline]] {
    for (int k = 0; k < n; ++k, painter.next()) {
      if constexpr (mode == Cover::First) {
        if (own[k] != 0) continue;
        own[k] = place;
      } else if constexpr (mode == Cover::Over) {
        if (own[k] >= place) continue;
      }
      painter.shade(out[k]);
      ++shaded;
    }
  };

  for (int j = minY; j <= maxY; ++j) {
    int64_t lo = minX, hi = maxX;
    for (const Edge& e : edges) {
      int64_t rowValue = e.stepY * j + e.base;  // at i = 0
      if (e.stepX > 0) lo = std::max(lo, ceilDiv(-rowValue, e.stepX));
      else if (e.stepX < 0) hi = std::min(hi, floorDiv(rowValue, -e.stepX));
      else if (rowValue < 0) hi = lo - 1;
    }
    if (lo > hi) continue;
    const int i0 = static_cast<int>(lo), n = static_cast<int>(hi - lo + 1);
    uint32_t* out = pixels_ + static_cast<ptrdiff_t>(j) * pitch_ + i0;
    uint32_t* own = mode == Cover::All ? nullptr : owners_ + static_cast<ptrdiff_t>(j) * width_ + i0;

    if (perspective) {
      // Exact texel coordinates (and colours) every kRun pixels, straight steps
      // between; each run samples the level whose texels are about a pixel there.
      struct Sample {
        double w, u, v, c[4];  // w: the depth, 1 / q
      };
      auto sample = [&](int i) {
        Sample p;
        p.w = 1.0 / std::max(gq.at(i, j), 1e-12);
        p.u = std::clamp(gu.at(i, j) * p.w, 0.0, static_cast<double>(kMaxTexture));
        p.v = std::clamp(gv.at(i, j) * p.w, 0.0, static_cast<double>(kMaxTexture));
        if (!uniform) {
          const Gradient* g[4] = {&gr, &gg, &gb, &ga};
          for (int k = 0; k < 4; ++k) p.c[k] = std::clamp(g[k]->at(i, j) * p.w, 0.0, 255.0);
        }
        return p;
      };
      auto run = [&](auto p) [[gnu::always_inline]] {
        Sample at = sample(i0);
        // A straight run of L pixels strays about L * L * |dq| / (4 q) pixels
        // from the perspective: runs as long as that stays under kStraight.
        int runLength = n;
        const double slope = std::fabs(gq.dx);
        if (slope > 0) {
          const double q = std::max(std::min(gq.at(i0, j), gq.at(i0 + n - 1, j)), 1e-12);
          const double length = std::sqrt(4 * kStraight * q / slope);
          if (length < n) runLength = std::max(kRun, static_cast<int>(length));
        }
        for (int s = 0; s < n;) {
          const int len = std::min(runLength, n - s);
          // The next run's first pixel, or this run's last.
          const bool more = s + len < n;
          const Sample next = more ? sample(i0 + s + len) : len > 1 ? sample(i0 + n - 1) : at;
          const double per = more ? 1.0 / len : len > 1 ? 1.0 / (len - 1) : 0.0;
          const double du = (next.u - at.u) * per, dv = (next.v - at.v) * per;
          // Texels a pixel spans across and down, the larger of the two.
          const double duy = (gu.dy - at.u * gq.dy) * at.w, dvy = (gv.dy - at.v * gq.dy) * at.w;
          const double span2 = std::max(du * du + dv * dv, duy * duy + dvy * dvy);
          int level = 0;
          for (double limit = 2; level + 1 < levelCount && span2 >= limit; limit *= 4) ++level;
          const RasterImage from = levelImage(level);
          const double scale = kOne / (1 << level);
          auto fixedStep = [](double d) {
            d = std::clamp(d, -kStepLimit, kStepLimit);
            return static_cast<int32_t>(d < 0 ? d - 0.5 : d + 0.5);
          };
          if (uniform) {
            p.r = c0.r, p.g = c0.g, p.b = c0.b, p.a = c0.a;
          } else {
            int32_t* c[4] = {&p.r, &p.g, &p.b, &p.a};
            int32_t* d[4] = {&p.dr, &p.dg, &p.db, &p.da};
            for (int k = 0; k < 4; ++k) {
              // Rounded: an opaque face's 255 divided and multiplied back stays 255.
              *c[k] = static_cast<int32_t>((at.c[k] + 0.5) * kOne);
              *d[k] = fixedStep((next.c[k] - at.c[k]) * per * kOne);
            }
          }
          p.texels = from.rgba;
          p.width = static_cast<uint32_t>(from.width);
          p.height = static_cast<uint32_t>(from.height);
          p.u = static_cast<int32_t>(at.u * scale), p.v = static_cast<int32_t>(at.v * scale);
          p.du = fixedStep(du * scale), p.dv = fixedStep(dv * scale);
          p.prepare();
          span(out + s, own ? own + s : nullptr, len, p);
          s += len;
          at = next;
        }
      };
      if (uniform) run(Textured<true, O>{});
      else run(Textured<false, O>{});
    } else if (textured) {
      const Colours c = colours(i0, j);
      auto setUp = [&](auto& p) {
        static_cast<Colours&>(p) = c;
        p.texels = image.rgba;
        p.width = static_cast<uint32_t>(image.width);
        p.height = static_cast<uint32_t>(image.height);
        p.u = gu.fixedAt(i0, j), p.v = gv.fixedAt(i0, j), p.du = gu.fixedStep(), p.dv = gv.fixedStep();
        p.prepare();
      };
      if (uniform) {
        Textured<true, O> p;
        setUp(p);
        span(out, own, n, p);
      } else {
        Textured<false, O> p;
        setUp(p);
        span(out, own, n, p);
      }
    } else if (uniform && c0.a == 255) {
      if constexpr (mode == Cover::All) {
        std::fill_n(out, n, O::pack(c0.r, c0.g, c0.b, 255));
        shaded += n;
      } else {
        span(out, own, n, Solid{O::pack(c0.r, c0.g, c0.b, 255)});
      }
    } else if (uniform) {
      span(out, own, n, SolidBlend<O>{c0.r, c0.g, c0.b, c0.a});
    } else {
      Smooth<O> p;
      static_cast<Colours&>(p) = colours(i0, j);
      p.prepare();
      span(out, own, n, p);
    }
  }
  shaded_ += shaded;
}

}  // namespace engine
