/*
 * Connects the game to the platform's app store: it sets the store up on start, polls it on each
 * update, starts purchases and answers the store's callbacks. BuyProduct remembers the product id
 * and the buyer's action, and ProcessPurchase uses both to choose between that action and the
 * grant by product id. The in-progress flag goes up in BuyProduct and comes down on delivery,
 * failure or deferral. Outside test mode, nothing can be bought before OnInitialized has run.
 */
#include "services/purchase_manage.h"

#include <utility>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/store/key_value_store.h"
#include "services/analytics_sink.h"
#include "services/purchase_grants.h"
#include "services/purchase_overlay_link.h"

namespace game {

using platform::ProductKind;

namespace {
PurchaseManage* instance_ = nullptr;
// Drops the overlay hooks along with the pointer, since they may hold on to a scene that is gone.
const bool registered = engine::ProcessState::add("PurchaseManage", [] {
  instance_ = nullptr;
  PurchaseOverlayLink::reset();
});
}  // namespace

PurchaseManage::PurchaseManage() : store_(platform::AppStore::fromOptions()) {}

PurchaseManage::~PurchaseManage() = default;

PurchaseManage* PurchaseManage::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<PurchaseManage>(true);
  return instance_;
}

void PurchaseManage::awake() {
  (void)registered;
  instance_ = this;
}

void PurchaseManage::onDestroy() {
  if (instance_ == this) instance_ = nullptr;
  // The store was given this object as its listener in Initialize, so the link is cut before the
  // object goes away.
  if (store_) store_->detach();
}

void PurchaseManage::start() { Initialize(); }

void PurchaseManage::update() { store_->poll(); }

// A null store is ignored, which keeps store_ usable for update(). Replacing the store after
// initialisation would leave _iStoreController pointing at the destroyed one.
void PurchaseManage::setStore(std::unique_ptr<platform::AppStore> store) {
  if (store) store_ = std::move(store);
}

// The count is 2 single products, 5 coin packs, 4 ticket packs, 7 promotions and 3 subscriptions,
// 21 in all. The kind matters: a consumable can be bought again once it is finished, while a
// non-consumable is owned for good. Ids are built from the loop counter, for example
// "com.zkp.coin_1" to "com.zkp.coin_5".
std::vector<platform::ProductDefinition> PurchaseManage::registeredProducts() {
  std::vector<platform::ProductDefinition> p;
  p.push_back({"com.starter_pack", ProductKind::NonConsumable, ""});
  p.push_back({"com.premiumcase", ProductKind::Consumable, ""});
  for (int i = 1; i <= 5; ++i) p.push_back({"com.zkp.coin_" + std::to_string(i), ProductKind::Consumable, ""});
  for (int i = 1; i <= 4; ++i) p.push_back({"com.zkp.ticket_" + std::to_string(i), ProductKind::Consumable, ""});
  for (int i = 1; i <= 7; ++i)
    p.push_back({"com.promotion" + std::to_string(i) + ".moto", ProductKind::NonConsumable, ""});
  // The subscriptions carry the Android store's id, which equals the product id.
  for (const char* id : {vipBasicProductId, vipPremiumProductId, vipUltimateProductId})
    p.push_back({id, ProductKind::Subscription, id});
  return p;
}

void PurchaseManage::Initialize() {
  // Further calls do nothing while the store is being set up or once it is ready, so the products
  // are not registered twice.
  if (_isIniting || _isInited) return;
  // Set before the store is called: if the store answers within that call, OnInitialized clears
  // the flag, and setting it afterwards would leave it stuck.
  _isIniting = true;
  if (_purchaseBuild.empty()) _purchaseBuild = registeredProducts();
  engine::log::info(" Initialize {}", _purchaseBuild.size());
  store_->initialize(_purchaseBuild, this);
}

