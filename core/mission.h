// One career mission: its goal, prize and translated title, with the two
// flags kept for it in the store.
#pragma once

#include <string>

#include "core/game_types.h"
#include "core/mission_rules.h"

namespace game {

// The title's term is "mission" followed by the number.
enum class MissionType {
  Mission1 = 1, Mission2, Mission3, Mission4, Mission5, Mission6, Mission7, Mission8, Mission9, Mission10,
  Mission11, Mission12, Mission13, Mission14, Mission15, Mission16, Mission17, Mission18
};
enum class MissionPrizeType { Coin = 0, Ticket = 1 };

class Mission {
 public:
  Mission(int id, MissionType type, MapType mapType, std::string fallbackTitle, MissionPrizeType prizeType,
          int prizeValue, const std::string& rulesText);

  // The current language's text of the type's term (the present title when it has none),
  // with every "{type}" replaced by that rule's value.
  void TranslateTitle();
  MissionRules& GetRules() { return rules; }
  const MissionRules& GetRules() const { return rules; }

  std::string titleTerm() const;

  // Persisted under "missFinish" + id and collectedKey(id).
  bool isFinished() const;
  void setIsFinished(bool value) const;
  bool isCollected() const;
  void setIsCollected(bool value) const;
  // "missCollect" + id: the one key of a mission's collected reward, shared by
  // the record, the profile's accessors and the cloud restore.
  static std::string collectedKey(int id) { return "missCollect" + std::to_string(id); }

  int id = 0;
  int level = 0;
  MissionType type = MissionType::Mission1;
  MapType mapType = MapType::Village;
  std::string title;
  MissionPrizeType prizeType = MissionPrizeType::Coin;
  int prizeValue = 0;
  MissionRules rules;

 private:
  std::string fallbackTitle_;  // kept so a later language change can start from it again
};

}  // namespace game
