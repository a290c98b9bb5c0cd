/*
 * Shows one bike reading as a stretched bar, a turning needle or a number. start() finds the bike
 * and the indicator's parts, and update() then redraws from the bike's current values. The speed
 * unit is read once at start and afterwards follows the profile's event while the gauge is
 * enabled.
 */
#include "race_ui/dashboard_gauge.h"

#include <fmt/format.h>

#include <cmath>

#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "race/bike_controller.h"

namespace game {

void DashboardGauge::onEnable() {
  subscriptions_ += PlayerProfile::speedUnitChanged.subscribe([this](bool kmh) { speedUnitChanged(kmh); });
}

void DashboardGauge::onDisable() { subscriptions_.clear(); }

void DashboardGauge::start() {
  // Takes the nearest bike controller, from this object upwards, unless one is already set;
  // update() does nothing without it.
  for (auto* g = gameObject(); g && !carController; g = g->parent()) carController = g->getComponent<BikeController>();
  if (indicatorObj) {
    indicator_ = &indicatorObj->transform();
    text_ = indicatorObj->getComponent<engine::Text>();
  }
  if (auto* p = PlayerProfile::instance()) speedUnitKMH = p->speedUnitKMH();
}

void DashboardGauge::update() {
  if (!carController) return;
  auto* bike = carController;
  // Factor from km/h to mph: 100 becomes about 62.1.
  const float v = bike->currentSpeed * (speedUnitKMH ? 1.0f : 0.6213712f);
  switch (indicatorType) {
    case SpeedIndicatorType::Bar: {
      if (!indicator_) return;
      float value = dashboardType == DashboardGaugeKind::Speed ? v
                    : dashboardType == DashboardGaugeKind::Rpm ? bike->currentRPM
                    : dashboardType == DashboardGaugeKind::Gear ? static_cast<float>(bike->currentGear)
                                                                : bike->getDistance();
      float t = maxValue != 0 ? engine::mathf::clamp01(value / maxValue) : 0.0f;
      auto s = indicator_->localScale();
      // For a bar the two angle fields serve as x scales: limits 0 and 1 at half the maximum give
      // 0.5.
      indicator_->setLocalScale({minAngle + (maxAngle - minAngle) * t, s.y, s.z});
      break;
    }
    case SpeedIndicatorType::Analog: {
      if (!indicator_) return;
      float value = dashboardType == DashboardGaugeKind::Speed ? v
                    : dashboardType == DashboardGaugeKind::Rpm ? bike->currentRPM
                                                               : 0.0f;
      auto e = indicator_->localEulerAngles();
      // The needle is not clamped, so a value above maxValue turns it past maxAngle; gear and
      // distance leave it at minAngle.
      float z = maxValue != 0 ? minAngle + value / maxValue * (maxAngle - minAngle) : minAngle;
      indicator_->setLocalEulerAngles({e.x, e.y, z});
      break;
    }
    case SpeedIndicatorType::Digital: {
      double now = engine::Time::time();
      // Without this, a restarted clock would freeze the number until it caught up with the old
      // deadline.
      if (nextUIUpdate > now + 0.1 + 1e-6) nextUIUpdate = now;  // a clock that started over
      if (now + 1e-6 < nextUIUpdate) return;
      nextUIUpdate = now + 0.1;
      switch (dashboardType) {
        // The small deduction keeps float noise from adding a unit: 80.00005 shows 80, while 80.2
        // shows 81.
        case DashboardGaugeKind::Speed: digitalText = fmt::format("{}", static_cast<long long>(std::ceil(v - 1e-4f))); break;
        case DashboardGaugeKind::Rpm: digitalText = fmt::format("{}", static_cast<long long>(std::ceil(bike->currentRPM))); break;
        case DashboardGaugeKind::Gear: digitalText = std::to_string(bike->currentGear); break;
        case DashboardGaugeKind::Distance: digitalText = fmt::format("{:.2f}", bike->getDistance()); break;
      }
      if (text_) text_->setText(digitalText);
      break;
    }
  }
}

}  // namespace game
