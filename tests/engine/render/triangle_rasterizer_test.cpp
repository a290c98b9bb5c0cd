/*
 * Tests the triangle rasteriser on its own, drawing into plain pixel buffers of 200 by 150. Random
 * triangles from fixed seeds are compared with SDL's software renderer and between the
 * rasteriser's own ways of drawing: pixel orders, hidden-surface passes and bands of rows. Further
 * tests use hand-placed triangles to check shared edges, extreme input, perspective mapping and
 * the choice of smaller texture copies. Picture couples a buffer with a rasteriser that writes
 * into it and starts out cleared to the common background.
 */
#include "engine/render/triangle_rasterizer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kW = 200, kH = 150;
constexpr SDL_Color kBackground{10, 20, 30, 255};

struct Picture {
  // Must stay ahead of raster, which is built from this buffer's address; members are initialised
  // in the order they are declared.
  std::vector<uint32_t> px = std::vector<uint32_t>(static_cast<size_t>(kW) * kH);
  TriangleRasterizer raster{px.data(), kW, kH, kW};
  Picture() { raster.clear(kBackground.r, kBackground.g, kBackground.b, kBackground.a); }
  // Reads the bytes in memory order, with c from 0 to 3 for red, green, blue and alpha. That is
  // also the layout of the SDL surface these pictures are compared with.
  uint8_t channel(int x, int y, int c) const { return reinterpret_cast<const uint8_t*>(&px[y * kW + x])[c]; }
};

// The same triangles through SDL's own software renderer.
std::vector<uint8_t> drawWithSdl(const std::vector<SDL_Vertex>& v, const std::vector<uint8_t>* texels, int tw, int th) {
  // RGBA32 names a byte order, red first in memory whatever the machine's endianness, so the
  // result can be compared byte by byte.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_Texture* tex = nullptr;
  if (texels) {
    tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tw, th);
    SDL_UpdateTexture(tex, nullptr, texels->data(), tw * 4);
    // A textured triangle blends by its texture's mode, an untextured one by the renderer's draw
    // mode set above, so both have to be set.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(r);
  for (size_t i = 0; i + 2 < v.size(); i += 3) SDL_RenderGeometry(r, tex, &v[i], 3, nullptr, 0);
  // SDL may queue drawing commands. They have to be carried out before the surface's pixels are
  // read directly.
  SDL_RenderFlush(r);
  std::vector<uint8_t> out(static_cast<size_t>(kW) * kH * 4);
  // Rows are copied one at a time because the surface's pitch may be larger than the 800 bytes a
  // row needs.
  for (int y = 0; y < kH; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * kW * 4, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                kW * 4);
  // Freed in reverse order of dependence: the texture belongs to the renderer, and the renderer
  // draws into the surface.
  if (tex) SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return out;
}

// The channels step at different rates and wrap at 256, so neighbouring texels differ and sampling
// the wrong one shows up. See-through alphas run from 100 to 249, never fully clear or solid.
std::vector<uint8_t> pattern(int w, int h, bool seeThrough) {
  std::vector<uint8_t> t(static_cast<size_t>(w) * h * 4);
  for (int i = 0; i < w * h; ++i) {
    t[i * 4] = static_cast<uint8_t>(i * 37);
    t[i * 4 + 1] = static_cast<uint8_t>(i * 11);
    t[i * 4 + 2] = static_cast<uint8_t>(i);
    t[i * 4 + 3] = seeThrough ? static_cast<uint8_t>(100 + i % 150) : 255;
  }
  return t;
}

}  // namespace

