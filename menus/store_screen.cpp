/*
 * Runs the store: its tabs, price labels, balances, VIP panel and purchases. display() opens the
 * container, refreshes the figures and picks a tab through its toggle, whose handler leads to
 * showTab(). While the component is enabled, price and balance events refresh the same labels. A
 * purchase looks up the slot's pack in the catalogue, copies it and hands the purchase manager a
 * callback that grants the copy and then closes the store if it still exists. Other screens reach
 * the store through the functions that awake() puts into StoreScreenLink.
 */
#include "menus/store_screen.h"

#include "core/game_constants.h"
#include "core/game_root.h"
#include "core/game_utilities.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/case_opening_screen.h"
#include "menus/offer_rules.h"
#include "platform/url_opener.h"
#include "services/purchase_manage.h"
#include "ui_kit/number_text.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Localization;

namespace {

// Set by awake() or by the first lookup, and cleared by onDestroy().
StoreScreen* instance_ = nullptr;
// The three events are static and outlast any one store, so their subscribers are dropped here
// together with the pointer.
const bool registered = engine::ProcessState::add("StoreScreen", [] {
  instance_ = nullptr;
  StoreScreen::ticketPurchased.clear();
  StoreScreen::customModePurchased.clear();
  StoreScreen::offersChanged.clear();
});

// This helper and the next accept null, so a layout without some widget needs no checks at the
// call sites.
void setActive(GameObject* go, bool on) {
  if (go) go->setActive(on);
}
void setText(engine::Text* t, const std::string& value) {
  if (t) t->setText(value);
}
// Fills the first {0} only: a term reading "-{0}%" with the value 30 gives "-30%".
std::string withValue(const std::string& term, const std::string& value) {
  std::string text = Localization::get(term);
  const auto at = text.find("{0}");
  return at == std::string::npos ? text : text.replace(at, 3, value);
}
// Relies on the toggle having a child object named "label"; null if the toggle, the child or its
// text is missing.
engine::Text* labelOf(engine::Toggle* toggle) {
  auto* go = toggle ? toggle->gameObject()->find("label") : nullptr;
  return go ? go->getComponent<engine::Text>() : nullptr;
}
// Null means that nothing can be bought in this run, and the caller must stop there; the warning
// has already been logged.
PurchaseManage* purchases(const std::string& productId) {
  auto* m = PurchaseManage::instance();
  if (!m) engine::log::warn("store: no purchase manager in this run; {} is not bought", productId);
  return m;
}

}  // namespace

StoreScreen* StoreScreen::instance() {
  // The search includes inactive objects, so a store whose awake() has not run yet can be found
  // too.
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<StoreScreen>(true);
  return instance_;
}

bool StoreScreen::isOpen() {
  auto* s = instance();
  // Looks at the whole hierarchy: a container that is on under a parent that is off counts as
  // closed.
  return s && s->container && s->container->activeInHierarchy();
}

// ---------------------------------------------------------------- life cycle

void StoreScreen::awake() {
  (void)registered;
  instance_ = this;
  // Screens of other folders (the race's dialogs) open the store through its link.
  StoreScreenLink::display = [this](StoreTab tab) { display(tab); };
  // These functions hold this store's bare pointer, which is why onDestroy() has to empty them.
  StoreScreenLink::hide = [this](bool force) { hide(force); };
  StoreScreenLink::isOpen = [] { return isOpen(); };
  // Called directly rather than through a toggle, so no click sounds; it also gives display() a
  // current tab to fall back on.
  showTab(StoreTab::Coin);
}

// Prices are rewritten even while the store is closed, but updateBalances() returns early then;
// display() makes up for that.
void StoreScreen::onEnable() {
  subscriptions_ += GameRoot::pricesChanged.subscribe([this] { updateAllPrices(); });
  subscriptions_ += PlayerProfile::coinsChanged.subscribe([this] { updateBalances(); });
  subscriptions_ += PlayerProfile::ticketsChanged.subscribe([this] { updateBalances(); });
}

void StoreScreen::onDisable() { subscriptions_.clear(); }

void StoreScreen::onDestroy() {
  // If another store has since taken over, the pointer and the link belong to it and must stay.
  if (instance_ != this) return;
  instance_ = nullptr;
  StoreScreenLink::display = nullptr;
  StoreScreenLink::hide = nullptr;
  StoreScreenLink::isOpen = nullptr;
}

// ---------------------------------------------------------------- open and close

