/*
 * Simulates particles on the CPU, one step per frame. A step ages, moves and removes the live
 * particles, then turns the emission rate into a whole number of new ones for emit, which also
 * enforces the particle limit. Stopping ends emission only, so the system counts as playing until
 * its last particle dies.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {
uint64_t g_nextSeed = 0x9E3779B97F4A7C15ull;
}  // namespace

ParticleSystem::~ParticleSystem() { World::current().delist(this); }
const std::vector<ParticleSystem*>& ParticleSystem::all() { return World::current().registry<ParticleSystem>(); }

void ParticleSystem::awake() {
  // A private generator: particle spread must not shift the game's seeded random numbers.
  g_nextSeed += 0x9E3779B97F4A7C15ull;
  // The shifts and xors in random01 would return zero forever from a zero state; the set low bit
  // rules that out.
  rng_ = g_nextSeed | 1;
  if (playOnAwake) play();
}

void ParticleSystem::onEnable() {
  World::current().enlist(this);
}

void ParticleSystem::onDisable() { World::current().delist(this); }

void ParticleSystem::play() {
  // Calling play while already emitting changes nothing; only a fresh start resets the duration
  // and the owed fraction.
  if (!emitting_) {
    elapsed_ = 0;
    pending_ = 0;
  }
  emitting_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
  emitting_ = false;
  if (clearParticles) particles_.clear();
}

bool ParticleSystem::isPlaying() const { return emitting_ || !particles_.empty(); }

float ParticleSystem::random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 7;
  rng_ ^= rng_ << 17;
  // Uses the top 24 bits, which a float holds exactly, so the result can be 0 but never reaches 1.
  return static_cast<float>(rng_ >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::emit(int count) {
  if (!gameObject()) return;
  Vector3 origin = transform().position();
  Quaternion rot = transform().rotation();
  float cone = mathf::clamp(coneAngle, 0.0f, 180.0f) * mathf::Deg2Rad;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, maxParticles); ++i) {
    // Uniform over the cone's cap around +z.
    float cosT = 1.0f - random01() * (1.0f - std::cos(cone));
    // Rounding could push the difference just below zero, and the square root would then give NaN.
    float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    float phi = random01() * 2.0f * mathf::PI;
    Vector3 dir = rot * Vector3{sinT * std::cos(phi), sinT * std::sin(phi), cosT};
    Particle p;
    p.position = origin;
    p.velocity = dir * startSpeed;
    // A lifetime above zero keeps the division by it in simulate valid.
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    float t = p.age / p.lifetime;
    // Start and end values are read from the system at every step, so changing them recolours and
    // resizes live particles.
    p.color = Color::lerp(startColor, endColor, t);
    p.size = endSize < 0.0f ? startSize : mathf::lerp(startSize, endSize, t);
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!emitting_) return;
  float span = dt;
  if (!looping) {
    // Only the time left before the duration ends emits: with 0.1 seconds left and a step of 0.25,
    // a rate of 10 adds one particle, not 2.5.
    span = std::min(dt, std::max(0.0f, duration - elapsed_));
    if (elapsed_ + dt >= duration) emitting_ = false;
  }
  elapsed_ += dt;
  pending_ += std::max(0.0f, emissionRate) * span;
  // At 10 per second and steps of 0.016 each frame owes 0.16; the seventh reaches 1.12, emits one
  // and carries 0.12 over.
  int whole = static_cast<int>(pending_);
  pending_ -= static_cast<float>(whole);
  // Emitting after the movement loop lets new particles start at the emitter with age 0.
  emit(whole);
}

void ParticleSystem::update() { simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
