// The VIP plan page: three weekly plans (Basic, Premium, Ultimate), each with
// its VIP points, coins, tickets and a bike, and the daily coins while held.
// The plan held is preselected and shows "Subscribed" on a disabled button;
// a purchase grants the plan chosen when it started, whatever is chosen by the
// time the store delivers.
#pragma once

#include <array>
#include <string>

#include "menus/menu_panel.h"
#include "services/purchase_grants.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class RecommendGiftPage : public MenuPanel<RecommendGiftPage> {
 public:
  static RecommendGiftPage* Instance() { return instance(); }

  // MenuPanel's `container` is the page, `vipContainer`.
  engine::RectTransform *vipBasicTran = nullptr, *vipPremiumTran = nullptr, *vipUltimateTran = nullptr;
  engine::RectTransform* selectPic = nullptr;
  std::array<engine::GameObject*, 3> selectEffect{};
  std::array<engine::GameObject*, 3> spriteEffects{};
  engine::Text* vipDes = nullptr;
  engine::Button *vipBasicBtn = nullptr, *vipPremiumBtn = nullptr, *vipUltimateBtn = nullptr;
  engine::Button* vipBuyBtn = nullptr;
  engine::Text* vipBtnTxt = nullptr;
  // The plans' bikes, indexes into the bike catalogue.
  int car1Id = PurchaseGrants::vipPlans()[0].carIndex;
  int car2Id = PurchaseGrants::vipPlans()[1].carIndex;
  int car3Id = PurchaseGrants::vipPlans()[2].carIndex;
  std::array<float, 3> selectWidth{340, 340, 340};
  std::string currSelPlan = "Basic";

  void Display();
  void Hide();
  void hide() { Hide(); }
  void Refresh();
  void ClickSelectPlan(const std::string& planName);
  void SelectPlan(const std::string& planName);
  void UpdateSubscriptionBtns();
  void OnclickBuy();
  void buttonCloseClicked();
  // The plan as this page sells it (its bike from the page's indexes); null for an unknown name.
  const PurchaseGrants::VipPlan* planNamed(const std::string& planName) const;
  static void OnCostMoneySuccess(const PurchaseGrants::VipPlan& plan);

 private:
  mutable std::array<PurchaseGrants::VipPlan, 3> plans_{};
};

}  // namespace game
