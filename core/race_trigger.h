// Marks a road trigger object with what it triggers; it has no behaviour.
#pragma once

#include "engine/core/component.h"

namespace game {

enum class RoadTriggerKind { AI, EXTRA_TIME };

class RaceTrigger : public engine::Component {
 public:
  RoadTriggerKind triggerType = RoadTriggerKind::AI;
};

}  // namespace game
