// The building blocks the store, the case reel, the bonuses and the offers are
// laid out with: a card (dark rounded panel), a price or action button with
// its caption, a line of icon and figure, a struck-out old price, a dark
// pop-up box with its title and close button, and the pop-in of a pop-up.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

struct EconomyUi {
  static constexpr engine::Color cardColor{0.157f, 0.173f, 0.227f, 1};  // rgb 40, 44, 58
  static constexpr engine::Color dimText{1, 1, 1, 0.72f};

  // A card under `parent`, centred at `pos`.
  static engine::GameObject* card(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 size, engine::Color color = cardColor);
  // A button with a bold caption; `captionTerm` is a term, or a plain text with `plain`.
  static engine::Button* button(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                engine::Vector2 size, const std::string& sprite, const std::string& caption,
                                int fontSize, std::function<void()> onClick, bool plain = false,
                                engine::Color captionColor = engine::Color::white());
  // The button's caption text.
  static engine::Text* captionOf(engine::Button* button);
  // A text placed at `pos` of `size`.
  static engine::Text* text(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                            engine::Vector2 size, const std::string& value, int fontSize,
                            engine::Color color = engine::Color::white(), bool bold = false,
                            engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  static engine::Text* term(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                            engine::Vector2 size, const std::string& termKey, int fontSize,
                            engine::Color color = engine::Color::white(), bool bold = false,
                            engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  // A picture that presses go through.
  static engine::Image* picture(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                engine::Vector2 size, const std::string& sprite,
                                engine::Color color = engine::Color::white());
  // An old price: the text with a line through it.
  static engine::Text* oldPrice(engine::GameObject* parent, const std::string& name, engine::Vector2 pos, float width);
  // A pop-up: a shade over the screen and a centred box with a gold title and a
  // close button at its top right; the box is returned (its parent is the shade).
  static engine::GameObject* popupBox(engine::GameObject* shade, engine::Vector2 size, const std::string& titleTerm,
                                      std::function<void()> onClose);
  // "popupOpen" (the box grows in over 0.2 s of real time) and "DEFAULT" on the pop-up's root.
  static engine::Animation* popAnimation(engine::GameObject* root, const std::string& boxPath);
};

}  // namespace game
