// The question before leaving the game, opened by the back key on the home
// screen: quit, or stay. Under it a row of the maker's other apps from the
// synced settings (`exitApps`): a slot shows once its icon has arrived, and a
// tap opens the address of the app it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "menus/menu_panel.h"

namespace engine {
class Button;
class RawImage;
class Text;
class UiTexture;
}  // namespace engine

namespace game {

// One app slot of the row.
struct ExitAppItemView {
  engine::GameObject* container = nullptr;  // shown: the slot is visible
  engine::Button* button = nullptr;
  engine::Text* name = nullptr;
  engine::RawImage* icon = nullptr;
};

class ExitDialog : public MenuPanel<ExitDialog> {
 public:
  engine::GameObject* exitAppsContainer = nullptr;
  std::vector<ExitAppItemView> exitAppsUI;

  static void display();
  void hide();
  void buttonCancelClicked();
  // Ends the game loop: the store is flushed and the game exits with code 0.
  void buttonExitClicked();
  // Refills the slots from the synced settings' list.
  void updateApps();

  void onEnable() override;
  void onDisable() override;

 private:
  void iconArrived(size_t slot, int refresh, const std::shared_ptr<engine::UiTexture>& picture);
  void appTapped(size_t slot);
  engine::SubscriptionSet subscriptions_;
  std::vector<engine::Subscription> taps_;  // one per slot; a refresh replaces it
  std::vector<std::string> addresses_;      // the address of the entry each slot shows
  int refresh_ = 0;                         // numbers the refreshes: an older one's icons are dropped
};

}  // namespace game
