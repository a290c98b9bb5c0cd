/*
 * Drives the four advert kinds through one table of Kind records, so loading, fallback and event
 * logging are shared and only the banner, which is a view and not a one-shot advert, has a path of
 * its own. initialize() brings the network up, and its success answer starts the first load of
 * every kind. Answers come in while update() polls the network: a good one stores the advert and
 * puts the kind back on its high unit, a bad one goes to loadTwice(), whose delayed routine comes
 * back through loadKind(). Closing an advert starts the next load, which keeps the cycle going.
 */
#include "services/ad_manager.h"

#include <utility>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace game {

using platform::AdFormat;

namespace {
// Set by awake() or by the first successful search in Instance(), and cleared when that same
// manager is destroyed.
AdManager* instance_ = nullptr;
// The registered function drops the cached pointer, so the next Instance() call searches the scene
// again.
const bool registered = engine::ProcessState::add("AdManager", [] { instance_ = nullptr; });
constexpr float kRetrySeconds = 5;
}  // namespace

// One kind of advert: its units, what it holds, its fallback and its log wording.
struct AdManager::Kind {
  Kind(AdFormat f, const char* l, const char* lo, const char* u, std::string* c, const std::string* lw,
       const std::string* h, std::unique_ptr<platform::FullScreenAdvert>* a)
      : format(f), label(l), lower(lo), unexpected(u), current(c), low(lw), high(h), advert(a) {}

  AdFormat format;
  const char* label;       // "Interstitial ad", as the event lines begin
  const char* lower;       // "interstitial ad", as the load and destroy lines say it
  const char* unexpected;  // the line for an answer with neither advert nor error
  // These pointers lead to the manager's own members, so the shared code and the public unit
  // strings see the same values: writing *current on the rewarded kind changes adUnitRewardId.
  // They hold only while the manager stays at its address.
  std::string* current;
  const std::string* low;
  const std::string* high;
  std::unique_ptr<platform::FullScreenAdvert>* advert;  // none for the banner
  // True while the kind still has its one retry on the low unit. loadTwice() uses it up; a
  // successful load or a new network gives it back.
  bool canOpenTwice = true;
  // Runs while delayRequest() waits for this kind; retryPending() reads it.
  engine::RoutineHandle retry;
};

AdManager* AdManager::Instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<AdManager>(true);
  return instance_;
}

// Can be called in scenes without a manager: the answer is then false.
bool AdManager::anyRewardShowing() {
  auto* m = Instance();
  return m && m->isShowingReward();
}

// The enum's numeric value is the index, so the slots filled in the constructor must follow the
// order of AdFormat, and a new format needs both a slot and a larger array.
AdManager::Kind& AdManager::kind(AdFormat format) { return *kinds_[static_cast<int>(format)]; }
const AdManager::Kind& AdManager::kind(AdFormat format) const { return *kinds_[static_cast<int>(format)]; }

AdManager::AdManager() {
  using Advert = std::unique_ptr<platform::FullScreenAdvert>;
  // The banner lives in _bannerView and has no advert pointer. destroyFullScreen() and
  // loadFullScreen() dereference that pointer unchecked, so the banner kind must not be passed to
  // them.
  kinds_[0] = std::make_unique<Kind>(AdFormat::Banner, "Banner view", "banner view", "", &adUnitBannerId,
                                     &adUnitBannerId_Low, &adUnitBannerId_High, static_cast<Advert*>(nullptr));
  kinds_[1] = std::make_unique<Kind>(AdFormat::Interstitial, "Interstitial ad", "interstitial ad",
                                     "Unexpected error: Interstitial load event fired with null ad and null error.",
                                     &adUnitInitializedId, &adUnitInitializedId_Low, &adUnitInitializedId_High,
                                     &_interstitialAd);
  kinds_[2] = std::make_unique<Kind>(AdFormat::Rewarded, "Rewarded ad", "rewarded ad",
                                     "Unexpected error: Rewarded load event fired with null ad and null error.",
                                     &adUnitRewardId, &adUnitRewardId_Low, &adUnitRewardId_High, &_rewardedAd);
  kinds_[3] = std::make_unique<Kind>(AdFormat::AppOpen, "App open ad", "app open ad",
                                     "Unexpected error: App open ad load event fired with  null ad and null error.",
                                     &adUnitOpenId, &adUnitOpenId_Low, &adUnitOpenId_High, &_appOpenAd);
}

