/*
 * Walks from an object to the root and refuses interaction at the first enabled group that is not
 * interactable.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

bool CanvasGroup::allowsInteraction(const GameObject* object) {
  for (const GameObject* g = object; g; g = g->parent()) {
    auto* group = g->getComponent<CanvasGroup>();
    // A disabled group is skipped entirely, including its ignoreParentGroups flag.
    if (!group || !group->enabled()) continue;
    if (!group->interactable) return false;
    // Tested after interactable, so the group's own refusal still counts.
    if (group->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace engine
