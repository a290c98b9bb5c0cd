// The menu's pictures, drawn by the game (it ships no art): a thumbnail per map,
// the racers' portraits, the VIP badges, rings for the mission map, the ticket
// mark, the online lobby's globe with its marker and the reward cases, and the
// home screen's and the mission map's backgrounds.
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
  static constexpr const char* globe = "Menu/globe";
  static constexpr const char* globeMarker = "Menu/globe_marker";
  static constexpr const char* silverCase = "Menu/case_silver";
  static constexpr const char* goldCase = "Menu/case_gold";
  // The garage's icons: the photo button, the colour and tyre tabs.
  static constexpr const char* camera = "Menu/camera";
  static constexpr const char* paint = "Menu/paint";
  static constexpr const char* tyre = "Menu/tyre";
};

}  // namespace game
