#include "engine/render/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/worker_pool.h"
#include "engine/graphics/graphics_device.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_rasterizer.h"

namespace engine {
namespace {

struct ClipVertex {
  Vector3 p;  // camera space
  Vector2 uv;
};

// What a run of triangles is drawn with: one per mesh renderer or particle system.
struct DrawSource {
  SDL_Texture* sdl = nullptr;      // geometry path
  Texture* texture = nullptr;      // its smaller copies, for the geometry path
  RasterTexture texels;            // rasteriser path; no pixels when untextured
  uint32_t firstLevel = 0;         // texels.smaller is Frame::levels[firstLevel ..]
  bool opaque = true;              // no texel lets what is behind show through
};

// Sorted by depth; its three vertices are verts[first .. first + 2] (their
// camera depths depths[first ..]).
struct DrawTriangle {
  float depth;
  uint32_t first;
  uint32_t source;
  int level = 0;  // the smaller copy of its texture SDL draws it with
};

struct ViewLight {
  LightType type;
  Vector3 dirToLight;  // directional, camera space
  Vector3 position;    // point, camera space
  Color color;         // colour times intensity
  float range;
};

// A mesh vertex projected once for all the triangles that share it.
struct ScreenVertex {
  SDL_FPoint position;
  float fog;
};

// A streaming texture the rasteriser paints a camera's picture into, then
// copied onto the camera's target in one call.
struct Canvas {
  SDL_Texture* texture = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::weak_ptr<const void> life;
  int width = 0, height = 0;
  int lastUse = 0;
};

// Values keyed by address for one frame, in an open-addressed table that is
// reused: once grown to the scene's size, filling it allocates nothing.
template <class Value>
class FrameMemo {
 public:
  void clear() {
    count_ = 0;
    if (++stamp_ == 0) {  // wrapped: forget every slot
      for (Slot& s : slots_) s.stamp = 0;
      stamp_ = 1;
    }
  }
  const Value* find(const void* key) const {
    if (slots_.empty()) return nullptr;
    for (size_t i = slotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.stamp != stamp_) return nullptr;
      if (s.key == key) return &s.value;
    }
  }
  // Valid until the next put.
  const Value& put(const void* key, const Value& value) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    for (size_t i = slotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[i];
      if (s.stamp != stamp_) {
        s = {key, stamp_, value};
        ++count_;
        return s.value;
      }
      if (s.key == key) return s.value = value;
    }
  }

 private:
  struct Slot {
    const void* key = nullptr;
    uint32_t stamp = 0;
    Value value{};
  };
  size_t slotOf(const void* key) const {
    uint64_t h = reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
    uint32_t stamp = stamp_;
    stamp_ = 1;
    count_ = 0;
    for (const Slot& s : old)
      if (s.stamp == stamp) put(s.key, s.value);
  }
  std::vector<Slot> slots_;
  uint32_t stamp_ = 1;
  size_t count_ = 0;
};

struct Box {
  Vector3 lo, hi;
};

// Everything one camera's frame needs; kept between frames so its buffers do not reallocate.
struct Frame {
  GraphicsDevice* device = nullptr;
  const Camera* camera = nullptr;
  bool rasterize = false;
  float width = 1, height = 1, aspect = 1;
  float nearZ = 0.3f, farZ = 1000;
  float tanX = 1, tanY = 1;  // perspective half-extents at z = 1
  float orthoX = 1, orthoY = 1;
  float scaleX = 1, scaleY = 1;  // camera space to pixels (divided by z in perspective)
  Matrix4x4 view;
  Color ambient, fogColor;
  bool fog = false;
  std::vector<ViewLight> lights;
  std::vector<Vector3> viewVerts;
  std::vector<ScreenVertex> screenVerts;
  std::vector<uint32_t> screenStamp;  // screenVerts[i] is current when its stamp is `stamp`
  uint32_t stamp = 0;
  std::vector<SDL_Vertex> verts;
  std::vector<float> depths;  // each vertex's camera depth
  std::vector<RasterImage> levels;  // the smaller copies of the sources' textures
  std::vector<DrawTriangle> tris;
  std::vector<DrawTriangle> sortedTris;         // the sort's scratch
  std::vector<uint32_t> sortKeys, sortedKeys;  // each triangle's depth as sortable bits
  std::vector<DrawSource> sources;
  std::vector<int> indices;
  std::vector<uint32_t> owners;  // the rasteriser's, per pixel
  // The rasteriser's two passes (indices into tris): opaque nearest first, the
  // others farthest first; the bands of rows each triangle reaches.
  std::vector<uint32_t> firstPass, overPass;
  std::vector<uint32_t> triBands;
  std::vector<int64_t> bandShaded;
  // Kept for all the cameras of one frame: the scene does not move while it is drawn.
  std::vector<const MeshRenderer*> drawn;  // the active ones
  FrameMemo<Matrix4x4> worlds;  // of each transform
  FrameMemo<Box> bounds;         // each mesh's, in its own space
  SDL_Texture* currentTarget = nullptr;
  const Texture* currentTargetTexture = nullptr;
};

Frame g_frame;
bool g_inRender = false;  // inside render(): the memos of the frame stay valid across its cameras
SceneRenderer::Stats g_stats;
SceneRenderer::Fill g_fill = SceneRenderer::Fill::Automatic;
int g_fillThreads = 0;  // 0: one per core
std::unique_ptr<WorkerPool> g_pool;

// Threads the fill is spread over now.
int fillThreadCount() {
  return g_fillThreads > 0 ? std::min(g_fillThreads, WorkerPool::kMaxThreads) : WorkerPool::threadsForThisMachine();
}

