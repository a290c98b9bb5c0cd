// Looks along its transform's forward and renders the scene, by depth order,
// into the device or into its target texture. Viewport coordinates run 0..1
// from the bottom-left; screen coordinates are pixels from the bottom-left.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  ~Camera() override;

  bool orthographic = false;
  float fieldOfView = 60.0f;       // vertical, degrees
  float orthographicSize = 5.0f;   // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0.0f;              // lower renders first
  std::shared_ptr<RenderTexture> targetTexture;

  // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();
  // Enabled cameras on active objects, in the order they render (by depth, then creation).
  static std::vector<Camera*> allCameras();

  // Target texture size, else the screen's.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // Clip planes as rendered: a near plane above zero (perspective) and a far plane
  // beyond it. Bad values are logged once and replaced.
  float effectiveNear() const;
  float effectiveFar() const;

  Matrix4x4 worldToCameraMatrix() const;
  // Camera space (+z forward) to normalised device x, y in -1..1 for an output of this aspect.
  Vector2 viewToNdc(const Vector3& view, float aspect) const;

  // x, y in 0..1 from the bottom-left, z the distance in front of the camera.
  Vector3 worldToViewportPoint(const Vector3& world) const;
  // The world point at viewport x, y and at z units in front of the camera.
  Vector3 viewportToWorldPoint(const Vector3& viewport) const;
  Vector3 worldToScreenPoint(const Vector3& world) const;
  Vector3 screenToWorldPoint(const Vector3& screen) const;

  void onEnable() override;
  void onDisable() override;

 private:
  void checkPlanes() const;
  mutable bool warnedPlanes_ = false;
  mutable float warnedNear_ = 0, warnedFar_ = 0;
};

}  // namespace engine
