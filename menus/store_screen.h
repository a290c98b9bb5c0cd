// The game's store: a full-screen panel with tabs for coin packs, ticket packs
// (with the premium case), the free tab with the maker's pages and the VIP tab
// with the player's VIP progress. Packs are bought with real money through the
// purchase manager; the grant the screen hands it takes the pack as it was when
// the purchase started and gives it whenever the store delivers, also after
// the screen has closed. Screens of other folders open it through its link;
// the purchases of tickets and of the premium case are announced by events.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "services/purchase_grants.h"
#include "ui_kit/shared_screens.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// One coin pack's place in the store: its buy button passes itself on a click.
struct CoinPackSlot {
  std::string sku;
  engine::GameObject* container = nullptr;  // the buy button
  engine::Text* coinsLabel = nullptr;
  engine::Text* priceLabel = nullptr;
  engine::Text* vipPointLabel = nullptr;
  engine::GameObject* card = nullptr;  // the whole card, hidden when the catalogue has no such pack
};

struct TicketPackSlot {
  std::string sku;
  engine::GameObject* container = nullptr;
  engine::Text* ticketsLabel = nullptr;
  engine::Text* priceLabel = nullptr;
  engine::Text* vipPointLabel = nullptr;
  engine::Text* discountLabel = nullptr;
  engine::GameObject* card = nullptr;
};

class StoreScreen : public engine::Component {
 public:
  using ticketPurchasedDelegate = engine::Event<>;
  using premiumCasePurchasedDelegate = engine::Event<>;
  using customModePurchasedDelegate = engine::Event<>;
  using offersChangedHandler = engine::Event<>;
  // The purchase events are the links', so screens of other folders (and the grants) hear them.
  static inline ticketPurchasedDelegate& ticketPurchased = StoreScreenLink::ticketPurchased;
  static inline premiumCasePurchasedDelegate& premiumCasePurchased = PurchaseGrants::premiumCasePurchased;
  static inline customModePurchasedDelegate& customModePurchased = StoreScreenLink::customModePurchased;
  // The offers on sale changed (the home screen's offer icons follow it).
  static inline offersChangedHandler offersChanged;

  static constexpr std::array<int, 6> vipGains{0, 5, 10, 20, 30, 40};

  // The screen stored when it woke, else the first one in the scene (or none).
  static StoreScreen* instance();
  static bool isOpen();

  // ---- Scene references ----
  engine::GameObject* container = nullptr;
  engine::GameObject *coinsTabGO = nullptr, *ticketsTabGO = nullptr, *vipTabGO = nullptr, *freeTabGO = nullptr;
  engine::Toggle *coinsToggle = nullptr, *ticketsToggle = nullptr, *freeToggle = nullptr, *vipToggle = nullptr;
  engine::RectTransform *vipSelected = nullptr, *vipBarTick = nullptr, *vipBarBg = nullptr, *vipBarFg = nullptr;
  engine::Text* vipPoint = nullptr;
  std::array<engine::Image*, 5> vipLevelBg{};
  std::array<engine::Text*, 5> vipLevelPoint{};
  engine::Text* vipComment = nullptr;
  std::vector<CoinPackSlot> coinPacks;
  std::vector<TicketPackSlot> ticketPacks;
  engine::GameObject* premiumCaseCard = nullptr;  // shown only where a case reel can open it
  engine::Text* premiumCasePriceLabel = nullptr;
  engine::Text* premiumCaseVipLabel = nullptr;
  engine::Text *coinsBalance = nullptr, *ticketsBalance = nullptr;
  // The scene's button wiring, kept as long as the widgets live.
  engine::SubscriptionSet bindings;
  StoreTab currentTab = StoreTab::Coin;

  void display(StoreTab type);
  // `force` closes without the back sound.
  void hide(bool force);
  void closeClicked() { hide(false); }
  void updateAllPrices();
  void UpdateVipPanel();

  // ---- Tabs (each acts only when its toggle turns on) ----
  void tabCoinsClicked(bool state);
  void tabTicketsClicked(bool state);
  void tabFreeClicked(bool state);
  void tabVipClicked(bool state);

  // ---- Buttons ----
  void buttonCoinPackClicked(engine::GameObject* buttonGO);
  void buttonTicketPackClicked(engine::GameObject* buttonGO);
  void buyPremiumCase();
  void addVipPoint();
  void displayFacebookPage();
  void displayTwitterPage();

  CoinPackSlot* coinSlotFor(engine::GameObject* buttonGO);
  TicketPackSlot* ticketSlotFor(engine::GameObject* buttonGO);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void showTab(StoreTab tab);
  void setVipLine(StoreTab tab);
  void clearToggleColors();
  void updateBalances();
  engine::Routine openSocialPage(std::string appLink, std::string webLink);
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
