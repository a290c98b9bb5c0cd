// The rules of the online rooms, kept out of their widgets: which room a room
// button of the lobby offers, what the lobby's buttons and the room card say,
// and the custom race a found game becomes (the room's distance and stake
// against three riders of the career roster).
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/race_definition.h"

namespace game {

struct OnlineRoomType;
struct RacerProfile;
class SyncedSettings;

struct OnlineLobbyRules {
  // The room a map's button offers: the map's first room, only when it is the
  // map's own (the settings lend the Desert's rooms to a map without any).
  static const OnlineRoomType* roomOfButton(const SyncedSettings& settings, MapType map);

  // "3.0 KM": the room's distance with one decimal, "KM" whatever the speed unit.
  static std::string distanceLabel(int targetDistance);
  // The stake in the gold coin colour: "<color=#f2c50f>2,500©</color>".
  static std::string prizeLabel(int bet);
  // The race's length in metres: kilometres with km/h, miles with mph.
  static float raceDistanceMeters(int targetDistance, bool speedUnitKMH);

  // The rivals of a map's race: roster entries s, s + 1 and s + 2 with
  // s = floor(difficulty x (n - 5)) + 1, kept within 1..n - 1 so that the
  // player's own entry 0 never rides against them; a short roster gives fewer.
  static std::vector<RacerLabel> rivalsOf(float difficulty, const std::vector<RacerProfile>& roster);

  // The room card's figures: the winner's prize, twice the stake, kept within
  // the int range; the target, "12 KM" for a distance room, else the points
  // grouped ("50,000").
  static int winnerPrize(int bet);
  static std::string targetLabel(const OnlineRoomType& room);
  // Every `placeholder` of `text` (a translation, never used as a format) replaced by `value`.
  static std::string replaceAll(std::string text, const std::string& placeholder, const std::string& value);

  // What the custom race takes from the player's profile.
  struct CustomSettings {
    WeatherType weather = WeatherType::Day;  // the time of day last chosen for the map
    float policeRate = 0, trafficMobility = 0, trafficRate = 0;
    float raceTime = 0;  // seconds; the race keeps the whole part
    bool speedUnitKMH = true;
  };
  // The race a found game becomes. `weatherDraw` (0, 1 or 2) is the drawn weather
  // effect: rain, snow or none. A negative stake pays nothing.
  static RaceDefinition raceOf(const OnlineRoomType& room, MapType map, const CustomSettings& settings,
                               const std::vector<RacerProfile>& roster, int weatherDraw);
};

}  // namespace game
