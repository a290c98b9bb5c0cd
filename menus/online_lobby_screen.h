// The main menu's online races screen: one room a map, each with its name in
// its colour, its distance and its stake; the rooms past the player's level
// locked. The find button starts a search (a whole 5 to 9 s wait with the
// globe turning) or cancels it; a found game becomes a custom race on the
// room's map against three riders of the career roster, with the room's
// distance and stake, started through the pre-race advert and the versus
// screen. Below the rooms, the map's online win track. First-time visitors are
// guided to the first room and the find button.
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "menus/menu_panel.h"
#include "menus/online_win_track.h"

namespace engine {
class GameObject;
}

namespace game {

class OnlineLobbyScreen : public MenuPanel<OnlineLobbyScreen> {
 public:
  // ---- Scene references ----
  // The room buttons (toggles) in map order; each one's parent is named after its map.
  std::vector<engine::GameObject*> mapButtons;
  engine::GameObject* searchingGO = nullptr;             // the searching indicator
  engine::GameObject* buttonSearchOpponentGO = nullptr;  // the find block: "button" with "label"
  engine::GameObject* buttonSearch = nullptr;            // the find button, where the guide points
  engine::GameObject* firstRoomBG = nullptr;             // the first room's picture, where the first guide points
  std::string buttonRed = "button_green";                // the find button's picture while idle
  std::string buttonGray = "button_grey";                // and while it cancels a search
  OnlineWinTrack track;

  int dessertUnlockLevel = 3;  // button 1
  int cityUnlockLevel = 5;     // button 2
  int winterUnlockLevel = 7;   // button 3
  MapType lastSelectedMap = MapType::City;

  // Opens and fills the scene's lobby; the main menu calls it for its online state.
  static void display();
  void hide();
  void OnRoomButtonClicked(engine::GameObject* buttonMap);
  void buttonFindClicked();
  void cancelFindOpponent();
  void OnButtonBackClicked();
  void SetMenuButtonState(engine::GameObject* button, bool state, int lockLevel);

  void CollectReward(int reward) { track.CollectReward(reward); }
  void calculateReset() { track.calculateReset(); }
  void updateResetTimeLeft() { track.updateResetTimeLeft(); }
  void SetMultiplayerInformation() { track.SetMultiplayerInformation(); }

  void onMultiPlayerGameReady();
  void onMultiPlayerGameNotFound();
  void startMultiPlayerGame();
  void SaveValues();
  void loadSceneDelayed();

  // A search this lobby started is running.
  bool searching() const { return searchStarted_; }

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void open();
  void fillRoomButton(engine::GameObject* button, MapType map);
  void showFindButton(bool searching);
  void setMenuButtonsUsable(bool usable);
  engine::Routine guideFirstVisit();

  engine::SubscriptionSet subscriptions_;
  bool searchStarted_ = false;
};

}  // namespace game
