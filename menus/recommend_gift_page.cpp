#include "menus/recommend_gift_page.h"

#include <cctype>

#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/offer_rules.h"
#include "services/purchase_manage.h"

namespace game {

using engine::Localization;

namespace {
int planIndex(const std::string& name) {
  for (int i = 0; i < 3; ++i)
    if (name == PurchaseGrants::vipPlans()[static_cast<size_t>(i)].name) return i;
  return -1;
}
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

const PurchaseGrants::VipPlan* RecommendGiftPage::planNamed(const std::string& planName) const {
  const int i = planIndex(planName);
  if (i < 0) return nullptr;
  plans_[static_cast<size_t>(i)] = PurchaseGrants::vipPlans()[static_cast<size_t>(i)];
  plans_[static_cast<size_t>(i)].carIndex = i == 0 ? car1Id : i == 1 ? car2Id : car3Id;
  return &plans_[static_cast<size_t>(i)];
}

void RecommendGiftPage::Display() {
  setOpen(true);
  Refresh();
}

void RecommendGiftPage::Hide() { setOpen(false); }

void RecommendGiftPage::buttonCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  Hide();
}

void RecommendGiftPage::Refresh() {
  const std::string held = OfferRules::heldPlan();
  if (vipDes) vipDes->setText(Localization::get(held.empty() ? "noPurchase" : lower(held)));
  SelectPlan(held.empty() ? "Basic" : held);
}

void RecommendGiftPage::ClickSelectPlan(const std::string& planName) {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  SelectPlan(planName);
}

void RecommendGiftPage::SelectPlan(const std::string& planName) {
  currSelPlan = planName;
  const int i = planIndex(planName);
  if (i >= 0) {
    engine::RectTransform* anchor = i == 0 ? vipBasicTran : i == 1 ? vipPremiumTran : vipUltimateTran;
    if (selectPic && anchor) {
      selectPic->setAnchoredPosition(anchor->anchoredPosition());
      selectPic->setSizeDelta({selectWidth[static_cast<size_t>(i)], selectPic->sizeDelta().y});
    }
    for (size_t k = 0; k < 3; ++k) {
      if (spriteEffects[k]) spriteEffects[k]->setActive(static_cast<int>(k) == i);
      if (selectEffect[k]) selectEffect[k]->setActive(static_cast<int>(k) == i);
    }
  }
  UpdateSubscriptionBtns();
}

void RecommendGiftPage::UpdateSubscriptionBtns() {
  const PurchaseGrants::VipPlan* plan = planNamed(currSelPlan);
  if (!plan) return;
  const bool held = OfferRules::holdsPlan(plan->name);
  if (vipBtnTxt) vipBtnTxt->setText(held ? Localization::get("Subscribed") : plan->priceText);
  if (vipBuyBtn) vipBuyBtn->setInteractable(!held);
}

void RecommendGiftPage::OnclickBuy() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  const PurchaseGrants::VipPlan* plan = planNamed(currSelPlan);
  if (!plan) {
    engine::log::warn("VIP plans: no plan named {}; nothing bought", currSelPlan);
    return;
  }
  auto* manager = PurchaseManage::instance();
  if (!manager) {
    engine::log::warn("VIP plans: no purchase manager in this run");
    return;
  }
  const PurchaseGrants::VipPlan bought = *plan;  // granted as chosen now
  manager->BuyProduct(bought.productId, [bought] { OnCostMoneySuccess(bought); });
}

void RecommendGiftPage::OnCostMoneySuccess(const PurchaseGrants::VipPlan& plan) {
  PurchaseGrants::vipPlan(plan);
  MenuSoundManager::play(SoundEffectId::UI_PURCHASE);
  if (auto* page = Instance()) page->Refresh();
}

}  // namespace game
