// The level's root: applies the time of day (sky, fog, ambient, the player's
// light, the lights shader values, night-only decorations) when the level is
// created, lays out the road from its tiles and so fixes the level length the
// bike's and the traffic's wrap-around rest on.
#pragma once

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "race/weather_settings.h"

namespace engine {
class Light;
}

namespace game {

class RoadTile;

class LevelEnvironment : public engine::Component {
 public:
  // The stored instance, else the scene's, then stored.
  static LevelEnvironment* instance();

  bool IsTestMode = false;
  int testIndex = 0;
  engine::AnimationCurve roadCurve;
  engine::Light* lightPlayer = nullptr;
  std::vector<WeatherSettings> weatherDatas;
  float levelLength = 0;
  WeatherSettings currentWeatherData;

  const WeatherSettings& getWeatherForType(WeatherType type) const;
  std::vector<RoadTile*> getTiles() const;
  void prepareTiles();
  void setQuality(int level);
  void hideSkyLight();

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void applyWeather();
  engine::Routine fogDrift();
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