// The pool the fill is shared out on, made on first use; fewer threads asked
// for later only take fewer bands, so a pool is not made again for them.
WorkerPool& fillPool() {
  if (!g_pool || g_pool->threads() < fillThreadCount()) {
    g_pool.reset();
    g_pool = std::make_unique<WorkerPool>(fillThreadCount());
  }
  return *g_pool;
}

std::vector<Canvas> g_canvases;
int g_canvasClock = 0;

Uint8 toByte(float f) { return static_cast<Uint8>(mathf::clamp01(f) * 255.0f + 0.5f); }
SDL_Color toSdl(const Color& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

std::shared_ptr<Texture> softDot() {
  static std::shared_ptr<Texture> dot = [] {
    const int n = 32;
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
        float a = mathf::clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
        uint8_t* p = &px[(y * n + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = toByte(a * a * (3 - 2 * a));
      }
    return std::make_shared<Texture>(n, n, std::move(px));
  }();
  return dot;
}

SDL_FPoint toScreen(const Frame& f, const Vector3& v) {
  if (f.camera->orthographic) return {f.width * 0.5f + v.x * f.scaleX, f.height * 0.5f - v.y * f.scaleY};
  float z = std::max(v.z, 1e-6f);
  return {f.width * 0.5f + v.x * f.scaleX / z, f.height * 0.5f - v.y * f.scaleY / z};
}

float fogAt(const Frame& f, const Vector3& view) { return f.fog ? RenderSettings::fogFactor(view.magnitude()) : 0.0f; }

SDL_Color fogged(const Frame& f, const Color& lit, float fog) {
  if (fog <= 0) return toSdl(lit);
  Color c = Color::lerp(lit, f.fogColor, fog);
  c.a = lit.a;
  return toSdl(c);
}

// True when all three points lie outside the same side plane of the view.
bool outsideSides(const Frame& f, const Vector3& a, const Vector3& b, const Vector3& c) {
  if (f.camera->orthographic) {
    auto out = [&](auto test) { return test(a) && test(b) && test(c); };
    return out([&](const Vector3& p) { return p.x > f.orthoX; }) || out([&](const Vector3& p) { return p.x < -f.orthoX; }) ||
           out([&](const Vector3& p) { return p.y > f.orthoY; }) || out([&](const Vector3& p) { return p.y < -f.orthoY; });
  }
  auto out = [&](auto test) { return test(a) && test(b) && test(c); };
  return out([&](const Vector3& p) { return p.x > p.z * f.tanX; }) ||
         out([&](const Vector3& p) { return p.x < -p.z * f.tanX; }) ||
         out([&](const Vector3& p) { return p.y > p.z * f.tanY; }) ||
         out([&](const Vector3& p) { return p.y < -p.z * f.tanY; });
}

// True when a camera-space box lies wholly outside the view, so none of its triangles can show.
bool outsideView(const Frame& f, const Vector3& lo, const Vector3& hi) {
  if (hi.z < f.nearZ || lo.z > f.farZ) return true;
  if (f.camera->orthographic) return lo.x > f.orthoX || hi.x < -f.orthoX || lo.y > f.orthoY || hi.y < -f.orthoY;
  // The box point nearest inside each side plane, with the plane's slope growing with z.
  return lo.x - hi.z * f.tanX > 0 || hi.x + hi.z * f.tanX < 0 || lo.y - hi.z * f.tanY > 0 || hi.y + hi.z * f.tanY < 0;
}

// Clips a convex polygon to the part with sign * (z - plane) >= 0.
int clipPlane(const ClipVertex* in, int n, ClipVertex* out, float plane, float sign) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % n];
    float da = sign * (a.p.z - plane), db = sign * (b.p.z - plane);
    if (da >= 0) out[m++] = a;
    if ((da >= 0) != (db >= 0)) {
      float t = da / (da - db);
      out[m++] = {Vector3::lerpUnclamped(a.p, b.p, t), a.uv + (b.uv - a.uv) * t};
    }
  }
  return m;
}

Color shade(const Frame& f, const Material& mat, const Color& base, Vector3 normal, const Vector3& centre) {
  if (mat.unlit()) return base;
  Color light = f.ambient;
  for (const ViewLight& l : f.lights) {
    if (l.type == LightType::Directional) {
      light = light + l.color * std::max(0.0f, Vector3::dot(normal, l.dirToLight));
    } else {
      Vector3 to = l.position - centre;
      float d = to.magnitude();
      if (d >= l.range || d < 1e-6f) continue;
      float fall = 1.0f - d / l.range;
      light = light + l.color * (std::max(0.0f, Vector3::dot(normal, to / d)) * fall * fall);
    }
  }
  Color e = mat.emission();
  return {base.r * light.r + e.r, base.g * light.g + e.g, base.b * light.b + e.b, base.a};
}

// Which smaller copy of a texture has texels about a pixel in size over this
// triangle: the larger of the texel steps across and down, as the rasteriser picks.
int levelFor(const SDL_Vertex* v, const Texture& texture) {
  const auto& smaller = texture.smallerLevels();
  if (smaller.empty()) return 0;
  const float x1 = v[1].position.x - v[0].position.x, y1 = v[1].position.y - v[0].position.y;
  const float x2 = v[2].position.x - v[0].position.x, y2 = v[2].position.y - v[0].position.y;
  const float area = x1 * y2 - x2 * y1;
  if (std::fabs(area) < 1e-6f) return 0;
  const auto w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  const float u1 = (v[1].tex_coord.x - v[0].tex_coord.x) * w, u2 = (v[2].tex_coord.x - v[0].tex_coord.x) * w;
  const float t1 = (v[1].tex_coord.y - v[0].tex_coord.y) * h, t2 = (v[2].tex_coord.y - v[0].tex_coord.y) * h;
  const float dux = (u1 * y2 - u2 * y1) / area, dvx = (t1 * y2 - t2 * y1) / area;
  const float duy = (u2 * x1 - u1 * x2) / area, dvy = (t2 * x1 - t1 * x2) / area;
  const float span2 = std::max(dux * dux + dvx * dvx, duy * duy + dvy * dvy);
  int level = 0;
  for (float limit = 2; level < static_cast<int>(smaller.size()) && span2 >= limit; limit *= 4) ++level;
  return level;
}

