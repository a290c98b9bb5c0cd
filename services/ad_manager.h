// The game's one layer over the advert network. It keeps one advert of each of
// four kinds loaded (a banner, an interstitial, a rewarded advert and an
// app-open advert), shows them on request, reloads each after it was shown or
// failed, and falls back from a kind's high ad unit to its low one when a load
// fails: one retry on the low unit 5 s of game time later, then none until the
// next explicit load. The app-open advert shows by itself when the window comes
// back from being minimised, unless it is 4 hours old.
//
// Callers offer a reward only while IsRewardLoaded() and hand a callback to
// ShowRewardAd: true when the reward was earned, false at once when nothing was
// ready, and no call at all when the player closed the advert early.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "platform/advert_network.h"

namespace game {

class AdManager : public engine::Component {
 public:
  using CallBack = std::function<void(bool)>;

  AdManager();
  ~AdManager() override;

  // The manager stored when it woke, else the first one in the scene (or none).
  static AdManager* Instance();

  // Ad units per kind: current, low and high. The current unit starts as the high one.
  std::string adUnitBannerId_Low = "redline-desktop/banner/low", adUnitBannerId_High = "redline-desktop/banner/high";
  std::string adUnitBannerId = adUnitBannerId_High;
  std::string adUnitInitializedId_Low = "redline-desktop/interstitial/low",
              adUnitInitializedId_High = "redline-desktop/interstitial/high";
  std::string adUnitInitializedId = adUnitInitializedId_High;
  std::string adUnitRewardId_Low = "redline-desktop/rewarded/low", adUnitRewardId_High = "redline-desktop/rewarded/high";
  std::string adUnitRewardId = adUnitRewardId_High;
  std::string adUnitOpenId_Low = "redline-desktop/app-open/low", adUnitOpenId_High = "redline-desktop/app-open/high";
  std::string adUnitOpenId = adUnitOpenId_High;

  // How long a loaded app-open advert may be shown.
  static constexpr int64_t TIMEOUT = 4 * 3600;

  void ShowBannerAd();
  void HideBannerAd();
  void ShowInterstitialAd();
  bool IsRewardLoaded() const;
  void ShowRewardAd(CallBack callBack);
  // The app-open advert: shown when one is held and not expired, else a new one is loaded.
  void ShowAd();

  void LoadBannerAd();
  void LoadInterstitialAd();
  void LoadRewardAd();
  void LoadAd();
  void DestroyBannerAd();
  void DestroyInterstitialAd();
  void DestroyRewardAd();
  void DestroyAd();

  bool isInitialized() const { return _isInitialized; }
  bool hasBannerView() const { return _bannerView != nullptr; }
  bool bannerVisible() const { return _bannerView && _bannerView->visible(); }
  bool isInterstitialLoaded() const { return _interstitialAd && _interstitialAd->canShow(); }
  bool isAppOpenLoaded() const { return _appOpenAd && _appOpenAd->canShow(); }
  // A delayed retry of that kind waits.
  bool retryPending(platform::AdFormat format) const;
  // A rewarded advert is on the screen (callers freeze their countdowns meanwhile).
  bool isShowingReward() const;
  static bool anyRewardShowing();

  platform::AdvertNetwork& network() { return *network_; }
  // Replaces the network stand-in (tests script its fill and delays); what the
  // old one handed out is dropped and initialisation starts again.
  void setNetwork(std::unique_ptr<platform::AdvertNetwork> network);

  void awake() override;
  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  struct Kind;
  Kind& kind(platform::AdFormat format);
  const Kind& kind(platform::AdFormat format) const;

  void initialize();
  void CreateBannerView();
  void ListenToAdEvents();
  void RegisterEventHandlers(Kind& k, platform::FullScreenAdvert& advert);
  void loadFullScreen(Kind& k);
  void destroyFullScreen(Kind& k);
  void loadKind(platform::AdFormat format);
  // Fallback to the low unit with one delayed retry, while the kind still has it.
  void loadTwice(Kind& k);
  engine::Routine delayRequest(platform::AdFormat format);

  // The network goes first so that it outlives the adverts it handed out.
  std::unique_ptr<platform::AdvertNetwork> network_ =
      std::make_unique<platform::AdvertNetwork>(platform::AdvertNetwork::fillFromOptions());
  bool _isInitialized = false;
  bool initializing_ = false;
  std::unique_ptr<platform::BannerView> _bannerView;
  std::unique_ptr<platform::FullScreenAdvert> _interstitialAd, _rewardedAd, _appOpenAd;
  int64_t _expireTime = 0;  // Unix seconds
  std::unique_ptr<Kind> kinds_[4];
  engine::Subscription foreground_;
};

}  // namespace game