void PurchaseManage::OnInitialized(platform::AppStore& store) {
  engine::log::info("Initialize Success!");
  // Null until this point; BuyProduct needs both this pointer and _isInited.
  _iStoreController = &store;
  _isIniting = false;
  _isInited = true;
  // Deferred purchases reach OnDeferred straight from the store.
  for (const char* id : {vipBasicProductId, vipPremiumProductId, vipUltimateProductId}) {
    // The result is used without a null check, so the three ids here must stay equal to the
    // product ids in PurchaseGrants::vipPlans().
    const auto* plan = PurchaseGrants::vipPlanFor(id);
    const auto* product = store.product(id);
    // The receipt overrides what was saved: a plan stored as "true" from an earlier run becomes
    // "false" when the store no longer shows a receipt for it.
    engine::Prefs::setString(plan->flagKey, product && product->hasReceipt ? "true" : "false");
    engine::Prefs::flush();
  }
  publishPrices();
}

// Publishes prices in two places: the whole item list goes to GameRoot, and the formatted price
// text goes to the profile if there is one.
void PurchaseManage::publishPrices() {
  std::vector<StoreItem> items;
  auto* profile = PlayerProfile::instance();
  for (const auto& p : store_->products()) {
    items.push_back({p.title, p.definition.id, p.price, p.currencyCode});
    if (profile) profile->setPriceOf(p.definition.id, p.priceText);
  }
  // The list is replaced before the event is raised, so that subscribers read the new prices.
  GameRoot::storeItems = std::move(items);
  if (GameRoot::pricesChanged.hasSubscribers()) GameRoot::pricesChanged.raise();
}

