// What "scenario" and "mainmenu" show until the intro and the menus exist: the
// game's name and one way into a race, so a player who starts the game can ride.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// Starts a free ride on a random map and time of day, by its button or Return.
class InterimMenu : public engine::Component {
 public:
  void update() override;
  static void startFreeRide();

  engine::SubscriptionSet subscriptions;  // the button's click
};

// The scene: a root object, a log line "<name> scene started" and the screen.
void buildInterimMenuScene(const char* sceneName);

}  // namespace game