TEST(TriangleRasterizerTest, DrawsWhatSdlsSoftwareGeometryDraws) {
  struct Case {
    const char* name;
    bool textured, smooth, seeThroughColour, seeThroughTexture;
  };
  for (Case c : {Case{"flat", false, false, false, false}, Case{"smooth", false, true, false, false},
                 Case{"translucent flat", false, false, true, false}, Case{"translucent smooth", false, true, true, false},
                 Case{"textured", true, false, false, false}, Case{"textured and tinted", true, true, false, false},
                 Case{"translucent texture, tinted", true, true, true, true}}) {
    SCOPED_TRACE(c.name);
    // Seeded afresh in every case, so a failing case reproduces whichever others ran before it.
    std::mt19937 rng(7);
    // Corners may fall up to 30 pixels outside the picture, so clipping at all four borders is
    // covered too.
    std::uniform_real_distribution<float> x(-30, kW + 30), y(-30, kH + 30), uv(0, 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<SDL_Vertex> v;
    for (int t = 0; t < 60; ++t) {
      SDL_Color flat{static_cast<Uint8>(byte(rng)), static_cast<Uint8>(byte(rng)), static_cast<Uint8>(byte(rng)),
                     static_cast<Uint8>(c.seeThroughColour ? byte(rng) : 255)};
      for (int k = 0; k < 3; ++k) {
        SDL_Color col = flat;
        if (c.smooth) col = {static_cast<Uint8>(byte(rng)), static_cast<Uint8>(byte(rng)), static_cast<Uint8>(byte(rng)), flat.a};
        if (c.smooth && c.seeThroughColour) col.a = static_cast<Uint8>(byte(rng));
        v.push_back({{x(rng), y(rng)}, col, {uv(rng), uv(rng)}});
      }
    }
    auto texels = pattern(16, 16, c.seeThroughTexture);
    auto sdl = drawWithSdl(v, c.textured ? &texels : nullptr, 16, 16);
    Picture mine;
    RasterTexture texture{texels.data(), 16, 16};
    for (size_t i = 0; i < v.size(); i += 3) mine.raster.draw(v[i], v[i + 1], v[i + 2], c.textured ? &texture : nullptr);

    // Into a window's ARGB pixels, straight and in perspective: the same
    // picture with each pixel's channels where that format keeps them.
    std::vector<float> depths(v.size());
    // The depths cycle through 1 to 5 while triangles take three corners each, so the corners of
    // one triangle always differ: 1, 2, 3 for the first and 4, 5, 1 for the second.
    for (size_t i = 0; i < depths.size(); ++i) depths[i] = 1.0f + static_cast<float>(i % 5);
    for (bool perspective : {false, true}) {
      SCOPED_TRACE(perspective ? "in perspective" : "straight");
      Picture rgba;
      std::vector<uint32_t> argb(static_cast<size_t>(kW) * kH);
      TriangleRasterizer window(argb.data(), kW, kH, kW, PixelOrder::Argb);
      window.clear(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
      for (size_t i = 0; i < v.size(); i += 3) {
        const float* z = perspective ? &depths[i] : nullptr;
        rgba.raster.draw(v[i], v[i + 1], v[i + 2], c.textured ? &texture : nullptr, z);
        window.draw(v[i], v[i + 1], v[i + 2], c.textured ? &texture : nullptr, z);
      }
      int swapped = 0;
      for (int k = 0; k < kW * kH; ++k) {
        // An ARGB word holds alpha in its top byte, then red, green and blue. Taking it apart with
        // shifts makes the check independent of how the word lies in memory. Any mismatch counts,
        // since both pictures come from the same arithmetic.
        const uint32_t w = argb[static_cast<size_t>(k)];
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&rgba.px[static_cast<size_t>(k)]);
        swapped += ((w >> 16) & 255) != p[0] || ((w >> 8) & 255) != p[1] || (w & 255) != p[2] || (w >> 24) != p[3];
      }
      EXPECT_EQ(swapped, 0);
    }

    // Coverage is the same; colours may round one level apart, and a texel
    // boundary may fall one pixel over.
    int off = 0;
    for (int py = 0; py < kH; ++py)
      for (int px = 0; px < kW; ++px) {
        int worst = 0;
        for (int ch = 0; ch < 4; ++ch)
          worst = std::max(worst, std::abs(mine.channel(px, py, ch) - sdl[(static_cast<size_t>(py) * kW + px) * 4 + ch]));
        off += worst > 1;
      }
    // The limit is 30000 / 200 = 150 pixels.
    EXPECT_LT(off, kW * kH / 200) << off << " pixels differ by more than a level";
  }
}

TEST(TriangleRasterizerTest, HiddenSurfacePassesGiveExactlyThePaintersPicture) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(-20, kW + 20), y(-20, kH + 20), uv(0, 1);
  std::uniform_int_distribution<int> byte(0, 255), coin(0, 3);
  auto opaqueTexels = pattern(8, 8, false), clearTexels = pattern(8, 8, true);
  RasterTexture opaqueTex{opaqueTexels.data(), 8, 8}, clearTex{clearTexels.data(), 8, 8};
  struct Tri {
    SDL_Vertex v[3];
    const RasterTexture* texture;
    bool opaque;
  };
  std::vector<Tri> tris;  // far to near
  for (int i = 0; i < 300; ++i) {
    Tri t{};
    int kind = coin(rng);  // plain, opaque texture, see-through texture, see-through colour
    t.texture = kind == 1 ? &opaqueTex : kind == 2 ? &clearTex : nullptr;
    Uint8 a = kind == 3 ? static_cast<Uint8>(byte(rng)) : 255;
    for (auto& v : t.v)
      v = {{x(rng), y(rng)}, {static_cast<Uint8>(byte(rng)), static_cast<Uint8>(byte(rng)), static_cast<Uint8>(byte(rng)), a},
           {uv(rng), uv(rng)}};
    // Kinds 0 and 1 cover what lies behind them completely. The other two must be blended, even
    // where a random alpha happens to be 255.
    t.opaque = kind <= 1;
    tris.push_back(t);
  }
  Picture painter, passes;
  for (const Tri& t : tris) painter.raster.draw(t.v[0], t.v[1], t.v[2], t.texture);
  std::vector<uint32_t> owners;
  passes.raster.useOwners(owners);
  // Opaque triangles go nearest first, so the first one to reach a pixel keeps it and the farther
  // ones need not be shaded there. The loop tests i before decrementing it, so it ends after index
  // 0 without the unsigned counter wrapping into the body. Places are i + 1, so a larger place is
  // nearer.
  for (size_t i = tris.size(); i-- > 0;)
    if (tris[i].opaque) passes.raster.drawFirst(tris[i].v[0], tris[i].v[1], tris[i].v[2], tris[i].texture, static_cast<uint32_t>(i + 1));
  // See-through triangles then go far to near, the order blending needs. Each may touch only
  // pixels whose opaque owner has a smaller place; otherwise glass behind a wall would tint the
  // wall and the picture would differ from the painter's.
  for (size_t i = 0; i < tris.size(); ++i)
    if (!tris[i].opaque) passes.raster.drawOver(tris[i].v[0], tris[i].v[1], tris[i].v[2], tris[i].texture, static_cast<uint32_t>(i + 1));
  EXPECT_EQ(painter.px, passes.px);
  EXPECT_LT(passes.raster.shadedPixels(), painter.raster.shadedPixels()) << "hidden pixels are not shaded";

  // The same passes in bands of rows sharing one owners buffer, as threads draw
  // them: bands of one row, of a few and of an odd size that leaves a short last one.
  for (int rows : {1, 7, 37, kH}) {
    SCOPED_TRACE(testing::Message() << "bands of " << rows << " rows");
    Picture banded;
    // The stale value is larger than any of the 300 places in use. A band that failed to reset its
    // rows would take those pixels as owned by something nearer and lose its see-through
    // triangles.
    std::vector<uint32_t> shared(static_cast<size_t>(kW) * kH, 12345);  // stale places from an earlier frame
    int64_t shaded = 0;
    for (int first = 0; first < kH; first += rows) {
      TriangleRasterizer band(banded.px.data(), kW, kH, kW);
      // The last band may ask for rows past the bottom: with 7 rows it starts at 147 and names 154
      // as its end, though the picture stops at 150.
      band.limitRows(first, first + rows);
      // The clear has to respect the row limit as well. Clearing the whole picture would erase the
      // bands drawn before this one.
      band.clear(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
      band.useOwners(shared.data());
      for (size_t i = tris.size(); i-- > 0;)
        if (tris[i].opaque) band.drawFirst(tris[i].v[0], tris[i].v[1], tris[i].v[2], tris[i].texture, static_cast<uint32_t>(i + 1));
      for (size_t i = 0; i < tris.size(); ++i)
        if (!tris[i].opaque) band.drawOver(tris[i].v[0], tris[i].v[1], tris[i].v[2], tris[i].texture, static_cast<uint32_t>(i + 1));
      shaded += band.shadedPixels();
    }
    EXPECT_EQ(banded.px, passes.px);
    // Equal totals show that no pixel is shaded in two bands, nor more often than in the undivided
    // passes.
    EXPECT_EQ(shaded, passes.raster.shadedPixels());
  }
}

TEST(TriangleRasterizerTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
  // Half-transparent white over black: a pixel drawn twice would come out lighter.
  const SDL_Color half{255, 255, 255, 128};
  Picture p;
  p.raster.clear(0, 0, 0, 255);
  // A fan of eight triangles around an off-grid centre, and a quad split on its diagonal.
  const float cx = 60.3f, cy = 70.7f;
  for (int i = 0; i < 8; ++i) {
    // The angles are multiples of an eighth of a turn. The a1 of one triangle is the same product
    // as the a0 of the next, so their shared corner has identical coordinates and the edge rule
    // alone decides who gets a pixel on it.
    float a0 = static_cast<float>(i) * 0.785398f, a1 = static_cast<float>(i + 1) * 0.785398f;
    SDL_Vertex c{{cx, cy}, half, {0, 0}}, v0{{cx + 50 * std::cos(a0), cy + 50 * std::sin(a0)}, half, {0, 0}},
        v1{{cx + 50 * std::cos(a1), cy + 50 * std::sin(a1)}, half, {0, 0}};
    p.raster.draw(c, v0, v1, nullptr);
  }
  SDL_Vertex q[4] = {{{130, 20}, half, {0, 0}}, {{190, 25}, half, {0, 0}}, {{185, 90}, half, {0, 0}}, {{135, 80}, half, {0, 0}}};
  p.raster.draw(q[0], q[1], q[2], nullptr);
  p.raster.draw(q[0], q[2], q[3], nullptr);
  int once = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t r = p.channel(x, y, 0);
      // One layer of the half-transparent white leaves 127 and none leaves 0. A second layer would
      // give about 191.
      ASSERT_TRUE(r == 0 || r == 127) << "pixel " << x << "," << y << " drawn more than once: " << int(r);
      once += r == 127;
    }
  // Guards against an empty picture, which would pass the check above. Fan and quad together cover
  // roughly 10500 pixels.
  EXPECT_GT(once, 2000);
}

