#include "race_ui/race_stats_panel.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "race/race_session.h"

namespace game {

static const bool registered = engine::ProcessState::add("RaceStatsPanel", [] { RaceStatsPanel::isOpen = false; });

RaceStatsPanel* RaceStatsPanel::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<RaceStatsPanel>(true);
  return instance_;
}
void RaceStatsPanel::awake() { instance_ = this; }
void RaceStatsPanel::onDestroy() {
  if (instance_ == this) { instance_ = nullptr; isOpen = false; }
}

void RaceStatsPanel::display() {
  isOpen = true;
  scoreText = fmt::format("{:.0f}", RaceSession::finalScore);
  distanceText = fmt::format("{:.1f} KM", RaceSession::finalDistance);
}

void RaceStatsPanel::hide() { isOpen = false; }

}  // namespace game
