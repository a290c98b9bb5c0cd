/*
 * Holds the arithmetic and mode rules of a custom race, working on a plain Settings value.
 * Settings come from the profile through load, are altered by chooseMode and setPoliceRate, and go
 * back through store. prize turns them into coins or a multiplier, and raceDefinition combines
 * them with that coin figure and a roster into a race. In a free ride, police and a two-way road
 * exclude each other, a rule applied wherever the mode or the police rate is set.
 */
#include "menus/custom_race_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/player_profile.h"
#include "core/racer_profile.h"
#include "engine/core/log.h"
#include "ui_kit/number_text.h"

namespace game {

namespace {

// Changes ASCII letters only, whatever the locale; other bytes pass through.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

float timeOfDayFactor(WeatherType weather) {
  return weather == WeatherType::Evening ? 1.1f : weather == WeatherType::Night ? 1.2f : 1.0f;
}

}  // namespace

CustomRaceRules::Settings CustomRaceRules::load(const PlayerProfile& p) {
  Settings s;
  s.isRacing = p.customizableModeIsRacing();
  s.weatherMode = p.customizableModeWeatherMode();
  s.trafficRate = p.customizableModeTrafficRate();
  s.trafficSpeed = p.customizableModeTrafficSpeed();
  s.trafficMobility = p.customizableModeTrafficMobility();
  s.policeRate = p.customizableModePoliceRate();
  s.raceMode = p.customizableModeRaceMode();
  s.raceDifficulty = p.customizableModeRaceDifficulty();
  s.raceDistance = p.customizableModeRaceDistance();
  s.racerCount = p.customizableModeRacerCount();
  s.raceTime = p.customizableModeRaceTime();
  s.laneType = p.selectedLaneType();
  return s;
}

void CustomRaceRules::store(PlayerProfile& p, const Settings& s) {
  p.setCustomizableModeIsRacing(s.isRacing);
  p.setCustomizableModeWeatherMode(s.weatherMode);
  p.setCustomizableModeTrafficRate(s.trafficRate);
  p.setCustomizableModeTrafficSpeed(s.trafficSpeed);
  p.setCustomizableModeTrafficMobility(s.trafficMobility);
  p.setCustomizableModePoliceRate(s.policeRate);
  p.setCustomizableModeRaceMode(s.raceMode);
  p.setCustomizableModeRaceDifficulty(s.raceDifficulty);
  p.setCustomizableModeRaceDistance(s.raceDistance);
  p.setCustomizableModeRacerCount(s.racerCount);
  // Fractions of a second are dropped, so 45.7 is stored as 45.
  p.setCustomizableModeRaceTime(std::floor(s.raceTime));
  p.setSelectedLaneType(s.laneType);
}

// Edits the settings in place and returns which rows to show. The name is parsed before a race
// mode changes anything, so an unknown name leaves the settings as they were. The rival count is
// taken from the control first, and the mode may then override it.
std::optional<CustomRaceRules::ModeRows> CustomRaceRules::chooseMode(Settings& s, std::string_view name,
                                                                      float racerCountControl) {
  ModeRows rows;
  if (lower(std::string(name)) == "free") {
    s.isRacing = false;
    if (s.policeRate > 0) s.laneType = LaneType::Oneway;
    return rows;
  }
  auto mode = parseEnum<RaceMode>(name, true);
  if (!mode) {
    engine::log::warn("custom race: no mode '{}'", name);
    return std::nullopt;
  }
  s.isRacing = true;
  s.raceMode = *mode;
  s.racerCount = racerCountControl;
  rows.racing = true;
  rows.difficulty = true;
  switch (*mode) {
    case RaceMode::NoTraffic:
      rows.racerCount = rows.distance = true;
      rows.trafficLocked = true;
      s.trafficRate = s.trafficSpeed = s.trafficMobility = 0;
      s.raceTime = 1;
      break;
    case RaceMode::Elimination:
      rows.racerCount = rows.time = true;
      rows.timeMax = maxEliminationTime;
      // Elimination has a shorter limit: a time of 300 seconds carried over from another mode
      // becomes 60, while 45 stays.
      s.raceTime = std::min(s.raceTime, maxEliminationTime);
      break;
    case RaceMode::Timed:
      rows.time = rows.distance = true;
      rows.difficultyLocked = true;
      // No rivals and zero difficulty here mean that raceValue multiplies by 1 for difficulty,
      // whatever the locked control displays.
      s.racerCount = 0;
      s.raceDifficulty = 0;
      break;
    default:
      rows.racerCount = rows.distance = true;
      s.raceTime = 30;
      break;
  }
  // Every race but a timed one needs a rival, so a count of 0 from the control becomes 1.
  if (*mode != RaceMode::Timed && s.racerCount == 0) s.racerCount = 1;
  return rows;
}

std::string CustomRaceRules::modeKey(const Settings& s) { return s.isRacing ? lower(enumName(s.raceMode)) : "free"; }

void CustomRaceRules::setPoliceRate(Settings& s, float controlValue) {
  // A control value of 3 is stored as 0.3. In a free ride a value above 0 also moves the lane to
  // one-way; going back to 0 does not restore two-way.
  s.policeRate = controlValue / maxPolice;
  if (!s.isRacing && s.policeRate > 0) s.laneType = LaneType::Oneway;
}

// Single precision throughout, step by step as the prize table reads.
float CustomRaceRules::raceValue(const Settings& s, WeatherType weather) {
  // Worked through with the default settings by day: base 3000 x 1 x 1 x 1.25 = 3750, plus 500 for
  // one rival and 500 for distance 5 gives 4750, and difficulty 0.5 multiplies by 1.5 to reach
  // 7125.
  float base = 0;
  switch (s.raceMode) {
    case RaceMode::Normal: base = 3000; break;
    case RaceMode::NoNitro: base = 4000; break;
    case RaceMode::NoCrash: base = 5000; break;
    case RaceMode::Elimination: base = s.raceTime * 0.01f * 6000; break;
    // More time lowers the reward: the last factor is about 1.43 at 30 seconds and about 0.17 at
    // the 600 second limit. It would turn negative past 675 seconds.
    case RaceMode::Timed: base = (s.raceDistance / 10 * 1000 + 6000) * (1.5f - s.raceTime / 450); break;
    default: break;
  }
  float v = base;
  if (s.raceMode != RaceMode::NoTraffic)
    v = base * (s.trafficRate + 0.5f) * (s.trafficMobility * 0.1f + 0.95f) * (1.5f - s.trafficSpeed * 0.5f);
  // This mode has no base above, so its whole value is set here: one rival over distance 5 gives
  // 6000. A timed race skips the additions below because its base already counts the distance.
  if (s.raceMode == RaceMode::NoTraffic) v = 5000 + s.racerCount * 500 + s.raceDistance / 10 * 1000;
  else if (s.raceMode != RaceMode::Timed) v = v + s.racerCount * 500 + s.raceDistance / 10 * 1000;
  v = v * (s.raceDifficulty + 1) * (s.policeRate * 0.1f + 1);
  v = v * timeOfDayFactor(weather);
  if (s.weatherMode == "rain") v = v * 1.1f;
  else if (s.weatherMode == "snow") v = v * 1.2f;
  return v;
}

float CustomRaceRules::freeRideMultiplier(const Settings& s, WeatherType weather) {
  // The defaults give 0.5 x 1.5 x 1.125 x 1.125, about 0.949. With no traffic this product is 0,
  // and only the police and weather additions below can raise it.
  float m = s.trafficRate * 1.5f * (1.25f - s.trafficSpeed * 0.25f) * (s.trafficMobility * 0.25f + 1);
  if (s.laneType == LaneType::Twoway) m = m * 1.1f;
  // Added after the lane factor, so police at 0.3 is worth 0.3 on any road before the time of day
  // scales it.
  m = m + s.policeRate;
  if (s.weatherMode == "rain") m = m + 0.1f;
  else if (s.weatherMode == "snow") m = m + 0.2f;
  return m * timeOfDayFactor(weather);
}

CustomRaceRules::Prize CustomRaceRules::prize(const Settings& s, WeatherType weather) {
  Prize p;
  if (s.isRacing) {
    p.prizeCoin = static_cast<int>(raceValue(s, weather));
    p.text = NumberText::coins(p.prizeCoin);
    p.titleTerm = "bigprize";
  } else {
    const float m = freeRideMultiplier(s, weather);
    // The cast truncates while the text rounds: 0.949 is stored as 94 but shown as 0.95c.
    p.prizeCoin = static_cast<int>(m * 100);
    p.text = fmt::format("{:.2f}c", m);
    p.titleTerm = "gainmultiplier";
  }
  return p;
}

std::string CustomRaceRules::distanceLabel(float distance, bool kmh) {
  return std::to_string(static_cast<int>(distance)) + (kmh ? " KM" : " MI");
}

RaceDefinition CustomRaceRules::raceDefinition(const Settings& s, int prizeCoin, WeatherType weather, bool kmh,
                                               const std::vector<RacerProfile>& roster) {
  RaceDefinition r;
  r.id = 1;
  r.racingType = RacingType::Customized;
  r.raceMode = s.raceMode;
  r.bonusType = RaceBonusCondition::None;
  r.weatherType = weather;
  r.difficulty = s.raceDifficulty;
  r.time = std::floor(s.raceTime);
  r.trafficRate = s.trafficRate;
  r.trafficMobility = s.trafficMobility;
  r.policeRate = s.policeRate;
  // Converts the player's unit to metres: 5 becomes 5000, or 8046.72 when the unit is miles.
  r.distance = s.raceDistance * (kmh ? 1000.0f : 1609.344f);
  r.rain = s.weatherMode == "rain";
  r.snow = !r.rain && s.weatherMode == "snow";
  const int size = static_cast<int>(roster.size());
  // Two roster entries are held back, the first and one more, so a roster of 20 allows at most 18
  // rivals. The inner max keeps the upper bound at 0 for a tiny roster, since clamp needs ordered
  // bounds.
  const int n = std::clamp(static_cast<int>(s.racerCount), 0, std::max(0, size - 2));
  // Difficulty slides a window of n neighbours along the roster. With 20 entries, 3 rivals and
  // difficulty 0.5, floor(0.5 x 15) + 1 = 8, so entries 8, 9 and 10 race.
  const int start = std::max(1, static_cast<int>(std::floor(s.raceDifficulty * static_cast<float>(size - n - 2))) + 1);
  for (int i = start; i < start + n && i < size; ++i) r.racers.push_back(roster[static_cast<size_t>(i)].label);
  r.prizeCoin = prizeCoin;
  // Whole-number division: 7125 coins give 712 XP.
  r.prizeXP = prizeCoin / 10;
  return r;
}

CustomRaceRules::WeatherLimits CustomRaceRules::limitsOf(MapType map) {
  switch (map) {
    case MapType::City:
    case MapType::Village: return {true, false};
    case MapType::Desert: return {false, false};
    default: return {true, true};
  }
}

// Snow leaves only Winter, rain drops Desert, and any other mode keeps all four.
std::vector<MapType> CustomRaceRules::mapsFor(const std::string& weatherMode) {
  std::vector<MapType> maps;
  for (MapType map : {MapType::City, MapType::Village, MapType::Winter, MapType::Desert}) {
    const WeatherLimits limits = limitsOf(map);
    if ((weatherMode == "rain" && !limits.rain) || (weatherMode == "snow" && !limits.snow)) continue;
    maps.push_back(map);
  }
  return maps;
}

}  // namespace game