// Defined here because the header only declares Kind, and deleting the unique_ptr<Kind> array
// needs the complete type.
AdManager::~AdManager() = default;

void AdManager::awake() {
  (void)registered;
  instance_ = this;
  network_->setHost(gameObject());
}

void AdManager::onDestroy() {
  // A later manager may have taken the pointer over in its awake(); destroying the earlier one
  // must then leave it alone.
  if (instance_ == this) instance_ = nullptr;
}

void AdManager::onEnable() {
  // The subscription captures this and is held in foreground_, so onDisable() ends it and a
  // disabled manager no longer reacts to the window coming back.
  foreground_ = engine::Application::returnedToForeground.subscribe([this] {
    // Before the network is up there is nothing to show or load, so an early return to the
    // foreground is ignored.
    if (_isInitialized) ShowAd();
  });
}

void AdManager::onDisable() { foreground_.reset(); }

// A null network is ignored and the present one stays in use.
void AdManager::setNetwork(std::unique_ptr<platform::AdvertNetwork> network) {
  if (!network) return;
  // The adverts go before network_ is replaced, because the network that handed them out has to
  // outlive them.
  _bannerView.reset();
  _interstitialAd.reset();
  _rewardedAd.reset();
  _appOpenAd.reset();
  // Ends a waiting retry, which would otherwise fire later and load through the new network.
  stopAllRoutines();
  for (auto& k : kinds_) {
    k->canOpenTwice = true;
    *k->current = *k->high;
  }
  network_ = std::move(network);
  network_->setHost(gameObject());
  // Both flags must be down here, or initialize() would return at once and the new network would
  // never start.
  _isInitialized = initializing_ = false;
  initialize();
}

void AdManager::start() { initialize(); }

void AdManager::initialize() {
  // Makes a second call harmless while an answer is awaited or after success. A failed start
  // leaves both flags false, so a later call may try again.
  if (_isInitialized || initializing_) return;
  initializing_ = true;
  // A phone also asks here to pause the game under iOS adverts and to answer on
  // the main loop; the desktop network always answers from poll().
  engine::log::info("Initializing the advert network.");
  network_->initialize([this](const std::optional<std::vector<platform::AdvertNetwork::AdapterStatus>>& status) {
    initializing_ = false;
    if (!status) {
      engine::log::error("Advert network initialization failed.");
      return;
    }
    for (const auto& adapter : *status) engine::log::info("Adapter {} is {}", adapter.name, adapter.state);
    engine::log::info("Advert network initialization complete.");
    _isInitialized = true;
    LoadBannerAd();
    LoadInterstitialAd();
    LoadRewardAd();
    LoadAd();
  });
}

void AdManager::update() { network_->poll(); }

bool AdManager::retryPending(AdFormat format) const { return kind(format).retry.running(); }

// The format is compared only while something full-screen is up, so an interstitial or app-open
// advert does not count as a reward.
bool AdManager::isShowingReward() const {
  return network_->showingFullScreen() && network_->showingFormat() == AdFormat::Rewarded;
}

// ---------------------------------------------------------------- banner

void AdManager::ShowBannerAd() {
  // Without a view this call only starts a load. The banner is hidden when it arrives, so it takes
  // a later call to show it.
  if (!_bannerView) {
    LoadBannerAd();
    return;
  }
  engine::log::info("Showing banner view.");
  _bannerView->show();
}

void AdManager::HideBannerAd() {
  if (!_bannerView) return;
  engine::log::info("Hiding banner view.");
  _bannerView->hide();
}

void AdManager::CreateBannerView() {
  engine::log::info("Creating banner view.{}", adUnitBannerId);
  DestroyBannerAd();
  // The unit is handed over here and not in load(), so a changed adUnitBannerId reaches the
  // network only through a newly created view.
  _bannerView = network_->createBanner(adUnitBannerId);
  ListenToAdEvents();
  engine::log::info("Banner view created.");
}