TEST(TriangleRasterizerTest, WildInputDrawsNothingOutsideItsTriangleAndNeverReadsPastATexture) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const SDL_Color red{255, 0, 0, 255};
  auto texels = pattern(4, 4, false);
  RasterTexture texture{texels.data(), 4, 4}, empty{nullptr, 0, 0};
  struct Case {
    const char* name;
    SDL_FPoint a, b, c;
    SDL_FPoint uv;
    bool covers;  // whether the top-left quarter of the view is filled
  };
  for (Case c : {Case{"not a number", {nan, 0}, {100, 0}, {0, 100}, {0, 0}, false},
                 Case{"infinite", {-inf, -inf}, {inf, 0}, {0, inf}, {0, 0}, false},
                 Case{"far beyond the view", {-1e9f, -1e9f}, {1e9f, 0}, {0, 1e9f}, {0, 0}, true},
                 Case{"a million pixels across", {-1e6f, -1e6f}, {3e6f, -1e6f}, {-1e6f, 3e6f}, {0, 0}, true},
                 Case{"flat", {10, 10}, {50, 50}, {90, 90}, {0, 0}, false},
                 Case{"off the view", {-50, -50}, {-10, -60}, {-20, -5}, {0, 0}, false},
                 Case{"coordinates past the texture", {-10, -10}, {kW * 2.0f, -10}, {-10, kH * 2.0f}, {7, -3}, true}}) {
    SCOPED_TRACE(c.name);
    const RasterTexture* textures[] = {nullptr, &texture, &empty};
    for (const RasterTexture* t : textures) {
      Picture p;
      // The second corner's u is negated, so in the last case u runs from 7 down to -7 across the
      // face and v stays at -3, both outside the texture's 0 to 1.
      p.raster.draw({c.a, red, c.uv}, {c.b, red, {-c.uv.x, c.uv.y}}, {c.c, red, c.uv}, t);
      // The sample is pixel (50, 37). Red has no blue in it and tinting a texel with it leaves
      // none, so any blue other than the background's 30 means the pixel was drawn.
      bool filled = p.channel(kW / 4, kH / 4, 2) != kBackground.b;
      EXPECT_EQ(filled, c.covers);
      if (!c.covers) {
        // A new Picture holds just the background, so this compares every pixel and not only the
        // sampled one.
        EXPECT_EQ(p.px, Picture().px) << "drew outside its triangle";
      }
    }
  }
}

