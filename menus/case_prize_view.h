// One piece of the case reel: the prize it shows (coins, tickets or a bike),
// its reveal when won (enlarged in the middle of the screen, with its sound
// and celebration; a bike piece turns round to show the bike won, with its
// view and close buttons) and its way back onto the strip.
#pragma once

#include "core/scene_records.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CaseOpeningScreen;

class CasePrizeView : public engine::Component {
 public:
  CasePrizePiece data;
  CaseOpeningScreen* screen = nullptr;
  engine::GameObject* face = nullptr;  // everything drawn; its width shows the piece's turn
  engine::Text* text = nullptr;
  engine::Image* bg = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Image* carTexture = nullptr;
  engine::Image* iconCar = nullptr;
  engine::Image* iconClose = nullptr;  // the close button of a won bike
  engine::GameObject* button = nullptr;  // the view button of a won bike
  engine::Text* youwinLabel = nullptr;
  engine::Vector2 originalPosition;
  engine::Color originalColor;

  // Fills the piece from its prize; run when the strips are built.
  void prepare();
  void scaleAndDisplay();
  void closeClicked();
  void buttonViewITEMClicked();
  void scaleBackAndTurnInstantly();
  // The piece's half width: how far from its origin the pointer still lands on it.
  float halfWidth() const;

  void start() override;
  void lateUpdate() override;

 private:
  engine::Routine scaleAnimation();
  engine::Routine scaleBackAnimation();
  engine::Routine turnBackAnimation();
  void showFront();
  // Moves the piece under `parent`, where it stands on screen, first or last among its children.
  void moveUnder(engine::GameObject* parent, bool first);
};

}  // namespace game
