/*
 * Runs small visual effects that update themselves each frame, either in a coroutine (the decal's
 * fade, the flicker) or in an update callback (flares, particle mesh, spinner). The decal restarts
 * in full each time it is enabled. Flares need prepare before toggle, since toggle acts on the
 * renderers prepare found. The decal and the particle mesh edit their own mesh copies, so other
 * users of the source mesh are unaffected.
 */
#include "race/scene_effects.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {

using engine::Time;
using engine::Vector3;

// ---- FadingDecal ----

void FadingDecal::awake() {
  // Keeps the starting alpha, which each later fade scales down from and each enable restores.
  if (auto* r = getComponent<engine::MeshRenderer>()) {
    color = r->drawMaterial().getColor("_TintColor", r->drawMaterial().color());
    orgAlpha = color.a;
  }
}

// The renderer tints by the material's colour; "_TintColor" keeps the decal's own.
void FadingDecal::applyTint() {
  if (auto* r = getComponent<engine::MeshRenderer>()) {
    r->material()->setColor("_TintColor", color);
    r->material()->setColor(color);
  }
}

void FadingDecal::onEnable() {
  const int columns = static_cast<int>(frames.x), rows = static_cast<int>(frames.y);
  auto* r = getComponent<engine::MeshRenderer>();
  // Without a grid, or with a mesh that does not have exactly four vertices, the decal keeps its
  // UVs.
  if (columns > 0 && rows > 0 && r && r->mesh() && r->mesh()->vertices.size() == quadUVs.size()) {
    const int i = engine::Random::range(0, static_cast<int>(frames.x * frames.y));
    // With 4 columns and 2 rows, cell 6 is column 2, row 1, and its (1, 1) corner maps to (0.75,
    // 1).
    const int c = i % columns, row = i / columns;
    // The decal's own copy: the quad mesh may be shared by every decal.
    auto mesh = std::make_shared<engine::Mesh>(*r->mesh());
    mesh->uvs.resize(quadUVs.size());
    for (size_t k = 0; k < quadUVs.size(); ++k)
      mesh->uvs[k] = {(static_cast<float>(c) + quadUVs[k].x) / frames.x,
                      (static_cast<float>(row) + quadUVs[k].y) / frames.y};
    r->setMesh(mesh);
  }
  if (randomRotation) transform().rotate({0, 0, engine::Random::range(0.0f, 359.999f)});
  life = lifetime;
  // The span of life left at which fading begins: a lifetime of 10 at 80 percent gives 8, so the
  // decal holds its alpha for 2 seconds, then fades.
  fadeout = lifetime * fadeoutpercent / 100;
  color.a = orgAlpha;
  applyTint();
  // A fade still running from an earlier enable would count down the same life and shorten it.
  stopAllRoutines();
  startRoutine(fade());
}

engine::Routine FadingDecal::fade() {
  while (life > 0) {
    life -= Time::deltaTime();
    if (fadeout >= life) {
      // The last step can take life below zero, hence the clamp; a zero fadeout skips the division
      // and drops the alpha straight to 0.
      color.a = (fadeout > 0 ? std::clamp(life / fadeout, 0.0f, 1.0f) : 0.0f) * orgAlpha;
      applyTint();
    }
    co_await engine::NextFrame{};
  }
}

// ---- LightFlareSet ----

void LightFlareSet::prepare() {
  if (!flarePrefab) return;
  for (auto& f : flares) {
    if (!f.container) continue;
    f.flare = flarePrefab->instantiate(f.container);
    if (!f.flare) continue;
    f.flare->transform().setLocalPosition({});
    f.renderer = f.flare->getComponentInChildren<engine::MeshRenderer>(true);
    // Starts hidden to agree with isOn, because toggle ignores a call that does not change the
    // state.
    if (f.renderer) f.renderer->setEnabled(false);
  }
}

void LightFlareSet::toggle(bool on) {
  if (on == isOn) return;
  isOn = on;
  for (auto& f : flares)
    if (f.renderer) f.renderer->setEnabled(on);
}

void LightFlareSet::lateUpdate() {
  if (!isOn) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const Vector3 camPos = cam->transform().position();
  const Vector3 angles = cam->transform().eulerAngles();
  for (auto& f : flares) {
    if (!f.flare || !f.container) continue;
    const Vector3 at = f.container->transform().position();
    const Vector3 to = camPos - at;
    const float d = to.magnitude();
    // Places the flare 0.45 units from its container towards the camera at whatever distance; a
    // camera right on the container would divide by zero.
    f.flare->transform().setPosition(d > 0.00001f ? at + to * (0.45f / d) : at);
    f.flare->transform().setEulerAngles({angles.x, angles.y, -angles.z});
  }
}

// ---- CameraFacingParticleMesh ----

void CameraFacingParticleMesh::awake() {
  auto* r = getComponent<engine::MeshRenderer>();
  if (!r || !r->mesh()) return;
  mesh = std::make_shared<engine::Mesh>(*r->mesh());
  r->setMesh(mesh);
  vertices = mesh->vertices;
  rvertices.resize(vertices.size());
}

void CameraFacingParticleMesh::lateUpdate() {
  engine::Camera* cam = engine::Camera::main();
  if (!mesh || !cam) return;
  const auto look = engine::Quaternion::lookRotation(cam->transform().forward(), cam->transform().up());
  const auto inv = transform().rotation().inverse();
  // Turns each vertex to the camera's orientation, then cancels the object's own rotation, which
  // drawing applies again. Reading from the untouched vertices keeps the turns from adding up over
  // frames.
  for (size_t i = 0; i < vertices.size(); ++i) rvertices[i] = inv * (look * vertices[i]);
  mesh->vertices = rvertices;
}

// ---- ZSpinner ----

void ZSpinner::start() { myTransform = &transform(); }

void ZSpinner::update() {
  if (!myTransform) return;
  Vector3 e = myTransform->localEulerAngles();
  e.z += Time::deltaTime() * speed;
  myTransform->setLocalEulerAngles(e);
}

// ---- LightFlicker ----

void LightFlicker::start() {
  timer = time;
  startRoutine(flicker());
}

void LightFlicker::toggleLight() {
  if (auto* l = getComponent<engine::Light>()) l->setEnabled(!l->enabled());
}

// Toggles once at the start, then whenever the timer has run out, and never ends by itself. With
// time 0.05 and frames of 0.02 the timer goes 0.03, 0.01, -0.01, so the light changes every third
// frame.
engine::Routine LightFlicker::flicker() {
  toggleLight();
  timer -= Time::deltaTime();
  for (;;) {
    co_await engine::NextFrame{};
    if (timer > 0) {
      timer -= Time::deltaTime();
    } else {
      timer = time;
      toggleLight();
      timer -= Time::deltaTime();
    }
  }
}

}  // namespace game
