/*
 * Holds back a continuation while a routine counts down on a loading panel, then runs it.
 * ShowAdsPanel() stores the continuation in hideAction and starts HideAdsPanel(), which from then
 * on does the rest: it fills the bar, takes the panel down and calls the action. The routine's
 * handle doubles as the busy flag, so there is no separate state to keep in step.
 */
#include "services/ads_show_container.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "services/ad_manager.h"
#include "ui_kit/ui_builder.h"

namespace game {

namespace {
AdsShowContainer* instance_ = nullptr;
const bool registered = engine::ProcessState::add("AdsShowContainer", [] { instance_ = nullptr; });
// Over every screen of the game, under the advert network's own canvas.
constexpr int kSortingOrder = 900;
}  // namespace

AdsShowContainer* AdsShowContainer::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<AdsShowContainer>(true);
  return instance_;
}

void AdsShowContainer::show(std::function<void()> callBack) {
  if (auto* panel = instance()) panel->ShowAdsPanel(std::move(callBack));
  else if (callBack) callBack();
}

void AdsShowContainer::awake() {
  (void)registered;
  instance_ = this;
}

void AdsShowContainer::onDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

bool AdsShowContainer::isShowing() const { return hideStep_.running(); }

void AdsShowContainer::ShowAdsPanel(std::function<void()> callBack) {
  if (isShowing()) {
    engine::log::warn("pre-race panel: already up, the second request is ignored");
    return;
  }
  // Checked before anything is shown or stored, so this way out leaves no state behind.
  if (!gameObject()->activeInHierarchy()) {
    // An inactive panel cannot wait; the race must not be kept from starting.
    engine::log::warn("pre-race panel: its object is inactive, continuing at once");
    if (callBack) callBack();
    return;
  }
  if (bg) bg->setActive(true);
  if (progress) progress->fillAmount = 0;
  if (auto* ads = AdManager::Instance()) ads->ShowBannerAd();
  hideAction = std::move(callBack);
  hideStep_ = startRoutine(HideAdsPanel());
}

engine::Routine AdsShowContainer::HideAdsPanel() {
  // Real time: the wait runs out even while the game stands at time scale 0.
  const double ends = engine::Time::realtimeSinceStartup() + AdsTime;
  // The small tolerance keeps a rounding difference at the end time from costing another frame.
  while (engine::Time::realtimeSinceStartup() + 1e-6 < ends) {
    // The share of the wait already over: with AdsTime 5 and 2 seconds left, 1 - 2 / 5 gives 0.6.
    if (progress) progress->fillAmount = float(1 - (ends - engine::Time::realtimeSinceStartup()) / AdsTime);
    co_await engine::NextFrame{};
  }
  if (auto* ads = AdManager::Instance()) ads->HideBannerAd();
  if (bg) bg->setActive(false);
  // The handle is cleared first, so isShowing() is false when the continuation runs and it may ask
  // for the panel again.
  hideStep_ = {};
  // hideAction is emptied before the call, so a continuation stored by such a new request is not
  // wiped afterwards.
  if (auto action = std::exchange(hideAction, nullptr)) action();
}

AdsShowContainer* buildAdsShowContainer(engine::GameObject* parent) {
  using engine::Color;
  auto* root = uiStretched("AdsShowContainer", parent);
  root->addComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  auto* panel = root->addComponent<AdsShowContainer>();
  auto* bg = uiStretched("bg", root);
  uiImage(bg, "square", Color::fromBytes(20, 22, 30));
  uiTerm(uiNode("caption", bg, {0.5f, 0}, {0, 150}, {900, 50}), "loading", 32, engine::TextAnchor::MiddleCenter,
         Color::white(), true);
  auto* track = uiNode("progressTrack", bg, {0.5f, 0}, {0, 96}, {560, 16});
  uiImage(track, "bar", Color::fromBytes(60, 64, 80));
  panel->progress = uiImage(uiStretched("progress", track), "bar", Color::fromBytes(250, 210, 40));
  panel->progress->type = engine::ImageType::Filled;
  panel->progress->fillMethod = engine::FillMethod::Horizontal;
  // Only the background is switched off. The root has to stay active, because ShowAdsPanel() skips
  // the wait on an inactive object.
  bg->setActive(false);
  panel->bg = bg;
  return panel;
}

}  // namespace game
