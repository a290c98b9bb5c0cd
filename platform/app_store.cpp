/*
 * Simulates a store whose requests are queued and answered from poll(). initialize() reads the
 * saved transactions, matches the game's products with the console's and queues a hand-over for
 * each record left from before. A purchase runs from initiatePurchase() through answerPurchase(),
 * with approveDeferred() in between for a deferred one, to handOver(), which asks the listener to
 * process it. records_ and owned_ mirror the file, so code that changes them calls save(). Queued
 * steps carry transaction ids and look the record up again, because the vector may have changed
 * meanwhile.
 */
#include "platform/app_store.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/atomic_file.h"
#include "engine/app/data_folder.h"
#include "engine/app/launch_options.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace platform {

namespace {

// Builds one console entry. The price text follows from the price with two decimals, so 0.99 gives
// "$0.99".
StoreProduct sold(const char* id, ProductKind kind, const char* title, double price) {
  StoreProduct p;
  p.definition = {id, kind, ""};
  p.title = title;
  p.price = price;
  p.currencyCode = "USD";
  p.priceText = fmt::format("${:.2f}", price);
  return p;
}

// Consumables can be bought again and again; the other kinds are owned once, which
// answerPurchase() enforces through hasReceipt.
bool keepsReceipt(ProductKind kind) { return kind != ProductKind::Consumable; }

}  // namespace

const char* purchaseFailureName(PurchaseFailure reason) {
  switch (reason) {
    case PurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
    default: return "StoreError";
  }
}

const char* initializationFailureName(InitializationFailure reason) {
  switch (reason) {
    case InitializationFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailure::NoProductsAvailable: return "NoProductsAvailable";
    default: return "AppNotKnown";
  }
}

std::optional<StoreAnswer> AppStore::parseAnswer(const std::string& text) {
  if (text == "approve") return StoreAnswer::Approve;
  if (text == "decline") return StoreAnswer::Decline;
  if (text == "fail") return StoreAnswer::Fail;
  if (text == "defer") return StoreAnswer::Defer;
  return std::nullopt;
}

// A missing setting and an unknown one both leave the answer empty. A store object is still
// returned, and its initialisation then fails with PurchasingUnavailable.
std::unique_ptr<AppStore> AppStore::fromOptions() {
  std::optional<StoreAnswer> answer;
  if (auto text = engine::LaunchOptions::get("store")) {
    answer = parseAnswer(*text);
    if (!answer) engine::log::warn("app store: unknown answer '{}'; no store this run", *text);
  }
  return std::make_unique<AppStore>(answer, engine::DataFolder::path() + "/store");
}

const std::vector<StoreProduct>& AppStore::console() {
  // Built once, on the first call, so references and iterators into the list stay valid for the
  // rest of the run.
  static const std::vector<StoreProduct> products = [] {
    using K = ProductKind;
    std::vector<StoreProduct> p = {
        sold("com.starter_pack", K::NonConsumable, "Starter pack", 2.99),
        sold("com.premiumcase", K::Consumable, "Premium case", 1.99),
        sold("com.zkp.coin_1", K::Consumable, "10,000 coins", 0.99),
        sold("com.zkp.coin_2", K::Consumable, "60,000 coins", 4.99),
        sold("com.zkp.coin_3", K::Consumable, "150,000 coins", 9.99),
        sold("com.zkp.coin_4", K::Consumable, "400,000 coins", 19.99),
        sold("com.zkp.coin_5", K::Consumable, "1,200,000 coins", 49.99),
        sold("com.zkp.ticket_1", K::Consumable, "10 tickets", 0.99),
        sold("com.zkp.ticket_2", K::Consumable, "60 tickets", 4.99),
        sold("com.zkp.ticket_3", K::Consumable, "140 tickets", 9.99),
        sold("com.zkp.ticket_4", K::Consumable, "320 tickets", 19.99),
    };
    // Gives com.promotion1.moto to com.promotion7.moto, all at the same price.
    for (int i = 1; i <= 7; ++i) {
      auto id = fmt::format("com.promotion{}.moto", i);
      auto title = fmt::format("Promotion bike {}", i);
      p.push_back(sold(id.c_str(), K::NonConsumable, title.c_str(), 3.99));
    }
    p.push_back(sold("vip_basic", K::Subscription, "VIP Basic, 7 days", 4.99));
    p.push_back(sold("vip_premium", K::Subscription, "VIP Premium, 7 days", 9.99));
    p.push_back(sold("vip_ultimate", K::Subscription, "VIP Ultimate, 7 days", 19.99));
    return p;
  }();
  return products;
}

AppStore::AppStore(std::optional<StoreAnswer> answer, std::string folder)
    : answer_(answer), folder_(std::move(folder)), path_(folder_ + "/transactions.json") {}

AppStore::~AppStore() = default;

void AppStore::later(double delay, std::function<void()> answer) { pending_.later(delay, std::move(answer)); }

void AppStore::poll() { pending_.poll(); }

