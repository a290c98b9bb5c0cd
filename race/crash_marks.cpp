/*
 * Listens for hard hits and lays a decal under the player's bike, going round a fixed set of
 * marks.
 */
#include "race/crash_marks.h"

#include "engine/core/game_object.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race/scene_effects.h"

namespace game {

void CrashMarks::awake() {
  hitSub_ = BikeController::hardHit.subscribe([this](bool) {
    if (auto* bike = RaceSession::carController) markAt(bike->transform().position());
  });
}

// The handler captures this, so it must not outlive the component.
void CrashMarks::onDestroy() { hitSub_.reset(); }

void CrashMarks::markAt(const engine::Vector3& position) {
  if (marks.empty()) return;
  if (next < 0 || next >= static_cast<int>(marks.size())) next = 0;
  FadingDecal* mark = marks[static_cast<size_t>(next)];
  // Advances before the null check, so an empty slot costs one mark instead of blocking the later
  // ones.
  next = (next + 1) % static_cast<int>(marks.size());
  if (!mark) return;
  auto* go = mark->gameObject();
  go->setActive(false);  // enabling it again picks a new scuff and restarts its fade
  // The height is fixed just above zero, so a bike hit in mid-air still marks the road.
  go->transform().setPosition({position.x, 0.02f, position.z});
  go->setActive(true);
}

}  // namespace game
