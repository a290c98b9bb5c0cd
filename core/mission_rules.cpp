/*
 * Reads a mission's goal from text and judges the ride's counters against it. ParseRules cuts the
 * text into entries and stores the valid ones through AddRule, so the first of two entries of one
 * type wins. GetMissionsStatus changes nothing and keeps no memory of earlier answers; it depends
 * only on the rules and the counters set before the call.
 */
#include "core/mission_rules.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"

namespace game {

namespace {

// Accepts spaces around the number but nothing else: "12a", "+5", an empty text and a number too
// large for an int all fail. On failure out may already have been changed.
bool parseInt(std::string_view text, int& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Keeps empty pieces, so "a;;b" gives three parts and an empty text gives one. The parts are views
// into text, which has to outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  for (;;) {
    size_t at = text.find(sep, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

}  // namespace

bool MissionRules::AddRule(RuleType type, int value) {
  if (IsRuleExist(type)) {
    engine::log::error("MissionRules: rule {} given twice", static_cast<int>(type));
    return false;
  }
  rules.emplace_back(type, value);
  return true;
}

// Overwrites where AddRule would refuse, and appends when the type has no rule yet.
void MissionRules::SetRuleValue(RuleType type, int value) {
  for (auto& [t, v] : rules)
    if (t == type) {
      v = value;
      return;
    }
  rules.emplace_back(type, value);
}

int MissionRules::GetRuleValue(RuleType type) const {
  for (const auto& [t, v] : rules)
    if (t == type) return v;
  return 0;
}

bool MissionRules::IsRuleExist(RuleType type) const {
  for (const auto& [t, v] : rules)
    if (t == type) return true;
  return false;
}

void MissionRules::ParseRules(const std::string& text) {
  for (std::string_view entry : split(text, ';')) {
    auto parts = split(entry, ':');
    // Also drops the empty piece left by a trailing ';' without a warning, because it splits into
    // one part.
    if (parts.size() != 2) continue;
    int type = 0, value = 0;
    if (!parseInt(parts[0], type) || type < 0 || type >= ruleTypeCount || !parseInt(parts[1], value)) {
      engine::log::warn("MissionRules: skipping rule \"{}\"", std::string(entry));
      continue;
    }
    AddRule(static_cast<RuleType>(type), value);
  }
}

MissionStatus MissionRules::GetMissionsStatus() const {
  // Broken limits are looked for in a pass of their own, so they win over unmet goals listed
  // earlier. With "2:1;0:5000;3:1", using nitro at 100 points gives Failed, not Unfinished. A
  // value of zero or less switches a rule off, and exactly 0 seconds left is still in time.
  for (const auto& [type, value] : rules) {
    if (value <= 0) continue;
    if ((type == RuleType::TimeLeft && timeLeft < 0) || (type == RuleType::NitroCheck && nitroUsed == 1) ||
        (type == RuleType::BrakeCheck && brakeUsed == 1))
      return MissionStatus::Failed;
  }

  for (const auto& [type, value] : rules) {
    if (value <= 0) continue;
    // Widened so that minutes to seconds and kilometres to metres cannot overflow: 3 minutes are
    // compared as 180.
    const int64_t v = value;
    bool met = true;
    switch (type) {
      case RuleType::Score: met = score >= v; break;
      case RuleType::ElapsedTime: met = elapsedTime >= v * 60; break;
      case RuleType::TimeLeft: met = timeLeft >= 0; break;
      case RuleType::NitroCheck: met = nitroUsed != value; break;
      case RuleType::BrakeCheck: met = brakeUsed != value; break;
      case RuleType::Distance: met = distance >= v * 1000; break;
      case RuleType::WrongLaneTime: met = wrongLaneTime >= v; break;
      case RuleType::TotalNearPassCount: met = totalNearPassCount >= v; break;
      case RuleType::NearPassBusCount: met = nearPassBusCount >= v; break;
      // Judged on near passes of trucks; the mission's text says so.
      case RuleType::NearPassPoliceCount: met = nearPassTruckCount >= v; break;
      case RuleType::EliminatePolice: met = eliminatedPoliceCount >= v; break;
      case RuleType::NearPassWhileWheelie: met = nearPassWhileWheelieCount >= v; break;
    }
    if (!met) return MissionStatus::Unfinished;
  }
  // Also reached when no rule is active, so an empty rule list counts as finished.
  return MissionStatus::Finished;
}

}  // namespace game
