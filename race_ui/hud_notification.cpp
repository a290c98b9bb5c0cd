/*
 * Shows a notification at full colour, lets update() fade it once dissappearTime has passed, and
 * after the fade hands it to the race HUD to be put away and disables itself.
 */
#include "race_ui/hud_notification.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race_ui/race_hud.h"

namespace game {

using engine::Color;

void HudNotification::Prepare(RaceNotificationKind newType, const std::string& text) {
  notificationType = newType;
  if (notificationLabel) {
    notificationLabel->setText(text);
    notificationLabel->setEnabled(true);
  }
  if (notificationBG) notificationBG->setEnabled(true);
  float now = static_cast<float>(engine::Time::time());
  // With the default durations, a near pass at 10 s holds until 12 s and has faded by 12.5 s; the
  // other kind starts fading at once.
  dissappearTime = newType == RaceNotificationKind::NEAR_PASS ? now + activeDuration : now;
  // Preparing again in mid-fade starts over at full colour.
  isDissapearing = false;
  setEnabled(true);
  if (widget) widget->setColor(Color::white());
}

void HudNotification::update() {
  float now = static_cast<float>(engine::Time::time());
  if (now > dissappearTime) {
    isDissapearing = true;
    // A duration of zero or less skips the division and counts as fully faded.
    float t = dissappearDuration > 0 ? engine::mathf::clamp01((now - dissappearTime) / dissappearDuration) : 1.0f;
    if (widget) widget->setColor(Color::white() + (transparentColor - Color::white()) * t);
  }
  if (isDissapearing && now > dissappearTime + dissappearDuration) {
    if (auto* hud = RaceHud::getInstance()) {
      hud->disableNotification(this);
    } else {
      // Without a HUD the notification hides its own label and background.
      if (notificationLabel) notificationLabel->setEnabled(false);
      if (notificationBG) notificationBG->setEnabled(false);
    }
    isDissapearing = false;
    setEnabled(false);
  }
}

}  // namespace game
