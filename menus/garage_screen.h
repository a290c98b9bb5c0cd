// The garage: one catalogue bike at a time in a small showroom, with its five
// stats as bars and figures, its rating, the five upgrades with their prices
// and, for a bike not owned, a purchase bar. Four tabs below: colours, decals
// and tyres listed per bike (tapped: previewed on the model, bought, chosen)
// and the upgrades. Whenever the chosen bike or its loadout changes the screen
// publishes the loadout for the race modes; it also drives the guide's hints
// for the first bike bought and the first upgrades.
#pragma once

#include <string>

#include "core/game_types.h"
#include "core/garage_item.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "menus/garage_tab.h"
#include "menus/menu_panel.h"

namespace engine {
class CanvasGroup;
class Image;
class Prefab;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BikeController;
class BikeModel;

class GarageScreen : public MenuPanel<GarageScreen> {
 public:
  using bottomMenuExpandedHandler = engine::Event<bool>;
  // True while one of the item lists is being dragged (the orbit camera then ignores touches).
  static inline bool isScrollerDragging = false;
  // Raised when the bottom menu opens (true) or closes (false).
  static inline bottomMenuExpandedHandler bottomMenuExpanded;

  // ---- Scene references (`container` is the garage's interface root) ----
  engine::GameObject* showroomCamera = nullptr;
  engine::GameObject* nextCarGO = nullptr;
  engine::GameObject* previousCarGO = nullptr;
  engine::Transform* carContainer = nullptr;
  engine::Text* bikeName = nullptr;
  engine::GameObject* purchasePriceContainerGO = nullptr;
  engine::Text* purchasePrice = nullptr;
  engine::GameObject* nextButtonGO = nullptr;
  engine::GameObject* buyButtonGO = nullptr;
  engine::GameObject* upgradesButtonGO = nullptr;
  engine::Image* extraLifeSprite = nullptr;
  engine::GameObject* testDriveGO = nullptr;
  engine::Text* testDriveText = nullptr;
  engine::RectTransform *barMaxSpeed = nullptr, *barAcceleration = nullptr, *barHandling = nullptr,
                        *barBraking = nullptr, *barNitro = nullptr;
  engine::RectTransform *barMaxSpeedUpgrade = nullptr, *barAccelerationUpgrade = nullptr,
                        *barHandlingUpgrade = nullptr, *barBrakingUpgrade = nullptr, *barNitroUpgrade = nullptr;
  engine::Text *barMaxSpeedValue = nullptr, *barAccelerationValue = nullptr, *barHandlingValue = nullptr,
               *barBrakingValue = nullptr, *barNitroValue = nullptr;
  engine::Text* carPRValue = nullptr;
  engine::Text *upgradeMaxSpeedPercent = nullptr, *upgradeAccelerationPercent = nullptr,
               *upgradeHandlingPercent = nullptr, *upgradeBrakingPercent = nullptr, *upgradeNitroPercent = nullptr;
  // Each sits on its upgrade button: the label's parent carries the button's image.
  engine::Text *upgradeMaxSpeedCoinLabel = nullptr, *upgradeAccelerationCoinLabel = nullptr,
               *upgradeHandlingCoinLabel = nullptr, *upgradeBrakingCoinLabel = nullptr,
               *upgradeNitroCoinLabel = nullptr;
  engine::GameObject* upgradeNitroGO = nullptr;     // the nitro upgrade
  engine::GameObject* propertiesNitroGO = nullptr;  // the nitro stat row

