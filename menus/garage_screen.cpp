/*
 * Shows one bike of GameRoot's list at a time with its stats, upgrades and items, and sells them
 * for the profile's coins. currentCarIndex picks the bike and displaySelectedCar rebuilds the
 * model, lists and purchase bar from it, so code that moves the index calls it next. An item not
 * yet bought is a preview: currentGarageItem holds it while the lastSelectedUsable pointers keep
 * what to paint back. These pointers lead into the bikes' own vectors, which must not be resized
 * meanwhile. Buying or picking an item updates the last usable one, then calls disablePurchaseBar,
 * then publishes the loadout.
 */
#include "menus/garage_screen.h"

#include <memory>
#include <vector>

#include "core/bike_model.h"
#include "core/game_root.h"
#include "core/game_utilities.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/i18n/localization.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_texture.h"
#include "menus/garage_rules.h"
#include "menus/main_menu_controller.h"
#include "menus/store_screen.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "services/analytics_sink.h"
#include "services/games_service_manager.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/tutorial_trainer.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::GameObject;
using engine::Localization;
using engine::Vector2;

namespace {

// May be null, so the entry points test it; buyShownBike and buyPreviewedItem rely on the test in
// buttonBuyClicked.
PlayerProfile* profile() { return PlayerProfile::instance(); }

void play(SoundEffectId id) { MenuSoundManager::play(id); }

// Takes null, so a widget that was not wired up or a child that find did not return is passed
// over.
void setActive(GameObject* go, bool on) {
  if (go) go->setActive(on);
}

void setText(engine::Text* t, const std::string& value) {
  if (t) t->setText(value);
}

engine::Graphic* imageOf(GameObject* go) { return go ? go->getComponent<engine::Graphic>() : nullptr; }

// The labels handed in sit inside their button, so a hint meant for the button points at the
// graphic of the label's parent.
engine::Graphic* parentImage(engine::Text* label) {
  return label && label->gameObject()->parent() ? imageOf(label->gameObject()->parent()) : nullptr;
}

engine::Graphic* firstChildImage(GameObject* go) {
  return go && go->childCount() > 0 ? imageOf(go->child(0)) : nullptr;
}

// The item at a stored position; the first one for a position outside the array.
template <typename Item>
Item* itemAt(std::vector<Item>& items, int stored) {
  // With three items, stored positions 0 to 2 pick their own item, while -1 or 3 falls back to
  // item 0. Null comes back just for an empty list, and callers test for it.
  if (items.empty()) return nullptr;
  if (stored < 0 || stored >= static_cast<int>(items.size())) return &items.front();
  return &items[static_cast<size_t>(stored)];
}

// The result points into the bike's own vector, not at a copy, so choose can compare it by address
// with the item tapped.
ColorItem* storedColor(BikeModel& b) {
  return profile() ? itemAt(b.availableColors, profile()->getLastSelectedColorForCar(b.model)) : nullptr;
}
DecalItem* storedDecal(BikeModel& b) {
  return profile() ? itemAt(b.availableDecals, profile()->getLastSelectedDecalForCar(b.model)) : nullptr;
}
TireItem* storedTire(BikeModel& b) {
  return profile() ? itemAt(b.availableTires, profile()->getLastSelectedTiresForCar(b.model)) : nullptr;
}

// A bar's fill is the horizontal end of its anchors (not clamped: a bike may outgrow its scale).
void setFill(engine::RectTransform* bar, float fill) {
  if (!bar) return;
  // A fill of 0.6 spans the left 60 percent of the parent. The offsets must be zero, or the bar's
  // edges would stand away from its anchors.
  bar->setAnchorMin({0, 0});
  bar->setAnchorMax({fill, 1});
  bar->setOffsets({0, 0}, {0, 0});
}

// A destroyed child can still be in the list for a while. Leaving it out of the count lets
// fillList fill a list again right after cleanDecalsTiresColors emptied it.
int liveChildren(const GameObject* go) {
  int n = 0;
  for (const auto& c : go->children()) n += c->isDestroyed() ? 0 : 1;
  return n;
}

// Entries hang under the container's first child, the scrolling content, and not under the
// container itself.
GameObject* listParent(const GarageTab& tab) {
  return tab.container && tab.container->childCount() > 0 ? tab.container->child(0) : nullptr;
}

// The swatch is 92 high once owned and 56 while the entry still shows its price.
void sizeSwatch(GameObject* entry, bool owned) {
  if (!entry) return;
  if (auto* image = entry->find("image"))
    if (auto* rt = image->getComponent<engine::RectTransform>()) rt->setSizeDelta({146, owned ? 92.0f : 56.0f});
}

// The entries side by side from the list's left end; the content as wide as they are, so it scrolls to the last.
void layOutEntries(GameObject* content) {
  constexpr float gap = 16;
  // Two entries 100 wide land at x = 16 and x = 132, and the content becomes 248 wide, with the
  // gap kept at both ends.
  float x = gap;
  for (const auto& c : content->children()) {
    if (c->isDestroyed()) continue;
    auto* rt = c->getComponent<engine::RectTransform>();
    if (!rt) continue;
    // Anchored and pivoted at the left edge, so x is the distance from the content's left end to
    // the entry's left side, whatever the entry's width.
    rt->setAnchors({0, 0.5f}, {0, 0.5f});
    rt->setPivot({0, 0.5f});
    rt->setAnchoredPosition({x, 0});
    x += rt->sizeDelta().x + gap;
  }
  if (auto* rt = content->getComponent<engine::RectTransform>()) rt->setSizeDelta({x, rt->sizeDelta().y});
}

// "ktm_duke_890" -> "KTM DUKE 890"
std::string shownName(std::string model) {
  // Works on its own copy, so the model id used for look-ups keeps its spelling. Digits and
  // characters outside a to z pass through, apart from the underscore.
  for (char& c : model) c = c == '_' ? ' ' : (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  return model;
}

// These two are static and outlive a single screen object, so their reset is registered with the
// engine instead of being done in a destructor.
const bool g_registered = engine::ProcessState::add("GarageScreen", [] {
  GarageScreen::isScrollerDragging = false;
  GarageScreen::bottomMenuExpanded.clear();
});

}  // namespace

// ---------------------------------------------------------------- first bike

bool GarageScreen::giveFirstBikeIfNotOwned() {
  // True means the bike was handed over in this very call; a missing profile, an empty bike list
  // or a bike already owned gives false. No coins are involved.
  auto* p = PlayerProfile::instance();
  auto* root = GameRoot::instance();
  if (!p || !root || root->cars.empty()) return false;
  const std::string& first = root->cars.front().model;
  if (p->isCarPurchased(first)) return false;
  p->setCarPurchased(first, true);
  p->setLastSelectedCarModel(first);
  return true;
}

// ---------------------------------------------------------------- life cycle

void GarageScreen::start() {
  (void)g_registered;
  // The index comes from pointer subtraction, which holds because the bike found is an element of
  // GameRoot's cars vector. If no bike matches the saved model, the index stays as it was.
  if (auto* p = profile())
    if (BikeModel* bike = GameRoot::getCarWithModel(p->lastSelectedCarModel()); bike && GameRoot::instance())
      currentCarIndex = static_cast<int>(bike - GameRoot::instance()->cars.data());
  displaySelectedCar();
}

// The handler captures this, so onDisable has to drop the subscription; otherwise the event would
// still reach a garage that is switched off.
void GarageScreen::onEnable() {
  subscriptions_ += PlayerProfile::carChanged.subscribe([this](const std::string& model) { currentCarChanged(model); });
}

void GarageScreen::onDisable() { subscriptions_.clear(); }

// An index outside the list falls back to the first bike, so null means there is no GameRoot or no
// bike at all. The pointer leads into GameRoot's vector.
BikeModel* GarageScreen::shownBike() const {
  auto* root = GameRoot::instance();
  if (!root || root->cars.empty()) return nullptr;
  if (currentCarIndex < 0 || currentCarIndex >= static_cast<int>(root->cars.size())) return &root->cars.front();
  return &root->cars[static_cast<size_t>(currentCarIndex)];
}

bool GarageScreen::shownBikeOwned() const {
  const BikeModel* bike = shownBike();
  return bike && bike->isPurchased();
}

// ---------------------------------------------------------------- opening

void GarageScreen::display() {
  if (auto* garage = instance()) garage->open();
}

void GarageScreen::open() {
  MainMenuController::menuState = MenuState::CARSELECT;
  setOpen(true);
  setActive(showroomCamera, true);
  setActive(nextCarGO, true);
  setActive(previousCarGO, true);
  // Reopening within the half second would otherwise leave two follow-ups waiting, and the hints
  // could be shown twice.
  openFollowUp_.stop();
  openFollowUp_ = startRoutine(DelayCurrentCarClone());
}

// Ownership and the bike on show are read after the wait, not before it, since the player may have
// turned the carousel in the meantime.
engine::Routine GarageScreen::DelayCurrentCarClone() {
  co_await engine::WaitSeconds{0.5};
  if (currentCar && !shownBikeOwned()) activatePurchaseBar(currentCar);
  checkHighlights();
  auto* p = profile();
  const BikeModel* bike = shownBike();
  if (!p || !bike) co_return;
  // The buying hint goes first. The upgrade hint gets its turn when that one does not apply and
  // the bike has no max speed upgrade yet.
  if (p->shouldDisplayTrainerForFirstMotoBuy() && !bike->isPurchased())
    TutorialTrainer::display(TrainerTopic::FirstMotoBuy, imageOf(buyButtonGO), 100, true, 0);
  else if (p->shouldDisplayTrainerForUpgrade() && bike->maxSpeedUpgradeLevel() <= 0)
    TutorialTrainer::display(TrainerTopic::FirstUpgrade, imageOf(upgradesButtonGO), 80, true, 0);
}

void GarageScreen::hide() {
  openFollowUp_.stop();  // a garage left within the half second shows no hint over the next screen
  setOpen(false);
  setActive(showroomCamera, false);
  // Closing the tabs also puts the stat panel back in its normal place, ready for the next
  // opening.
  deactivateAllTabs();
  // Also ends a preview: the last usable item is painted back, so the garage does not reopen with
  // an unpaid item on the bike.
  disablePurchaseBar();
  setActive(nextCarGO, false);
  setActive(previousCarGO, false);
}

// ---------------------------------------------------------------- the bike shown

void GarageScreen::displayCarModel(const std::string& model) {
  // A model that matches no bike leaves the index at 0, so the first bike is shown.
  currentCarIndex = 0;
  if (auto* root = GameRoot::instance())
    for (size_t i = 0; i < root->cars.size(); ++i)
      if (root->cars[i].model == model) currentCarIndex = static_cast<int>(i);  // the last match wins
  displaySelectedCar();
}

void GarageScreen::buttonNextCarClicked() {
  play(SoundEffectId::UI_CLICK);
  auto* root = GameRoot::instance();
  if (!root || root->cars.empty()) return;
  const int n = static_cast<int>(root->cars.size());
  // Wraps round at the end: with five bikes, index 4 goes to 5 % 5 = 0.
  currentCarIndex = (currentCarIndex + 1) % n;
  displaySelectedCar();
}

void GarageScreen::buttonPreviousCarClicked() {
  play(SoundEffectId::UI_CLICK);
  auto* root = GameRoot::instance();
  if (!root || root->cars.empty()) return;
  const int n = static_cast<int>(root->cars.size());
  // n is added before the 1 is taken off because % keeps the sign in C++: with five bikes, index 0
  // gives 4 % 5 = 4, where -1 % 5 would give -1.
  currentCarIndex = (currentCarIndex + n - 1) % n;
  displaySelectedCar();
}

// Rebuilds everything that depends on the bike. The order counts: the old model and preview go
// first, then the stored items are looked up, the lists emptied and refilled, and the model
// painted last.
void GarageScreen::displaySelectedCar() {
  BikeModel* bike = shownBike();
  if (!bike) return;
  auto* p = profile();
  // Writes back the index shownBike settled on, so an index outside the list becomes 0 here and
  // the carousel steps on from a real position.
  currentCarIndex = static_cast<int>(bike - GameRoot::instance()->cars.data());

  if (currentCarGO) {
    currentCarGO->setActive(false);  // gone from this frame's picture, not only at its end
    GameObject::destroy(currentCarGO);
  }
  currentCarGO = nullptr;
  currentCar = nullptr;
  // The previewed item belongs to the bike just left. If it stayed set, the buy button would act
  // on it for the new bike.
  currentGarageItem = nullptr;
  // The model id doubles as the resource name, so a bike's id and its entry under Cars/ must match
  // exactly.
  currentCarGO = engine::Resources::instantiate("Cars/" + bike->model);
  if (currentCarGO) {
    currentCar = currentCarGO->getComponentInChildren<BikeController>(true);
    if (currentCar) {
      currentCar->setEnabled(false);  // a still model: the drive model would ride it away
      if (currentCar->presentation) {
        currentCar->presentation->SetLights(false);
        currentCar->presentation->SetMirrors(false);
      }
    }
    if (carContainer) currentCarGO->transform().setParent(carContainer, false);
    // Set after the parent, since these are local values: they put the bike at the container's own
    // origin and rotation.
    currentCarGO->transform().setLocalPosition({0, 0, 0});
    currentCarGO->transform().setLocalRotation(engine::Quaternion::identity());
  } else {
    engine::log::error("garage: no model for bike {}", bike->model);
  }
  setText(bikeName, shownName(bike->model));
  // Looked up before the lists are filled, because fillList marks the entry that equals the last
  // usable item.
  lastSelectedUsableColor = storedColor(*bike);
  lastSelectedUsableDecal = storedDecal(*bike);
  lastSelectedUsableTires = storedTire(*bike);
  if (currentCar) currentCar->turnStopsOn();

  updateCarStats();
  // Must come before the lists are filled: fillList leaves a list alone while it has live entries,
  // so the old bike's items would stay.
  cleanDecalsTiresColors();
  // A list left open while the carousel turns shows the new bike's items, not an empty panel.
  if (colorsTab.container && colorsTab.container->activeSelf()) updateCarColors();
  if (decalsTab.container && decalsTab.container->activeSelf()) updateCarDecals();
  if (tiresTab.container && tiresTab.container->activeSelf()) updateCarTires();
  updateCarUpgrades();
  // Dresses the fresh model in the stored loadout. The selected markers move too, where a list is
  // open; items without an entry have a null marker, which setActive skips.
  if (lastSelectedUsableDecal) setCarDecal(currentCar, *lastSelectedUsableDecal);
  if (lastSelectedUsableTires) setCarTire(currentCar, *lastSelectedUsableTires);
  if (lastSelectedUsableColor) setCarColor(currentCar, *lastSelectedUsableColor);

  const BikeModel* entry = GameRoot::getCarWithModel(bike->model);
  // A bike without the extra life keeps the icon, dimmed to a fifth of its opacity.
  if (extraLifeSprite) extraLifeSprite->setColor(engine::Color(1, 1, 1, entry && entry->hasExtraLife ? 1.0f : 0.2f));
  const int hours = p ? p->hoursLeftForFreeCar(bike->model) : 0;
  setActive(testDriveGO, hours > 0);
  if (hours > 0) {
    std::string text = Localization::get("freecardescription");
    // Puts the hours in place of the first %1: with 5 hours left it becomes 5. A translation
    // without the mark is shown as it is.
    if (auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(hours));
    setText(testDriveText, text);
  }

  // An owned bike becomes the one that cancel returns to and the profile remembers. One that is
  // merely looked at changes neither, and its tabs are closed because its items cannot be chosen
  // yet.
  if (bike->isPurchased()) {
    lastSelectedUsableCarIndex = currentCarIndex;
    if (p) p->setLastSelectedCarModel(bike->model);
    disablePurchaseBar();
  } else {
    deactivateAllTabs();
    activatePurchaseBar(currentCar);
  }
  engine::Shader::setGlobalFloat("_Lights", 1);
  engine::Shader::setGlobalFloat("_TrafficLights", 1);
}

void GarageScreen::updateCarStats() {
  const BikeModel* bike = shownBike();
  if (!bike) return;
  const GarageRules::StatSheet s = GarageRules::statSheet(*bike);
  // line is a reference into the stat sheet, so the sheet has to be a named local that outlives
  // the loop.
  struct Row {
    const GarageRules::StatLine& line;
    engine::RectTransform *base, *upgraded;
    engine::Text* figure;
  };
  for (const Row& r : {Row{s.maxSpeed, barMaxSpeed, barMaxSpeedUpgrade, barMaxSpeedValue},
                       Row{s.acceleration, barAcceleration, barAccelerationUpgrade, barAccelerationValue},
                       Row{s.handling, barHandling, barHandlingUpgrade, barHandlingValue},
                       Row{s.braking, barBraking, barBrakingUpgrade, barBrakingValue},
                       Row{s.nitro, barNitro, barNitroUpgrade, barNitroValue}}) {
    setFill(r.base, r.line.baseFill);
    setFill(r.upgraded, r.line.upgradedFill);
    setText(r.figure, r.line.figure);
  }
}

void GarageScreen::updateCarUpgrades() {
  const BikeModel* bike = shownBike();
  if (!bike) return;
  using U = GarageRules::Upgrade;
  struct Row {
    U upgrade;
    engine::Text *level, *price;
  };
  for (const Row& r : {Row{U::MaxSpeed, upgradeMaxSpeedPercent, upgradeMaxSpeedCoinLabel},
                       Row{U::Acceleration, upgradeAccelerationPercent, upgradeAccelerationCoinLabel},
                       Row{U::Handling, upgradeHandlingPercent, upgradeHandlingCoinLabel},
                       Row{U::Braking, upgradeBrakingPercent, upgradeBrakingCoinLabel},
                       Row{U::Nitro, upgradeNitroPercent, upgradeNitroCoinLabel}}) {
    const auto state = GarageRules::upgradeState(*bike, r.upgrade);
    setText(r.level, GarageRules::levelText(state.level, state.limit));
    if (!r.price) continue;
    // Text and colour are set in both branches because the same labels serve the next bike: a
    // price turned gray at its limit must get the coin colour back.
    if (state.atLimit()) {
      r.price->setText(Localization::get("done"));
      r.price->setColor(UiPalette::grayColor);
    } else {
      r.price->setText(GarageRules::upgradePriceText(state.price));
      r.price->setColor(UiPalette::coinColor);
    }
  }
  // A bike without nitro has both its upgrade button and its stat row hidden, though their texts
  // were filled in above.
  const bool nitro = bike->nitro > 0;
  setActive(upgradeNitroGO, nitro);
  setActive(propertiesNitroGO, nitro);
  setText(carPRValue, GarageRules::statSheet(*bike).rating);
}

// ---------------------------------------------------------------- purchase state

void GarageScreen::activatePurchaseBar(GarageItem* item) {
  // Unlike the bike version, this leaves the price bar and the tab buttons alone: the item's entry
  // carries its own price, and the player may go on browsing.
  if (item) currentGarageItem = item;
  setActive(nextButtonGO, false);
  setActive(buyButtonGO, true);
}

// Hides the tab buttons as well, since a bike must be owned before it can be upgraded or dressed.
// With null, just the next and buy buttons change places.
void GarageScreen::activatePurchaseBar(BikeController* bike) {
  if (bike) {
    setActive(purchasePriceContainerGO, true);
    if (const BikeModel* shown = shownBike()) setText(purchasePrice, GarageRules::priceText(shown->price));
    for (GarageTab* tab : {&colorsTab, &decalsTab, &upgradesTab, &tiresTab}) setActive(tab->button, false);
  }
  setActive(nextButtonGO, false);
  setActive(buyButtonGO, true);
}

void GarageScreen::disablePurchaseBar() {
  setActive(purchasePriceContainerGO, false);
  for (GarageTab* tab : {&colorsTab, &decalsTab, &upgradesTab, &tiresTab}) setActive(tab->button, true);
  setActive(nextButtonGO, true);
  setActive(buyButtonGO, false);
  // Paints the last usable item over the preview, so code that keeps the previewed item must store
  // it as last usable before calling this. The preview is cleared afterwards, as its kind is
  // needed here.
  if (currentGarageItem) repaintLastUsable(*currentGarageItem);
  currentGarageItem = nullptr;
}

// The argument tells the kind alone; what gets painted is the last usable item of that kind, not
// the argument itself. Nothing happens if there is none.
void GarageScreen::repaintLastUsable(const GarageItem& kindOf) {
  const std::string kind = kindOf.type();
  if (kind == "color" && lastSelectedUsableColor) setCarColor(currentCar, *lastSelectedUsableColor);
  else if (kind == "decal" && lastSelectedUsableDecal) setCarDecal(currentCar, *lastSelectedUsableDecal);
  else if (kind == "tire" && lastSelectedUsableTires) setCarTire(currentCar, *lastSelectedUsableTires);
}

// ---------------------------------------------------------------- buying

void GarageScreen::buttonBuyClicked() {
  // The button has two meanings: on an owned bike it buys the previewed item, on one not owned it
  // buys the bike.
  BikeModel* bike = shownBike();
  auto* p = profile();
  if (!bike || !p) return;
  if (bike->isPurchased()) {
    // With no item previewed there is nothing to buy.
    if (!currentGarageItem) return;
    // With 1,500 coins and a price of 4,000 the purchase is refused and the popup gets the
    // shortfall of 2,500.
    if (GarageRules::isEnough(p->coins(), currentGarageItem->price)) buyPreviewedItem();
    else showNotEnoughCoins("notenoughcoinsforitem", GarageRules::shortfall(currentGarageItem->price, p->coins()));
    return;
  }
  if (GarageRules::canBuyBike(*bike, p->coins())) buyShownBike(*bike);
  else showNotEnoughCoins("notenoughcoinsforitem", GarageRules::shortfall(bike->price, p->coins()));
}

// Expects buttonBuyClicked to have checked the profile and the coins; neither is tested again
// here.
void GarageScreen::buyShownBike(BikeModel& bike) {
  auto* p = profile();
  bike.setIsPurchased(true);
  lastSelectedUsableCarIndex = currentCarIndex;
  p->setLastSelectedCarModel(bike.model);
  // The free bike shows a price like the others, so it is the model, not the price, that decides
  // whether coins are taken.
  if (!GarageRules::isFreeBike(bike.model)) p->removeCoins(bike.price, CoinTransactionReason::CARPURCHASE);
  disablePurchaseBar();
  play(SoundEffectId::UI_PURCHASE);
  startRoutine(firstBikeFollowUp());
  if (bike.model == GarageRules::selfMotoBikeModel) TutorialTrainer::display(TrainerTopic::SelfMoto, nullptr, 60, true, 0);
  AnalyticsSink::LogEvent("bikePurchased" + bike.model);
  if (auto* games = GamesServiceManager::Instance()) games->SaveToCloud();
}

// Started after each bike purchase, but it goes on just for the free bike. It reads the bike on
// show after the wait, so turning the carousel away within the half second leaves both flags set.
engine::Routine GarageScreen::firstBikeFollowUp() {
  co_await engine::WaitSeconds{0.5};
  const BikeModel* bike = shownBike();
  auto* p = profile();
  if (!bike || !p || !GarageRules::isFreeBike(bike->model)) co_return;
  p->setShouldDisplayTrainerForFirstMotoBuy(false);
  if (p->shouldDisplayFirstRaceFromGarage()) {
    // Cleared before the hint is shown, so that the hint appears once.
    p->setShouldDisplayFirstRaceFromGarage(false);
    TutorialTrainer::display(TrainerTopic::FirstRaceFromGarage, firstChildImage(nextButtonGO), 100, true, 0);
  }
}

// Expects a bike, a profile and a previewed item, and enough coins, all checked by
// buttonBuyClicked.
void GarageScreen::buyPreviewedItem() {
  BikeModel* bike = shownBike();
  auto* p = profile();
  GarageItem* item = currentGarageItem;
  p->setGarageItemPurchased(bike->model, *item);
  p->removeCoins(item->price, CoinTransactionReason::GARAGEITEM);
  // The entry is changed in place to its owned look, since fillList would not rebuild a list that
  // still has entries.
  sizeSwatch(item->button, true);
  if (item->button) {
    setActive(item->button->find("purchase"), false);
    if (auto* price = item->button->find("price"))
      if (auto* t = price->getComponent<engine::Text>()) t->setText("");
  }
  // The last usable item has to change before disablePurchaseBar runs. That call paints the last
  // usable item of this kind, so in the other order the item just bought would vanish from the
  // bike.
  if (auto* c = dynamic_cast<ColorItem*>(item)) {
    lastSelectedUsableColor = c;
    bike->setLastSelectedColor(*c);
  } else if (auto* d = dynamic_cast<DecalItem*>(item)) {
    lastSelectedUsableDecal = d;
    bike->setLastSelectedDecal(*d);
  } else if (auto* t = dynamic_cast<TireItem*>(item)) {
    lastSelectedUsableTires = t;
    bike->setLastSelectedTire(*t);
  }
  disablePurchaseBar();
  play(SoundEffectId::UI_PURCHASE);
  // Published last, when the bought item is already stored as the bike's selection.
  currentCarChanged(bike->model);
}

void GarageScreen::showNotEnoughCoins(const std::string& textTerm, int shortfall) {
  MessagePopup::display(Localization::get("warning"), Localization::get(textTerm));
  MessagePopup::addButton(Localization::get("no"), nullptr, MessageButtonColor::GRAY);
  // The shortfall is captured by value because the tap comes after this function has returned. A
  // shortfall of 20,000 also opens the coin packs; 19,999 stops at the coin tab.
  MessagePopup::addButton(
      Localization::get("yes"),
      [shortfall] {
        auto* store = StoreScreen::instance();
        if (!store) return;
        store->display(StoreTab::Coin);
        if (GarageRules::shortfallOpensCoinPacks(shortfall)) store->tabCoinsClicked(true);
      },
      MessageButtonColor::YELLOW);
}

// ---------------------------------------------------------------- upgrades

void GarageScreen::buttonUpgradeClicked(const std::string& upgradeType) {
  BikeModel* bike = shownBike();
  auto* p = profile();
  if (!bike || !p) return;
  const GarageRules::Upgrade upgrade = GarageRules::upgradeFor(upgradeType);
  const GarageRules::UpgradeState state = GarageRules::upgradeState(*bike, upgrade);
  // This test is what holds the level within its limit, because raise itself sets no bound.
  if (state.atLimit()) return;

  // The hints come before the coins are counted: a short player still learns the way.
  if (upgrade == GarageRules::Upgrade::MaxSpeed && p->shouldDisplayTrainerForUpgrade()) {
    // The hint walks the player along: buying max speed points to the acceleration button, and
    // buying acceleration points to the next button.
    TutorialTrainer::display(TrainerTopic::FirstUpgrade, parentImage(upgradeAccelerationCoinLabel), 60, true, 0);
  } else if (upgrade == GarageRules::Upgrade::Acceleration && p->shouldDisplayTrainerForUpgrade()) {
    TutorialTrainer::display(TrainerTopic::FirstUpgrade, firstChildImage(nextButtonGO), 60, true, 0);
    // The walk ends here. Max speed leaves the flag set, as the acceleration step still needs it.
    p->setShouldDisplayTrainerForUpgrade(false);
  }
  if (!GarageRules::isEnough(p->coins(), state.price)) {
    showNotEnoughCoins("notenoughcoinsforupgrade", GarageRules::shortfall(state.price, p->coins()));
    return;
  }
  // state was read before the raise, so the price taken is the one the button showed. With 1,000
  // coins and a price of 300, 700 remain and the level goes up by one.
  p->removeCoins(state.price, CoinTransactionReason::CARUPGRADE);
  GarageRules::raise(*bike, upgrade);
  // The labels do not follow the bike by themselves: fills, level, next price and rating are
  // written again after the raise.
  updateCarStats();
  updateCarUpgrades();
  currentCarChanged(bike->model);
  play(SoundEffectId::UI_PURCHASE);
}

// ---------------------------------------------------------------- leaving

void GarageScreen::buttonCancelClicked() {
  if (shownBikeOwned()) {
    if (currentGarageItem) repaintLastUsable(*currentGarageItem);
  } else {
    // Goes back to the last owned bike shown or bought. displaySelectedCar then rebuilds the view,
    // which also drops a preview.
    currentCarIndex = lastSelectedUsableCarIndex;
    displaySelectedCar();
  }
  disablePurchaseBar();
}

void GarageScreen::buttonNextClicked() {
  play(SoundEffectId::UI_CLICK);
  auto* c = MainMenuController::instance();
  if (!c) return;
  // Called while menuState still names the screen being left. The old state must be copied to
  // prevMenuState before it is overwritten, and the new screen is displayed last.
  c->hideActiveScreen();
  MainMenuController::prevMenuState = MainMenuController::menuState;
  MainMenuController::menuState = MenuState::GANGS_MENU;
  c->displayActiveScreen();
}

// Reached through the profile's event and also called directly after an upgrade, an item purchase
// or a pick, so the race modes read the current loadout.
void GarageScreen::currentCarChanged(const std::string& /*carModel*/) {
  // Whatever model the event names, the loadout is the bike on show.
  if (const BikeModel* bike = shownBike()) GarageRules::publishLoadout(*bike);
}

// ---------------------------------------------------------------- tabs

void GarageScreen::tabClicked(GameObject* go) {
  // A bike not yet owned ignores tabs, even if a tap still arrives while their buttons are hidden.
  if (!shownBikeOwned()) return;
  play(SoundEffectId::UI_CLICK);
  for (GarageTab* tab : {&colorsTab, &decalsTab, &upgradesTab, &tiresTab}) {
    if (tab->button != go) continue;
    // A tap on the open tab closes it.
    if (tab->container && tab->container->activeSelf()) {
      closeTab(*tab);
    } else {
      // Closing comes first: closeTab brings the stat panel back, and openTab then hides or raises
      // it. In the other order the panel would show over an open list.
      deactivateAllTabs();
      openTab(*tab);
    }
    return;
  }
}

void GarageScreen::openTab(GarageTab& tab) {
  bottomMenuExpanded.raise(true);
  auto* group = carProperties ? carProperties->getComponent<engine::CanvasGroup>() : nullptr;
  engine::ScrollRect* list = nullptr;
  // The lists are filled when their tab opens, before the container is shown. The upgrades tab has
  // no list, so list stays null for it.
  switch (tab.type) {
    case GarageTabKind::Tires: updateCarTires(); list = tireDragScrollView; break;
    case GarageTabKind::Decal: updateCarDecals(); list = decalDragScrollView; break;
    case GarageTabKind::Color: updateCarColors(); list = colorDragScrollView; break;
    case GarageTabKind::Upgrades: break;
  }
  // Opening a tab ends a running preview, so an item of another tab does not stay on the bike
  // unpaid.
  disablePurchaseBar();
  if (tab.type == GarageTabKind::Upgrades) {
    setActive(carProperties, true);
    // The raised panel is there to be read: with raycasts off, touches pass through it to what
    // lies behind.
    if (group) {
      group->interactable = false;
      group->blocksRaycasts = false;
    }
    if (auto* rt = carProperties ? carProperties->getComponent<engine::RectTransform>() : nullptr)
      rt->setAnchoredPosition(carPropertiesRaisedPosition);
    if (auto* p = profile(); p && p->shouldDisplayTrainerForUpgrade())
      TutorialTrainer::display(TrainerTopic::FirstUpgrade, parentImage(upgradeMaxSpeedCoinLabel), 100, true, 0);
  } else {
    if (list) {
      // Stops a scroll still running from the last visit, which would carry the list away from its
      // start again.
      list->stopMovement();
      list->setHorizontalNormalizedPosition(0);  // the list opens at its start
    }
    setActive(carProperties, false);
  }
  setActive(tab.container, true);
  setActive(tab.highlight, true);
  if (tab.icon) tab.icon->setColor(selectedTabColor);
}

void GarageScreen::closeTab(GarageTab& tab) {
  // A tab that is not open is left alone, so deactivateAllTabs can call this on all four and the
  // panel and the event react just for the open one.
  if (!tab.container || !tab.container->activeSelf()) return;
  tab.container->setActive(false);
  setActive(tab.highlight, false);
  if (tab.icon) tab.icon->setColor(normalTabColor);
  setActive(carProperties, true);
  if (carProperties) {
    if (auto* group = carProperties->getComponent<engine::CanvasGroup>()) {
      group->interactable = true;
      group->blocksRaycasts = true;
    }
    if (auto* rt = carProperties->getComponent<engine::RectTransform>()) rt->setAnchoredPosition(carPropertiesPosition);
  }
  // Listeners are told of the collapse only while the garage itself is visible.
  if (container && container->activeInHierarchy()) bottomMenuExpanded.raise(false);
}

void GarageScreen::deactivateAllTabs() {
  for (GarageTab* tab : {&colorsTab, &decalsTab, &upgradesTab, &tiresTab}) closeTab(*tab);
}

// ---------------------------------------------------------------- item lists

template <typename Item>
void GarageScreen::fillList(GarageTab& tab, const engine::Prefab* entryTemplate, std::vector<Item>& items,
                            Item* lastUsable, void (GarageScreen::*onTap)(Item&)) {
  GameObject* parent = listParent(tab);
  const BikeModel* bike = shownBike();
  if (!parent || !bike || liveChildren(parent) > 0) return;  // filled once for each bike shown
  auto* p = profile();
  // The index is set to the item's place in the vector, the same counting itemAt uses, and it
  // makes entry names such as color0 and color1.
  for (size_t i = 0; i < items.size(); ++i) items[i].index = static_cast<int>(i);
  for (Item& item : items) {
    GameObject* entry = GameUtilities::AddChild(parent, entryTemplate);
    if (!entry) continue;
    entry->setName(item.type() + std::to_string(item.index));
    if (auto* b = entry->getComponent<engine::Button>()) {
      // The handler keeps the item's address, so the vector must not grow or be reordered while
      // the entries exist.
      Item* it = &item;
      UiBuild::onClick(b, [this, it, onTap] { (this->*onTap)(*it); });
    }
    // Kept so that buyPreviewedItem can find the entry and switch it to its owned look.
    item.button = entry;
    GameObject* image = entry->find("image");
    // Decided at compile time, because decals show a picture while colours and tires share the
    // main colour, specular and reflection fields.
    if constexpr (std::is_same_v<Item, DecalItem>) {
      if (GameObject* picture = image ? image->find("decal") : nullptr) {
        // No skin, or one whose texture is not found, gives null: the picture is then hidden
        // instead of drawn as a plain coloured box. The none mark depends on the skin alone.
        auto tex = item.hasSkin() ? engine::Resources::get<engine::Texture>(item.skinIcon()) : nullptr;
        if (auto* img = picture->getComponent<engine::Image>()) {
          img->setTexture(tex ? std::make_shared<engine::UiTexture>(tex) : nullptr);
          img->setColor(item.color);
        }
        picture->setActive(tex != nullptr);
      }
      setActive(image ? image->find("none") : nullptr, !item.hasSkin());
    } else {
      if (auto* img = image ? image->getComponent<engine::Image>() : nullptr) img->setColor(item.mainColor);
      if (auto* spec = image ? image->find("specular") : nullptr)
        if (auto* img = spec->getComponent<engine::Image>()) img->setColor(item.specColor);
      // Reflection is shown as the opacity of a white layer: 0 hides it and 0.5 lets half of the
      // colour below through.
      if (auto* refl = image ? image->find("reflection") : nullptr)
        if (auto* img = refl->getComponent<engine::Image>()) img->setColor(engine::Color(1, 1, 1, item.reflection));
    }
    // Without a profile the items count as not owned and show their prices.
    const bool owned = p && GarageRules::isItemOwned(*p, bike->model, item);
    sizeSwatch(entry, owned);
    if (auto* price = entry->find("price"))
      if (auto* t = price->getComponent<engine::Text>()) t->setText(owned ? "" : GarageRules::priceText(item.price));
    setActive(entry->find("purchase"), !owned);
    // The marker is kept in the item, so paint can move the selection later without searching the
    // entries.
    item.selected = entry->find("selected");
    setActive(item.selected, &item == lastUsable);
  }
  // Placed once the loop is done, since the content's width is the sum over its entries.
  layOutEntries(parent);
}

void GarageScreen::updateCarColors() {
  if (BikeModel* bike = shownBike())
    fillList(colorsTab, colorEntryTemplate, bike->availableColors, lastSelectedUsableColor,
             &GarageScreen::buttonColorClicked);
}

void GarageScreen::updateCarDecals() {
  if (BikeModel* bike = shownBike())
    fillList(decalsTab, decalEntryTemplate, bike->availableDecals, lastSelectedUsableDecal,
             &GarageScreen::buttonDecalClicked);
}

void GarageScreen::updateCarTires() {
  if (BikeModel* bike = shownBike())
    fillList(tiresTab, tireEntryTemplate, bike->availableTires, lastSelectedUsableTires,
             &GarageScreen::buttonTireClicked);
}

void GarageScreen::cleanDecalsTiresColors() {
  for (GarageTab* tab : {&colorsTab, &decalsTab, &tiresTab}) {
    GameObject* parent = listParent(*tab);
    if (!parent) continue;
    // Runs from the last child to the first, so the positions still to visit stay right even if a
    // child leaves the list.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
      GameObject* entry = parent->child(i);
      if (entry->isDestroyed()) continue;
      // Hidden at once, because a destroyed entry may last until the end of the frame and would be
      // drawn beside the new ones.
      entry->setActive(false);
      GameObject::destroy(entry);
    }
  }
  // The entries' markers are gone with them: no item of any bike may point at one.
  if (auto* root = GameRoot::instance())
    for (BikeModel& b : root->cars) {
      for (auto& i : b.availableColors) i.selected = i.button = nullptr;
      for (auto& i : b.availableDecals) i.selected = i.button = nullptr;
      for (auto& i : b.availableTires) i.selected = i.button = nullptr;
    }
}