void PurchaseManage::OnInitializeFailed(platform::InitializationFailure reason, const std::string& message) {
  engine::log::info("Billing failed to initialize!");
  if (!message.empty()) return;
  switch (reason) {
    // The desktop's usual state (no --store), so a warning rather than an error.
    case platform::InitializationFailure::PurchasingUnavailable: engine::log::warn("Billing disabled!"); break;
    case platform::InitializationFailure::NoProductsAvailable:
      engine::log::error("No products available for purchase!");
      break;
    case platform::InitializationFailure::AppNotKnown:
      engine::log::error("Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
}

void PurchaseManage::BuyProduct(const std::string& id, std::function<void()> success) {
  // Test mode skips the store, the in-progress flag and the record of the transaction; only the
  // buyer's action runs.
  if (IsTest) {
    if (success) success();
    return;
  }
  IsRestore = false;
  if (!_isInited) {
    engine::log::info("not init");
    return;
  }
  if (_purchaseInProgress) {
    engine::log::info("Please wait, purchase in progress");
    return;
  }
  if (!_iStoreController) {
    engine::log::error("Purchasing is not initialized");
    return;
  }
  currentProductID = id;
  if (!_iStoreController->product(id)) {
    engine::log::error("No product has id {}", id);
    return;
  }
  engine::log::info("_purchaseInProgress {}", id);
  // The action and the flag are set before the store is called, so that a delivery arriving during
  // the call finds them in place.
  _callBack = std::move(success);
  _purchaseInProgress = true;
  _iStoreController->initiatePurchase(id);
  PurchaseOverlayLink::show(PurchaseOverlayLink::Waiting);
  AnalyticsSink::LogEvent("PrepareBuy" + id);
}

// Decides whether the store may finish a transaction. Complete means that the goods were given and
// recorded, now or earlier; Pending keeps the transaction with the store so that it can be
// delivered again.
platform::ProcessingResult PurchaseManage::ProcessPurchase(const platform::StoreTransaction& purchase) {
  engine::log::info("PurchaseProcessingResult      {}", purchase.productId);
  _purchaseInProgress = false;
  // The record is kept per transaction, not per product: buying the same coin pack twice gives two
  // transaction ids and two grants, while the same transaction delivered twice gives one.
  const std::string key = grantedKey(purchase.transactionId);
  if (engine::Prefs::getInt(key, 0) == 1) {
    engine::log::info("purchase {} ({}) was granted before; finishing it", purchase.productId, purchase.transactionId);
    return platform::ProcessingResult::Complete;
  }
  // currentProductID keeps its value after a purchase ends, so a match alone does not mean that a
  // buyer is still waiting; the action is checked separately.
  if (purchase.productId == currentProductID) {
    AnalyticsSink::LogEvent("SuccessBuy" + currentProductID);
    PurchaseOverlayLink::show(PurchaseOverlayLink::Success);
    if (_callBack) {
      _callBack();
    } else if (!PurchaseGrants::grant(purchase.productId)) {
      // Returns before the record is written, so a later delivery of this transaction is not
      // mistaken for one already granted.
      return platform::ProcessingResult::Pending;
    }
  } else if (!PurchaseGrants::grant(purchase.productId)) {
    // Nothing to give for it here: kept, not consumed without its goods.
    return platform::ProcessingResult::Pending;
  }
  // The goods and the record of them reach the disk in one flush, before the store lets go.
  engine::Prefs::setInt(key, 1);
  if (!engine::Prefs::flush()) {
    // Kept with the store: handed over again at the next start, where the record
    // (if a later flush saved it with the goods) finishes it without a second grant.
    engine::log::warn("purchase {} ({}) granted but not saved yet; left pending with the store", purchase.productId,
                      purchase.transactionId);
    return platform::ProcessingResult::Pending;
  }
  return platform::ProcessingResult::Complete;
}

void PurchaseManage::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailure reason) {
  const char* name = platform::purchaseFailureName(reason);
  engine::log::error("{}     {}", product.definition.id, name);
  // Lets the next BuyProduct through; while this is set, new purchases are turned away.
  _purchaseInProgress = false;
  PurchaseOverlayLink::show(PurchaseOverlayLink::Failed, name);
}

void PurchaseManage::OnDeferred(const platform::StoreProduct& product) {
  // The store finishes it later; the player may buy on meanwhile, and the
  // delivery is granted by its id, with no buyer waiting for it.
  engine::log::info("Purchase deferred: {}", product.definition.id);
  _purchaseInProgress = false;
  // currentProductID still names this product, so the late delivery takes the same branch as a
  // normal one. With the action cleared, it is granted by its id and does not run code from a
  // screen that may be closed.
  _callBack = nullptr;
  PurchaseOverlayLink::hide();
}

void PurchaseManage::RestorePurchases(std::function<void(const std::string&)> success) {
  if (!_isInited) {
    engine::log::info("RestorePurchases FAIL. Not initialized.");
    return;
  }
  // Where restoring is not supported the overlay shows the failure and the caller's action is not
  // called.
  if (!store_->supportsRestore) {
    PurchaseOverlayLink::show(PurchaseOverlayLink::Failed, "Restore Fail");
    engine::log::info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                      engine::Application::platformName());
    return;
  }
  PurchaseOverlayLink::show(PurchaseOverlayLink::Waiting);
  engine::log::info("RestorePurchases started ...");
  // Stored before the restore begins, because the first lambda below calls it for each product id
  // that the store reports.
  _callBackRestore = std::move(success);
  store_->restoreTransactions(
      [this](const std::string& productId) {
        if (_callBackRestore) _callBackRestore(productId);
      },
      [](bool result) {
        // A true result only says that the request went through; as the log line notes, there may
        // have been nothing to restore.
        if (result) PurchaseOverlayLink::show(PurchaseOverlayLink::Success);
        else PurchaseOverlayLink::show(PurchaseOverlayLink::Failed, "Restore Fail");
        engine::log::info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                          result ? "True" : "False");
      });
}

// CallBack is taken by value so that the coroutine holds its own copy. A reference could dangle,
// because the caller's object may be gone by the time the wait ends.
engine::Routine PurchaseManage::DelayTimeCallBack(float time, std::function<void()> CallBack) {
  co_await engine::WaitSeconds{time};
  if (CallBack) CallBack();
}

}  // namespace game
