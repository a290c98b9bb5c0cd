// The pop-up that starts the daily race: the day of the series, what winning
// it pays, and the race button on a random one of the first four maps. The
// daily race is played once per calendar day: once today's is won the pop-up
// shows the time to the next one and starts nothing.
#pragma once

#include "engine/core/routine.h"
#include "menus/menu_panel.h"

namespace engine {
class Text;
}

namespace game {

class DailyRacePopup : public MenuPanel<DailyRacePopup> {
 public:
  engine::Text* dayLabel = nullptr;
  engine::Text* prizeLabel = nullptr;
  engine::Text* ticketLabel = nullptr;
  engine::GameObject* raceButton = nullptr;
  engine::GameObject* waitObj = nullptr;
  engine::Text* timerLabel = nullptr;
  double lastUpdate = 0;

  static void display();
  void hide();
  void OnButtonClose();
  // Starts today's daily race, unless it was won today already (logged, the countdown shown).
  void gotoDailyRace();
  void loadSceneDelayed();
  // The day, its prize and the race button or the countdown.
  void refresh();

  void update() override;
};

}  // namespace game