void pushTriangle(Frame& f, float depth, uint32_t source, const SDL_Vertex* v, const float* z) {
  if (!std::isfinite(depth)) return;  // nowhere in the order: it could not be sorted
  DrawTriangle t{depth, static_cast<uint32_t>(f.verts.size()), source};
  if (!f.rasterize && f.sources[source].texture) t.level = levelFor(v, *f.sources[source].texture);
  f.tris.push_back(t);
  f.verts.insert(f.verts.end(), v, v + 3);
  f.depths.insert(f.depths.end(), z, z + 3);
}

// How many pixels SDL's straight (affine) mapping puts a texel of the edge a-b
// off the place the perspective gives it, at worst along the edge.
float affineError(const SDL_Vertex& a, const SDL_Vertex& b, float za, float zb) {
  const float ra = std::sqrt(za), rb = std::sqrt(zb);
  const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
  return std::sqrt(dx * dx + dy * dy) * std::fabs(rb - ra) / (ra + rb);
}

// The point halfway along the edge in the scene, where the perspective shows it.
// The same from either end, so faces sharing the edge split it alike.
SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b, float za, float zb) {
  auto mean = [](Uint8 p, Uint8 q) { return static_cast<Uint8>((p + q + 1) / 2); };
  const float sum = za + zb;
  return {{(a.position.x * za + b.position.x * zb) / sum, (a.position.y * za + b.position.y * zb) / sum},
          {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b), mean(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

constexpr float kMaxAffineError = 0.75f;  // pixels
constexpr int kMaxSplits = 14;            // in a row, for one face

// Textured faces for SDL's affine geometry: an edge whose texels would land a
// pixel or more astray is halved, until none is.
void addSplit(Frame& f, float depth, uint32_t source, const SDL_Vertex* v, const float* z, int splits) {
  float worst = 0;
  int edge = 0;
  for (int i = 0; i < 3; ++i) {
    float e = affineError(v[i], v[(i + 1) % 3], z[i], z[(i + 1) % 3]);
    if (e > worst) worst = e, edge = i;
  }
  if (!(worst >= kMaxAffineError) || splits >= kMaxSplits) {
    pushTriangle(f, depth, source, v, z);
    return;
  }
  const int i = edge, j = (edge + 1) % 3, k = (edge + 2) % 3;
  const SDL_Vertex m = midpoint(v[i], v[j], z[i], z[j]);
  const float zm = (z[i] + z[j]) * 0.5f;
  const SDL_Vertex first[3] = {v[i], m, v[k]}, second[3] = {m, v[j], v[k]};
  const float firstZ[3] = {z[i], zm, z[k]}, secondZ[3] = {zm, z[j], z[k]};
  addSplit(f, depth, source, first, firstZ, splits + 1);
  addSplit(f, depth, source, second, secondZ, splits + 1);
}

void addTriangle(Frame& f, float depth, uint32_t source, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                 float za, float zb, float zc) {
  const SDL_Vertex v[3] = {a, b, c};
  const float z[3] = {za, zb, zc};
  if (!f.rasterize && f.sources[source].sdl && !f.camera->orthographic) addSplit(f, depth, source, v, z, 0);
  else pushTriangle(f, depth, source, v, z);
}

// A clipped polygon: its corners are new points, projected and fogged here.
void addPolygon(Frame& f, const ClipVertex* poly, int n, const Color& lit, uint32_t source, float depth, bool fog) {
  std::array<SDL_Vertex, 5> pv;
  for (int i = 0; i < n; ++i) {
    pv[i].position = toScreen(f, poly[i].p);
    pv[i].color = fogged(f, lit, fog ? fogAt(f, poly[i].p) : 0.0f);
    pv[i].tex_coord = {poly[i].uv.x, poly[i].uv.y};
  }
  for (int i = 1; i + 1 < n; ++i)
    addTriangle(f, depth, source, pv[0], pv[i], pv[i + 1], poly[0].p.z, poly[i].p.z, poly[i + 1].p.z);
}

// The world matrix of a transform, each ancestor's computed once a frame.
Matrix4x4 worldMatrix(Frame& f, const Transform& t) {
  if (const Matrix4x4* known = f.worlds.find(&t)) return *known;
  Transform* parent = t.parent();
  return f.worlds.put(&t, parent ? worldMatrix(f, *parent) * t.localMatrix() : t.localMatrix());
}

uint32_t addSource(Frame& f, SDL_Texture* sdl, Texture* texture) {
  DrawSource s;
  s.sdl = sdl;
  if (texture) {
    const std::vector<uint8_t>& px = texture->currentPixels();
    if (px.size() == static_cast<size_t>(texture->width()) * texture->height() * 4)
      s.texels = {px.data(), texture->width(), texture->height()};
    s.opaque = texture->opaque();
    if (f.rasterize && s.texels.rgba) {
      s.firstLevel = static_cast<uint32_t>(f.levels.size());
      for (const TextureLevel& l : texture->smallerLevels()) f.levels.push_back({l.rgba.data(), l.width, l.height});
      s.texels.smallerCount = static_cast<int>(f.levels.size() - s.firstLevel);
    } else if (!f.rasterize && sdl) {
      s.texture = texture;  // binds its smaller copies
    }
  }
  f.sources.push_back(s);
  return static_cast<uint32_t>(f.sources.size() - 1);
}

void collectMesh(Frame& f, const MeshRenderer& r) {
  const Mesh* mesh = r.mesh().get();
  if (!mesh || mesh->triangles.empty() || mesh->vertices.empty()) return;

  const Matrix4x4 model = worldMatrix(f, r.transform());
  const Matrix4x4 mv = f.view * model;
  const float* e = mv.m;  // column-major
  auto toView = [e](const Vector3& p) {
    return Vector3{e[0] * p.x + e[4] * p.y + e[8] * p.z + e[12], e[1] * p.x + e[5] * p.y + e[9] * p.z + e[13],
                   e[2] * p.x + e[6] * p.y + e[10] * p.z + e[14]};
  };
  // Whole meshes outside the view cost their box's eight corners, not every vertex.
  const Box* box = f.bounds.find(mesh);
  if (!box) {
    Box b{mesh->vertices[0], mesh->vertices[0]};
    for (const Vector3& p : mesh->vertices) {
      b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
      b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
    }
    box = &f.bounds.put(mesh, b);
  }
  {
    const Vector3 blo = box->lo, bhi = box->hi;
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (int c = 0; c < 8; ++c) {
      Vector3 p = toView({c & 1 ? bhi.x : blo.x, c & 2 ? bhi.y : blo.y, c & 4 ? bhi.z : blo.z});
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    if (outsideView(f, lo, hi)) return;
  }
  if (!mesh->isValid()) return;  // Mesh::custom already logged it
  const Material& mat = r.drawMaterial();
  Color base = mat.color();
  base.a *= mat.getFloat("_Alpha", 1.0f);
  if (base.a <= 0.0f) return;
  // A mirroring scale (an odd number of negative axes) turns the winding inside out.
  const float* m = model.m;
  float det = m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) + m[8] * (m[1] * m[6] - m[5] * m[2]);
  bool mirrored = det < 0;
  auto& vv = f.viewVerts;
  vv.resize(mesh->vertices.size());
  for (size_t i = 0; i < vv.size(); ++i) vv[i] = toView(mesh->vertices[i]);

  SDL_Texture* tex = nullptr;
  Texture* texture = nullptr;
  if (auto t = mat.drawTexture()) {
    if (f.rasterize) {
      if (t.get() == f.currentTargetTexture) return;  // a camera cannot draw its own target into itself
    } else {
      tex = t->bind(*f.device);
      if (tex == f.currentTarget) return;
    }
    texture = t.get();
  }
  const uint32_t source = addSource(f, tex, texture);

  if (f.screenStamp.size() < vv.size()) f.screenStamp.resize(vv.size(), 0);
  if (f.screenVerts.size() < vv.size()) f.screenVerts.resize(vv.size());
  if (++f.stamp == 0) {  // wrapped: forget every stamp
    std::fill(f.screenStamp.begin(), f.screenStamp.end(), 0);
    f.stamp = 1;
  }
  const bool fog = !mat.unlit();
  auto screen = [&](int i) -> const ScreenVertex& {
    ScreenVertex& s = f.screenVerts[i];
    if (f.screenStamp[i] != f.stamp) {
      f.screenStamp[i] = f.stamp;
      s.position = toScreen(f, vv[i]);
      s.fog = fog ? fogAt(f, vv[i]) : 0.0f;
    }
    return s;
  };

  bool hasUv = !mesh->uvs.empty();
  const auto& idx = mesh->triangles;
  for (size_t k = 0; k + 2 < idx.size(); k += 3) {
    const Vector3 &a = vv[idx[k]], &b = vv[idx[k + 1]], &c = vv[idx[k + 2]];
    if (a.z < f.nearZ && b.z < f.nearZ && c.z < f.nearZ) continue;
    if (a.z > f.farZ && b.z > f.farZ && c.z > f.farZ) continue;
    Vector3 n = Vector3::cross(b - a, c - a);
    if (mirrored) n = -n;
    float facing = f.camera->orthographic ? n.z : Vector3::dot(n, a);
    if (facing >= 0) {
      if (!mat.doubleSided()) continue;
      n = -n;
    }
    if (outsideSides(f, a, b, c)) continue;
    Vector3 centre = (a + b + c) / 3.0f;
    Color lit = shade(f, mat, base, n.normalized(), centre);
    ClipVertex tri[3] = {{a, hasUv ? mesh->uvs[idx[k]] : Vector2{}},
                         {b, hasUv ? mesh->uvs[idx[k + 1]] : Vector2{}},
                         {c, hasUv ? mesh->uvs[idx[k + 2]] : Vector2{}}};
    bool needsClip = a.z < f.nearZ || b.z < f.nearZ || c.z < f.nearZ || a.z > f.farZ || b.z > f.farZ || c.z > f.farZ;
    if (!needsClip) {
      SDL_Vertex out[3];
      for (int i = 0; i < 3; ++i) {
        const ScreenVertex& s = screen(idx[k + i]);
        out[i].position = s.position;
        out[i].color = fogged(f, lit, s.fog);
        out[i].tex_coord = {tri[i].uv.x, tri[i].uv.y};
      }
      addTriangle(f, centre.z, source, out[0], out[1], out[2], a.z, b.z, c.z);
      continue;
    }
    ClipVertex near[4], both[5];
    int m = clipPlane(tri, 3, near, f.nearZ, 1.0f);
    m = clipPlane(near, m, both, f.farZ, -1.0f);
    if (m < 3) continue;
    float depth = 0;
    for (int i = 0; i < m; ++i) depth += both[i].p.z;
    addPolygon(f, both, m, lit, source, depth / static_cast<float>(m), fog);
  }
}

void findDrawn(Frame& f) {
  f.drawn.clear();
  for (const MeshRenderer* r : MeshRenderer::all())
    if (r->isActiveAndEnabled()) f.drawn.push_back(r);
}

void collectParticles(Frame& f, const ParticleSystem& ps) {
  if (ps.particles().empty()) return;
  auto tex = ps.texture ? ps.texture : softDot();
  if (f.rasterize && tex.get() == f.currentTargetTexture) return;
  const uint32_t source = addSource(f, f.rasterize ? nullptr : tex->bind(*f.device), tex.get());
  for (const Particle& p : ps.particles()) {
    Vector3 c = f.view.multiplyPoint3x4(p.position);
    float h = p.size * 0.5f;
    if (c.z - h < f.nearZ || c.z > f.farZ || h <= 0 || p.color.a <= 0) continue;
    Vector3 q[4] = {{c.x - h, c.y - h, c.z}, {c.x - h, c.y + h, c.z}, {c.x + h, c.y + h, c.z}, {c.x + h, c.y - h, c.z}};
    if (outsideSides(f, q[0], q[1], q[2]) && outsideSides(f, q[0], q[2], q[3])) continue;
    SDL_Color col = fogged(f, p.color, fogAt(f, c));
    auto corner = [&](const Vector3& at, float u, float v) {
      SDL_Vertex out;
      out.position = toScreen(f, at);
      out.color = col;
      out.tex_coord = {u, v};
      return out;
    };
    SDL_Vertex v[4] = {corner(q[0], 0, 1), corner(q[1], 0, 0), corner(q[2], 1, 0), corner(q[3], 1, 1)};
    addTriangle(f, c.z, source, v[0], v[1], v[2], c.z, c.z, c.z);
    addTriangle(f, c.z, source, v[0], v[2], v[3], c.z, c.z, c.z);
    ++g_stats.particles;
  }
}

// Where the horizon crosses the middle of the view: a far level point straight ahead.
float horizonY(const Frame& f) {
  const Camera& cam = *f.camera;
  Vector3 ahead = cam.transform().forward();
  ahead.y = 0;
  float y = 0.5f * f.height;
  if (ahead.sqrMagnitude() > 1e-8f) {
    Vector3 v = f.view.multiplyVector(ahead.normalized());
    if (v.z > 1e-4f) y = (0.5f - cam.viewToNdc(v, f.aspect).y * 0.5f) * f.height;
    else y = v.y > 0 ? f.height : 0.0f;
  }
  return mathf::clamp(y, 0.0f, f.height);
}

// The sky: its top colour fading to the horizon colour at the horizon, flat below.
std::array<SDL_Vertex, 4> skyQuad(const Frame& f, float y) {
  SDL_Color t = toSdl(RenderSettings::skyTopColor()), hz = toSdl(RenderSettings::skyHorizonColor().withAlpha(1));
  t.a = 255;
  return {SDL_Vertex{{0, 0}, t, {0, 0}}, SDL_Vertex{{f.width, 0}, t, {0, 0}}, SDL_Vertex{{f.width, y}, hz, {0, 0}},
          SDL_Vertex{{0, y}, hz, {0, 0}}};
}

void clearBackground(Frame& f) {
  const Camera& cam = *f.camera;
  SDL_Renderer* r = f.device->renderer();
  if (cam.clearFlags == CameraClearFlags::SolidColor) {
    Color bg = cam.backgroundColor;
    SDL_SetRenderDrawColor(r, toByte(bg.r), toByte(bg.g), toByte(bg.b), toByte(bg.a));
    SDL_RenderClear(r);
  } else if (cam.clearFlags == CameraClearFlags::Skybox) {
    Color horizon = RenderSettings::skyHorizonColor();
    SDL_SetRenderDrawColor(r, toByte(horizon.r), toByte(horizon.g), toByte(horizon.b), 255);
    SDL_RenderClear(r);
    float y = horizonY(f);
    auto g = skyQuad(f, y);
    int order[6] = {0, 1, 2, 0, 2, 3};
    if (y > 0) SDL_RenderGeometry(r, nullptr, g.data(), 4, order, 6);
  }
}

// Faces at the same depth keep the order they were gathered in (by mesh, then
// face), so which one shows does not change from one frame to the next: a
// stable sort by depth, farthest first, on the bits of the depth (a radix sort,
// a few passes over the faces whatever their number).
void sortFarToNear(Frame& f) {
  auto& tris = f.tris;
  const size_t n = tris.size();
  if (n < 2) return;
  // Depths are finite: their bits, sign folded, order as the numbers do; turned
  // over, farthest first.
  auto key = [](float depth) {
    uint32_t u;
    std::memcpy(&u, &depth, sizeof u);
    u = (u & 0x80000000u) ? ~u : u | 0x80000000u;
    return ~u;
  };
  if (n < 64) {
    std::stable_sort(tris.begin(), tris.end(),
                     [&](const DrawTriangle& a, const DrawTriangle& b) { return key(a.depth) < key(b.depth); });
    return;
  }
  constexpr int kBits = 11, kBuckets = 1 << kBits, kPasses = 3;  // 11 + 11 + 10 bits
  std::array<std::array<uint32_t, kBuckets>, kPasses> counts{};
  f.sortKeys.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const uint32_t k = key(tris[i].depth);
    f.sortKeys[i] = k;
    for (int p = 0; p < kPasses; ++p) ++counts[static_cast<size_t>(p)][(k >> (p * kBits)) & (kBuckets - 1)];
  }
  f.sortedTris.resize(n);
  f.sortedKeys.resize(n);
  for (int p = 0; p < kPasses; ++p) {
    auto& c = counts[static_cast<size_t>(p)];
    if (c[(f.sortKeys[0] >> (p * kBits)) & (kBuckets - 1)] == n) continue;  // every key alike in these bits
    uint32_t at = 0;
    for (uint32_t& count : c) {
      const uint32_t here = count;
      count = at;
      at += here;
    }
    for (size_t i = 0; i < n; ++i) {
      const uint32_t k = f.sortKeys[i];
      const uint32_t to = c[(k >> (p * kBits)) & (kBuckets - 1)]++;
      f.sortedKeys[to] = k;
      f.sortedTris[to] = tris[i];
    }
    f.sortKeys.swap(f.sortedKeys);
    tris.swap(f.sortedTris);
  }
}

void drawGeometry(Frame& f) {
  sortFarToNear(f);
  SDL_Renderer* r = f.device->renderer();
  auto flush = [&](SDL_Texture* tex) {
    if (f.indices.empty()) return;
    SDL_RenderGeometry(r, tex, f.verts.data(), static_cast<int>(f.verts.size()), f.indices.data(),
                       static_cast<int>(f.indices.size()));
    f.indices.clear();
    ++g_stats.batches;
  };
  SDL_Texture* current = nullptr;
  for (const DrawTriangle& t : f.tris) {
    const DrawSource& s = f.sources[t.source];
    SDL_Texture* tex = t.level > 0 && s.texture ? s.texture->bindSmaller(*f.device, t.level) : s.sdl;
    if (tex != current) {
      flush(current);
      current = tex;
    }
    int first = static_cast<int>(t.first);
    f.indices.insert(f.indices.end(), {first, first + 1, first + 2});
  }
  flush(current);
  g_stats.triangles += static_cast<int>(f.tris.size());
}

// The canvas for a target of this size, made on first use; null when SDL refuses.
Canvas* canvasFor(SDL_Renderer* renderer, const GraphicsDevice& device, int w, int h) {
  ++g_canvasClock;
  // Canvases of a device that is gone went with its renderer.
  std::erase_if(g_canvases, [](const Canvas& c) { return c.life.expired(); });
  for (Canvas& c : g_canvases)
    if (c.renderer == renderer && c.width == w && c.height == h) {
      c.lastUse = g_canvasClock;
      return &c;
    }
  // A few sizes (the screen, a mirror) at a time; the least recently used one goes.
  if (g_canvases.size() >= 4) {
    auto oldest = std::min_element(g_canvases.begin(), g_canvases.end(),
                                   [](const Canvas& a, const Canvas& b) { return a.lastUse < b.lastUse; });
    SDL_DestroyTexture(oldest->texture);
    g_canvases.erase(oldest);
  }
  Canvas c;
  c.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!c.texture) return nullptr;
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
  c.renderer = renderer;
  c.life = device.lifetime();
  c.width = w;
  c.height = h;
  c.lastUse = g_canvasClock;
  g_canvases.push_back(c);
  return &g_canvases.back();
}

// The canvas for this camera, locked for painting; null (logged once) when SDL
// refuses one, and the camera is drawn through SDL's geometry instead.
Canvas* lockCanvas(Frame& f, void** pixels, int* pitch) {
  static bool warned = false;
  SDL_Renderer* r = f.device->renderer();
  Canvas* canvas = canvasFor(r, *f.device, static_cast<int>(f.width), static_cast<int>(f.height));
  if (canvas && SDL_LockTexture(canvas->texture, nullptr, pixels, pitch) == 0) return canvas;
  if (!warned) log::error("Cannot draw the scene into a texture ({}); drawing it with SDL", SDL_GetError());
  warned = true;
  return nullptr;
}

// Rows a band of the fill covers at least; fewer threads than cores' worth of
// bands leaves some threads idle while one finishes a busy band.
constexpr int kMinBandRows = 8;
constexpr int kBandsPerThread = 3;

// The bands of rows a triangle may reach, first << 16 | last (a row over at
// either end: the rasteriser clips to the band's rows anyway); none, first >
// last, for one off the picture or with a corner that is not a number.
uint32_t bandsReached(const SDL_Vertex* v, int bandRows, int height, int bands) {
  const float lo = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
  const float hi = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
  if (!(lo < static_cast<float>(height) + 1) || !(hi > -1)) return 1u << 16;
  const int top = static_cast<int>(std::max(lo, 0.0f)), bottom = static_cast<int>(std::min(hi, static_cast<float>(height)));
  const int first = std::max(0, top - 1) / bandRows, last = std::min(bands - 1, (bottom + 1) / bandRows);
  return static_cast<uint32_t>(first) << 16 | static_cast<uint32_t>(last);
}

// Where the rasteriser paints a camera's picture: the device's own pixels (the
// window's surface, the off-screen one), or a canvas copied onto the target.
struct Paint {
  uint32_t* pixels = nullptr;
  int pitch = 0;  // in pixels
  PixelOrder order = PixelOrder::Rgba;
  Canvas* canvas = nullptr;  // null: painting in place
};

// Paints the camera's picture on the CPU, in bands of rows spread over the
// fill's threads.
void drawRasterized(Frame& f, const Paint& paint) {
  SDL_Renderer* r = f.device->renderer();
  const int w = static_cast<int>(f.width), h = static_cast<int>(f.height);
  uint32_t* pixels = paint.pixels;
  const Camera& cam = *f.camera;
  bool overBlack = false;
  // In place the picture drawn so far is there already; a canvas reads it back.
  if (paint.canvas && cam.clearFlags != CameraClearFlags::SolidColor && cam.clearFlags != CameraClearFlags::Skybox &&
      SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels, paint.pitch * 4) != 0) {
    // Drawn over what the target holds: without it, over black.
    log::error("Cannot read back the picture to draw the scene over: {}", SDL_GetError());
    overBlack = true;
  }
  const auto started = std::chrono::steady_clock::now();
  sortFarToNear(f);
  // The painter's picture with each pixel shaded about once: opaque triangles
  // nearest first, each only where nothing nearer drew, then the see-through
  // ones far to near over whatever opaque one lies behind them.
  auto opaque = [&](const DrawTriangle& t) {
    const SDL_Vertex* v = &f.verts[t.first];
    return f.sources[t.source].opaque && v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255;
  };
  for (DrawSource& s : f.sources)
    if (s.texels.smallerCount > 0) s.texels.smaller = &f.levels[s.firstLevel];
  const auto n = static_cast<uint32_t>(f.tris.size());
  const int threads = fillThreadCount();
  const int bands = threads <= 1 ? 1 : std::clamp(h / kMinBandRows, 1, threads * kBandsPerThread);
  const int bandRows = (h + bands - 1) / bands;
  f.firstPass.clear();
  f.overPass.clear();
  for (uint32_t i = n; i-- > 0;)
    if (opaque(f.tris[i])) f.firstPass.push_back(i);
  for (uint32_t i = 0; i < n; ++i)
    if (!opaque(f.tris[i])) f.overPass.push_back(i);
  f.triBands.resize(n);
  if (bands > 1)
    for (uint32_t i = 0; i < n; ++i) f.triBands[i] = bandsReached(&f.verts[f.tris[i].first], bandRows, h, bands);
  f.bandShaded.assign(static_cast<size_t>(bands), 0);
  f.owners.resize(static_cast<size_t>(w) * h);
  const float* depths = f.camera->orthographic ? nullptr : f.depths.data();  // straight mapping is exact there
  const bool sky = cam.clearFlags == CameraClearFlags::Skybox;
  const SDL_Color background = toSdl(cam.backgroundColor), horizon = toSdl(RenderSettings::skyHorizonColor());
  const float skyY = sky ? horizonY(f) : 0.0f;
  const auto skyCorners = skyQuad(f, skyY);

  auto fillBand = [&](int b) {
    TriangleRasterizer raster(pixels, w, h, paint.pitch, paint.order);
    raster.limitRows(b * bandRows, (b + 1) * bandRows);
    if (cam.clearFlags == CameraClearFlags::SolidColor) {
      raster.clear(background.r, background.g, background.b, background.a);
    } else if (sky) {
      raster.clear(horizon.r, horizon.g, horizon.b, 255);
      if (skyY > 0) {
        raster.draw(skyCorners[0], skyCorners[1], skyCorners[2], nullptr);
        raster.draw(skyCorners[0], skyCorners[2], skyCorners[3], nullptr);
      }
    } else if (overBlack) {
      raster.clear(0, 0, 0, 255);
    }
    raster.useOwners(f.owners.data());
    const auto band = static_cast<uint32_t>(b);
    auto outside = [&](uint32_t i) {
      const uint32_t reached = f.triBands[i];
      return bands > 1 && (band < reached >> 16 || band > (reached & 0xFFFF));
    };
    for (uint32_t i : f.firstPass) {
      if (outside(i)) continue;
      const DrawTriangle& t = f.tris[i];
      const DrawSource& s = f.sources[t.source];
      const SDL_Vertex* v = &f.verts[t.first];
      raster.drawFirst(v[0], v[1], v[2], s.texels.rgba ? &s.texels : nullptr, i + 1, depths ? depths + t.first : nullptr);
    }
    for (uint32_t i : f.overPass) {
      if (outside(i)) continue;
      const DrawTriangle& t = f.tris[i];
      const DrawSource& s = f.sources[t.source];
      const SDL_Vertex* v = &f.verts[t.first];
      raster.drawOver(v[0], v[1], v[2], s.texels.rgba ? &s.texels : nullptr, i + 1, depths ? depths + t.first : nullptr);
    }
    f.bandShaded[static_cast<size_t>(b)] = raster.shadedPixels();
  };
  const auto filling = std::chrono::steady_clock::now();
  if (bands > 1) fillPool().run(bands, fillBand);
  else fillBand(0);
  const auto filled = std::chrono::steady_clock::now();
  for (int64_t shaded : f.bandShaded) g_stats.shadedPixels += shaded;
  g_stats.sortMs += std::chrono::duration<double, std::milli>(filling - started).count();
  g_stats.fillMs += std::chrono::duration<double, std::milli>(filled - filling).count();
  g_stats.fillBands = std::max(g_stats.fillBands, bands);
  g_stats.triangles += static_cast<int>(f.tris.size());
}

