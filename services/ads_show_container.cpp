#include "services/ads_show_container.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"

namespace game {

namespace {
AdsShowContainer* instance_ = nullptr;
const bool registered = engine::ProcessState::add("AdsShowContainer", [] { instance_ = nullptr; });
}  // namespace

AdsShowContainer* AdsShowContainer::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<AdsShowContainer>(true);
  return instance_;
}

void AdsShowContainer::show(std::function<void()> callBack) {
  if (auto* panel = instance()) panel->ShowAdsPanel(std::move(callBack));
  else if (callBack) callBack();
}

void AdsShowContainer::ShowAdsPanel(std::function<void()> callBack) {
  if (callBack) callBack();
}

void AdsShowContainer::awake() {
  (void)registered;
  instance_ = this;
}

void AdsShowContainer::onDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace game
