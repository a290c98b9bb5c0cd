// The one gateway through which the game records analytics events with the
// platform's analytics backend. Screens call it with fixed event names; the
// level-up event carries a character (the map, "missionStarted" for missions)
// and a level. The component only checks the backend when its object starts.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class AnalyticsSink : public engine::Component {
 public:
  // An event of that name without parameters.
  static void LogEvent(const std::string& levelName);
  // The backend's level-up event, with `map` as its character and `level`.
  static void LogLevelRecorded(const std::string& map, int level);

  void start() override;
};

}  // namespace game
