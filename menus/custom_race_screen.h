// The custom race: a free ride on a road whose traffic, police, lanes and
// weather the player sets, or a race of one of the race modes against rivals
// with its difficulty, rival count, distance and time. It shows the prize the
// settings earn, keeps them in the profile for the next visit, and starts the
// race it describes (CustomRaceRules holds the rules).
#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "menus/custom_race_rules.h"
#include "menus/menu_panel.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class Numerator;

class CustomRaceScreen : public MenuPanel<CustomRaceScreen> {
 public:
  static constexpr float maxPolice = CustomRaceRules::maxPolice;

  // ---- Scene references ----
  engine::GameObject* modeList = nullptr;  // toggles "free", "normal", "nocrash", ...
  engine::GameObject *laneSettings = nullptr, *racingSettings = nullptr;
  engine::GameObject *raceDifficultyRow = nullptr, *raceRacerCountRow = nullptr, *raceDistanceRow = nullptr,
                     *raceTimeRow = nullptr;
  engine::Toggle *oneWayRow = nullptr, *twoWayRow = nullptr;
  engine::Toggle *weatherOpen = nullptr, *weatherRain = nullptr, *weatherSnow = nullptr;
  engine::Slider *trafficRateSlider = nullptr, *trafficSpeedSlider = nullptr, *trafficMobilitySlider = nullptr,
                 *raceDifficultySlider = nullptr, *raceDistanceSlider = nullptr, *raceTimeSlider = nullptr;
  Numerator *policeRateNumerator = nullptr, *racerCountNumerator = nullptr;
  engine::Text *rightTitle = nullptr, *modeLabel = nullptr, *modeComment = nullptr, *prizeTitle = nullptr,
               *prizeText = nullptr, *raceDistanceLabel = nullptr, *raceTimeLabel = nullptr;
  engine::Image* modeIcon = nullptr;
  // In the order free, normal, nocrash, nonitro, notraffic, elimination, timed.
  std::array<std::string, 7> modeIcons;
  static constexpr std::array<const char*, 7> modeNames{"free",     "normal",      "nocrash", "nonitro",
                                                        "notraffic", "elimination", "timed"};

  // ---- State ----
  CustomRaceRules::Settings settings;
  int prizeCoin = 0;

  static void display();
  void hide();
  void raceModeChanged(const std::string& newValue);
  void laneModeChanged(bool state);
  void weatherChanged(const std::string& newValue);
  void trafficRateChanged(float newValue);
  void trafficSpeedChanged(float newValue);
  void trafficMobilityChanged(float newValue);
  void raceDifficultyChanged(float newValue);
  void racerCountChanged(float newValue);
  void policeRateChanged(float newValue);
  void raceDistanceChanged(float newValue);
  void raceTimeChanged(float newValue);
  void openModeSelect();
  void calculatePrize();
  void saveValues();
  void buttonStartClicked();
  void buttonCloseClicked();
  void resetOptions();
  void OnLocalize();
  static std::string timeToString(float time);

  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  // The settings from the profile into the controls.
  void load();
  void forceOneWay(bool force);
  void showLimitsOf(MapType map);

  bool loaded_ = false;
  float racerControl_ = -1, policeControl_ = -1;  // the controls' last values: their own refreshes repeat them
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
