/*
 * Flattens the canvas hierarchies into a list, each object's graphics ahead of its children's, and
 * finds hits by reading that list backwards. The walk state is passed by value, so a group or mask
 * affects its descendants and not its siblings.
 */
#include "engine/ui/ui_tree.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
struct WalkState {
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  UiRect clip;
};

void walk(GameObject* go, Canvas* canvas, WalkState state, std::vector<UiNode>& out) {
  if (!go->activeInHierarchy()) return;
  if (auto* group = go->getComponent<CanvasGroup>(); group && group->enabled()) {
    // Starts afresh from full alpha, then this group's own values apply below; the clip is kept.
    if (group->ignoreParentGroups) state.alpha = 1, state.blocks = true;
    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25.
    state.alpha *= mathf::clamp01(group->alpha);
    state.blocks = state.blocks && group->blocksRaycasts;
  }
  for (auto* layout : go->getComponents<LayoutGroup>())
    if (layout->enabled()) layout->apply();
  // A fully transparent graphic stays listed while it blocks raycasts; the renderer skips it by
  // its alpha.
  if (state.alpha > 0.0f || state.blocks)
    for (auto* g : go->getComponents<Graphic>())
      if (g->enabled()) out.push_back({g, canvas, state.alpha, state.blocks, state.clipped, state.clip});
  // Read after this object's own graphics are listed, so the mask clips its descendants and not
  // itself. Nested masks narrow to their overlap.
  if (auto* mask = go->getComponent<RectMask2D>(); mask && mask->enabled()) {
    UiRect r = RectTransform::of(go)->canvasRect();
    state.clip = state.clipped ? state.clip.intersect(r) : r;
    state.clipped = true;
  }
  // Children may be added by handlers later in the frame; walk a snapshot.
  std::vector<GameObject*> children;
  for (auto& c : go->children()) children.push_back(c.get());
  for (GameObject* c : children) walk(c, canvas, state, out);
}
}  // namespace

std::vector<UiNode> UiTree::collect() {
  std::vector<UiNode> out;
  for (Canvas* c : Canvas::roots()) walk(c->gameObject(), c, {}, out);
  return out;
}

Graphic* UiTree::raycast(Vector2 screen) {
  auto nodes = collect();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (!it->blocksRaycasts || !it->graphic->raycastTarget) continue;
    Vector2 p = it->canvas->screenToCanvas(screen);
    if (it->clipped && !it->clip.contains(p)) continue;
    if (it->graphic->rectTransform()->canvasRect().contains(p)) return it->graphic;
  }
  return nullptr;
}

}  // namespace engine
