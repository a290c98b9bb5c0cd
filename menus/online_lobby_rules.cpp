/*
 * Turns an online room into lobby texts, prize figures and a race definition, using the arguments
 * alone. raceOf() brings the rules together: the map sets the difficulty, the difficulty picks the
 * rivals from the roster, and the room gives distance and prize.
 */
#include "menus/online_lobby_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/online_room_type.h"
#include "core/racer_profile.h"
#include "core/synced_settings.h"
#include "ui_kit/number_text.h"

namespace game {

const OnlineRoomType* OnlineLobbyRules::roomOfButton(const SyncedSettings& settings, MapType map) {
  const OnlineRoomType* room = settings.roomOfMap(map, 0);
  return room && room->Level == map ? room : nullptr;
}

std::string OnlineLobbyRules::distanceLabel(int targetDistance) {
  return NumberText::oneDecimal(targetDistance) + " KM";
}

std::string OnlineLobbyRules::prizeLabel(int bet) {
  return "<color=#f2c50f>" + NumberText::grouped(bet) + NumberText::coinMark + "</color>";
}

float OnlineLobbyRules::raceDistanceMeters(int targetDistance, bool speedUnitKMH) {
  // A distance of 3 gives 3000 m with km/h and about 4828 m with mph.
  return static_cast<float>(targetDistance * (speedUnitKMH ? 1000.0 : 1609.344));
}

int OnlineLobbyRules::winnerPrize(int bet) {
  // Doubled in 64 bits, since a stake of 1,500,000,000 would overflow int; the result is then held
  // at 2,147,483,647.
  const int64_t prize = 2 * static_cast<int64_t>(bet);
  return static_cast<int>(std::clamp<int64_t>(prize, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string OnlineLobbyRules::targetLabel(const OnlineRoomType& room) {
  if (room.TargetDistance <= 0) return NumberText::grouped(room.TargetPoint);
  return std::to_string(room.TargetDistance) + " KM";
}

std::string OnlineLobbyRules::replaceAll(std::string text, const std::string& placeholder, const std::string& value) {
  if (placeholder.empty()) return text;
  // The search resumes after the inserted value, so a value that contains the placeholder is not
  // replaced again without end. An empty placeholder would match everywhere, hence the early
  // return.
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

std::vector<RacerLabel> OnlineLobbyRules::rivalsOf(float difficulty, const std::vector<RacerProfile>& roster) {
  const int n = static_cast<int>(roster.size());
  // With 11 entries and difficulty 0.5, floor(0.5 x 6) + 1 = 4, so entries 4, 5 and 6 ride. With 3
  // entries the start falls to 0 and the loop's bounds leave 1 and 2.
  const int s = static_cast<int>(std::floor(static_cast<double>(difficulty) * (n - 5))) + 1;
  std::vector<RacerLabel> rivals;
  for (int i = std::max(s, 1); i <= std::min(s + 2, n - 1); ++i) rivals.push_back(roster[static_cast<size_t>(i)].label);
  return rivals;
}

RaceDefinition OnlineLobbyRules::raceOf(const OnlineRoomType& room, MapType map, const CustomSettings& settings,
                                        const std::vector<RacerProfile>& roster, int weatherDraw) {
  RaceDefinition race;
  race.bonusType = RaceBonusCondition::None;
  race.raceMode = RaceMode::Normal;
  race.id = 1;
  race.racingType = RacingType::Customized;
  race.weatherType = settings.weather;
  // Derived from the enum's numeric value, so reordering MapType changes both difficulty and
  // rivals: value 2 gives 0.5.
  race.difficulty = static_cast<float>(static_cast<int>(map)) * 0.25f;
  race.policeRate = settings.policeRate;
  race.trafficMobility = settings.trafficMobility;
  race.trafficRate = settings.trafficRate;
  // 90.7 becomes 90; an infinite or NaN time becomes 0.
  race.time = std::isfinite(settings.raceTime) ? std::floor(settings.raceTime) : 0;
  race.distance = raceDistanceMeters(room.TargetDistance, settings.speedUnitKMH);
  race.rain = weatherDraw == 0;
  race.snow = weatherDraw == 1;
  race.racers = rivalsOf(race.difficulty, roster);
  // The game-over screen pays a custom race its prize as it stands: a negative stake must not cost coins.
  race.prizeCoin = std::max(room.Bet, 0);
  // Integer division drops the remainder: 2,500 coins give 250 XP, 19 give 1.
  race.prizeXP = race.prizeCoin / 10;
  return race;
}

}  // namespace game