namespace {

// A white texture with one red column band (texels 16, 17) and one red row band (32, 33).
std::vector<uint8_t> laneTexture() {
  std::vector<uint8_t> t(64 * 64 * 4, 255);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (x == 16 || x == 17 || y == 32 || y == 33) t[(y * 64 + x) * 4 + 1] = t[(y * 64 + x) * 4 + 2] = 0;
  return t;
}

// The lanes keep red at 255 and lose green, while white has both and the background has little
// red, so these two channels are enough.
bool red(const Picture& p, int x, int y) { return p.channel(x, y, 0) > 200 && p.channel(x, y, 1) < 60; }

}  // namespace

TEST(TriangleRasterizerTest, WithDepthsTexturesFollowThePerspectiveAcrossBothHalvesOfAFace) {
  // A floor seen from above its near edge: 200 pixels wide at depth 1 (row 140),
  // 50 wide at depth 4 (row 20), cut into two triangles along a diagonal.
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex nearLeft{{0, 140}, white, {0, 1}}, nearRight{{200, 140}, white, {1, 1}},
      farRight{{125, 20}, white, {1, 0}}, farLeft{{75, 20}, white, {0, 0}};
  // One depth for each corner, in the order the corners are passed to draw(). The diagonal's ends
  // have the same depths in both halves, 1 at the near left and 4 at the far right; otherwise the
  // mapping would break along the cut.
  const float halfA[3] = {1, 1, 4}, halfB[3] = {1, 4, 4};
  auto texels = laneTexture();
  RasterTexture texture{texels.data(), 64, 64};
  Picture p;
  p.raster.draw(nearLeft, nearRight, farRight, &texture, halfA);
  p.raster.draw(nearLeft, farRight, farLeft, &texture, halfB);

  // The texture's middle row lies at depth 2.5, where the view shows it at row
  // (140 * 1 + 20 * 4) / 5 = 44; straight mapping would put it at row 80.
  for (int x = 95; x <= 125; x += 10) {  // right of the red column
    int top = -1;
    // Two red pixels in a column are required, so a single stray one is not taken for the lane's
    // top.
    for (int y = 0; y < kH && top < 0; ++y)
      if (red(p, x, y) && red(p, x, y + 1)) top = y;
    EXPECT_NEAR(top, 44, 1) << "column " << x;
  }
  // The quarter column is a straight line from (50, 140) to (87.5, 20): its left
  // edge keeps to it within a pixel in both triangles, with no bend at the cut.
  for (int y = 25; y < 140; y += 5) {
    // Here the lane across the floor makes the first red pixel the floor's own left edge, not the
    // column's.
    if (y >= 42 && y <= 46) continue;  // the red row crosses here
    int left = -1;
    for (int x = 0; x < kW && left < 0; ++x)
      if (red(p, x, y)) left = x;
    // Measured at the row's centre: row 80 gives 50 + 37.5 * 59.5 / 120 = 68.6.
    const double expected = 50 + (87.5 - 50) * (140 - (y + 0.5)) / 120.0;
    EXPECT_NEAR(left, expected, 1.0) << "row " << y;
  }
}

