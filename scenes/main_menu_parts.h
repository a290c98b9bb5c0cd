// The pieces of the "mainmenu" scene, each built under the menu's canvas. The
// home screen and the top bar are in main_menu_scene.cpp, the map screens and
// the mission map in menu_map_screens.cpp, the map and mode screen, the
// custom race and the online lobby in their own files, the pop-ups in
// menu_panels.cpp.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class MainMenuController;
struct GameData;
class OnlineRoomCard;
class OnlineWinRewardsPanel;

// Layout of the 1280x720 reference canvas below the top bar.
struct MenuLayout {
  static constexpr float topBarHeight = 80;
  static constexpr float edge = 32;
  // The back button at the top left under the bar, and the screen's title beside it.
  static engine::Button* backButton(engine::GameObject* screen);
  static void screenTitle(engine::GameObject* screen, const std::string& term);
  // An opaque screen under the top bar that hides the home screen behind it.
  static engine::GameObject* screenContainer(engine::GameObject* screenRoot);
  // The picture of the career's last boss, kept in the dark until his race is open.
  static std::optional<std::string> lastBossAvatar();
};

void buildModeMapScreens(engine::GameObject* canvas);
// The map and mode screen (under the top bar) and the custom race (a modal panel).
void buildMapModeScreen(engine::GameObject* canvas);
void buildCustomRaceScreen(engine::GameObject* canvas);
void buildMissionMapScreen(engine::GameObject* canvas);
// The garage with its photo mode, and the 3D sets: the road the player's bike
// rides in on behind the home screen, the showroom, the bike-picture stand.
void buildGarage(engine::GameObject* canvas, MainMenuController* controller);
// The titled panels: mode screens still to come, the pop-ups, the store.
void buildMenuPanels(engine::GameObject* canvas, MainMenuController* controller);
// The case reel, the login calendar, the daily race panel and pop-up, the starter pack, the VIP plans, the free-bike notice.
void buildEconomyScreens(engine::GameObject* canvas, const GameData& data);
// The online races screen, and the pieces of it others show: the win track as
// a panel `width` wide (the map screen embeds one) and the room card.
void buildOnlineLobbyScreen(engine::GameObject* canvas);
OnlineWinRewardsPanel* buildOnlineWinRewardsPanel(engine::GameObject* parent, engine::Vector2 anchor,
                                                  engine::Vector2 pos, float width);
OnlineRoomCard* buildOnlineRoomCard(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 pos);

}  // namespace game
