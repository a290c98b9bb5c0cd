/*
 * Creates interface objects in layers: uiNode and uiStretched make and lay out an object, uiImage
 * and uiText put a graphic on one, and uiTerm and uiButton combine these. Layout goes through the
 * object's RectTransform, and callers get the new object or component back to adjust further.
 */
#include "ui_kit/ui_builder.h"

#include "engine/core/game_object.h"
#include "engine/i18n/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

using engine::GameObject;
using engine::RectTransform;

GameObject* uiNode(const std::string& name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                   engine::Vector2 size, engine::Vector2 pivot, bool active) {
  auto* go = GameObject::create(name, parent, active);
  RectTransform::of(go)->place(anchor, pos, size, pivot);
  return go;
}

GameObject* uiPlaced(const std::string& name, GameObject* parent, engine::Vector2 pos, engine::Vector2 size) {
  // The anchor is the parent's middle, so a pos of {0, 0} centres the object.
  return uiNode(name, parent, {0.5f, 0.5f}, pos, size);
}

GameObject* uiStretched(const std::string& name, GameObject* parent, bool active) {
  auto* go = GameObject::create(name, parent, active);
  RectTransform::of(go)->stretch();
  return go;
}

engine::Image* uiImage(GameObject* go, const std::string& sprite, engine::Color color) {
  auto* img = go->addComponent<engine::Image>(sprite);
  img->setColor(color);
  return img;
}

engine::Text* uiText(GameObject* go, const std::string& value, int fontSize, engine::TextAnchor align,
                     engine::Color color, bool bold) {
  // Called for its effect, not its result: the object has its RectTransform before the text is
  // added.
  RectTransform::of(go);
  auto* t = go->addComponent<engine::Text>(value);
  t->fontSize = fontSize;
  t->alignment = align;
  t->setColor(color);
  t->bold = bold;
  t->raycastTarget = false;
  return t;
}

engine::Text* uiTerm(GameObject* go, const std::string& term, int fontSize, engine::TextAnchor align,
                     engine::Color color, bool bold) {
  auto* t = uiText(go, "", fontSize, align, color, bold);
  // The text above starts empty because this component supplies its words from the term.
  go->addComponent<engine::LocalizedText>(term);
  return t;
}

GameObject* uiButton(GameObject* parent, const std::string& name, const std::string& sprite,
                     const std::string& captionTerm, engine::Vector2 pos, engine::Vector2 size,
                     engine::SubscriptionSet& bindings, std::function<void()> onClick, engine::Color captionColor) {
  auto* g = uiPlaced(name, parent, pos, size);
  uiImage(g, sprite);
  auto* b = g->addComponent<engine::Button>();
  // The handler belongs to the caller's set, not to the button: once the set is gone, the button
  // still shows but a click no longer runs onClick.
  bindings += b->onClick.subscribe(std::move(onClick));
  // The caption covers the whole button, yet takes no presses, since uiText turns its
  // raycastTarget off.
  if (!captionTerm.empty())
    uiTerm(uiPlaced("caption", g, {0, 0}, size), captionTerm, 28, engine::TextAnchor::MiddleCenter, captionColor, true);
  return g;
}

}  // namespace game
