// The game's one purchase manager over the platform's app store. When its
// object starts it registers the 21 products and initialises the store; then
// any screen buys with BuyProduct(id, success), where `success` is the screen's
// own grant. One purchase is in flight at a time; the purchase overlay shows
// the wait, the failure and the success; "PrepareBuy<id>" and "SuccessBuy<id>"
// go to analytics.
//
// Every delivery is granted exactly once, also across a crash: the goods and a
// record of the transaction ("iapGranted_<transaction id>") are flushed to the
// store together before the transaction is finished with the app store (a
// flush that fails leaves it pending with the store), and a delivery already
// recorded is finished without a grant. A delivery of the id
// being bought runs the buyer's action; any other (a purchase finished after a
// restart, a deferred one completed) gets the product table's grant. A delivery
// with no goods to give is left unfinished rather than consumed.
//
// The manager lives for the whole run, across scene loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "platform/app_store.h"

namespace game {

class PurchaseManage : public engine::Component, public platform::AppStoreListener {
 public:
  PurchaseManage();
  ~PurchaseManage() override;

  // The manager set when it woke, else the first one in the scene (or none).
  static PurchaseManage* instance();
  // The products in the order they are registered.
  static std::vector<platform::ProductDefinition> registeredProducts();
  // The key recording that a transaction's goods were given.
  static std::string grantedKey(const std::string& transactionId) { return "iapGranted_" + transactionId; }

  static constexpr const char* vipBasicProductId = "vip_basic";
  static constexpr const char* vipPremiumProductId = "vip_premium";
  static constexpr const char* vipUltimateProductId = "vip_ultimate";

  bool IsTest = false;     // tests only: BuyProduct grants at once without any store
  bool IsRestore = false;  // set by the settings screen before a restore; cleared by BuyProduct
  std::string currentProductID;

  void Initialize();
  void BuyProduct(const std::string& id, std::function<void()> success);
  void RestorePurchases(std::function<void(const std::string& productId)> success);
  // Waits `time` seconds of game time, then calls CallBack.
  engine::Routine DelayTimeCallBack(float time, std::function<void()> CallBack);

  bool isInited() const { return _isInited; }
  bool purchaseInProgress() const { return _purchaseInProgress; }
  platform::AppStore& store() { return *store_; }
  // Replaces the app store (tests); before the object starts.
  void setStore(std::unique_ptr<platform::AppStore> store);

  // The store's answers.
  void OnInitialized(platform::AppStore& store) override;
  void OnInitializeFailed(platform::InitializationFailure reason, const std::string& message) override;
  platform::ProcessingResult ProcessPurchase(const platform::StoreTransaction& purchase) override;
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailure reason) override;
  void OnDeferred(const platform::StoreProduct& product) override;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void publishPrices();

  std::unique_ptr<platform::AppStore> store_;
  std::vector<platform::ProductDefinition> _purchaseBuild;
  platform::AppStore* _iStoreController = nullptr;
  bool _purchaseInProgress = false;
  bool _isIniting = false;
  bool _isInited = false;
  std::function<void()> _callBack;
  std::function<void(const std::string&)> _callBackRestore;
};

}  // namespace game
