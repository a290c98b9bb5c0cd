// The promotion pop-up as far as the results need it: whether there is a
// promotion to offer and opening it. Without a pop-up in the scene there is
// nothing to offer; its picture and prices come with the pop-up itself.
#pragma once

#include "engine/core/component.h"

namespace game {

struct PromotionOffer;

class PromotionPopup : public engine::Component {
 public:
  static PromotionPopup* instance();
  // Picks the first synced promotion not yet shown whose bike the player does not own.
  static bool hasPromotion();

  PromotionOffer* current = nullptr;
  int displayCount = 0;
  void display();

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
