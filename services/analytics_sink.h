// The game's analytics events, handed to the platform's analytics backend.
#pragma once

#include <string>

namespace game {

class AnalyticsSink {
 public:
  static void LogEvent(const std::string& name);
  // A level event with its character and level parameters ("missionStarted" with the mission id).
  static void LogLevelRecorded(const std::string& name, int level);
};

}  // namespace game