void StoreScreen::display(StoreTab type) {
  // Never over a reel that is running; a reel at rest gives way.
  if (CaseOpeningScreen::isSpining) {
    // Returns with the store untouched. Both the spinning flag and the reel's own busy state must
    // hold; otherwise the reel is closed below through its back button's handler.
    if (auto* reel = CaseOpeningScreen::instance(); reel && reel->isBusy) return;
  }
  if (auto* reel = CaseOpeningScreen::instance(); reel && CaseOpeningScreen::isOpen() && !reel->isBusy)
    reel->buttonBackClicked();
  // Must come before updateBalances(), which does nothing while the container is inactive.
  setActive(container, true);
  updateAllPrices();
  updateBalances();
  // Any tab other than VIP and tickets opens on coins.
  engine::Toggle* toggle = type == StoreTab::Vip ? vipToggle : type == StoreTab::Ticket ? ticketsToggle : coinsToggle;
  if (toggle && !toggle->isOn()) {
    toggle->setIsOn(true);  // its handler shows the tab
  } else {
    setVipLine(currentTab);  // the tab as it was, its VIP line as the level is now
  }
  engine::log::info("store opened on the {} tab", type == StoreTab::Vip ? "vip" : type == StoreTab::Ticket ? "tickets" : "coins");
}

void StoreScreen::hide(bool force) {
  // A forced close is silent; an ordinary one sounds like going back.
  if (!force) MenuSoundManager::play(SoundEffectId::UI_BACK);
  setActive(container, false);
  // Time runs at normal speed after closing, whatever the scale was before, so a caller that
  // stopped it need not start it again.
  engine::Time::setTimeScale(1);
}

// ---------------------------------------------------------------- prices

void StoreScreen::updateAllPrices() {
  // The catalogue in the game root is required; the profile is not, and without it the ticket
  // packs show their catalogue price.
  auto* root = GameRoot::instance();
  auto* profile = PlayerProfile::instance();
  if (!root) return;
  for (auto& slot : coinPacks) {
    const CoinPack* pack = root->storedata.getCoinPackWithID(slot.sku);
    if (!pack) {
      engine::log::warn("store: no coin pack {}; its slot is hidden", slot.sku);
      // Hides the whole card where the slot has one, else just its container.
      setActive(slot.card ? slot.card : slot.container, false);
      continue;
    }
    setText(slot.coinsLabel, NumberText::grouped(pack->coins));
    setText(slot.priceLabel, pack->price);
    setText(slot.vipPointLabel, "+" + std::to_string(pack->vipPoint));
  }
  for (auto& slot : ticketPacks) {
    const TicketPack* pack = root->storedata.getTicketPackWithID(slot.sku);
    if (!pack) {
      engine::log::warn("store: no ticket pack {}; its slot is hidden", slot.sku);
      setActive(slot.card ? slot.card : slot.container, false);
      continue;
    }
    setText(slot.ticketsLabel, NumberText::grouped(pack->ticket));
    // A price known to the profile wins over the one in the catalogue.
    const auto price = profile ? profile->getPriceOf(slot.sku) : std::nullopt;
    setText(slot.priceLabel, price ? *price : pack->price);
    setText(slot.vipPointLabel, "+" + std::to_string(pack->vipPoint));
    // The label's parent is the ribbon itself, so without a discount the whole ribbon goes and the
    // label's old text does not matter.
    if (pack->discount > 0) setText(slot.discountLabel, withValue("discount", std::to_string(pack->discount)));
    // The ribbon shows only a discount there is.
    if (slot.discountLabel && slot.discountLabel->gameObject()->parent())
      slot.discountLabel->gameObject()->parent()->setActive(pack->discount > 0);
  }
  // The premium case is sold where a reel can open it.
  setActive(premiumCaseCard, CaseOpeningScreen::instance() != nullptr);
  const auto casePrice = profile ? profile->getPriceOf("com.premiumcase") : std::nullopt;
  // A missing price and an empty one are treated alike: the button then reads as the localized
  // "buy".
  setText(premiumCasePriceLabel, casePrice && !casePrice->empty() ? *casePrice : Localization::get("buy"));
  setText(premiumCaseVipLabel, "+" + std::to_string(root->storedata.premiumCaseVipPoint));
  UpdateVipPanel();
}

