#include "services/ads_promotion_icon.h"

#include "core/menu_sound_manager.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/promotion_game_manager.h"

namespace game {

namespace {
const bool registered = engine::ProcessState::add("AdsPromotionIcon", [] { AdsPromotionIcon::openMoreGames = nullptr; });

bool hiddenDay() {
  engine::DateTime d = engine::Clock::nowUtc();
  return d.month == 3 && d.day >= 6 && d.day <= 8;
}
}  // namespace

void AdsPromotionIcon::awake() {
  (void)registered;
  if (hiddenDay()) {
    gameObject()->setActive(false);
    return;
  }
  gameObject()->setActive(true);
  showIcon();
}

void AdsPromotionIcon::showIcon() {
  auto* manager = PromotionGameManager::instance();
  if (!manager) return;
  auto item = manager->GetIconAdsMessageItem();
  if (!item) return;
  _adsMessageItem = std::move(item);
  if (_iconImage) {
    _iconImage->setEnabled(true);
    _iconImage->setSprite(_adsMessageItem->highlyGameIconTexture);
  }
  _nextUpdateTime = engine::Time::realtimeSinceStartup() + _updateSpakeTime;
  _isStartTiming = true;
}

void AdsPromotionIcon::update() {
  // Until a list is there (its manager may come later in the scene), keep asking.
  if (!_isStartTiming || engine::Time::realtimeSinceStartup() + 1e-6 >= _nextUpdateTime) showIcon();
}

void AdsPromotionIcon::OnClickIconBtn() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  if (openMoreGames) openMoreGames();
  else engine::log::info("promotion icon: no more-games screen in this scene");
}

AdsPromotionIcon* buildAdsPromotionIcon(engine::GameObject* parent) {
  // Made inactive so that the icon wakes with its picture in place.
  auto* go = engine::GameObject::create("AdsPromotionIcon", parent, false);
  engine::RectTransform::of(go)->stretch();
  auto* image = go->addComponent<engine::Image>();
  image->preserveAspect = true;  // square pictures in whatever slot the screen gives
  image->setEnabled(false);       // nothing to show until an entry is handed out
  auto* button = go->addComponent<engine::Button>();
  auto* icon = go->addComponent<AdsPromotionIcon>();
  icon->_iconImage = image;
  icon->bindings += button->onClick.subscribe([icon] { icon->OnClickIconBtn(); });
  go->setActive(true);
  return icon;
}

}  // namespace game
