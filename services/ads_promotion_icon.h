// The rotating promotion icon of the home screen: it shows the promoted apps'
// pictures in turn, one every `_updateSpakeTime` seconds of real time, and a
// tap opens the more-games screen. On 6, 7 and 8 March (UTC) it stays hidden.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "services/highly_promotion_game_info.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class AdsPromotionIcon : public engine::Component {
 public:
  // Opens the more-games screen; wired by the scene that has one.
  static inline std::function<void()> openMoreGames;

  engine::Image* _iconImage = nullptr;
  float _updateSpakeTime = 4;  // seconds of real time per icon
  engine::SubscriptionSet bindings;  // the button's click, kept while the icon lives

  void OnClickIconBtn();
  const std::optional<HighlyPromotionGameInfo>& shownItem() const { return _adsMessageItem; }

  void awake() override;
  void update() override;

 private:
  void showIcon();

  std::optional<HighlyPromotionGameInfo> _adsMessageItem;
  double _nextUpdateTime = 0;
  bool _isStartTiming = false;
};

// The icon as a button filling `parent` (the home screen's PromotionIconSlot).
AdsPromotionIcon* buildAdsPromotionIcon(engine::GameObject* parent);

}  // namespace game