// The picture painted, shown: a canvas is copied onto the camera's target, and
// kept for materials that show that texture later in the frame (render
// textures are RGBA); pixels painted in place are let go.
void finishPaint(Frame& f, const Paint& paint, RenderTexture* target) {
  if (!paint.canvas) {
    f.device->unlockPixels();
    return;
  }
  if (target) target->keepPixels(reinterpret_cast<const uint8_t*>(paint.pixels), paint.pitch * 4);
  SDL_UnlockTexture(paint.canvas->texture);
  SDL_RenderCopy(f.device->renderer(), paint.canvas->texture, nullptr, nullptr);
  ++g_stats.batches;
}

}  // namespace

void SceneRenderer::install() {
  if (!RenderPipeline::hasPass("scene")) RenderPipeline::addPass(0, "scene", [](GraphicsDevice& d) { render(d); });
}

const SceneRenderer::Stats& SceneRenderer::lastStats() { return g_stats; }

void SceneRenderer::setFill(Fill fill) { g_fill = fill; }
SceneRenderer::Fill SceneRenderer::fill() { return g_fill; }

void SceneRenderer::setFillThreads(int threads) { g_fillThreads = std::max(0, threads); }
int SceneRenderer::fillThreads() { return fillThreadCount(); }

std::string SceneRenderer::rendererName(const GraphicsDevice& device, bool* accelerated) {
  SDL_RendererInfo info{};
  bool ok = device.renderer() && SDL_GetRendererInfo(device.renderer(), &info) == 0;
  if (accelerated) *accelerated = ok && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  return ok && info.name ? info.name : "unknown";
}

