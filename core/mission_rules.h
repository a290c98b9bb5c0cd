// A mission's goal: rules (type and value, in insertion order) and the live
// counters of the ride that the race session writes every frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

enum class RuleType {
  Score = 0, ElapsedTime = 1, TimeLeft = 2, NitroCheck = 3, BrakeCheck = 4, Distance = 5, WrongLaneTime = 6,
  TotalNearPassCount = 7, NearPassBusCount = 8, NearPassPoliceCount = 9, EliminatePolice = 10,
  NearPassWhileWheelie = 11
};
inline constexpr int ruleTypeCount = 12;

enum class MissionStatus { Finished = 0, Unfinished = 1, Failed = 2 };

class MissionRules {
 public:
  using RuleList = std::vector<std::pair<RuleType, int>>;

  // False (and logged) when the type already has a rule.
  bool AddRule(RuleType type, int value);
  void SetRuleValue(RuleType type, int value);
  int GetRuleValue(RuleType type) const;  // 0 when absent
  bool IsRuleExist(RuleType type) const;
  const RuleList& GetRulesArray() const { return rules; }

  // "type:value;type:value". Entries that are not exactly two parts, or whose
  // parts are not a known rule number and a whole number, are skipped.
  void ParseRules(const std::string& text);

  void SetScore(int v) { score = v; }
  void SetElapsedTime(int v) { elapsedTime = v; }
  void SetTimeLeft(int v) { timeLeft = v; }
  void SetNitroUsed(int v) { nitroUsed = v; }
  void SetBrakeUsed(int v) { brakeUsed = v; }
  void SetTotalNearPassCount(int v) { totalNearPassCount = v; }
  void SetDistance(int v) { distance = v; }
  void SetWrongLaneTime(int v) { wrongLaneTime = v; }
  void SetNearPassBusCount(int v) { nearPassBusCount = v; }
  void SetNearPassTruckCount(int v) { nearPassTruckCount = v; }
  // The race session's own counts, written with the others each frame.
  void SetEliminatedPoliceCount(int v) { eliminatedPoliceCount = v; }
  void SetNearPassWhileWheelieCount(int v) { nearPassWhileWheelieCount = v; }

  MissionStatus GetMissionsStatus() const;

  RuleList rules;
  int score = 0;
  int elapsedTime = 0;  // whole seconds
  int timeLeft = 0;     // whole seconds
  int nitroUsed = 0;
  int brakeUsed = 0;    // 1 once used
  int distance = 0;     // metres
  int wrongLaneTime = 0;
  int totalNearPassCount = 0;
  int nearPassBusCount = 0;
  int nearPassTruckCount = 0;
  int eliminatedPoliceCount = 0;
  int nearPassWhileWheelieCount = 0;
};

}  // namespace game
