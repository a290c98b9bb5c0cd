// A turning globe whose marked places show a marker while they face the viewer:
// the globe turns 40 degrees a second about its own up axis; a marker fades and
// grows in over 0.3 s as its place turns into view (a yaw strictly between 110
// and 230 degrees) and fades and shrinks out as it passes 230. A marker never
// starts a new fade while one runs. The lobby's searching indicator turns one.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// One marked place: a child of the globe at 0.5 from its centre, turned to face
// outward about the vertical axis only, and its marker image on the screen.
struct WorldPointData {
  engine::GameObject* tranform = nullptr;
  engine::Image* image = nullptr;
  bool isVisible = false;
  bool isAnimating = false;

  engine::Routine makeVisible();
  engine::Routine makeHidden();
};

class GlobeMarkers : public engine::Component {
 public:
  static constexpr float kTurnSpeed = 40;     // degrees a second of game time
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kHiddenScale = 0.3f, kShownScale = 0.7f;

  std::vector<WorldPointData> points;

  // The place's world turn about the vertical axis, 0 to 360 degrees.
  static float yawOf(const engine::GameObject* place);
  // Facing the viewer: strictly between 110 and 230 degrees.
  static bool inView(float yaw) { return yaw > 110 && yaw < 230; }

  void onEnable() override;
  void update() override;
};

}  // namespace game
