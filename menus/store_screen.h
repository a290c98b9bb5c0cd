// The store, until the full store screen comes: opened on a tab (coin or ticket
// packs; the VIP tab shows the coin packs) over a frozen race or the menu, with
// a buy row per pack of the root's StoreCatalog, and a status line that stands
// in for the purchase overlay (waiting, failed with the store's reason, done).
// A row buys through the purchase manager and grants by product id, so what a
// purchase gives does not depend on this screen still being open.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "ui_kit/shared_screens.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class StoreScreen : public engine::Component {
 public:
  using customModePurchasedDelegate = engine::Event<>;
  // The purchase events are the link's, so screens of other folders (and the grants) hear them.
  static inline engine::Event<>& ticketPurchased = StoreScreenLink::ticketPurchased;
  static inline customModePurchasedDelegate& customModePurchased = StoreScreenLink::customModePurchased;
  // The offers on sale changed (the home screen's offer icons follow it).
  static inline engine::Event<> offersChanged;

  // The screen stored when it woke, else the first one in the scene (or none).
  static StoreScreen* instance();
  static bool isOpen();

  engine::GameObject* container = nullptr;
  engine::Text* tabTitle = nullptr;
  engine::GameObject* packList = nullptr;  // the rows of the open tab
  engine::GameObject* coinTab = nullptr;
  engine::GameObject* ticketTab = nullptr;
  engine::Text* statusLabel = nullptr;
  // The scene's button wiring, kept as long as the widgets live.
  engine::SubscriptionSet bindings;
  StoreTab currentTab = StoreTab::Coin;

  void display(StoreTab tab);
  // `force` closes without the back sound.
  void hide(bool force);
  void closeClicked() { hide(false); }
  void buyClicked(const std::string& productId);
  // The overlay's states: 0 waiting, 1 failed (with the reason), 2 done.
  void showStatus(int state, const std::string& message);
  // The coin tab's toggle (the garage presses it for a big shortfall); counted until the store has its tabs.
  void tabCoinsClicked(bool state) { coinTabClicks += state ? 1 : 0; }
  int coinTabClicks = 0;

  void awake() override;
  void onDestroy() override;

 private:
  void fillRows();
  engine::SubscriptionSet rowBindings_;
};

}  // namespace game