  GarageTab colorsTab{GarageTabKind::Color}, decalsTab{GarageTabKind::Decal}, upgradesTab{GarageTabKind::Upgrades},
      tiresTab{GarageTabKind::Tires};
  const engine::Prefab* colorEntryTemplate = nullptr;
  const engine::Prefab* decalEntryTemplate = nullptr;
  const engine::Prefab* tireEntryTemplate = nullptr;
  engine::ScrollRect *colorDragScrollView = nullptr, *decalDragScrollView = nullptr, *tireDragScrollView = nullptr;
  engine::Color selectedTabColor = engine::Color::white();
  engine::Color normalTabColor{1, 1, 1, 0.6f};
  engine::GameObject* carProperties = nullptr;  // the stat panel, with a canvas group
  // Where the stat panel stands, and where it is raised to over the upgrades.
  engine::Vector2 carPropertiesPosition{0, 63};
  engine::Vector2 carPropertiesRaisedPosition{0, 100};

  // ---- State ----
  int currentCarIndex = 0;
  int lastSelectedUsableCarIndex = 0;
  engine::GameObject* currentCarGO = nullptr;
  BikeController* currentCar = nullptr;
  GarageItem* currentGarageItem = nullptr;  // the item previewed for purchase
  ColorItem* lastSelectedUsableColor = nullptr;
  DecalItem* lastSelectedUsableDecal = nullptr;
  TireItem* lastSelectedUsableTires = nullptr;

  // ---- Opening and the carousel ----
  static void display();
  void hide();
  void displayCarModel(const std::string& model);
  void buttonNextCarClicked();
  void buttonPreviousCarClicked();
  void buttonNextClicked();
  void buttonBuyClicked();
  void buttonCancelClicked();
  void buttonUpgradeClicked(const std::string& upgradeType);
  void displaySelectedCar();
  void updateCarStats();
  void updateCarUpgrades();
  void activatePurchaseBar(GarageItem* item);
  void activatePurchaseBar(BikeController* bike);
  void disablePurchaseBar();
  void currentCarChanged(const std::string& carModel);
  void checkHighlights() {}

  // ---- Tabs and items ----
  void tabClicked(engine::GameObject* go);
  void openTab(GarageTab& tab);
  void closeTab(GarageTab& tab);
  void deactivateAllTabs();
  void updateCarColors();
  void updateCarDecals();
  void updateCarTires();
  void cleanDecalsTiresColors();
  void buttonColorClicked(ColorItem& color);
  void buttonDecalClicked(DecalItem& decal);
  void buttonTireClicked(TireItem& tire);
  void setCarColor(BikeController* car, ColorItem& col);
  void setCarDecal(BikeController* car, DecalItem& decal);
  void setCarTire(BikeController* car, TireItem& tire);
  void scrollerDragStarted() { isScrollerDragging = true; }
  void scrollerDragFinished() { isScrollerDragging = false; }
  void tireDragStarted() { isScrollerDragging = true; }
  void tireDragFinished() { isScrollerDragging = false; }

  // The catalogue entry of the bike shown; null without a catalogue.
  BikeModel* shownBike() const;
  bool shownBikeOwned() const;

  // The catalogue's first bike, marked bought and selected when it is not owned
  // yet (the career's first visit). True when it was given.
  static bool giveFirstBikeIfNotOwned();

  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void open();
  void buyShownBike(BikeModel& bike);
  void buyPreviewedItem();
  void showNotEnoughCoins(const std::string& textTerm, int shortfall);
  void repaintLastUsable(const GarageItem& kindOf);
  template <typename Item>
  void fillList(GarageTab& tab, const engine::Prefab* entryTemplate, std::vector<Item>& items, Item* lastUsable,
                void (GarageScreen::*onTap)(Item&));
  template <typename Item>
  void paint(BikeController* car, std::vector<Item>& items, Item& applied);
  // A tapped item: previewed when it is for sale, else made the bike's choice.
  template <typename Item>
  void choose(Item& item, SoundEffectId sound, Item*& lastUsable, Item* stored,
              void (BikeModel::*store)(const Item&) const, void (GarageScreen::*paintOn)(BikeController*, Item&));
  engine::Routine DelayCurrentCarClone();
  engine::Routine firstBikeFollowUp();
  engine::SubscriptionSet subscriptions_;
  engine::RoutineHandle openFollowUp_;  // the hints half a second after opening; stopped when the garage closes
};

}  // namespace game
