// Draws the player's eye to one control of the menu: the screen darkens but
// for a circle round the control, which shrinks from past the screen's edge
// to the control's size in half a second of game time, then an arrow and a
// text box (title and description) show beside it. A tap inside the circle
// closes the overlay and presses the control; a tap elsewhere does nothing.
//
//   SpotlightHighlight::show(questsButton, 80, title, description);
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SpotlightHighlight : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float animationSeconds = 0.5f;
  // A radius given to show is this many screen widths: radius / 720.
  static constexpr float radiusPerScreenWidth = 720;

  // The overlay stored when it woke; while none is, the scene is searched and the result kept.
  static SpotlightHighlight* instance();
  static bool isOpen();
  // Highlights the target; a show while another runs takes over from it.
  static void show(engine::Graphic* target, float radius, const std::string& title, const std::string& description);
  static float sinLerp(float start, float end, float value);

  // The last target shown (null once it is gone), its screen position (pixels, y up) and radius.
  static inline engine::Weak<engine::Graphic> target;
  static inline engine::Vector2 targetPosition;
  static inline float targetRadius = 0;

  engine::GameObject* container = nullptr;
  engine::Image* maskMaterial = nullptr;  // the darkening layer, spotlight material
  engine::GameObject* boxGO = nullptr;
  engine::RectTransform* box = nullptr;
  engine::Text* title = nullptr;
  engine::Text* description = nullptr;
  engine::GameObject *arrowTLGO = nullptr, *arrowTRGO = nullptr, *arrowBLGO = nullptr, *arrowBRGO = nullptr;

  void hide();
  // A tap on the overlay: inside the drawn circle it closes and presses the target.
  void click(const engine::PointerEventData& pointerData);

  int pointerEvents() const override { return engine::kPointerClick; }
  void onPointerClick(const engine::PointerEventData& e) override { click(e); }

  void awake() override;
  void onDestroy() override;

  // Builds the overlay under parent (its own canvas, over the menu's screens)
  // and registers it as the template "UI/SpotlightHighlight".
  static engine::GameObject* build(engine::GameObject* parent = nullptr);
  static void registerTemplate();
  static constexpr const char* kTemplatePath = "UI/SpotlightHighlight";

 private:
  engine::Routine animateAndShow(engine::Graphic* target, float radius, std::string title, std::string description);
  engine::RoutineHandle running_;
};

}  // namespace game
