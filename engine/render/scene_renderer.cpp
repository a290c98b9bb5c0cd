#include "engine/render/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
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

namespace engine {
namespace {

struct ClipVertex {
  Vector3 p;  // camera space
  Vector2 uv;
};

struct DrawTriangle {
  float depth;
  SDL_Texture* texture;
  std::array<SDL_Vertex, 3> v;
};

struct ViewLight {
  LightType type;
  Vector3 dirToLight;  // directional, camera space
  Vector3 position;    // point, camera space
  Color color;         // colour times intensity
  float range;
};

// Everything one camera's frame needs; kept between frames so its buffers do not reallocate.
struct Frame {
  GraphicsDevice* device = nullptr;
  const Camera* camera = nullptr;
  float width = 1, height = 1, aspect = 1;
  float nearZ = 0.3f, farZ = 1000;
  float tanX = 1, tanY = 1;  // perspective half-extents at z = 1
  float orthoX = 1, orthoY = 1;
  Matrix4x4 view;
  Color ambient, fogColor;
  bool fog = false;
  std::vector<ViewLight> lights;
  std::vector<Vector3> viewVerts;
  std::vector<DrawTriangle> tris;
  std::vector<SDL_Vertex> batch;
  SDL_Texture* currentTarget = nullptr;
};

Frame g_frame;
SceneRenderer::Stats g_stats;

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

SDL_Vertex project(const Frame& f, const Vector3& v, const Vector2& uv, const Color& c) {
  Vector2 ndc = f.camera->viewToNdc(v, f.aspect);
  SDL_Vertex out;
  out.position = {(ndc.x * 0.5f + 0.5f) * f.width, (0.5f - ndc.y * 0.5f) * f.height};
  out.color = toSdl(c);
  out.tex_coord = {uv.x, uv.y};
  return out;
}

Color fogged(const Frame& f, const Color& lit, const Vector3& view) {
  if (!f.fog) return lit;
  float k = RenderSettings::fogFactor(view.magnitude());
  Color c = Color::lerp(lit, f.fogColor, k);
  c.a = lit.a;
  return c;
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

void addPolygon(Frame& f, const ClipVertex* poly, int n, const Color& lit, SDL_Texture* tex, float depth,
                bool fog = true) {
  std::array<SDL_Vertex, 5> pv;
  for (int i = 0; i < n; ++i) pv[i] = project(f, poly[i].p, poly[i].uv, fog ? fogged(f, lit, poly[i].p) : lit);
  for (int i = 1; i + 1 < n; ++i) f.tris.push_back({depth, tex, {pv[0], pv[i], pv[i + 1]}});
}

void collectMesh(Frame& f, const MeshRenderer& r) {
  const auto mesh = r.mesh();
  if (!mesh || mesh->triangles.empty()) return;
  if (!mesh->isValid()) return;  // Mesh::custom already logged it
  const Material& mat = r.drawMaterial();
  Matrix4x4 model = r.transform().localToWorldMatrix();
  Matrix4x4 mv = f.view * model;
  Vector3 s = r.transform().lossyScale();
  bool mirrored = s.x * s.y * s.z < 0;
  auto& vv = f.viewVerts;
  vv.resize(mesh->vertices.size());
  for (size_t i = 0; i < vv.size(); ++i) vv[i] = mv.multiplyPoint3x4(mesh->vertices[i]);

  Color base = mat.color();
  base.a *= mat.getFloat("_Alpha", 1.0f);
  if (base.a <= 0.0f) return;
  SDL_Texture* tex = nullptr;
  if (auto t = mat.mainTexture()) {
    tex = t->bind(*f.device);
    if (tex == f.currentTarget) return;  // a camera cannot draw its own target into itself
  }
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
      addPolygon(f, tri, 3, lit, tex, centre.z, !mat.unlit());
      continue;
    }
    ClipVertex near[4], both[5];
    int m = clipPlane(tri, 3, near, f.nearZ, 1.0f);
    m = clipPlane(near, m, both, f.farZ, -1.0f);
    if (m < 3) continue;
    float depth = 0;
    for (int i = 0; i < m; ++i) depth += both[i].p.z;
    addPolygon(f, both, m, lit, tex, depth / static_cast<float>(m), !mat.unlit());
  }
}

void collectParticles(Frame& f, const ParticleSystem& ps) {
  if (ps.particles().empty()) return;
  auto tex = ps.texture ? ps.texture : softDot();
  SDL_Texture* sdl = tex->bind(*f.device);
  for (const Particle& p : ps.particles()) {
    Vector3 c = f.view.multiplyPoint3x4(p.position);
    float h = p.size * 0.5f;
    if (c.z - h < f.nearZ || c.z > f.farZ || h <= 0 || p.color.a <= 0) continue;
    Vector3 q[4] = {{c.x - h, c.y - h, c.z}, {c.x - h, c.y + h, c.z}, {c.x + h, c.y + h, c.z}, {c.x + h, c.y - h, c.z}};
    if (outsideSides(f, q[0], q[1], q[2]) && outsideSides(f, q[0], q[2], q[3])) continue;
    Color col = fogged(f, p.color, c);
    SDL_Vertex v[4] = {project(f, q[0], {0, 1}, col), project(f, q[1], {0, 0}, col), project(f, q[2], {1, 0}, col),
                       project(f, q[3], {1, 1}, col)};
    f.tris.push_back({c.z, sdl, {v[0], v[1], v[2]}});
    f.tris.push_back({c.z, sdl, {v[0], v[2], v[3]}});
    ++g_stats.particles;
  }
}

void clearBackground(Frame& f) {
  const Camera& cam = *f.camera;
  SDL_Renderer* r = f.device->renderer();
  if (cam.clearFlags == CameraClearFlags::SolidColor) {
    Color bg = cam.backgroundColor;
    SDL_SetRenderDrawColor(r, toByte(bg.r), toByte(bg.g), toByte(bg.b), toByte(bg.a));
    SDL_RenderClear(r);
  } else if (cam.clearFlags == CameraClearFlags::Skybox) {
    Color top = RenderSettings::skyTopColor(), horizon = RenderSettings::skyHorizonColor();
    SDL_SetRenderDrawColor(r, toByte(horizon.r), toByte(horizon.g), toByte(horizon.b), 255);
    SDL_RenderClear(r);
    // Where the horizon crosses the middle of the view: a far level point straight ahead.
    Vector3 ahead = cam.transform().forward();
    ahead.y = 0;
    float y = 0.5f * f.height;
    if (ahead.sqrMagnitude() > 1e-8f) {
      Vector3 v = f.view.multiplyVector(ahead.normalized());
      if (v.z > 1e-4f) y = (0.5f - cam.viewToNdc(v, f.aspect).y * 0.5f) * f.height;
      else y = v.y > 0 ? f.height : 0.0f;
    }
    y = mathf::clamp(y, 0.0f, f.height);
    SDL_Color t = toSdl(top), hz = toSdl(horizon.withAlpha(1));
    t.a = 255;
    SDL_Vertex g[4] = {{{0, 0}, t, {0, 0}}, {{f.width, 0}, t, {0, 0}}, {{f.width, y}, hz, {0, 0}}, {{0, y}, hz, {0, 0}}};
    int order[6] = {0, 1, 2, 0, 2, 3};
    if (y > 0) SDL_RenderGeometry(r, nullptr, g, 4, order, 6);
  }
}

void flush(Frame& f, SDL_Texture* tex) {
  if (f.batch.empty()) return;
  SDL_RenderGeometry(f.device->renderer(), tex, f.batch.data(), static_cast<int>(f.batch.size()), nullptr, 0);
  f.batch.clear();
  ++g_stats.batches;
}

void draw(Frame& f) {
  std::sort(f.tris.begin(), f.tris.end(), [](const DrawTriangle& a, const DrawTriangle& b) { return a.depth > b.depth; });
  SDL_Texture* current = nullptr;
  for (const DrawTriangle& t : f.tris) {
    if (t.texture != current) {
      flush(f, current);
      current = t.texture;
    }
    f.batch.insert(f.batch.end(), t.v.begin(), t.v.end());
  }
  flush(f, current);
  g_stats.triangles += static_cast<int>(f.tris.size());
}

}  // namespace

