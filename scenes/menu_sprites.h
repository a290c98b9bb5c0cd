// The menu's pictures, drawn by the game (it ships no art): a thumbnail per map,
// the racers' portraits, the VIP badges, rings for the mission map, the ticket
// mark, and the home screen's and the mission map's backgrounds.
#pragma once

#include <string>

#include "core/game_types.h"

namespace game {

struct MenuSprites {
  // Registers every picture (again after a reset of the sprite registry).
  static void registerAll();
  static std::string mapThumb(MapType map) { return "MapThumb/" + enumName(map); }
  static std::string vipBadge(int level) { return "VipBadge/" + std::to_string(level); }
  static constexpr const char* ring = "Menu/ring";
  static constexpr const char* dashedRing = "Menu/ring_dashed";
  static constexpr const char* ticket = "Menu/ticket";
  static constexpr const char* backdrop = "Menu/backdrop";
  static constexpr const char* missionMap = "Menu/mission_map";
  // The garage's icons: the photo button, the colour and tyre tabs.
  static constexpr const char* camera = "Menu/camera";
  static constexpr const char* paint = "Menu/paint";
  static constexpr const char* tyre = "Menu/tyre";
};

}  // namespace game
