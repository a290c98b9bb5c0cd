// The starter pack: coins, tickets and a bike at one price, on offer for a
// number of seconds from the player's install stamp; the home screen's icon
// opens it and shows its time left. Buying it ends the offer for good.
#pragma once

#include "engine/core/routine.h"
#include "menus/menu_panel.h"

namespace engine {
class Animation;
class Image;
class Text;
}  // namespace engine

namespace game {

class StarterPackPopup : public MenuPanel<StarterPackPopup> {
 public:
  static inline double lastTimerUpdate = -5;

  engine::Image* carImage = nullptr;
  engine::Text* carName = nullptr;
  engine::Text* coinLabel = nullptr;
  engine::Text* ticketLabel = nullptr;
  engine::Text* oldPriceLabel = nullptr;
  engine::Text* priceLabel = nullptr;
  engine::Text* timeLeftLabel = nullptr;
  engine::Text* iconTimeLeftLabel = nullptr;  // under the home screen's icon
  engine::Text* ribbonLabel = nullptr;
  engine::Animation* popupAnimation = nullptr;

  static void display();
  void hide();
  void buttonCloseClicked();
  void buttonBuyClicked();
  void updateValues();
  void updateTimer(bool refresh);

  void awake() override;
  void update() override;

 private:
  engine::Routine displayDelayed();
};

}  // namespace game
