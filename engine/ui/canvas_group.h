// Fades a subtree and decides whether it takes pointer hits and whether its
// selectables respond. Groups nest: alpha multiplies, the flags combine with
// "and", unless a group ignores the ones above it.
#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups from `object` up to the root allow.
  static bool allowsInteraction(const GameObject* object);
};

}  // namespace engine
