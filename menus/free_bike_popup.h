// The notice that a bike is free to ride for a while: its picture and how long.
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "menus/menu_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FreeBikePopup : public MenuPanel<FreeBikePopup> {
 public:
  engine::Text* messageLabel = nullptr;
  engine::Image* carTexture = nullptr;

  static void display(const std::string& carModel, int duration);
  static void hide();
  void buttonCloseClicked();

 private:
  engine::Routine displayDelayed(std::string carModel, int duration);
};

}  // namespace game
