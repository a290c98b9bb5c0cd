// The flame at an exhaust outlet, lit while nitro burns.
#pragma once

#include "engine/core/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ExhaustFlame : public engine::Component {
 public:
  engine::ParticleSystem* fire = nullptr;
  void TurnOn();
  void TurnOff();
};

}  // namespace game
