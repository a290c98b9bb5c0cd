// An instrument on a bike model: a needle, a number or a bar showing the bike's
// speed, engine speed, gear or distance.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class BikeController;

enum class DashboardGaugeKind { Speed, Rpm, Gear, Distance };
enum class SpeedIndicatorType { Analog, Digital, Bar };

class DashboardGauge : public engine::Component {
 public:
  DashboardGaugeKind dashboardType = DashboardGaugeKind::Speed;
  SpeedIndicatorType indicatorType = SpeedIndicatorType::Analog;
  engine::GameObject* indicatorObj = nullptr;
  float minAngle = 0, maxAngle = 180;
  float maxValue = 100;
  bool speedUnitKMH = true;
  double nextUIUpdate = 0;
  BikeController* carController = nullptr;
  // What a digital gauge shows; also written to a Text on the indicator.
  std::string digitalText;

  void speedUnitChanged(bool newUnit) { speedUnitKMH = newUnit; }

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

 private:
  engine::Transform* indicator_ = nullptr;
  engine::Text* text_ = nullptr;
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
