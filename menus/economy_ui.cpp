/*
 * Each builder creates or takes a node, adds its visuals to it and returns the object or component
 * that a caller is likely to change later. Node names form a contract between them: captionOf
 * looks for the "label" node that button creates, and popAnimation finds the box to scale by the
 * path its caller passes. No state is kept here between calls; what is built hangs under the
 * parent or shade passed in.
 */
#include "menus/economy_ui.h"

#include <memory>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_builder.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

// The panel image is no raycast target, so the card's background doesn't catch presses.
GameObject* EconomyUi::card(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color color) {
  auto* go = uiPlaced(name, parent, pos, size);
  uiImage(go, "panel", color)->raycastTarget = false;
  return go;
}

engine::Button* EconomyUi::button(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                                  const std::string& sprite, const std::string& caption, int fontSize,
                                  std::function<void()> onClick, bool plain, Color captionColor) {
  auto* go = uiPlaced(name, parent, pos, size);
  uiImage(go, sprite);
  auto* b = go->addComponent<engine::Button>();
  // With an empty caption no label is made, unless `plain` is set: then an empty label exists, and
  // captionOf can fetch it for a text set later.
  if (!caption.empty() || plain) {
    auto* label = uiStretched("label", go);
    engine::RectTransform::of(label)->stretch(6);
    if (plain) uiText(label, caption, fontSize, TextAnchor::MiddleCenter, captionColor, true);
    else uiTerm(label, caption, fontSize, TextAnchor::MiddleCenter, captionColor, true);
  }
  if (onClick) UiBuild::onClick(b, std::move(onClick));
  return b;
}

// Gives null for a null button and for one built without a label, so callers that left the caption
// empty must check the result.
engine::Text* EconomyUi::captionOf(engine::Button* button) {
  auto* label = button ? button->gameObject()->find("label") : nullptr;
  return label ? label->getComponent<engine::Text>() : nullptr;
}

engine::Text* EconomyUi::text(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                              const std::string& value, int fontSize, Color color, bool bold, TextAnchor align) {
  return uiText(uiPlaced(name, parent, pos, size), value, fontSize, align, color, bold);
}

engine::Text* EconomyUi::term(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                              const std::string& termKey, int fontSize, Color color, bool bold, TextAnchor align) {
  return uiTerm(uiPlaced(name, parent, pos, size), termKey, fontSize, align, color, bold);
}

engine::Image* EconomyUi::picture(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                                  const std::string& sprite, Color color) {
  return UiBuild::decor(uiPlaced(name, parent, pos, size), sprite, color);
}

// The text starts empty and the caller fills it in. The strike is a child of the text, so it moves
// and hides with it. Its length comes from `width`, not from the figure written: a width of 200
// gives a line of 110.
engine::Text* EconomyUi::oldPrice(GameObject* parent, const std::string& name, Vector2 pos, float width) {
  engine::Text* t = text(parent, name, pos, {width, 34}, "", 24, dimText, false);
  UiBuild::decor(uiPlaced("strike", t->gameObject(), {0, 0}, {width * 0.55f, 3}), "square", Color{0.94f, 0.35f, 0.31f, 1});
  return t;
}

GameObject* EconomyUi::popupBox(GameObject* shade, Vector2 size, const std::string& titleTerm,
                                std::function<void()> onClose) {
  uiImage(shade, "square", UiLook::shade);  // keeps presses off the screen below
  auto* box = uiPlaced("box", shade, {0, 0}, size);
  uiImage(box, "panel", UiLook::panel.withAlpha(1));
  // The title is 160 narrower than the box, which leaves room for the close button in the corner:
  // a box 900 wide has a title of 740.
  uiTerm(uiNode("title", box, {0.5f, 1}, {0, -44}, {size.x - 160, 60}), titleTerm, 40, TextAnchor::MiddleCenter,
         UiLook::gold, true);
  auto* close = UiBuild::iconButton(box, "closeButton", {1, 1}, {-44, -44}, 56, "icon_close");
  UiBuild::onClick(close, std::move(onClose));
  return box;
}

engine::Animation* EconomyUi::popAnimation(GameObject* root, const std::string& boxPath) {
  auto* anim = root->addComponent<engine::Animation>();
  // Nothing plays by itself; the caller starts the clip it wants by name.
  anim->playAutomatically = false;
  auto open = std::make_shared<engine::AnimationClip>("popupOpen");
  // Unscaled time lets the pop-in run while the game's time scale is 0.
  open->unscaledTime = true;
  open->setCurve(boxPath, engine::AnimatedProperty::ScaleX, engine::AnimationCurve::linear(0, 0.85f, 0.2f, 1));
  open->setCurve(boxPath, engine::AnimatedProperty::ScaleY, engine::AnimationCurve::linear(0, 0.85f, 0.2f, 1));
  // This clip holds both scales at 1, the value "popupOpen" ends on, so playing it shows the box
  // at full size without the growth from 0.85.
  auto rest = std::make_shared<engine::AnimationClip>("DEFAULT");
  rest->unscaledTime = true;
  rest->setCurve(boxPath, engine::AnimatedProperty::ScaleX, engine::AnimationCurve::constant(0, 0.01f, 1));
  rest->setCurve(boxPath, engine::AnimatedProperty::ScaleY, engine::AnimationCurve::constant(0, 0.01f, 1));
  anim->addClip(open);
  anim->addClip(rest);
  return anim;
}

}  // namespace game
