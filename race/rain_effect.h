// Rain kept ahead of the bike: the drops, their splash and an optional rain sound.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class ParticleSystem;
class AudioSource;
}  // namespace engine

namespace game {

class BikeController;

// Particles per second of the rain, its splash and the snow, and whether the
// camera's drop overlay shows, at one quality level.
struct PrecipitationRates {
  float rain, splash, snow;
  bool overlay;
  static PrecipitationRates forQuality(int level);
};

class RainEffect : public engine::Component {
 public:
  engine::ParticleSystem* spitParticleSystem = nullptr;
  engine::Transform* myTransform = nullptr;
  engine::ParticleSystem* myParticleSystem = nullptr;
  BikeController* carController = nullptr;

  void SetQuality(int level);
  void volumeChanged(float v);

  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void prepare();
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
