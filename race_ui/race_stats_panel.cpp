/*
 * Fills and shows the run's statistics when the race pauses, and hides them when it resumes or
 * restarts. The race's events, subscribed in awake, drive display and hide; display reads the
 * figures from RaceSession's static state, so it holds no copy between pauses. The static isOpen
 * follows both.
 */
#include "race_ui/race_stats_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/i18n/localization.h"
#include "engine/ui/text.h"
#include "race/race_session.h"
#include "race_ui/result_formats.h"

namespace game {

static const bool registered = engine::ProcessState::add("RaceStatsPanel", [] { RaceStatsPanel::isOpen = false; });

RaceStatsPanel* RaceStatsPanel::instance() {
  // The argument includes inactive objects, so a panel whose awake has not run yet is found too.
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<RaceStatsPanel>(true);
  return instance_;
}
// The panel opens when the race pauses and closes when it resumes or restarts.
void RaceStatsPanel::awake() {
  instance_ = this;
  raceLinks_ += RaceSession::gamePaused.subscribe([this] { display(); });
  raceLinks_ += RaceSession::gameResuming.subscribe([this] { hide(); });
  raceLinks_ += RaceSession::gameRestarted.subscribe([this] { hide(); });
}
void RaceStatsPanel::onDisable() { isOpen = false; }
void RaceStatsPanel::onDestroy() {
  raceLinks_.clear();
  // A newer panel may have taken over the static pointer; an old one must then leave it and isOpen
  // alone.
  if (instance_ == this) {
    instance_ = nullptr;
    isOpen = false;
  }
}

void RaceStatsPanel::display() {
  isOpen = true;
  if (wrongLaneRowGO) wrongLaneRowGO->setActive(RaceSession::laneType == LaneType::Twoway);
  const std::string seconds = " " + engine::Localization::get("seconds");
  auto set = [](engine::Text* t, const std::string& s) {
    if (t) t->setText(s);
  };
  set(scorePointsLabel, ResultFormats::points(RaceSession::finalScore));
  // Kilometres in either unit: the panel's row is labelled so.
  set(distancePointsLabel, ResultFormats::oneDecimal(RaceSession::finalDistance) + " KM");
  set(nearpassPointsLabel, std::to_string(RaceSession::finalNearPassCount));
  set(highspeedPointsLabel, RaceSession::getFinalHighSpeed() + seconds);
  set(frontliftPointsLabel, RaceSession::getFinalFrontLift() + seconds);
  set(wronglanePointsLabel, RaceSession::getFinalWrongLane() + seconds);
  // A customized game offers no restart from here.
  if (restartBtn) restartBtn->setActive(!RaceSession::customizedGame);
  if (container) container->setActive(true);
  // hide turns off just the container, so this matters when the panel's own object was inactive.
  if (!gameObject()->activeSelf()) gameObject()->setActive(true);
}

void RaceStatsPanel::hide() {
  isOpen = false;
  if (container) container->setActive(false);
}

}  // namespace game
