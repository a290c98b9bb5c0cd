// Small self-running visual components the race's scenery carries: a fading
// atlas decal, camera-facing light flares, a particle mesh turned to the
// camera, a spinner and a flickering light.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Mesh;
class MeshRenderer;
class Prefab;
}  // namespace engine

namespace game {

class FadingDecal : public engine::Component {
 public:
  float lifetime = 10;
  float fadeoutpercent = 80;
  engine::Vector2 frames{0, 0};  // atlas columns, rows
  bool randomRotation = false;
  bool deactivate = false;
  float life = 0, fadeout = 0;
  engine::Color color = engine::Color::white();
  float orgAlpha = 1;
  static constexpr std::array<engine::Vector2, 4> quadUVs{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

  void awake() override;
  void onEnable() override;

 private:
  engine::Routine fade();
  void applyTint();
};

struct LightFlare {
  engine::GameObject* container = nullptr;
  engine::GameObject* flare = nullptr;
  engine::MeshRenderer* renderer = nullptr;
};

class LightFlareSet : public engine::Component {
 public:
  std::vector<LightFlare> flares;
  const engine::Prefab* flarePrefab = nullptr;
  bool isOn = false;

  void prepare();
  void toggle(bool on);
  void lateUpdate() override;
};

// Turns its particle mesh to face the rendering camera (one camera: the main one, before it renders).
class CameraFacingParticleMesh : public engine::Component {
 public:
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<engine::Vector3> vertices, rvertices;

  void awake() override;
  void lateUpdate() override;
};

class ZSpinner : public engine::Component {
 public:
  float speed = 50;
  engine::Transform* myTransform = nullptr;

  void start() override;
  void update() override;
};

class LightFlicker : public engine::Component {
 public:
  float time = 0.05f;
  float timer = 0;

  void start() override;

 private:
  engine::Routine flicker();
  void toggleLight();
};

}  // namespace game