// The pointer refers into products_, which initialize() rebuilds; do not keep it across polls.
const StoreProduct* AppStore::product(const std::string& id) const {
  for (auto& p : products_)
    if (p.definition.id == id) return &p;
  return nullptr;
}

// Null when no record has this id. The pointer goes stale as soon as records_ grows, shrinks or is
// reloaded.
AppStore::Record* AppStore::find(const std::string& transactionId) {
  for (auto& r : records_)
    if (r.transactionId == transactionId) return &r;
  return nullptr;
}

std::string AppStore::newTransactionId() const {
  // Unique across runs: the ids also key the game's record of what it granted.
  std::random_device device;
  // Two draws fill the upper and lower halves of 64 bits, printed as 16 hex digits with leading
  // zeros.
  uint64_t bits = (uint64_t(device()) << 32) ^ device();
  return fmt::format("T{}-{:016x}", engine::Clock::nowUnix(), bits);
}

// ---------------------------------------------------------------- the file

void AppStore::load() {
  // Memory is emptied first, so after this call it holds what the file lists or nothing.
  records_.clear();
  owned_.clear();
  auto text = engine::AtomicFile::read(path_);
  if (!text) return;  // no purchase made yet
  try {
    auto j = nlohmann::json::parse(*text);
    for (auto& t : j.at("transactions")) {
      Record r{t.at("id").get<std::string>(), t.at("product").get<std::string>(), t.at("state").get<std::string>(),
               t.value("recorded", 0LL)};
      // An unknown state rejects the whole file through the handler below, instead of dropping a
      // single purchase silently.
      if (r.state != "approved" && r.state != "deferred") throw std::runtime_error("unknown state " + r.state);
      records_.push_back(std::move(r));
    }
    for (auto& id : j.value("owned", nlohmann::json::array())) owned_.push_back(id.get<std::string>());
  } catch (const std::exception& e) {
    // Kept aside, not overwritten: what it lists may still be owed to the player.
    auto aside = fmt::format("{}.broken-{}", path_, engine::Clock::nowUnix());
    std::error_code ec;
    // The error_code overload keeps a failed rename from throwing out of this handler.
    std::filesystem::rename(path_, aside, ec);
    engine::log::error("app store: {} cannot be read ({}); kept as {}", path_, e.what(), aside);
    // The loop may have added some records before the error, so the partial list is dropped.
    records_.clear();
    owned_.clear();
  }
}

// Rewrites the whole file from memory. On false the change exists in memory only, and the caller
// decides whether to undo it.
bool AppStore::save() {
  nlohmann::ordered_json j;
  j["transactions"] = nlohmann::ordered_json::array();
  for (auto& r : records_)
    j["transactions"].push_back({{"id", r.transactionId}, {"product", r.productId}, {"state", r.state},
                                 {"recorded", r.recorded}});
  j["owned"] = owned_;
  std::string error;
  if (engine::AtomicFile::write(path_, j.dump(2) + "\n", error)) return true;
  engine::log::error("app store: cannot write {}: {}", path_, error);
  return false;
}

// ---------------------------------------------------------------- initialisation

void AppStore::initialize(std::vector<ProductDefinition> products, AppStoreListener* listener) {
  // The listener is stored at once but hears nothing until the queued answer runs. With the
  // default delays OnInitialized comes about 1 s after the request and the first hand-over about 1
  // s after that.
  listener_ = listener;
  later(answerSeconds, [this, products = std::move(products)] {
    // detach() may have been called while the answer was waiting.
    if (!listener_) return;
    if (!answer_) {
      listener_->OnInitializeFailed(InitializationFailure::PurchasingUnavailable, "");
      return;
    }
    // Must run before the products are matched, since hasReceipt is worked out from owned_.
    load();
    products_.clear();
    for (auto& def : products) {
      auto it = std::find_if(console().begin(), console().end(),
                             [&](const StoreProduct& p) { return p.definition.id == def.id; });
      if (it == console().end()) continue;  // not set up on the console: the store does not know it
      StoreProduct p = *it;
      // The game's definition replaces the console's, so the kind the game registered decides
      // whether a receipt is kept; title and price stay the console's.
      p.definition = def;
      p.hasReceipt = keepsReceipt(def.kind) && std::count(owned_.begin(), owned_.end(), def.id) > 0;
      products_.push_back(std::move(p));
    }
    if (products_.empty()) {
      listener_->OnInitializeFailed(InitializationFailure::NoProductsAvailable, "");
      return;
    }
    // Set only past the check for an answer, which is what lets answerPurchase() dereference
    // answer_.
    initialized_ = true;
    // What an earlier run left: deferred ones were approved meanwhile, all are owed.
    bool changed = false;
    for (auto& r : records_)
      if (r.state == "deferred") {
        r.state = "approved";
        changed = true;
      }
    if (changed) save();
    // Called before any hand-over is queued, so the listener knows the store before it is asked to
    // process a purchase.
    listener_->OnInitialized(*this);
    for (auto& r : records_) {
      // The id is copied into the queued call; a reference to the record could dangle by the time
      // it runs.
      auto id = r.transactionId;
      later(handOverSeconds, [this, id] { handOver(id); });
    }
  });
}

