/*
 * Assembles the menus' widgets from the shared builders and ties click handlers to the buttons
 * they serve. A handler goes from onClick to keep, which stores its subscription in a component on
 * the button's own object, so the screen has nothing to hold. titledPanel is composed from the
 * other builders and hands back pointers to the parts that a screen fills or switches.
 */
#include "ui_kit/ui_build.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

// Lives on the object whose handlers it holds, so the subscriptions end when that object is
// destroyed.
struct HandlerKeep : engine::Component {
  engine::SubscriptionSet subs;
};

// Finds the object's keeper or adds one, so later subscriptions join the same set instead of
// adding a component each.
HandlerKeep* keeper(GameObject* go) {
  auto* k = go->getComponent<HandlerKeep>();
  return k ? k : go->addComponent<HandlerKeep>();
}

}  // namespace

engine::Image* UiBuild::decor(GameObject* go, const std::string& sprite, Color color) {
  auto* img = uiImage(go, sprite, color);
  img->raycastTarget = false;
  return img;
}

engine::Text* UiBuild::label(GameObject* parent, const std::string& name, const std::string& value, int size,
                             TextAnchor align, Color color, bool bold, bool localized, float inset) {
  auto* go = uiStretched(name, parent);
  // Replaces the full stretch that uiStretched has just set, leaving a margin of inset.
  engine::RectTransform::of(go)->stretch(inset);
  return localized ? uiTerm(go, value, size, align, color, bold) : uiText(go, value, size, align, color, bold);
}

engine::Button* UiBuild::button(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos,
                                Vector2 size, const std::string& sprite, const std::string& captionTerm,
                                int fontSize, Color captionColor) {
  auto* go = uiNode(name, parent, anchor, pos, size);
  uiImage(go, sprite);
  auto* b = go->addComponent<engine::Button>();
  if (!captionTerm.empty()) label(go, "label", captionTerm, fontSize, TextAnchor::MiddleCenter, captionColor, true, true, 6);
  return b;
}

engine::Button* UiBuild::iconButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos,
                                    float side, const std::string& icon) {
  auto* b = button(parent, name, anchor, pos, {side, side}, "button_dark", "");
  // Made with decor so that a press on the icon reaches the button under it. A side of 56 gives an
  // icon of 30.8.
  decor(uiPlaced("icon", b->gameObject(), {0, 0}, {side * 0.55f, side * 0.55f}), icon);
  return b;
}

void UiBuild::onClick(engine::Button* button, std::function<void()> fn) {
  keep(button->gameObject(), button->onClick.subscribe(std::move(fn)));
}

void UiBuild::keep(GameObject* owner, engine::Subscription subscription) { keeper(owner)->subs += std::move(subscription); }

TitledPanel UiBuild::titledPanel(GameObject* parent, const std::string& name, const std::string& titleTerm,
                                 Vector2 size, std::function<void()> onClose) {
  TitledPanel p;
  p.root = uiStretched(name, parent);
  uiImage(p.root, "square", UiLook::shade);  // keeps presses off the screen below
  p.box = uiPlaced("box", p.root, {0, 0}, size);
  uiImage(p.box, "panel", UiLook::panel.withAlpha(1));  // opaque: nothing of the screen shows through
  // The width leaves 80 units free at each side; the close button's inner edge lies 72 units from
  // the box's right edge, so the two do not overlap.
  p.title = uiTerm(uiNode("title", p.box, {0.5f, 1}, {0, -48}, {size.x - 160, 64}), titleTerm, 44,
                   TextAnchor::MiddleCenter, UiLook::gold, true);
  auto* close = iconButton(p.box, "closeButton", {1, 1}, {-44, -44}, 56, "icon_close");
  onClick(close, std::move(onClose));
  p.closeButton = close->gameObject();
  // Being 128 shorter than the box and 40 below its centre, the body starts 104 under the top edge
  // and ends 24 above the bottom. The box must therefore be wider than 64 and higher than 128.
  p.body = uiNode("body", p.box, {0.5f, 0.5f}, {0, -40}, {size.x - 64, size.y - 128});
  return p;
}

}  // namespace game
