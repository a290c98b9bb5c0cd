#include "menus/store_screen.h"

#include <vector>

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/purchase_grants.h"
#include "services/purchase_manage.h"
#include "services/purchase_overlay_link.h"
#include "ui_kit/number_text.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Localization;
using engine::Text;
using engine::TextAnchor;

namespace {

StoreScreen* instance_ = nullptr;
const bool registered = engine::ProcessState::add("StoreScreen", [] {
  instance_ = nullptr;
  StoreScreen::ticketPurchased.clear();
  StoreScreen::customModePurchased.clear();
  StoreScreen::offersChanged.clear();
});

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

// Screens of other folders (the race's dialogs) open the store through its link.
void StoreScreen::awake() {
  (void)registered;
  instance_ = this;
  StoreScreenLink::display = [this](StoreTab tab) { display(tab); };
  StoreScreenLink::hide = [this](bool force) { hide(force); };
  StoreScreenLink::isOpen = [] { return isOpen(); };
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
  if (instance_ != this) return;
  instance_ = nullptr;
  StoreScreenLink::display = nullptr;
  StoreScreenLink::hide = nullptr;
  StoreScreenLink::isOpen = nullptr;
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
    auto* row = uiPlaced(r.id, packList, {0, y}, {880, 60});
    uiImage(row, "button", kRow);
    uiImage(uiPlaced("icon", row, {-400, 0}, {40, 40}), tickets ? "glyph_\xC2\xAE" : "icon_coin", amountColor)
        ->raycastTarget = false;
    uiText(uiPlaced("amount", row, {-240, 0}, {260, 50}), NumberText::grouped(r.amount), 30, TextAnchor::MiddleLeft,
           amountColor, true);
    uiText(uiPlaced("vipPoints", row, {20, 0}, {240, 40}), withValue("store_vip_points", std::to_string(r.vipPoint)),
           22, TextAnchor::MiddleLeft, UiPalette::vipColor);
    if (r.discount > 0) {
      auto* badge = uiPlaced("discount", row, {180, 0}, {90, 36});
      uiImage(badge, "bar", Color::fromBytes(245, 140, 30));
      uiText(uiPlaced("label", badge, {0, 0}, {90, 36}), withValue("store_discount", std::to_string(r.discount)), 20,
             TextAnchor::MiddleCenter, kDark, true);
    }
    const std::string id = r.id;
    auto* buy = uiButton(row, "buyButton", "button_green", "", {340, 0}, {180, 48}, rowBindings_,
                         [this, id] { buyClicked(id); });
    uiText(uiPlaced("price", buy, {0, 0}, {180, 48}), r.price, 26, TextAnchor::MiddleCenter, Color::white(), true);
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

}  // namespace game
