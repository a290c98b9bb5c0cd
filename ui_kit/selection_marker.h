// Shows a selection mark in place of a default icon.
#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class SelectionMarker : public engine::Component {
 public:
  engine::GameObject* selection = nullptr;
  engine::GameObject* defaultIcon = nullptr;  // optional

  void select(bool isOn);
};

}  // namespace game