void AdManager::ListenToAdEvents() {
  auto& view = *_bannerView;
  view.onLoaded = [this](const std::string& response) {
    engine::log::info("Banner view loaded an ad with response : {}", response);
    // A good answer ends the fallback: the next view is made for the high unit, with its retry
    // available again.
    Kind& k = kind(AdFormat::Banner);
    *k.current = *k.high;
    k.canOpenTwice = true;
    // A fresh banner stays out of sight until someone shows it.
    HideBannerAd();
  };
  view.onFailedToLoad = [this](const std::string& error) {
    engine::log::error("Banner view failed to load an ad with error : {}", error);
    DestroyBannerAd();
    loadTwice(kind(AdFormat::Banner));
  };
  view.events.paid = [](long long value, const std::string& currency) {
    engine::log::info("Banner view paid {} {}.", value, currency);
  };
  view.events.impression = [] { engine::log::info("Banner view recorded an impression."); };
  view.events.clicked = [] { engine::log::info("Banner view was clicked."); };
  view.events.opened = [] { engine::log::info("Banner view full screen content opened."); };
  view.events.closed = [this] {
    engine::log::info("Banner view full screen content closed.");
    DestroyBannerAd();
    LoadBannerAd();
  };
}

void AdManager::LoadBannerAd() {
  if (!_bannerView) CreateBannerView();
  // Offline, no load is started and no retry is scheduled; the view waits for the next
  // LoadBannerAd().
  if (!network_->reachable) return;
  engine::log::info("Loading banner ad.");
  _bannerView->load();
}

void AdManager::DestroyBannerAd() {
  if (!_bannerView) return;
  engine::log::info("Destroying banner view.");
  _bannerView.reset();
}

// ---------------------------------------------------------------- full-screen kinds

void AdManager::destroyFullScreen(Kind& k) {
  if (!*k.advert) return;
  engine::log::info("Destroying {}.", k.lower);
  k.advert->reset();
}

void AdManager::loadFullScreen(Kind& k) {
  // The held advert is dropped before the new one is asked for, so the kind has nothing to show
  // until the answer arrives.
  destroyFullScreen(k);
  // Offline, the kind stays empty and no retry starts; the next load call has to come from a show
  // request or another caller.
  if (!network_->reachable) return;
  engine::log::info("Loading {}.{}", k.lower, *k.current);
  // The answer can arrive after this function has returned. The pointer stays good because kinds_
  // keeps each Kind in place for the manager's whole life.
  Kind* kp = &k;
  network_->load(k.format, *k.current,
                 [this, kp](std::unique_ptr<platform::FullScreenAdvert> advert, const std::string& error) {
                   Kind& k = *kp;
                   if (!error.empty()) {
                     engine::log::error("{} failed to load an ad with error : {}", k.label, error);
                     loadTwice(k);
                     return;
                   }
                   // Neither an error nor an advert is treated as a failure too, so this case also
                   // gets the low-unit retry.
                   if (!advert) {
                     engine::log::error("{}", k.unexpected);
                     loadTwice(k);
                     return;
                   }
                   engine::log::info("{} loaded with response : {}", k.label, advert->response());
                   *k.advert = std::move(advert);
                   *k.current = *k.high;
                   // Back on the high unit, the kind may fall back once more at its next failure.
                   k.canOpenTwice = true;
                   RegisterEventHandlers(k, **k.advert);
                   // Only app-open adverts expire. One loaded at Unix second 1000000 gets
                   // _expireTime 1014400: ShowAd() still shows it at 1014399 but replaces it at
                   // 1014400.
                   if (k.format == AdFormat::AppOpen) _expireTime = engine::Clock::nowUnix() + TIMEOUT;
                 });
}