// ---------------------------------------------------------------- choosing an item

template <typename Item>
void GarageScreen::choose(Item& item, SoundEffectId sound, Item*& lastUsable, Item* stored,
                          void (BikeModel::*store)(const Item&) const,
                          void (GarageScreen::*paintOn)(BikeController*, Item&)) {
  BikeModel* bike = shownBike();
  auto* p = profile();
  if (!bike || !p) return;
  // A tap on the item already previewed does nothing, nor does one on the stored item with no
  // preview running. During a preview the stored item does react, which is how the player returns
  // to it.
  if (&item == currentGarageItem || (&item == stored && !currentGarageItem)) return;
  play(sound);
  // A free or bought item is taken at once; another is just previewed, with lastUsable and the
  // stored choice untouched so that it can be undone.
  if (item.price > 0 && !p->isGarageItemPurchased(bike->model, item)) {
    // One preview at a time: another kind's is painted back before this one shows.
    if (currentGarageItem && currentGarageItem->type() != item.type()) repaintLastUsable(*currentGarageItem);
    activatePurchaseBar(static_cast<GarageItem*>(&item));
    (this->*paintOn)(currentCar, item);
    return;
  }
  // Set before disablePurchaseBar, which repaints the last usable item of the previewed kind: the
  // new choice is painted there, not the old one.
  lastUsable = &item;
  (bike->*store)(item);
  disablePurchaseBar();
  currentCarChanged(bike->model);
  (this->*paintOn)(currentCar, item);
}

