// A race notification: a label with a background that shows a text, holds it
// (a near pass) or not (the wrong lane), fades its widget out and hides itself.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class RaceNotificationKind { NEAR_PASS, OPPOSITE_DIRECTION };

class HudNotification : public engine::Component {
 public:
  RaceNotificationKind notificationType = RaceNotificationKind::NEAR_PASS;
  engine::Text* notificationLabel = nullptr;
  engine::Image* notificationBG = nullptr;
  engine::Image* widget = nullptr;
  float activeDuration = 2;
  float dissappearDuration = 0.5f;
  float dissappearTime = 0;
  bool isDissapearing = false;
  engine::Color transparentColor{1, 1, 1, 0};

  void Prepare(RaceNotificationKind newType, const std::string& text);
  void update() override;
};

}  // namespace game
