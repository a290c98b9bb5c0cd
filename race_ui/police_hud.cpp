/*
 * Shows the police state of a race by polling the traffic and the race session every frame. The
 * first update decides whether this is a police race and otherwise disables the component. Later
 * frames gather distance, car counts and difficulty first, then write them to whichever widgets
 * are wired.
 */
#include "race_ui/police_hud.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/race_session.h"
#include "race/traffic_manager.h"

namespace game {

static const bool registered = engine::ProcessState::add("PoliceHud", [] {
  PoliceHud::instance = nullptr;
  PoliceHud::policeDistance = nullptr;
  PoliceHud::policeDifficulty = nullptr;
});

PoliceHud* PoliceHud::getInstance() {
  if (!instance) instance = engine::GameObject::findObjectOfType<PoliceHud>(true);
  return instance;
}

void PoliceHud::onDestroy() {
  // A newer display may already have registered itself, so an old one clears the pointer only if
  // it is still its own.
  if (instance == this) instance = nullptr;
}

// At 80 or more the glow is 0, at 40 it is 0.5, and at 0 or below the clamp holds it at 1.
float PoliceHud::glowAlpha(float d) { return d < 81 ? engine::mathf::clamp01((80 - d) / 80) : 0.0f; }

void PoliceHud::start() { instance = this; }

void PoliceHud::update() {
  // The race session settles the mode it plays (a custom race may be a police
  // race) when it starts, after this display, so it is read on the first frame.
  if (!modeSettled_) {
    modeSettled_ = true;
    if (RaceSession::gameMode != GameMode::Police) {
      setEnabled(false);
      return;
    }
    if (policeContainer) policeContainer->setActive(true);
  }
  level1Count = level2Count = level3Count = 0;
  // With neither a hook nor a traffic manager, 100 keeps the glow dark and the counts stay 0.
  float d = 100, difficulty = 0;
  if (policeDistance) {
    d = policeDistance(level1Count, level2Count, level3Count);
  } else if (auto* traffic = TrafficManager::instance()) {
    d = traffic->getPoliceDistance(level1Count, level2Count, level3Count);
  }
  if (policeDifficulty) difficulty = policeDifficulty();
  else if (auto* traffic = TrafficManager::instance()) difficulty = traffic->policeDifficulty;

  if (policeLights) policeLights->alpha = glowAlpha(d);
  if (difficultyFG) difficultyFG->fillAmount = engine::mathf::clamp01(difficulty);
  // The small addition keeps a product just under a whole number from dropping one: 2.99995 shows
  // 3, not 2.
  if (difficultyLabel) difficultyLabel->setText(std::to_string(static_cast<int>(std::floor(difficulty * 10 + 1e-4f))));
  if (eliminatedValueLabel) eliminatedValueLabel->setText(std::to_string(RaceSession::eliminatedPolice));
  struct Badge { engine::GameObject* go; engine::Text* text; int count; };
  for (Badge b : {Badge{police1, police1Value, level1Count}, Badge{police2, police2Value, level2Count},
                  Badge{police3, police3Value, level3Count}}) {
    if (!b.go) continue;
    if (b.count > 0) {
      if (!b.go->activeSelf()) b.go->setActive(true);
      if (b.text) b.text->setText(std::to_string(b.count));
    } else if (b.go->activeSelf()) {
      b.go->setActive(false);
    }
  }
}

}  // namespace game
