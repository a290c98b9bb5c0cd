// The special offer for one bike, taken from the synced promotions: the first
// not yet offered in this run whose bike the player does not own. The race's
// results open it through its link. A promotion with a store link sends the
// player there (on the desktop only to a secure web page); any other is bought
// in the game and gives its bike, and advert-free play when it says so.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/promotion_offer.h"
#include "menus/menu_panel.h"

namespace engine {
class Animation;
class Image;
class Text;
}  // namespace engine

namespace game {

class PromotionPopup : public MenuPanel<PromotionPopup> {
 public:
  // The promotion on show (a copy: the settings may change meanwhile).
  static inline std::optional<PromotionOffer> currentPromotion;
  // The promotions offered in this run, by id: they are not offered again until the next start.
  static inline std::set<std::string> promotedThisRun;

  engine::Image* image = nullptr;
  engine::Text* carName = nullptr;
  engine::Text* oldPriceLabel = nullptr;
  engine::Text* priceLabel = nullptr;
  engine::Animation* popupAnimation = nullptr;

  // Picks the next promotion to offer; true when there is one.
  static bool hasPromotion();
  void display();
  void hide();
  void buttonBuyClicked();
  void buttonCloseClicked();
  void updateValues();

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
