// What the menus' screens add to the shared builders (ui_builder.h): the
// menus' colours, pictures that let presses through, texts filling their
// parent, anchored and icon buttons whose handlers live with them, and the
// titled panel most small screens are.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "ui_kit/ui_builder.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

struct UiLook {
  static constexpr engine::Color shade{0, 0, 0, 0.65f};
  static constexpr engine::Color panel{0.125f, 0.141f, 0.196f, 0.94f};  // rgb 32, 36, 50
  static constexpr engine::Color card{0.157f, 0.173f, 0.227f, 1};       // rgb 40, 44, 58
  static constexpr engine::Color bar{0.118f, 0.133f, 0.18f, 0.92f};     // rgb 30, 34, 46
  static constexpr engine::Color gold{0.98f, 0.824f, 0.157f, 1};        // rgb 250, 210, 40
  static constexpr engine::Color dim{1, 1, 1, 0.7f};
  static constexpr engine::Color darkLabel{0.118f, 0.118f, 0.118f, 1};  // on yellow buttons
};

// A titled panel: a shade over the screen, a centred box with a gold title, a
// close button at its top right and a body area under the title.
struct TitledPanel {
  engine::GameObject* root = nullptr;  // full screen, the shade; what display/hide switch
  engine::GameObject* box = nullptr;
  engine::GameObject* body = nullptr;  // the box below the title
  engine::GameObject* closeButton = nullptr;
  engine::Text* title = nullptr;
};

struct UiBuild {
  // A picture that presses go through, to what lies below.
  static engine::Image* decor(engine::GameObject* go, const std::string& sprite,
                              engine::Color color = engine::Color::white());
  // A text object filling `parent` less `inset`; with `localized` it keeps the term `value`.
  static engine::Text* label(engine::GameObject* parent, const std::string& name, const std::string& value, int size,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                             engine::Color color = engine::Color::white(), bool bold = false, bool localized = false,
                             float inset = 0);
  // A button with a sprite and a caption term (empty: no caption), placed from `anchor`.
  static engine::Button* button(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 pos, engine::Vector2 size, const std::string& sprite,
                                const std::string& captionTerm, int fontSize = 28,
                                engine::Color captionColor = engine::Color::white());
  // A square dark button with an icon sprite, such as back and close.
  static engine::Button* iconButton(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 pos, float side, const std::string& icon);
  // Runs `fn` on every click while the button lives.
  static void onClick(engine::Button* button, std::function<void()> fn);
  // Keeps a subscription as long as `owner` lives.
  static void keep(engine::GameObject* owner, engine::Subscription subscription);

  static TitledPanel titledPanel(engine::GameObject* parent, const std::string& name, const std::string& titleTerm,
                                 engine::Vector2 size, std::function<void()> onClose);
};

}  // namespace game
