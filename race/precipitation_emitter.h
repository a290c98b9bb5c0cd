// Snow kept ahead of the bike.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BikeController;

class PrecipitationEmitter : public engine::Component {
 public:
  engine::Transform* myTransform = nullptr;
  engine::ParticleSystem* myParticleSystem = nullptr;
  // Null until the session has a bike; lateUpdate() keeps asking and leaves the emitter alone
  // meanwhile.
  BikeController* carController = nullptr;

  void SetQuality(int level);

  void start() override;
  void lateUpdate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void prepare();
  // Cleared on disable, because the handler captures this and must not outlive it.
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
