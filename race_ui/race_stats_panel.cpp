#include "race_ui/race_stats_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/i18n/localization.h"
#include "engine/ui/text.h"
#include "race/race_session.h"

namespace game {

static const bool registered = engine::ProcessState::add("RaceStatsPanel", [] { RaceStatsPanel::isOpen = false; });

RaceStatsPanel* RaceStatsPanel::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<RaceStatsPanel>(true);
  return instance_;
}
void RaceStatsPanel::awake() { instance_ = this; }
void RaceStatsPanel::onDisable() { isOpen = false; }
void RaceStatsPanel::onDestroy() {
  if (instance_ == this) {
    instance_ = nullptr;
    isOpen = false;
  }
}

std::string RaceStatsPanel::formatN0(double value) {
  long long n = std::llround(value);
  bool negative = n < 0;
  std::string digits = std::to_string(negative ? -n : n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

void RaceStatsPanel::display() {
  isOpen = true;
  if (wrongLaneRowGO) wrongLaneRowGO->setActive(RaceSession::laneType == LaneType::Twoway);
  const std::string seconds = " " + engine::Localization::get("seconds");
  auto set = [](engine::Text* t, const std::string& s) {
    if (t) t->setText(s);
  };
  set(scorePointsLabel, formatN0(RaceSession::finalScore));
  // Kilometres in either unit: the panel's row is labelled so.
  set(distancePointsLabel, fmt::format("{:.1f}", RaceSession::finalDistance) + " KM");
  set(nearpassPointsLabel, fmt::format("{}", RaceSession::finalNearPassCount));
  set(highspeedPointsLabel, RaceSession::getFinalHighSpeed() + seconds);
  set(frontliftPointsLabel, RaceSession::getFinalFrontLift() + seconds);
  set(wronglanePointsLabel, RaceSession::getFinalWrongLane() + seconds);
  if (restartBtn) restartBtn->setActive(!RaceSession::customizedGame);
  if (container) container->setActive(true);
  if (!gameObject()->activeSelf()) gameObject()->setActive(true);
}

void RaceStatsPanel::hide() {
  isOpen = false;
  if (container) container->setActive(false);
}

}  // namespace game
