// The cover shown while a scene loads. Two faces: a plain loading panel, and a
// versus panel that introduces a race with its prize, rule title and comment,
// the player's card and one card per rival (or the online opponent's card).
// Opening one face never closes the other; hide closes both.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game {

// The widgets of one racer card.
struct RacerCardView {
  engine::GameObject* container = nullptr;
  engine::Text* name = nullptr;
  engine::Image* stars = nullptr;
  engine::Text* level = nullptr;
  engine::Image* photo = nullptr;
  engine::Image* flag = nullptr;
  engine::Image* car = nullptr;
  engine::Text* pr = nullptr;
};

class RaceLoadingScreen : public engine::Component {
 public:
  static RaceLoadingScreen* instance();
  static void display(bool isRace, bool isOnline);
  static void hide();
  static bool isOpen();

  engine::GameObject *loadingContainer = nullptr, *racingContainer = nullptr, *flagContainer = nullptr,
                     *vsContainer = nullptr;
  engine::Text *prize = nullptr, *title = nullptr, *comment = nullptr;
  std::string star = "glyph_\xE2\x98\x85";
  engine::RawImage *playerCar = nullptr, *opponentCar = nullptr;
  RacerCardView player, opponent;
  std::vector<RacerCardView> racers;
  // Where the player's card, the "versus" part and its "VS" mark stand in each
  // face: beside up to three rivals, or face to face with one opponent.
  struct FaceLayout {
    engine::Vector2 player, versus, mark;
  };
  FaceLayout raceLayout, onlineLayout;
  engine::GameObject* vsMark = nullptr;

  static const std::array<const char*, 26> firstNameList;
  static const std::array<const char*, 26> lastNameList;

  void setRacers(bool isOnlineMode);
  static std::string RandomName();
  // The rival's PR on the card: its bike's PR plus 70 x the race's difficulty, halves to even.
  static int rivalPR(int vehiclePR, float difficulty);

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