void AdManager::RegisterEventHandlers(Kind& k, platform::FullScreenAdvert& advert) {
  const std::string label = k.label;
  const AdFormat format = k.format;
  advert.events.paid = [label](long long value, const std::string& currency) {
    engine::log::info("{} paid {} {}.", label, value, currency);
  };
  advert.events.impression = [label] { engine::log::info("{} recorded an impression.", label); };
  advert.events.clicked = [label] { engine::log::info("{} was clicked.", label); };
  advert.events.opened = [label] { engine::log::info("{} full screen content opened.", label); };
  // A closed advert is used up, and one that failed to open is no better, so both handlers ask for
  // a new one of the same format.
  advert.events.closed = [this, label, format] {
    engine::log::info("{} full screen content closed.", label);
    loadKind(format);
  };
  advert.events.failedToOpen = [this, label, format](const std::string& error) {
    engine::log::error("{} failed to open full screen content with error : {}", label, error);
    loadKind(format);
  };
}

// Lets the retry and the event handlers reload by format alone, without knowing that the banner
// loads differently from the other three.
void AdManager::loadKind(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: LoadBannerAd(); break;
    case AdFormat::Interstitial: LoadInterstitialAd(); break;
    case AdFormat::Rewarded: LoadRewardAd(); break;
    case AdFormat::AppOpen: LoadAd(); break;
  }
}

void AdManager::LoadInterstitialAd() { loadFullScreen(kind(AdFormat::Interstitial)); }
void AdManager::LoadRewardAd() { loadFullScreen(kind(AdFormat::Rewarded)); }
void AdManager::LoadAd() { loadFullScreen(kind(AdFormat::AppOpen)); }
void AdManager::DestroyInterstitialAd() { destroyFullScreen(kind(AdFormat::Interstitial)); }
void AdManager::DestroyRewardAd() { destroyFullScreen(kind(AdFormat::Rewarded)); }
void AdManager::DestroyAd() { destroyFullScreen(kind(AdFormat::AppOpen)); }

// If the high unit fails at game second 100, the kind switches to low and loads again at 105. If
// low fails as well, nothing more is scheduled and current stays on low, so the next explicit load
// asks for low first; only a success or a new network returns it to high.
void AdManager::loadTwice(Kind& k) {
  if (!k.canOpenTwice) return;  // the low unit failed too: wait for the next explicit load
  k.canOpenTwice = false;
  *k.current = *k.low;
  k.retry = startRoutine(delayRequest(k.format));
}

// The format is passed by value, so the coroutine keeps its own copy across the wait.
engine::Routine AdManager::delayRequest(AdFormat format) {
  // Game time: the retry waits while the game stands at time scale 0.
  co_await engine::WaitSeconds{kRetrySeconds};
  // Cleared before the load, so retryPending() is already false when the request goes out.
  kind(format).retry = {};
  loadKind(format);
}

// ---------------------------------------------------------------- showing

void AdManager::ShowInterstitialAd() {
  // An advert can be held and still not be showable, so both are checked. Otherwise nothing
  // appears now, and the load started below serves a later request.
  if (_interstitialAd && _interstitialAd->canShow()) {
    engine::log::info("Showing interstitial ad.");
    _interstitialAd->show();
    return;
  }
  engine::log::error("Interstitial ad is not ready yet.");
  LoadInterstitialAd();
}

bool AdManager::IsRewardLoaded() const { return _rewardedAd && _rewardedAd->canShow(); }

void AdManager::ShowRewardAd(CallBack callBack) {
  if (!IsRewardLoaded()) {
    engine::log::error("Rewarded ad is not ready yet.");
    // The caller hears false before the new load starts; that load is for a later request and will
    // not call this callback.
    if (callBack) callBack(false);
    LoadRewardAd();
    return;
  }
  engine::log::info("Showing rewarded ad.");
  // Closed early, the advert calls nobody back.
  _rewardedAd->show([callBack = std::move(callBack)](double amount, const std::string& type) {
    engine::log::info("Rewarded ad granted a reward: {} {}", amount, type);
    if (callBack) callBack(true);
  });
}

void AdManager::ShowAd() {
  // An expired advert takes the same way out as a missing one: LoadAd() drops it and asks for a
  // fresh one.
  if (_appOpenAd && _appOpenAd->canShow() && engine::Clock::nowUnix() < _expireTime) {
    engine::log::info("Showing app open ad.");
    _appOpenAd->show();
    return;
  }
  engine::log::error("App open ad is not ready yet.");
  LoadAd();
}

}  // namespace game