TEST(TriangleRasterizerTest, FarTexturesAreSampledFromTheirSmallerCopies) {
  // A one-texel checker and its halvings, down to the mean grey.
  std::vector<std::vector<uint8_t>> levels;
  std::vector<uint8_t> full(64 * 64 * 4, 255);
  for (int i = 0; i < 64 * 64; ++i)
    if (((i % 64) + (i / 64)) % 2) full[i * 4] = full[i * 4 + 1] = full[i * 4 + 2] = 0;
  std::vector<RasterImage> smaller;
  // Six levels, from 32 down to 1 texel across. Filling with 128 also sets alpha to 128, so the
  // next loop makes every level opaque again.
  for (int size = 32; size >= 1; size /= 2) levels.emplace_back(static_cast<size_t>(size) * size * 4, 128);
  for (auto& l : levels) {
    for (size_t i = 3; i < l.size(); i += 4) l[i] = 255;
    int size = static_cast<int>(std::sqrt(l.size() / 4));
    // The image refers to the level's own storage, so levels must be complete before this loop and
    // stay untouched until drawing is done. Its side is the root of the texel count: 4096 bytes
    // are 1024 texels, 32 by 32.
    smaller.push_back({l.data(), size, size});
  }
  RasterTexture texture{full.data(), 64, 64, smaller.data(), static_cast<int>(smaller.size())};
  const SDL_Color white{255, 255, 255, 255};
  struct Case {
    const char* name;
    float size;  // pixels the texture covers across
    bool grey;
  };
  for (Case c : {Case{"far: eight texels a pixel", 8, true}, Case{"near: a texel a pixel or more", 100, false}}) {
    SCOPED_TRACE(c.name);
    Picture p;
    // Equal depths at all corners keep the face square to the viewer, so the whole of it is shown
    // at one scale: 64 texels over 8 pixels, or over 100.
    const float depths[3] = {20, 20, 20};
    const SDL_Vertex a{{10, 10}, white, {0, 0}}, b{{10 + c.size, 10}, white, {1, 0}}, d{{10 + c.size, 10 + c.size}, white, {1, 1}},
        e{{10, 10 + c.size}, white, {0, 1}};
    p.raster.draw(a, b, d, &texture, depths);
    p.raster.draw(a, d, e, &texture, depths);
    int greys = 0, pure = 0;
    // Stays two pixels inside the square's border, which leaves 4 by 4 pixels to judge in the far
    // case.
    for (int y = 12; y < 8 + c.size; ++y)
      for (int x = 12; x < 8 + c.size; ++x) {
        int v = p.channel(x, y, 0);
        // The value 128 exists only in the smaller copies, and 0 and 255 only in the full texture,
        // so each pixel tells which one it was sampled from.
        greys += v == 128;
        pure += v == 0 || v == 255;
      }
    if (c.grey) {
      EXPECT_EQ(pure, 0) << "far away, no single texel stands for its neighbours";
      EXPECT_GT(greys, 0);
    } else {
      EXPECT_EQ(greys, 0);
      EXPECT_GT(pure, 0);
    }
  }
}
