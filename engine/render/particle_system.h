// Emits camera-facing particles from its position along its forward, spread in
// a cone. Particles live in world space, so a moving emitter leaves a trail.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

class ParticleSystem : public Component {
 public:
  ~ParticleSystem() override;

  float emissionRate = 10.0f;    // particles per second while emitting
  float startLifetime = 1.0f;    // seconds
  float startSpeed = 5.0f;       // units per second
  float startSize = 1.0f;        // world units across
  float endSize = -1.0f;         // size at death; negative keeps the start size
  Color startColor = Color::white();
  Color endColor = Color::white().withAlpha(0.0f);  // colour at death
  float coneAngle = 25.0f;       // degrees off the forward
  float gravity = 0.0f;          // units per second squared, downwards
  int maxParticles = 1000;
  bool looping = true;
  float duration = 5.0f;         // seconds of emission when not looping
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  std::shared_ptr<Texture> texture;  // null draws soft round dots

  void play();
  // Stops emitting; live particles finish their lives unless `clear`.
  void stop(bool clear = false);
  bool isPlaying() const;
  bool isEmitting() const { return emitting_; }
  void emit(int count);
  void clear() { particles_.clear(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the simulation; update() calls it with the frame's delta.
  void simulate(float deltaSeconds);

  static const std::vector<ParticleSystem*>& all();
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  float random01();
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float pending_ = 0;  // fractional particles owed by the emission rate
  uint64_t rng_ = 0;
};

}  // namespace engine
