// The store as far as the race scene needs it: opened on a tab over a frozen
// race, closed again with the time scale back at 1, and the purchase events the
// race's dialogs wait for. The packs and their purchases come with the store itself.
#pragma once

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
  // The purchase events are the link's, so screens of other folders hear them.
  static inline engine::Event<>& ticketPurchased = StoreScreenLink::ticketPurchased;
  static inline customModePurchasedDelegate& customModePurchased = StoreScreenLink::customModePurchased;
  // The offers on sale changed (the home screen's offer icons follow it).
  static inline engine::Event<> offersChanged;

  // The screen stored when it woke, else the first one in the scene (or none).
  static StoreScreen* instance();
  static bool isOpen();

  engine::GameObject* container = nullptr;
  engine::Text* tabTitle = nullptr;
  // The scene's button wiring, kept as long as the widgets live.
  engine::SubscriptionSet bindings;
  StoreTab currentTab = StoreTab::Coin;

  void display(StoreTab tab);
  // `force` closes without the back sound.
  void hide(bool force);
  void closeClicked() { hide(false); }
  // The coin tab's toggle (the garage presses it for a big shortfall); counted until the store has its tabs.
  void tabCoinsClicked(bool state) { coinTabClicks += state ? 1 : 0; }
  int coinTabClicks = 0;

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
