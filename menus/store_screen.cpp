#include "menus/store_screen.h"

#include <vector>

#include "core/game_root.h"
#include "core/game_utilities.h"
#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/i18n/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/purchase_grants.h"
#include "services/purchase_manage.h"
#include "services/purchase_overlay_link.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Localization;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

StoreScreen* instance_ = nullptr;
const bool registered = engine::ProcessState::add("StoreScreen", [] {
  instance_ = nullptr;
  StoreScreen::ticketPurchased.clear();
  StoreScreen::customModePurchased.clear();
});

const Color kBox = Color::fromBytes(32, 36, 50);
const Color kRow = Color::fromBytes(46, 52, 70);
const Color kDark = Color::fromBytes(30, 30, 30);

const char* tabTerm(StoreTab tab) {
  switch (tab) {
    case StoreTab::Ticket: return "tickets";
    case StoreTab::Vip: return "vip";
    default: return "coins";
  }
}

std::string withValue(const std::string& term, const std::string& value) {
  std::string text = Localization::get(term);
  auto at = text.find("{0}");
  return at == std::string::npos ? text : text.replace(at, 3, value);
}

GameObject* node(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
  auto* go = GameObject::create(name, parent);
  RectTransform::of(go)->place({0.5f, 0.5f}, pos, size);
  return go;
}

Text* label(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int fontSize,
            TextAnchor align = TextAnchor::MiddleCenter, bool bold = false, Color color = Color::white()) {
  auto* t = node(name, parent, pos, size)->addComponent<Text>("");
  t->fontSize = fontSize;
  t->alignment = align;
  t->bold = bold;
  t->wrap = false;
  t->setColor(color);
  t->raycastTarget = false;
  return t;
}

GameObject* button(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 pos, Vector2 size,
                   engine::SubscriptionSet& bindings, std::function<void()> onClick) {
  auto* g = node(name, parent, pos, size);
  g->addComponent<engine::Image>(sprite);
  bindings += g->addComponent<engine::Button>()->onClick.subscribe(std::move(onClick));
  return g;
}

// One pack of the open tab: what it gives on the left, its price on the buy button.
struct PackRow {
  std::string id;
  int amount, vipPoint, discount;
  std::string price;
};

}  // namespace

StoreScreen* StoreScreen::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<StoreScreen>(true);
  return instance_;
}

bool StoreScreen::isOpen() {
  auto* s = instance();
  return s && s->container && s->container->activeInHierarchy();
}

void StoreScreen::awake() {
  (void)registered;
  instance_ = this;
  // The purchase overlay, as far as this store has one: its status line.
  engine::Weak<StoreScreen> self(this);
  PurchaseOverlayLink::ShowPlane = [self](int state, const std::string& message) {
    if (auto* s = self.get()) s->showStatus(state, message);
  };
  PurchaseOverlayLink::Hide = [self] {
    if (auto* s = self.get()) s->showStatus(-1, "");
  };
}

void StoreScreen::onDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void StoreScreen::display(StoreTab tab) {
  currentTab = tab;
  if (tabTitle) tabTitle->setText(Localization::get(tabTerm(tab)));
  // The open tab in yellow with a dark caption, the other grey with a white one.
  const bool tickets = tab == StoreTab::Ticket;
  for (auto* t : {coinTab, ticketTab}) {
    if (!t) continue;
    const bool open = (t == ticketTab) == tickets;
    t->getComponent<engine::Image>()->setSprite(open ? "button_yellow" : "button_grey");
    if (auto* caption = t->find("caption")) caption->getComponent<Text>()->setColor(open ? kDark : Color::white());
  }
  fillRows();
  if (container) container->setActive(true);
  engine::log::info("store opened on the {} tab", tabTerm(tab));
}

void StoreScreen::hide(bool force) {
  if (!force) MenuSoundManager::play(SoundEffectId::UI_BACK);
  if (container) container->setActive(false);
  engine::Time::setTimeScale(1);
}