void SceneRenderer::install() {
  if (!RenderPipeline::hasPass("scene")) RenderPipeline::addPass(0, "scene", [](GraphicsDevice& d) { render(d); });
}

const SceneRenderer::Stats& SceneRenderer::lastStats() { return g_stats; }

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
  for (Camera* c : cams) renderCamera(*c, device);
}

void SceneRenderer::renderCamera(Camera& camera, GraphicsDevice& device) {
  Frame& f = g_frame;
  f.device = &device;
  f.camera = &camera;
  std::unique_ptr<RenderTexture::Scope> target;
  int w = device.width(), h = device.height();
  f.currentTarget = nullptr;
  if (camera.targetTexture) {
    target = std::make_unique<RenderTexture::Scope>(*camera.targetTexture, device);
    if (!target->ok()) return;
    w = camera.targetTexture->width();
    h = camera.targetTexture->height();
    f.currentTarget = camera.targetTexture->bind(device);
  }
  if (w <= 0 || h <= 0) return;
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

  clearBackground(f);
  f.tris.clear();
  for (const MeshRenderer* r : MeshRenderer::all())
    if (r->isActiveAndEnabled()) collectMesh(f, *r);
  for (const ParticleSystem* p : ParticleSystem::all())
    if (p->isActiveAndEnabled()) collectParticles(f, *p);
  draw(f);
}

}  // namespace engine