void SceneRenderer::render(GraphicsDevice& device) {
  g_stats = {};
  auto cams = Camera::allCameras();
  std::stable_partition(cams.begin(), cams.end(), [](const Camera* c) { return c->targetTexture != nullptr; });
  g_frame.worlds.clear();
  g_frame.bounds.clear();
  findDrawn(g_frame);
  g_inRender = true;
  for (Camera* c : cams) renderCamera(*c, device);
  g_inRender = false;
}

void SceneRenderer::renderCamera(Camera& camera, GraphicsDevice& device) {
  Frame& f = g_frame;
  f.device = &device;
  f.camera = &camera;
  std::unique_ptr<RenderTexture::Scope> target;
  int w = device.width(), h = device.height();
  f.currentTarget = nullptr;
  f.currentTargetTexture = nullptr;
  if (camera.targetTexture) {
    target = std::make_unique<RenderTexture::Scope>(*camera.targetTexture, device);
    if (!target->ok()) return;
    w = camera.targetTexture->width();
    h = camera.targetTexture->height();
    f.currentTarget = camera.targetTexture->bind(device);
    f.currentTargetTexture = camera.targetTexture.get();
  }
  if (w <= 0 || h <= 0) return;
  f.rasterize = g_fill == Fill::Rasterizer || (g_fill == Fill::Automatic && device.software());
  f.width = static_cast<float>(w);
  f.height = static_cast<float>(h);
  f.aspect = f.width / f.height;
  f.view = camera.worldToCameraMatrix();
  f.nearZ = camera.effectiveNear();
  f.farZ = camera.effectiveFar();
  float t = std::tan(mathf::clamp(camera.fieldOfView, 0.01f, 179.0f) * mathf::Deg2Rad * 0.5f);
  f.tanY = t;
  f.tanX = t * f.aspect;
  f.orthoY = std::max(camera.orthographicSize, 1e-6f);
  f.orthoX = f.orthoY * f.aspect;
  f.scaleX = camera.orthographic ? 0.5f * f.width / f.orthoX : 0.5f * f.width / f.tanX;
  f.scaleY = camera.orthographic ? 0.5f * f.height / f.orthoY : 0.5f * f.height / f.tanY;
  f.ambient = RenderSettings::ambientLight();
  f.fog = RenderSettings::fog();
  f.fogColor = RenderSettings::fogColor();
  f.lights.clear();
  for (const Light* l : Light::all()) {
    if (!l->isActiveAndEnabled() || l->intensity <= 0) continue;
    ViewLight vl;
    vl.type = l->type;
    vl.color = l->color * l->intensity;
    vl.range = std::max(l->range, 1e-3f);
    vl.dirToLight = -f.view.multiplyVector(l->transform().forward()).normalized();
    vl.position = f.view.multiplyPoint3x4(l->transform().position());
    f.lights.push_back(vl);
  }

  Paint paint;
  GraphicsDevice::Pixels own;
  if (f.rasterize && !camera.targetTexture && device.lockPixels(own)) {
    if (own.width == w && own.height == h) {
      paint.pixels = own.data;
      paint.pitch = own.pitch;
      paint.order = own.argb ? PixelOrder::Argb : PixelOrder::Rgba;
    } else {
      device.unlockPixels();
    }
  }
  if (f.rasterize && !paint.pixels) {
    void* pixels = nullptr;
    int pitch = 0;
    paint.canvas = lockCanvas(f, &pixels, &pitch);
    paint.pixels = static_cast<uint32_t*>(pixels);
    paint.pitch = pitch / 4;
    f.rasterize = paint.canvas != nullptr;
  }
  f.tris.clear();
  f.verts.clear();
  f.depths.clear();
  f.levels.clear();
  f.sources.clear();
  if (!g_inRender) {  // on its own (a screenshot): nothing is known of this frame yet
    f.worlds.clear();
    f.bounds.clear();
    findDrawn(f);
  }
  for (const MeshRenderer* r : f.drawn) collectMesh(f, *r);
  for (const ParticleSystem* p : ParticleSystem::all())
    if (p->isActiveAndEnabled()) collectParticles(f, *p);
  if (f.rasterize) {
    drawRasterized(f, paint);
    finishPaint(f, paint, camera.targetTexture.get());
  } else {
    clearBackground(f);
    drawGeometry(f);
  }
}

}  // namespace engine
