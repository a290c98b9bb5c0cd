// The police mode's display: a siren glow that grows as a police car closes in
// from behind, the police difficulty, the police cars eliminated and a badge per
// police level with the number of such cars on the road.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class PoliceHud : public engine::Component {
 public:
  static inline PoliceHud* instance = nullptr;
  static PoliceHud* getInstance();

  engine::GameObject* policeContainer = nullptr;
  engine::CanvasGroup* policeLights = nullptr;
  engine::Image* difficultyFG = nullptr;
  engine::Text* difficultyLabel = nullptr;
  engine::Text* eliminatedValueLabel = nullptr;
  engine::GameObject *police1 = nullptr, *police2 = nullptr, *police3 = nullptr;
  engine::Text *police1Value = nullptr, *police2Value = nullptr, *police3Value = nullptr;
  int level1Count = 0, level2Count = 0, level3Count = 0;

  // The traffic's answers; by default the scene's traffic manager. Tests replace them.
  static inline std::function<float(int&, int&, int&)> policeDistance;
  static inline std::function<float()> policeDifficulty;

  // Glow alpha for a police car d metres behind (100 when none is).
  static float glowAlpha(float d);

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  bool modeSettled_ = false;
};

}  // namespace game
