// The small builders every screen of the game lays itself out with: a placed or
// stretched object, a sprite image, a text and a text kept on a localisation
// term. Screens of the race, the menus and the kit share them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// An object placed at `pos` from `anchor` with `size`, turning about `pivot`.
engine::GameObject* uiNode(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 pos, engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f},
                           bool active = true);
// An object placed at `pos` from its parent's centre.
engine::GameObject* uiPlaced(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                             engine::Vector2 size);
// An object filling its parent.
engine::GameObject* uiStretched(const std::string& name, engine::GameObject* parent, bool active = true);
// A sprite image on `go`, tinted `color`.
engine::Image* uiImage(engine::GameObject* go, const std::string& sprite,
                       engine::Color color = engine::Color::white());
// A text on `go` that lets the pointer through to what lies below.
engine::Text* uiText(engine::GameObject* go, const std::string& value, int fontSize,
                     engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                     engine::Color color = engine::Color::white(), bool bold = false);
// The same, showing a localisation term in the current language.
engine::Text* uiTerm(engine::GameObject* go, const std::string& term, int fontSize,
                     engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                     engine::Color color = engine::Color::white(), bool bold = false);
// A sprite button placed from its parent's centre, with a bold caption term
// (none when empty); `onClick` runs as long as `bindings` lives.
engine::GameObject* uiButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                             const std::string& captionTerm, engine::Vector2 pos, engine::Vector2 size,
                             engine::SubscriptionSet& bindings, std::function<void()> onClick,
                             engine::Color captionColor = engine::Color::white());

}  // namespace game
