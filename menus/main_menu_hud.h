// The bar across the top of the menu: the player's name and picture, coins and
// tickets, the level with its progress bar and the VIP badge. It follows the
// profile's change events and counts every change up or down on screen; its
// coin, ticket and VIP controls open the store on that tab. It also switches
// the menu's central panels on and off for the screens.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "ui_kit/shared_screens.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UiParticleBurst;

class MainMenuHud : public engine::Component {
 public:
  // The bar stored when it started; before that the scene is searched and the result kept.
  static MainMenuHud* instance();

  engine::GameObject* containerGO = nullptr;
  engine::Text* usernameLabel = nullptr;
  engine::Image* userPicture = nullptr;
  engine::Text* coinsLabel = nullptr;
  engine::Text* ticketsLabel = nullptr;
  engine::Text* levelLabel = nullptr;
  engine::Image* levelBar = nullptr;
  engine::Image* levelGlow = nullptr;
  engine::Image* vipLevel = nullptr;
  engine::GameObject *mainMenu = nullptr, *gangsMenu = nullptr, *freeRideMenu = nullptr, *onlineRacesMenu = nullptr,
                     *policeModeMenu = nullptr, *maps = nullptr, *carArea = nullptr;
  UiParticleBurst* coinParticles = nullptr;
  UiParticleBurst* ticketParticles = nullptr;
  std::array<std::string, 6> vipIcons;  // badge sprite per VIP level 0..5

  int oldCoins = -1;
  int oldTickets = -1;
  float oldLevel = -1;

  static inline float coinChangeAnimationDuration = 1.0f;
  static inline float ticketChangeAnimationDuration = 1.0f;
  static inline float levelChangeAnimationDuration = 1.0f;

  void display();
  void hide();
  void updateVipLevel();
  void updateUserInfo();
  void updateCoins();
  void updateTickets();
  void updateLevel();

  void buttonCoinClicked();
  void buttonTicketClicked();
  void buttonVipLevelClicked();

  void HideMainMenu();
  void DisplayMainMenu();
  void HideMaps();
  void DisplayMaps();
  void HideGangsMenu();
  void DisplayGangsMenu();
  void HideFreeRideMenu();
  void DisplayFreeRideMenu();
  void HideOnlineRacesMenu();
  void DisplayOnlineRacesMenu();
  void HidePoliceModeMenu();
  void DisplayPoliceModeMenu();
  void hideCarArea();
  void displayCarArea();
  void ShowCenterUI();

  // The bar's fill for the part of a level reached: 8 % to 92 % of the bar, within 0..1.
  static float levelBarFill(float fraction);

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  enum class Figure { Coins, Tickets };
  engine::Routine countAnimation(Figure figure);
  engine::Routine levelAnimation();
  void openStore(StoreTab tab);

  engine::SubscriptionSet subscriptions_;
};
}  // namespace game
