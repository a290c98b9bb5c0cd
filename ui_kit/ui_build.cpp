#include "ui_kit/ui_build.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

namespace {

struct HandlerKeep : engine::Component {
  engine::SubscriptionSet subs;
};

HandlerKeep* keeper(GameObject* go) {
  auto* k = go->getComponent<HandlerKeep>();
  return k ? k : go->addComponent<HandlerKeep>();
}

}  // namespace

GameObject* UiBuild::node(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                          Vector2 pivot, bool active) {
  auto* go = GameObject::create(name, parent, active);
  RectTransform::of(go)->place(anchor, pos, size, pivot);
  return go;
}

GameObject* UiBuild::stretched(const std::string& name, GameObject* parent, float inset, bool active) {
  auto* go = GameObject::create(name, parent, active);
  RectTransform::of(go)->stretch(inset);
  return go;
}

engine::Image* UiBuild::image(GameObject* go, const std::string& sprite, Color color, bool takesPresses) {
  auto* img = go->addComponent<engine::Image>(sprite);
  img->setColor(color);
  img->raycastTarget = takesPresses;
  return img;
}

engine::Text* UiBuild::text(GameObject* go, const std::string& value, int size, TextAnchor align, Color color,
                            bool bold, bool localized) {
  RectTransform::of(go);
  auto* t = go->addComponent<engine::Text>(localized ? "" : value);
  t->fontSize = size;
  t->alignment = align;
  t->setColor(color);
  t->bold = bold;
  t->raycastTarget = false;
  if (localized) go->addComponent<engine::LocalizedText>(value);
  return t;
}

engine::Text* UiBuild::label(GameObject* parent, const std::string& name, const std::string& value, int size,
                             TextAnchor align, Color color, bool bold, bool localized, float inset) {
  return text(stretched(name, parent, inset), value, size, align, color, bold, localized);
}

engine::Button* UiBuild::button(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos,
                                Vector2 size, const std::string& sprite, const std::string& captionTerm,
                                int fontSize, Color captionColor) {
  auto* go = node(name, parent, anchor, pos, size);
  image(go, sprite);
  auto* b = go->addComponent<engine::Button>();
  if (!captionTerm.empty()) label(go, "label", captionTerm, fontSize, TextAnchor::MiddleCenter, captionColor, true, true, 6);
  return b;
}

engine::Button* UiBuild::iconButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos,
                                    float side, const std::string& icon) {
  auto* b = button(parent, name, anchor, pos, {side, side}, "button_dark", "");
  image(centred("icon", b->gameObject(), {0, 0}, {side * 0.55f, side * 0.55f}), icon, Color::white(), false);
  return b;
}

void UiBuild::onClick(engine::Button* button, std::function<void()> fn) {
  keep(button->gameObject(), button->onClick.subscribe(std::move(fn)));
}

void UiBuild::keep(GameObject* owner, engine::Subscription subscription) { keeper(owner)->subs += std::move(subscription); }

TitledPanel UiBuild::titledPanel(GameObject* parent, const std::string& name, const std::string& titleTerm,
                                 Vector2 size, std::function<void()> onClose) {
  TitledPanel p;
  p.root = stretched(name, parent);
  image(p.root, "square", UiLook::shade);  // keeps presses off the screen below
  p.box = centred("box", p.root, {0, 0}, size);
  image(p.box, "panel", UiLook::panel.withAlpha(1));  // opaque: nothing of the screen shows through
  auto* title = node("title", p.box, {0.5f, 1}, {0, -48}, {size.x - 160, 64});
  p.title = text(title, titleTerm, 44, TextAnchor::MiddleCenter, UiLook::gold, true, true);
  auto* close = iconButton(p.box, "closeButton", {1, 1}, {-44, -44}, 56, "icon_close");
  onClick(close, std::move(onClose));
  p.closeButton = close->gameObject();
  p.body = node("body", p.box, {0.5f, 0.5f}, {0, -40}, {size.x - 64, size.y - 128});
  return p;
}

}  // namespace game
