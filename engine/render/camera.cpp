/*
 * Keeps enabled cameras in the current world's registry and converts points between world, camera,
 * viewport and screen space. World to screen runs through worldToCameraMatrix, viewToNdc and a
 * rescale to 0..1, then to pixels; the way back undoes the same steps. The output size behind the
 * aspect comes from the target texture or the screen at each call, so results follow a resize.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_renderer.h"

namespace engine {
namespace {
constexpr float kMinNear = 0.01f;
}  // namespace

// Delists here as well as in onDisable, so the registry keeps no pointer to a destroyed camera.
Camera::~Camera() { World::current().delist(this); }

void Camera::onEnable() {
  World::current().enlist(this);
  SceneRenderer::install();
}

void Camera::onDisable() { World::current().delist(this); }

// Searches in render order, so of two cameras tagged "MainCamera" with depths 0 and 5 the one at
// depth 0 wins.
Camera* Camera::main() {
  auto cams = allCameras();
  for (Camera* c : cams)
    if (c->gameObject()->tag() == "MainCamera") return c;
  return cams.empty() ? nullptr : cams.front();
}

std::vector<Camera*> Camera::allCameras() {
  // Sorts a copy; the registry's own order stays untouched.
  std::vector<Camera*> out = World::current().registry<Camera>();
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->creationOrder() < b->creationOrder();
  });
  return out;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }
float Camera::aspect() const {
  int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

void Camera::checkPlanes() const {
  bool badNear = !orthographic && nearClipPlane < kMinNear;
  bool badFar = farClipPlane <= nearClipPlane + 1e-4f;
  if (!(badNear || badFar)) return;
  // Only the last reported pair is remembered: near 0 with far 1000 logs once, however many
  // matrices are built, and changing far to 500 logs again.
  if (warnedPlanes_ && warnedNear_ == nearClipPlane && warnedFar_ == farClipPlane) return;
  warnedPlanes_ = true;
  warnedNear_ = nearClipPlane;
  warnedFar_ = farClipPlane;
  log::warn("Camera '{}' has clip planes near {} and far {}; rendering with near {} and far {}",
            gameObject() ? gameObject()->name() : std::string("?"), nearClipPlane, farClipPlane, effectiveNear(),
            effectiveFar());
}

float Camera::effectiveNear() const {
  // An orthographic view does not divide by depth, so its near plane may be zero or negative.
  return orthographic ? nearClipPlane : std::max(nearClipPlane, kMinNear);
}

float Camera::effectiveFar() const {
  float n = effectiveNear();
  // Near 0.3 with far 0.2 gives a far plane of 1000.3.
  return farClipPlane > n + 1e-4f ? farClipPlane : n + 1000.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  checkPlanes();
  // Unit scale keeps the object's own scale from stretching the view.
  return Matrix4x4::trs(transform().position(), transform().rotation(), Vector3::one()).inverse();
}

Vector2 Camera::viewToNdc(const Vector3& v, float aspectRatio) const {
  if (aspectRatio <= 1e-6f) aspectRatio = 1.0f;
  if (orthographic) {
    float size = std::max(orthographicSize, 1e-6f);
    return {v.x / (size * aspectRatio), v.y / size};
  }
  // The clamp keeps the tangent finite and above zero. At 60 degrees f is about 1.73, so a point
  // 10 ahead and 5.77 up lands at y = 1, the top edge.
  float f = 1.0f / std::tan(mathf::clamp(fieldOfView, 0.01f, 179.0f) * mathf::Deg2Rad * 0.5f);
  // Points at or behind the camera get very large coordinates instead of a division by zero or a
  // mirrored image; worldToViewportPoint returns the real z, by which callers can tell them apart.
  float z = std::max(v.z, 1e-6f);
  return {v.x * f / (aspectRatio * z), v.y * f / z};
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
  Vector3 v = worldToCameraMatrix().multiplyPoint3x4(world);
  Vector2 ndc = viewToNdc(v, aspect());
  return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, v.z};
}

Vector3 Camera::viewportToWorldPoint(const Vector3& vp) const {
  float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f, z = vp.z, a = aspect();
  Vector3 view;
  if (orthographic) {
    view = {nx * orthographicSize * a, ny * orthographicSize, z};
  } else {
    float t = std::tan(mathf::clamp(fieldOfView, 0.01f, 179.0f) * mathf::Deg2Rad * 0.5f);
    // The view widens with depth, so z scales x and y; at z = 0 every viewport point falls on the
    // camera itself.
    view = {nx * z * t * a, ny * z * t, z};
  }
  return transform().position() + transform().rotation() * view;
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
  Vector3 vp = worldToViewportPoint(world);
  return {vp.x * static_cast<float>(pixelWidth()), vp.y * static_cast<float>(pixelHeight()), vp.z};
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
  // At least one pixel each way, so an output of size zero does not divide by zero.
  float w = static_cast<float>(std::max(1, pixelWidth())), h = static_cast<float>(std::max(1, pixelHeight()));
  return viewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

}  // namespace engine
