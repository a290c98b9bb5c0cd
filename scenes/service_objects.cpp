/*
 * Looks for each service in turn and creates only those it does not find, so it can be called
 * again for every scene.
 */
#include "scenes/service_objects.h"

#include "engine/core/game_object.h"
#include "services/ad_manager.h"
#include "services/ads_show_container.h"
#include "services/analytics_sink.h"
#include "services/promotion_game_manager.h"
#include "services/purchase_manage.h"

namespace game {

void ensureServiceObjects() {
  using engine::GameObject;
  // Only this object is marked to survive scene loads, so later scenes find it.
  if (!PurchaseManage::instance()) {
    auto* go = GameObject::create("PurchaseManage");
    GameObject::dontDestroyOnLoad(go);
    go->addComponent<PurchaseManage>();
  }
  if (!AdManager::Instance()) GameObject::create("AdManager")->addComponent<AdManager>();
  // The search includes inactive objects, so a disabled sink is not doubled.
  if (!GameObject::findObjectOfType<AnalyticsSink>(true))
    GameObject::create("AnalyticsSink")->addComponent<AnalyticsSink>();
  if (!PromotionGameManager::instance())
    GameObject::create("PromotionGameManager")->addComponent<PromotionGameManager>();
  if (!AdsShowContainer::instance()) buildAdsShowContainer();
}

}  // namespace game
