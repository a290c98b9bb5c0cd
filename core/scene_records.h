// Small records whose values the scenes set, each read by one screen or
// service: store packs, case prizes, the map screen's times of day and maps,
// the race controls' layouts, the online win track's rewards and the country
// table. Pictures are resource names; scene objects and widgets are references
// the scene builder fills in.
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"

namespace engine {
class GameObject;
}

namespace game {

struct TicketPack {
  std::string id;  // store product id
  int ticket = 0;
  int discount = 0;  // percent, shown only above 0
  int vipPoint = 0;
  std::string price;  // price label until the store reports its own
  bool adFree = false;
};

struct CoinPack {
  std::string sku;
  int coins = 0;
  int discount = 0;
  int vipPoint = 0;
  std::string price;
  bool adFree = false;
};

struct CasePrizePiece {
  CasePrizeKind type = CasePrizeKind::COIN;
  int amount = 0;
  float waitDuration = 4.0f;
  SoundEffectId audioType = SoundEffectId::SMALL_HORN;
  engine::GameObject* particleGO = nullptr;
  int count = 0;
  int realCount = 0;  // weight in the draw: entries of the piece in the list drawn from
};

struct WeatherSlot {
  WeatherType type = WeatherType::Day;
  engine::GameObject* containerGO = nullptr;
  engine::GameObject* image = nullptr;
  engine::GameObject* icon = nullptr;
  engine::GameObject* score = nullptr;
  engine::GameObject* selection = nullptr;
  engine::GameObject* lockGO = nullptr;
};

struct WeatherOption {
  WeatherType type = WeatherType::Day;
  int price = 0;
  int level = 0;
  std::string sprite;
  bool isUnlocked = false;
};

struct CareerMapEntry {
  MapType type = MapType::City;
  engine::GameObject* racePoints = nullptr;
  std::string mapSprite;
  std::string mapBossBgSprite;
  std::vector<WeatherOption> weathers;
  int mapBackgroundLength = 0;
};

// One reward of the online win track.
struct OnlineRewardEntry {
  CaseRewardKind type = CaseRewardKind::COIN;
  int count = 0;  // coins, for COIN
};

// The online win track as the scene sets it: the wins that reach rewards 0, 1
// and 2, and the rewards of maps 0 to 3 (entry 3 x map + reward).
struct OnlineRewardTable {
  int firstRewardCount = 10;
  int secondRewardCount = 25;
  int thirdRewardCount = 50;
  std::vector<OnlineRewardEntry> multiplayerRewards;
};

// One row of the country table: leaderboards and profiles show the flag of a code.
struct CountryInfo {
  std::string name;
  std::string code;  // compared exactly by GameRoot::getCountryFromCode
  std::string flag;  // picture resource name
};

struct ControlModeMapping {
  std::string id;
  ControlMode controlMode = ControlMode::GYRO;
  engine::GameObject* rootGO = nullptr;
  AccelerationMode accelerationMode = AccelerationMode::MANUEL;
  engine::GameObject* gasSprite = nullptr;
  engine::GameObject* brakeSprite = nullptr;
};

// The layout the race controls use for these settings: the last one that matches both, or none.
const ControlModeMapping* findControlMapping(const std::vector<ControlModeMapping>& mappings, ControlMode control,
                                             AccelerationMode acceleration);

// The draw list of the case reel: each piece's position, realCount times over (non-positive weights add none).
std::vector<int> casePrizeDrawList(const std::vector<CasePrizePiece>& pieces);

}  // namespace game