void StoreScreen::fillRows() {
  if (!packList) return;
  while (packList->childCount() > 0) {
    auto* row = packList->child(0);
    row->setParent(nullptr, false);
    GameObject::destroy(row);
  }
  rowBindings_.clear();
  auto* root = GameRoot::instance();
  if (!root) return;
  std::vector<PackRow> rows;
  const bool tickets = currentTab == StoreTab::Ticket;
  // The lookups put the store's price text in place of the catalogue's.
  if (tickets) {
    for (const auto& pack : std::vector<TicketPack>(root->storedata.ticketPacks))
      if (auto* p = root->storedata.getTicketPackWithID(pack.id)) rows.push_back({p->id, p->ticket, p->vipPoint, p->discount, p->price});
  } else {
    for (const auto& pack : std::vector<CoinPack>(root->storedata.coinPacks))
      if (auto* p = root->storedata.getCoinPackWithID(pack.sku)) rows.push_back({p->sku, p->coins, p->vipPoint, 0, p->price});
  }
  const Color amountColor = tickets ? UiPalette::ticketColor : UiPalette::coinColor;
  float y = 140;
  for (const PackRow& r : rows) {
    auto* row = node(r.id, packList, {0, y}, {880, 60});
    row->addComponent<engine::Image>("button")->setColor(kRow);
    auto* icon = node("icon", row, {-400, 0}, {40, 40})->addComponent<engine::Image>(tickets ? "glyph_\xC2\xAE" : "icon_coin");
    icon->setColor(amountColor);
    icon->raycastTarget = false;
    label(row, "amount", {-240, 0}, {260, 50}, 30, TextAnchor::MiddleLeft, true, amountColor)
        ->setText(GameUtilities::formatN0(r.amount));
    label(row, "vipPoints", {20, 0}, {240, 40}, 22, TextAnchor::MiddleLeft, false, UiPalette::vipColor)
        ->setText(withValue("store_vip_points", std::to_string(r.vipPoint)));
    if (r.discount > 0) {
      auto* badge = node("discount", row, {200, 0}, {90, 36});
      badge->addComponent<engine::Image>("bar")->setColor(Color::fromBytes(245, 140, 30));
      label(badge, "label", {0, 0}, {90, 36}, 20, TextAnchor::MiddleCenter, true, kDark)
          ->setText(withValue("store_discount", std::to_string(r.discount)));
    }
    const std::string id = r.id;
    auto* buy = button(row, "buyButton", "button_green", {340, 0}, {180, 48}, rowBindings_, [this, id] { buyClicked(id); });
    label(buy, "price", {0, 0}, {180, 48}, 26, TextAnchor::MiddleCenter, true)->setText(r.price);
    y -= 70;
  }
}

void StoreScreen::buyClicked(const std::string& productId) {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  auto* purchases = PurchaseManage::instance();
  if (!purchases) {
    engine::log::warn("store: no purchase manager in this run; {} is not bought", productId);
    return;
  }
  // Granted by id: the same goods whether or not this screen is still there.
  purchases->BuyProduct(productId, [productId] { PurchaseGrants::grant(productId); });
}

void StoreScreen::showStatus(int state, const std::string& message) {
  if (!statusLabel) return;
  switch (state) {
    case PurchaseOverlayLink::Waiting:
      statusLabel->setText(Localization::get("purchase_waiting"));
      statusLabel->setColor(Color::white());
      break;
    case PurchaseOverlayLink::Failed:
      statusLabel->setText(withValue("purchase_failed", message));
      statusLabel->setColor(Color::fromBytes(240, 90, 80));
      break;
    case PurchaseOverlayLink::Success:
      statusLabel->setText(Localization::get("purchase_done"));
      statusLabel->setColor(UiPalette::ticketColor);
      if (isOpen()) fillRows();  // a store price may have come meanwhile
      break;
    default:
      statusLabel->setText("");
      break;
  }
}

StoreScreen* StoreScreen::build(GameObject* parent) {
  auto* go = GameObject::create("storeScreen", parent);
  RectTransform::of(go)->stretch();
  auto* store = go->addComponent<StoreScreen>();
  auto* container = GameObject::create("container", go);
  RectTransform::of(container)->stretch();
  container->addComponent<engine::Image>("square")->setColor(Color{0, 0, 0, 0.8f});
  auto* box = node("box", container, {0, 0}, {960, 640});
  box->addComponent<engine::Image>("panel")->setColor(kBox);
  auto* title = label(box, "title", {0, 272}, {700, 60}, 44, TextAnchor::MiddleCenter, true, UiPalette::coinColor);
  title->gameObject()->addComponent<engine::LocalizedText>("store");

  auto tab = [&](const char* name, const char* term, StoreTab t) {
    auto* b = button(box, name, "button_grey", {t == StoreTab::Coin ? -110.0f : 110.0f, 208}, {200, 52}, store->bindings,
                     [store, t] {
                       MenuSoundManager::play(SoundEffectId::UI_CLICK);
                       store->display(t);
                     });
    label(b, "caption", {0, 0}, {200, 52}, 28, TextAnchor::MiddleCenter, true, kDark)
        ->gameObject()->addComponent<engine::LocalizedText>(term);
    return b;
  };
  store->coinTab = tab("coinTab", "coins", StoreTab::Coin);
  store->ticketTab = tab("ticketTab", "tickets", StoreTab::Ticket);
  store->packList = node("packs", box, {0, 0}, {880, 360});
  store->statusLabel = label(box, "status", {0, -205}, {880, 40}, 24);
  auto* close = button(box, "closeButton", "button_grey", {0, -268}, {220, 64}, store->bindings,
                       [store] { store->closeClicked(); });
  label(close, "caption", {0, 0}, {220, 64}, 28, TextAnchor::MiddleCenter, true)
      ->gameObject()->addComponent<engine::LocalizedText>("close");
  store->container = container;
  container->setActive(false);
  return store;
}

}  // namespace game
