// One online room shown as a card: its name and colour over a picture of its
// map, the players online, the bet, the winner's prize and the target; open or
// locked by whether the player has the map's day race; its info button explains
// the target in the message popup.
#pragma once

#include <string>

#include "core/online_room_type.h"
#include "engine/core/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class OnlineRoomCard : public engine::Component {
 public:
  OnlineRoomType GameType;
  engine::Image* BgImage = nullptr;       // the map's picture
  engine::Image* OverlayImage = nullptr;  // tinted with the room's colour
  engine::Text* NameLabel = nullptr;
  engine::Text *OnlineCountText = nullptr, *WinnerPaidText = nullptr, *BetText = nullptr, *TargetText = nullptr;
  engine::Button* InfoClickable = nullptr;
  std::string LevelCityTexture, LevelVillageTexture, LevelWinterTexture, LevelDesertTexture;
  engine::Text* RoomLockedDescription = nullptr;
  engine::GameObject *LockedGroup = nullptr, *UnlockedGroup = nullptr;

  void Setup(const OnlineRoomType& gameType);
  void InfoClickableClicked();
};

}  // namespace game
