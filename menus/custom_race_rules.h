// The rules of the custom race, kept out of its screen: the settings as the
// profile stores them, what choosing a mode does to them, the prize they earn,
// the race they describe and the maps that can carry its weather.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_types.h"
#include "core/race_definition.h"

namespace game {

class PlayerProfile;
struct RacerProfile;

struct CustomRaceRules {
  struct Settings {
    bool isRacing = false;
    std::string weatherMode = "open";  // "open", "rain" or "snow"
    float trafficRate = 0.5f;
    float trafficSpeed = 0.5f;
    float trafficMobility = 0.5f;
    float policeRate = 0;  // 0..1, the police control's value / 10
    RaceMode raceMode = RaceMode::Normal;
    float raceDifficulty = 0.5f;
    float raceDistance = 5;  // kilometres or miles, the player's unit
    float racerCount = 1;
    float raceTime = 30;  // seconds
    LaneType laneType = LaneType::Oneway;
  };
  static constexpr float maxPolice = 10;
  static constexpr float maxRaceTime = 600;
  static constexpr float maxEliminationTime = 60;

  // The settings kept in the profile; the lane is the profile's chosen one.
  static Settings load(const PlayerProfile& profile);
  // Every setting back, the time as whole seconds, and the chosen lane.
  static void store(PlayerProfile& profile, const Settings& settings);

  // The rows of the settings' column a mode shows, and what it locks.
  struct ModeRows {
    bool racing = false;
    bool difficulty = false, racerCount = false, distance = false, time = false;
    bool trafficLocked = false;     // traffic set to 0 and fixed
    bool difficultyLocked = false;  // the difficulty control fixed at the middle
    float timeMax = maxRaceTime;
  };
  // Chooses "free" (a free ride) or a `RaceMode` by name, any letter case; a race
  // takes its rival count from the rival control. None, and nothing changed, for
  // another name.
  static std::optional<ModeRows> chooseMode(Settings& settings, std::string_view name, float racerCountControl);
  // The mode's own name as its toggle and terms carry it: "free", "normal", "nocrash"...
  static std::string modeKey(const Settings& settings);
  // The police control's value; in a free ride police needs the one-way road.
  static void setPoliceRate(Settings& settings, float controlValue);
  static bool twoWayOpen(const Settings& settings) { return settings.isRacing || settings.policeRate <= 0; }

  // A race's coin prize, or a free ride's score multiplier, at a time of day.
  static float raceValue(const Settings& settings, WeatherType weather);
  static float freeRideMultiplier(const Settings& settings, WeatherType weather);
  struct Prize {
    int prizeCoin = 0;  // a free ride: 100 x the multiplier
    std::string text;   // "7,125©", "0.95c"
    std::string titleTerm;
  };
  static Prize prize(const Settings& settings, WeatherType weather);
  // The distance control's label: its whole part and the unit, "5 KM", "5 MI".
  static std::string distanceLabel(float distance, bool kmh);

  // The race the settings describe. Rivals are clamped to 0..roster - 2 and start
  // past the roster's first entry (the player): entries s .. s + n - 1 with
  // s = floor(difficulty x (roster - n - 2)) + 1, at least 1.
  static RaceDefinition raceDefinition(const Settings& settings, int prizeCoin, WeatherType weather, bool kmh,
                                       const std::vector<RacerProfile>& roster);

  // What a map lets the weather be: no snow on City and Village, neither on Desert.
  struct WeatherLimits {
    bool rain = true, snow = true;
  };
  static WeatherLimits limitsOf(MapType map);
  // The first four maps, those that allow the weather mode.
  static std::vector<MapType> mapsFor(const std::string& weatherMode);
};

}  // namespace game
