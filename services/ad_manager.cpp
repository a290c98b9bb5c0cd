#include "services/ad_manager.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

namespace {
AdManager* instance_ = nullptr;
const bool registered = engine::ProcessState::add("AdManager", [] { instance_ = nullptr; });
double realNow() { return engine::Time::realtimeSinceStartup(); }
}  // namespace

AdManager* AdManager::Instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<AdManager>(true);
  return instance_;
}

bool AdManager::anyRewardShowing() {
  auto* m = Instance();
  return m && m->isShowingReward();
}

void AdManager::awake() {
  (void)registered;
  instance_ = this;
}

void AdManager::onDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void AdManager::setNetwork(std::unique_ptr<platform::AdvertNetwork> network) {
  if (network) network_ = std::move(network);
}

void AdManager::start() { LoadRewardAd(); }

bool AdManager::IsRewardLoaded() const { return network_->rewardedReady(); }
bool AdManager::isShowingReward() const { return network_->showing(); }

void AdManager::ShowInterstitialAd() { engine::log::error("Interstitial ad is not ready yet."); }

void AdManager::LoadRewardAd() {
  engine::log::info("Loading rewarded ad.");
  network_->loadRewarded(realNow());
}

void AdManager::ShowRewardAd(std::function<void(bool)> callBack) {
  if (!network_->rewardedReady()) {
    engine::log::error("Rewarded ad is not ready yet.");
    if (callBack) callBack(false);
    LoadRewardAd();
    return;
  }
  engine::log::info("Showing rewarded ad.");
  engine::Weak<AdManager> self(this);
  network_->showRewarded(realNow(), [self, callBack = std::move(callBack)](bool earned) {
    if (auto* m = self.get()) {
      m->showPanel(false);
      engine::log::info("Rewarded ad full screen content closed.");
      m->LoadRewardAd();
    }
    if (!earned) return;  // closed early: nobody is called back
    engine::log::info("Rewarded ad granted a reward: {} {}", 1, "reward");
    if (callBack) callBack(true);
  });
  showPanel(true);
}

void AdManager::update() {
  network_->poll(realNow(), [this](bool ok) {
    if (ok) {
      engine::log::info("Rewarded ad loaded with response : desktop");
    } else {
      engine::log::warn("Rewarded ad failed to load an ad with error : no fill");
      invoke([this] { LoadRewardAd(); }, 5.0f);
    }
  });
  if (panelCountdown_ && network_->showing())
    panelCountdown_->setText(fmt::format("{}", int(std::ceil(network_->secondsLeft(realNow())))));
}

void AdManager::showPanel(bool on) {
  if (on && !panel_) {
    // The desktop's stand-in for the network's full-screen player.
    panel_ = engine::GameObject::create("rewardedAdPanel", gameObject());
    auto* canvas = panel_->addComponent<engine::Canvas>();
    canvas->sortingOrder = 1000;
    engine::RectTransform::of(panel_)->stretch();
    auto* shade = engine::GameObject::create("shade", panel_);
    engine::RectTransform::of(shade)->stretch();
    shade->addComponent<engine::Image>("square")->setColor({0.05f, 0.05f, 0.08f, 0.96f});
    auto* label = engine::GameObject::create("label", panel_);
    engine::RectTransform::of(label)->place({0.5f, 0.5f}, {0, 40}, {900, 80});
    auto* text = label->addComponent<engine::Text>("Advert");
    text->fontSize = 56;
    text->bold = true;
    text->alignment = engine::TextAnchor::MiddleCenter;
    auto* count = engine::GameObject::create("countdown", panel_);
    engine::RectTransform::of(count)->place({0.5f, 0.5f}, {0, -50}, {400, 80});
    panelCountdown_ = count->addComponent<engine::Text>("");
    panelCountdown_->fontSize = 48;
    panelCountdown_->alignment = engine::TextAnchor::MiddleCenter;
  }
  if (panel_) panel_->setActive(on);
}

}  // namespace game
