/*
 * Shows the current career mission during a race and keeps its widgets in step with the session's
 * events. Subscriptions made in awake deliver the changes, while update takes its decision once:
 * it either opens the container or switches the component off. The setters for the title, icon and
 * live figures return early unless the container is active in the hierarchy, so it has to be
 * opened before they can write anything. Icon names and stat types are plain strings that select a
 * widget by exact match.
 */
#include "race_ui/mission_hud_bar.h"

#include "core/mission.h"
#include "core/mission_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/race_session.h"

namespace game {

static const bool registered = engine::ProcessState::add("MissionHudBar", [] { MissionHudBar::instance = nullptr; });

namespace {
Mission* currentMission() {
  // A missing catalog and a missing mission both come back as null, so callers test one pointer.
  auto* catalog = MissionCatalog::instance();
  return catalog ? catalog->GetCurrentMission() : nullptr;
}
}  // namespace

MissionHudBar* MissionHudBar::getInstance() {
  if (!instance) instance = engine::GameObject::findObjectOfType<MissionHudBar>(true);
  return instance;
}

// The session feeds the bar: figures hidden when a run resets, the title and
// icon when it is ready, the live figures and the end icon of a mission.
void MissionHudBar::awake() {
  // The callbacks capture this, so onDestroy has to clear raceLinks_ before the object goes away.
  raceLinks_ += RaceSession::runReset.subscribe([this] { ShowMissionStats(false); });
  raceLinks_ += RaceSession::runReady.subscribe([this] {
    if (RaceSession::gameMode == GameMode::Missions) UpdateMissionBar();
  });
  raceLinks_ += RaceSession::missionStatChanged.subscribe(
      [this](const std::string& type, int value) { SetMissionStats(type, value); });
  raceLinks_ += RaceSession::missionJudged.subscribe(
      [this](bool met) { SetCurrentMissionsIcon(met ? "iconCheck" : "iconFailed"); });
}

void MissionHudBar::start() { instance = this; }

void MissionHudBar::update() {
  // The race session settles the mode it plays when it starts, after this bar,
  // so the bar looks at it on its first frame.
  if (modeSettled_) return;
  modeSettled_ = true;
  if (RaceSession::gameMode != GameMode::Missions) {
    setEnabled(false);
    return;
  }
  // Opening the container comes first, because UpdateMissionBar returns at once while the bar is
  // hidden.
  if (missionsContainer) missionsContainer->setActive(true);
  UpdateMissionBar();
}

void MissionHudBar::onDestroy() {
  raceLinks_.clear();
  // The pointer is dropped if it still refers to this bar; another one that took over in start
  // keeps it.
  if (instance == this) instance = nullptr;
}

bool MissionHudBar::isShown() const { return missionsContainer && missionsContainer->activeInHierarchy(); }

void MissionHudBar::UpdateMissionBar() {
  if (!isShown()) return;
  Mission* mission = currentMission();
  if (!mission) return;
  SetCurrentMissionsTitle(mission->title);
  SetCurrentMissionsIcon("iconRocket");
}

void MissionHudBar::SetCurrentMissionsTitle(const std::string& text) {
  if (!isShown()) return;
  if (title) title->setText(text);
}

void MissionHudBar::SetCurrentMissionsIcon(const std::string& iconName) {
  if (!isShown()) return;
  auto show = [](engine::Image* icon, bool on) {
    if (icon) icon->gameObject()->setActive(on);
  };
  // A known name turns its icon on and the other two off; an unknown name hides all three.
  show(iconCheck, iconName == "iconCheck");
  show(iconRocket, iconName == "iconRocket");
  show(iconFailed, iconName == "iconFailed");
}

engine::GameObject* MissionHudBar::statWidget(const std::string& type) const {
  if (type == "time_left") return statTimeLeft;
  if (type == "near_pass") return statNearPass;
  if (type == "wrong_lane_time") return wrongLaneTime;
  if (type == "eliminate_police") return eliminatedPoliceCount;
  return nullptr;
}

void MissionHudBar::SetMissionStats(const std::string& type, int value) {
  if (!isShown()) return;
  auto* widget = statWidget(type);
  if (!widget) return;
  // A hidden figure is only shown; its value appears from the next call on.
  if (!widget->activeSelf()) {
    widget->setActive(true);
    return;
  }
  if (auto* text = widget->getComponentInChildren<engine::Text>(true)) text->setText(std::to_string(value));
}

void MissionHudBar::ShowMissionStats(bool enabled) {
  // Passing true does nothing: a figure comes back by itself when SetMissionStats next receives
  // its type.
  if (enabled || !isShown()) return;
  for (auto* w : {statTimeLeft, statNearPass, wrongLaneTime, eliminatedPoliceCount})
    if (w) w->setActive(false);
}

void MissionHudBar::ShowMissionBar(bool enabled) {
  // Without a current mission the container is hidden even when enabled is true.
  if (missionsContainer) missionsContainer->setActive(enabled && currentMission());
}

void MissionHudBar::EnableStat(const std::string& stat, bool enabled) {
  engine::GameObject* w = stat == "time_left" ? statTimeLeft : stat == "near_pass" ? statNearPass : nullptr;
  if (w) w->setActive(enabled);
}

}  // namespace game
