/*
 * Turns scene objects into paths and window pixels. centreOf starts from a path and pressTargets
 * from the collected UI nodes; both take the pixel from screenCentre, which yields nothing without
 * a RectTransform on a canvas. Nothing is kept between calls, so a result holds only for the
 * layout at that moment.
 */
#include "engine/ui/ui_lookup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {
std::optional<Vector2> screenCentre(const GameObject* go) {
  auto* rt = go->getComponent<RectTransform>();
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return std::nullopt;
  return canvas->canvasToScreen(rt->canvasRect().center());
}
}  // namespace

std::string UiLookup::pathOf(const GameObject* object) {
  std::string path;
  // Climbs from the object and prepends each parent: "PlayButton", then "MainMenu/PlayButton". A
  // null object gives an empty path.
  for (const GameObject* g = object; g; g = g->parent()) path = g->name() + (path.empty() ? "" : "/" + path);
  return path;
}

// `why` is written only on failure and otherwise keeps its old content.
std::optional<Vector2> UiLookup::centreOf(const std::string& path, std::string& why) {
  GameObject* go = GameObject::findInScene(path);
  if (!go) {
    why = "no active object at " + path;
    return std::nullopt;
  }
  auto centre = screenCentre(go);
  if (!centre) why = path + " is not on a canvas";
  return centre;
}

std::vector<PressTarget> UiLookup::pressTargets() {
  std::vector<PressTarget> out;
  std::vector<const GameObject*> seen;
  for (const UiNode& node : UiTree::collect()) {
    if (!node.blocksRaycasts || !node.graphic->raycastTarget) continue;
    Component* handler = EventSystem::handlerFor(node.graphic->gameObject(), kPointerDown | kPointerClick);
    if (!handler) continue;
    // Handlers that are not Selectable have no interactable state to check and pass.
    if (auto* s = dynamic_cast<Selectable*>(handler); s && !s->isInteractable()) continue;
    const GameObject* go = handler->gameObject();
    // Several graphics can lead to one handler, which is listed once, at the centre of its own
    // rect rather than the graphic's.
    if (std::find(seen.begin(), seen.end(), go) != seen.end()) continue;
    seen.push_back(go);
    if (auto centre = screenCentre(go)) out.push_back({pathOf(go), *centre});
  }
  return out;
}

}  // namespace engine
