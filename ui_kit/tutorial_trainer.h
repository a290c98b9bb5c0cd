// The guide overlay of the menus and the online lobby: a coach's speech box on
// a topic, pointing at the control to press next. For now a guide clears the
// topic's pending flag in the profile and closes at once, so every screen that
// opens one goes on as after a guide the player has read.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace game {

enum class TrainerTopic {
  Scenario, Map, FreeMode, PoliceMode, CustomizableMode, OnlineMode, CaseOpen, Police, Upgrade, SelfMoto, Boss,
  NewMap, FinalRace, TheEnd, FirstMotoBuy, FirstRaceFromGarage, FirstRaceFromMap, ShowFirstRaceFromRaceSelect,
  FirstRaceFromRaceSelect, FirstUpgrade, OnlineRoom, Vip
};
std::string trainerTopicName(TrainerTopic topic);

class TutorialTrainer : public engine::Component {
 public:
  // The trainer stored when it woke; while none is, the scene is searched and the result kept.
  static TutorialTrainer* instance();
  static bool isOpen();
  // Opens the guide on a topic, pointing at target (may be null) with a spotlight of radius.
  static void display(TrainerTopic type, engine::Graphic* target, float radius, bool right,
                      float arrowAnimateConstant);
  // Clears the profile flag that asks for the topic's guide, where the topic has one.
  static void clearTopicFlag(TrainerTopic type);

  engine::GameObject* container = nullptr;
  TrainerTopic currentType = TrainerTopic::Scenario;

  void buttonNextClicked();
  void hide();

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
