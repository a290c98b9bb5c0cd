// The desktop's app store, standing in for a phone's in-app purchase service.
// With `--store approve|decline|fail|defer` it sells the products of its own
// console (ids, kinds, titles and price texts) that the game registers; without
// the flag there is no store and initialisation fails as on a device without
// billing. Every answer arrives from poll() on the main loop, 1 s of real time
// after the request.
//
// Purchases are never lost: an approved or deferred purchase is written to
// <folder>/transactions.json (the whole file, synced, renamed into place)
// before the game hears of it, handed to the listener 1 s after it was
// recorded, and removed only once the listener answers Complete. What is still
// listed at the next initialisation is handed over again (deferred ones are
// approved then). Finished non-consumables and subscriptions are recorded as
// owned, for restore.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pending_answers.h"

namespace platform {

enum class ProductKind { Consumable, NonConsumable, Subscription };
enum class StoreAnswer { Approve, Decline, Fail, Defer };
enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  PaymentDeclined,
  DuplicateTransaction,
  StoreError
};
const char* purchaseFailureName(PurchaseFailure reason);
const char* initializationFailureName(InitializationFailure reason);

// A product as the game registers it.
struct ProductDefinition {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  std::string storeSpecificId;  // empty: the id itself
};

// A product as the store sells it.
struct StoreProduct {
  ProductDefinition definition;
  std::string title;
  std::string priceText;  // "$0.99"
  double price = 0;
  std::string currencyCode;
  bool hasReceipt = false;  // an owned non-consumable or subscription
};

// One purchase handed to the game.
struct StoreTransaction {
  std::string transactionId;
  std::string productId;
};

enum class ProcessingResult { Complete, Pending };

class AppStore;

class AppStoreListener {
 public:
  virtual ~AppStoreListener() = default;
  virtual void OnInitialized(AppStore& store) = 0;
  // `message` is empty for the failures the store reports by reason alone.
  virtual void OnInitializeFailed(InitializationFailure reason, const std::string& message) = 0;
  // Complete finishes the transaction; Pending keeps it for the next start.
  virtual ProcessingResult ProcessPurchase(const StoreTransaction& purchase) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
  virtual void OnDeferred(const StoreProduct& product) = 0;
};

class AppStore {
 public:
  // "approve", "decline", "fail" or "defer"; none for anything else.
  static std::optional<StoreAnswer> parseAnswer(const std::string& text);
  // The store of this run: the `--store` setting, kept in the data folder's "store/".
  static std::unique_ptr<AppStore> fromOptions();
  // The products the simulated store's console sells.
  static const std::vector<StoreProduct>& console();

  // No answer: a device without billing. `folder` holds transactions.json.
  AppStore(std::optional<StoreAnswer> answer, std::string folder);
  ~AppStore();
  AppStore(const AppStore&) = delete;
  AppStore& operator=(const AppStore&) = delete;

  double answerSeconds = 1.0;    // from a request to the store's answer
  double handOverSeconds = 1.0;  // from recording an approval to handing it over
  double deferSeconds = 10.0;    // from a deferral to its approval
  bool supportsRestore = true;

  bool available() const { return answer_.has_value(); }
  std::optional<StoreAnswer> answer() const { return answer_; }
  const std::string& transactionsPath() const { return path_; }

  // Registers the products and answers the listener (not owned; it must outlive the store or call detach()).
  void initialize(std::vector<ProductDefinition> products, AppStoreListener* listener);
  void detach() { listener_ = nullptr; }
  bool initialized() const { return initialized_; }
  // The registered products the console sells, after initialisation.
  const std::vector<StoreProduct>& products() const { return products_; }
  const StoreProduct* product(const std::string& id) const;
  void initiatePurchase(const std::string& productId);
  // Hands every owned non-consumable and subscription to `restored`, then `done(ok)`.
  void restoreTransactions(std::function<void(const std::string& productId)> restored, std::function<void(bool)> done);

  // Delivers the answers whose time has come (real time).
  void poll();

  // What the file lists (tests, and the store's own bookkeeping).
  struct Record {
    std::string transactionId, productId, state;  // state "approved" or "deferred"
    long long recorded = 0;                       // Unix seconds
  };
  std::vector<Record> records() const { return records_; }
  std::vector<std::string> owned() const { return owned_; }

 private:
  void later(double delay, std::function<void()> answer);
  void load();
  bool save();
  void answerPurchase(const std::string& productId);
  void handOver(const std::string& transactionId);
  void approveDeferred(const std::string& transactionId);
  Record* find(const std::string& transactionId);
  std::string newTransactionId() const;

  std::optional<StoreAnswer> answer_;
  std::string folder_, path_;
  AppStoreListener* listener_ = nullptr;
  bool initialized_ = false;
  std::vector<StoreProduct> products_;
  std::vector<Record> records_;
  std::vector<std::string> owned_;
  PendingAnswers pending_;
};

}  // namespace platform