// ---------------------------------------------------------------- purchases

void AppStore::initiatePurchase(const std::string& productId) {
  later(answerSeconds, [this, productId] { answerPurchase(productId); });
}

void AppStore::answerPurchase(const std::string& productId) {
  if (!listener_) return;
  const StoreProduct* p = product(productId);
  // Before initialisation every request fails with PurchasingUnavailable; afterwards an
  // unregistered id gives ProductUnavailable. With no product to report, the listener gets a blank
  // one carrying just the id.
  if (!initialized_ || !p) {
    StoreProduct unknown;
    unknown.definition.id = productId;
    listener_->OnPurchaseFailed(p ? *p : unknown,
                                initialized_ ? PurchaseFailure::ProductUnavailable : PurchaseFailure::PurchasingUnavailable);
    return;
  }
  // Consumables never have a receipt, so this stops only a second purchase of something owned.
  if (p->hasReceipt) {
    listener_->OnPurchaseFailed(*p, PurchaseFailure::DuplicateTransaction);
    return;
  }
  switch (*answer_) {
    case StoreAnswer::Decline: listener_->OnPurchaseFailed(*p, PurchaseFailure::PaymentDeclined); return;
    case StoreAnswer::Fail: listener_->OnPurchaseFailed(*p, PurchaseFailure::StoreError); return;
    default: break;
  }
  const bool deferred = *answer_ == StoreAnswer::Defer;
  Record r{newTransactionId(), productId, deferred ? "deferred" : "approved", engine::Clock::nowUnix()};
  records_.push_back(r);
  // The record has to be on disk before the listener hears of the purchase, or a crash in between
  // would lose it.
  if (!save()) {
    // A purchase the store cannot keep is not taken.
    records_.pop_back();
    listener_->OnPurchaseFailed(*p, PurchaseFailure::StoreError);
    return;
  }
  engine::log::info("app store: {} {} as {}", productId, deferred ? "deferred" : "approved", r.transactionId);
  const std::string id = r.transactionId;
  if (deferred) {
    listener_->OnDeferred(*p);
    // With the default delays a deferred purchase reaches the listener about 1 + 10 + 1 = 12 s
    // after the request.
    later(deferSeconds, [this, id] { approveDeferred(id); });
  } else {
    later(handOverSeconds, [this, id] { handOver(id); });
  }
}

void AppStore::approveDeferred(const std::string& transactionId) {
  Record* r = find(transactionId);
  // Another initialisation may have approved the record already and queued its hand-over, so this
  // late call has nothing to do.
  if (!r || r->state != "deferred") return;
  r->state = "approved";
  r->recorded = engine::Clock::nowUnix();
  save();
  engine::log::info("app store: deferred {} approved as {}", r->productId, transactionId);
  later(handOverSeconds, [this, transactionId] { handOver(transactionId); });
}

void AppStore::handOver(const std::string& transactionId) {
  Record* r = find(transactionId);
  // A second queued hand-over of a finished purchase finds no record and stops here. Without a
  // listener the record stays listed for a later initialisation.
  if (!r || r->state != "approved" || !listener_) return;
  // Copied out of the record, because r may no longer be valid after the listener returns.
  const StoreTransaction purchase{r->transactionId, r->productId};
  if (listener_->ProcessPurchase(purchase) == ProcessingResult::Pending) {
    engine::log::warn("app store: {} ({}) left pending; handed over again at the next start", purchase.productId,
                      purchase.transactionId);
    return;
  }
  // The listener may have started other purchases: look the record up again.
  records_.erase(std::remove_if(records_.begin(), records_.end(),
                                [&](const Record& x) { return x.transactionId == purchase.transactionId; }),
                 records_.end());
  for (auto& p : products_)
    if (p.definition.id == purchase.productId && keepsReceipt(p.definition.kind)) {
      p.hasReceipt = true;
      // Each id is listed once, so a restore reports it once.
      if (std::count(owned_.begin(), owned_.end(), purchase.productId) == 0) owned_.push_back(purchase.productId);
    }
  // One write covers both the removed transaction and the new ownership, so the file never shows
  // the first without the second.
  save();
  engine::log::info("app store: {} finished", purchase.transactionId);
}

void AppStore::restoreTransactions(std::function<void(const std::string&)> restored, std::function<void(bool)> done) {
  later(answerSeconds, [this, restored = std::move(restored), done = std::move(done)] {
    // Only the Fail answer or a missing initialisation makes a restore fail; a store that declines
    // or defers purchases still restores. On failure `restored` is not called, but `done` still
    // gets false.
    const bool ok = initialized_ && answer_ != StoreAnswer::Fail;
    if (ok && restored)
      for (const auto& id : std::vector<std::string>(owned_)) restored(id);
    if (done) done(ok);
  });
}

}  // namespace platform