void StoreScreen::UpdateVipPanel() {
  auto* profile = PlayerProfile::instance();
  if (!profile) return;
  setText(vipPoint, std::to_string(profile->vipPoint()));
  // The number of labels sets the count, so vipLevelPoints must have at least as many entries.
  for (size_t i = 0; i < vipLevelPoint.size(); ++i)
    setText(vipLevelPoint[i], std::to_string(PlayerProfile::vipLevelPoints[i]));
  if (vipBarBg && vipBarFg) {
    // The fill is a share of the background's width: a progress of 0.25 on a bar 400 wide gives
    // 100.
    const engine::Vector2 size = vipBarBg->sizeDelta();
    vipBarFg->setSizeDelta({size.x * profile->getVipProgress(), size.y});
  }
  const int level = profile->playerVipLevel();
  // Levels 1 to 5 use cells 0 to 4. Level 0 has no cell, so no cell is coloured and both markers
  // are hidden.
  const bool onLevel = level >= 1 && level <= 5;
  for (size_t i = 0; i < vipLevelBg.size(); ++i)
    if (vipLevelBg[i])
      vipLevelBg[i]->setColor(onLevel && static_cast<int>(i) == level - 1 ? UiPalette::vipBgColor : Color::white());
  for (engine::RectTransform* marker : {vipSelected, vipBarTick}) {
    if (!marker) continue;
    marker->gameObject()->setActive(onLevel);
    engine::Image* cell = onLevel ? vipLevelBg[static_cast<size_t>(level - 1)] : nullptr;
    // Copies the anchored position as it is, which lines up only while markers and cells are
    // anchored alike.
    if (cell) marker->setAnchoredPosition(engine::RectTransform::of(cell->gameObject())->anchoredPosition());
  }
}

void StoreScreen::updateBalances() {
  auto* profile = PlayerProfile::instance();
  if (!profile || !isOpen()) return;
  setText(coinsBalance, NumberText::grouped(profile->coins()));
  setText(ticketsBalance, NumberText::grouped(profile->tickets()));
}

// ---------------------------------------------------------------- tabs

void StoreScreen::clearToggleColors() {
  // The VIP toggle is not in this list; its label keeps its colour on every tab.
  for (engine::Toggle* t : {coinsToggle, ticketsToggle})
    if (auto* label = labelOf(t)) label->setColor(Color::white());
}

void StoreScreen::showTab(StoreTab tab) {
  // Remembered for display(), which rewrites the VIP line for this tab when the toggle is already
  // on.
  currentTab = tab;
  setActive(coinsTabGO, tab == StoreTab::Coin);
  setActive(ticketsTabGO, tab == StoreTab::Ticket);
  setActive(vipTabGO, tab == StoreTab::Vip);
  // Switched off before setVipLine() runs, since that hides the line while the free tab is active.
  setActive(freeTabGO, false);
  clearToggleColors();
  if (tab == StoreTab::Coin || tab == StoreTab::Ticket)
    if (auto* label = labelOf(tab == StoreTab::Coin ? coinsToggle : ticketsToggle)) label->setColor(UiPalette::coinColor);
  setVipLine(tab);
}

void StoreScreen::setVipLine(StoreTab tab) {
  if (!vipComment) return;
  const bool shown = tab == StoreTab::Coin || tab == StoreTab::Ticket;
  // tabFreeClicked() leaves currentTab as it was, so the tab argument alone cannot tell that the
  // free tab is showing.
  vipComment->gameObject()->setActive(shown && !(freeTabGO && freeTabGO->activeSelf()));
  if (!shown) return;
  auto* profile = PlayerProfile::instance();
  // The clamp keeps the index into vipGains within range: a level of 7 reads entry 5. A missing
  // profile counts as level 0, which takes the general text instead.
  const int level = profile ? std::clamp(profile->playerVipLevel(), 0, 5) : 0;
  if (level == 0) {
    vipComment->setText(Localization::get("storevipcomment"));
    return;
  }
  vipComment->setText(withValue(tab == StoreTab::Coin ? "storevipgaincomment" : "storevipgaincomment2",
                                std::to_string(vipGains[static_cast<size_t>(level)])));
}

void StoreScreen::tabCoinsClicked(bool state) {
  // A toggle also reports being switched off. Ignoring that keeps a change of tab to one click
  // sound and one showTab().
  if (!state) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  showTab(StoreTab::Coin);
}

void StoreScreen::tabTicketsClicked(bool state) {
  if (!state) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  showTab(StoreTab::Ticket);
}

void StoreScreen::tabVipClicked(bool state) {
  if (!state) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  showTab(StoreTab::Vip);
}

void StoreScreen::tabFreeClicked(bool state) {
  // Sets the tab objects itself instead of calling showTab(), and also notes the time of the visit
  // in the profile.
  if (!state) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  clearToggleColors();
  setActive(coinsTabGO, false);
  setActive(ticketsTabGO, false);
  setActive(vipTabGO, false);
  setActive(freeTabGO, true);
  if (vipComment) vipComment->gameObject()->setActive(false);
  if (auto* profile = PlayerProfile::instance()) profile->setLastFreeStoreVisitTime(GameUtilities::currentTimestamp());
}

// ---------------------------------------------------------------- buying

CoinPackSlot* StoreScreen::coinSlotFor(GameObject* buttonGO) {
  // A button is recognised by its slot's container, so the object passed in must be that same one.
  for (auto& slot : coinPacks)
    if (slot.container == buttonGO) return &slot;
  return nullptr;
}

