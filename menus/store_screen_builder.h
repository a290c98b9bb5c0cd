// Builds the economy's screens that both the menu and the race carry: the
// store (full screen, its four tabs and the VIP progress), the purchase
// overlay over every screen, and the promotion pop-up the race's results open.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class PromotionPopup;
class PurchaseTipMessagePlane;
class StoreScreen;

StoreScreen* buildStoreScreen(engine::GameObject* parent);
// On a canvas of its own above the screens and the message pop-up.
PurchaseTipMessagePlane* buildPurchaseTipMessagePlane();
PromotionPopup* buildPromotionPopup(engine::GameObject* parent);

}  // namespace game