// The three tap handlers differ in what they hand to choose: the sound, the last usable pointer to
// update, the stored item, the setter that saves it and the method that paints it.
void GarageScreen::buttonColorClicked(ColorItem& color) {
  if (BikeModel* bike = shownBike())
    choose(color, SoundEffectId::UI_SPRAY, lastSelectedUsableColor, storedColor(*bike), &BikeModel::setLastSelectedColor,
           &GarageScreen::setCarColor);
}

void GarageScreen::buttonDecalClicked(DecalItem& decal) {
  if (BikeModel* bike = shownBike())
    choose(decal, SoundEffectId::UI_STICKER, lastSelectedUsableDecal, storedDecal(*bike),
           &BikeModel::setLastSelectedDecal, &GarageScreen::setCarDecal);
}

void GarageScreen::buttonTireClicked(TireItem& tire) {
  if (BikeModel* bike = shownBike())
    choose(tire, SoundEffectId::UI_WRENCH, lastSelectedUsableTires, storedTire(*bike), &BikeModel::setLastSelectedTire,
           &GarageScreen::setCarTire);
}

// ---------------------------------------------------------------- painting

template <typename Item>
void GarageScreen::paint(BikeController* /*car*/, std::vector<Item>& items, Item& applied) {
  // Markers are cleared before the applied one is set, so one entry at most is marked. For a list
  // that is not built the markers are null and nothing happens.
  for (auto& item : items) setActive(item.selected, false);
  setActive(applied.selected, true);
}

// Without a loaded model the colour is not drawn, but the marker in the list still moves. The
// decal and tire versions work the same way.
void GarageScreen::setCarColor(BikeController* car, ColorItem& col) {
  if (car && car->presentation) car->presentation->setColor(col);
  if (BikeModel* bike = shownBike()) paint(car, bike->availableColors, col);
}

void GarageScreen::setCarDecal(BikeController* car, DecalItem& decal) {
  if (car && car->presentation) car->presentation->setDecal(decal);
  if (BikeModel* bike = shownBike()) paint(car, bike->availableDecals, decal);
}

void GarageScreen::setCarTire(BikeController* car, TireItem& tire) {
  if (car && car->presentation) car->presentation->setTires(tire);
  if (BikeModel* bike = shownBike()) paint(car, bike->availableTires, tire);
}

}  // namespace game