TicketPackSlot* StoreScreen::ticketSlotFor(GameObject* buttonGO) {
  for (auto& slot : ticketPacks)
    if (slot.container == buttonGO) return &slot;
  return nullptr;
}

void StoreScreen::buttonCoinPackClicked(GameObject* buttonGO) {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  CoinPackSlot* slot = coinSlotFor(buttonGO);
  auto* root = GameRoot::instance();
  const CoinPack* found = slot && root ? root->storedata.getCoinPackWithID(slot->sku) : nullptr;
  // Covers three cases at once: a button outside the slots, no game root, and a sku that the
  // catalogue does not hold.
  if (!found) {
    engine::log::warn("store: that button sells no coin pack");
    return;
  }
  auto* manager = purchases(found->sku);
  if (!manager) return;
  const CoinPack pack = *found;  // what this purchase gives, whatever the catalogue holds later
  engine::Weak<StoreScreen> self(this);
  // The grant comes first and does not need the store, which may be gone by the time the purchase
  // completes. Closing with false adds the back sound, unlike the ticket and case purchases.
  manager->BuyProduct(pack.sku, [pack, self] {
    PurchaseGrants::coinPack(pack);
    MenuSoundManager::play(SoundEffectId::UI_PURCHASE);
    if (auto* s = self.get()) s->hide(false);
  });
}

void StoreScreen::buttonTicketPackClicked(GameObject* buttonGO) {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  TicketPackSlot* slot = ticketSlotFor(buttonGO);
  auto* root = GameRoot::instance();
  const TicketPack* found = slot && root ? root->storedata.getTicketPackWithID(slot->sku) : nullptr;
  if (!found) {
    engine::log::warn("store: that button sells no ticket pack");
    return;
  }
  // The lookup goes by the slot's sku, the purchase by the pack's own id.
  auto* manager = purchases(found->id);
  if (!manager) return;
  // A copy, because the pointer leads into the catalogue and the callback runs later.
  const TicketPack pack = *found;
  engine::Weak<StoreScreen> self(this);
  manager->BuyProduct(pack.id, [pack, self] {
    PurchaseGrants::ticketPack(pack);
    MenuSoundManager::play(SoundEffectId::UI_PURCHASE);
    if (auto* s = self.get()) s->hide(true);
  });
}

void StoreScreen::buyPremiumCase() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  auto* manager = purchases("com.premiumcase");
  auto* root = GameRoot::instance();
  if (!manager || !root) return;
  // Read now and carried into the callback, so the points granted are those in force at the click.
  const int vipPoints = root->storedata.premiumCaseVipPoint;
  engine::Weak<StoreScreen> self(this);
  manager->BuyProduct("com.premiumcase", [vipPoints, self] {
    PurchaseGrants::premiumCase(vipPoints);
    MenuSoundManager::play(SoundEffectId::UI_PURCHASE);
    if (auto* s = self.get()) s->hide(true);
  });
}

void StoreScreen::addVipPoint() {
  // Switching the toggle on runs tabCoinsClicked() through its handler. If it is already on, or
  // missing, nothing would fire, so the handler is called directly.
  if (coinsToggle && !coinsToggle->isOn()) coinsToggle->setIsOn(true);
  else tabCoinsClicked(true);
}

// ---------------------------------------------------------------- the maker's pages

void StoreScreen::displayFacebookPage() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  startRoutine(openSocialPage(GameConstants::likePageAppLink, GameConstants::likePageURL));
}

void StoreScreen::displayTwitterPage() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  startRoutine(openSocialPage(GameConstants::newsPageAppLink, GameConstants::newsPageURL));
}

// Takes the links by value, since the routine goes on after the caller has returned and references
// could be left dangling.
engine::Routine StoreScreen::openSocialPage(std::string appLink, std::string webLink) {
  // The app's own link first; when the player is still here a moment later, the web page.
  if (OfferRules::opensOnDesktop(appLink)) platform::UrlOpener::open(appLink);
  else engine::log::info("store: {} is an app link; the desktop opens its web page", appLink);
  const double noted = engine::Time::realtimeSinceStartup();
  co_await engine::WaitSeconds{1};
  // Tells whether the player left for the app. If the wait of 1 second took about 1, the player is
  // still here and the web page opens; if 3 or more have passed, the game was held up in the
  // meantime and nothing more opens.
  if (engine::Time::realtimeSinceStartup() - noted >= 3) co_return;
  if (OfferRules::opensOnDesktop(webLink)) platform::UrlOpener::open(webLink);
  else engine::log::warn("store: {} is no secure web address; not opened", webLink);
}

}  // namespace game
