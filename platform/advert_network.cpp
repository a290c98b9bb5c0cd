/*
 * Plays an advert network on the desktop: loads are answered after a delay, filled or refused by
 * the chosen AdFill, and a shown advert runs for a set time. The state they share lives in
 * AdvertNetworkCore, which the network owns and adverts and banners hold weakly, so those that
 * outlive it no longer load or show. Nothing moves by itself: poll() has to be called regularly to
 * deliver queued answers and to end the advert on the screen. Without a host there is no
 * AdvertScreen, yet timing, events and rewards run just the same.
 */
#include "platform/advert_network.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/app/launch_options.h"
#include "engine/core/time.h"
#include "platform/advert_screen.h"
#include "platform/pending_answers.h"

namespace platform {

namespace {

double now() { return engine::Time::realtimeSinceStartup(); }
int index(AdFormat f) { return static_cast<int>(f); }

const char* formatName(AdFormat f) {
  switch (f) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    default: return "app open";
  }
}

// What an impression earns on the desktop: a tenth of a cent.
constexpr long long kImpressionMicros = 1000;

// Calls a copy of the handler: a handler may destroy the advert that holds it.
template <typename F, typename... Args>
void fire(const F& handler, Args&&... args) {
  if (!handler) return;
  F copy = handler;
  copy(std::forward<Args>(args)...);
}

}  // namespace

struct AdvertNetworkCore {
  explicit AdvertNetworkCore(AdFill f) : fill(f) {}

  AdFill fill;
  double loadSeconds = 1.0, showSeconds = 3.0;
  std::array<int, 4> loads{};
  int rewardedShows = 0;

  PendingAnswers pending;

  // Not owned: the advert's destructor calls forget, which clears this pointer before it dangles.
  // Null when nothing is on the screen.
  FullScreenAdvert* showing = nullptr;
  double showEnds = 0;
  bool showEarns = true;
  std::unique_ptr<AdvertScreen> screen;
  std::vector<BannerView*> visibleBanners;

  void later(double delay, std::function<void()> answer) { pending.later(delay, std::move(answer)); }

  // Whether the next load of this format fills, counting it.
  bool fills(AdFormat f) {
    // Under Flaky odd loads fail and even ones fill, counted per format: of four rewarded loads
    // the second and fourth bring an advert.
    int n = ++loads[index(f)];
    if (fill == AdFill::Fill) return true;
    if (fill == AdFill::NoFill) return false;
    return n % 2 == 0;
  }

  // A view shows its advert once it has one; an empty view draws nothing.
  void refreshBanner() {
    bool on = false;
    for (auto* view : visibleBanners) on |= view->loaded();
    if (screen) screen->showBanner(on);
  }

  void start(FullScreenAdvert& ad) {
    // A refused advert hears of it from a queued answer, not from inside show(). It may be gone by
    // then, which alive tells before self is touched.
    if (showing) {
      std::weak_ptr<int> alive = ad.alive_;
      auto* self = &ad;
      later(0, [alive, self] {
        if (!alive.expired()) fire(self->events.failedToOpen, "Another advert is already on the screen.");
      });
      return;
    }
    showing = &ad;
    showEarns = true;
    double seconds = showSeconds;
    if (ad.format() == AdFormat::Rewarded) {
      ++rewardedShows;
      // Under Flaky the odd rewarded shows earn: the first runs the default 3 seconds and pays,
      // the second closes after 1.5 without a reward.
      showEarns = fill != AdFill::Flaky || rewardedShows % 2 == 1;
      // An advert closed early ends sooner than one watched to the end.
      if (!showEarns) seconds = showSeconds / 2;
    }
    showEnds = now() + seconds;
    if (screen) {
      screen->showFullScreen(ad.format());
      screen->setSecondsLeft(seconds);
    }
    // Logging handlers only; the advert stays through them.
    fire(ad.events.opened);
    fire(ad.events.impression);
    fire(ad.events.paid, kImpressionMicros, "USD");
  }

  void endShow() {
    // The pointer is cleared and the screen hidden before a handler runs, so a closed handler can
    // start the next advert at once without having it refused or hidden again.
    FullScreenAdvert* ad = std::exchange(showing, nullptr);
    if (screen) screen->hideFullScreen();
    if (!ad) return;
    // Either call may destroy the advert: nothing of it is touched afterwards.
    auto reward = ad->onReward_;
    auto closed = ad->events.closed;
    if (showEarns && ad->format() == AdFormat::Rewarded && reward) reward(1, "Reward");
    if (closed) closed();
  }

  // Destroying an advert in mid-show takes it off the screen with neither reward nor closed event.
  // Called for another advert, it leaves the one showing alone.
  void forget(FullScreenAdvert* ad) {
    if (showing != ad) return;
    showing = nullptr;
    if (screen) screen->hideFullScreen();
  }

  void poll() {
    // Answers go first, so an advert shown by one of them has its countdown updated in this same
    // poll. The 1e-9 below absorbs rounding in showEnds.
    pending.poll();
    const double t = now();
    if (showing) {
      if (t + 1e-9 >= showEnds) endShow();
      else if (screen) screen->setSecondsLeft(showEnds - t);
    }
  }
};

// ---------------------------------------------------------------- full-screen advert

FullScreenAdvert::FullScreenAdvert(std::weak_ptr<AdvertNetworkCore> core, AdFormat format, std::string unitId,
                                   std::string response)
    : core_(std::move(core)), format_(format), unitId_(std::move(unitId)), response_(std::move(response)) {}

FullScreenAdvert::~FullScreenAdvert() {
  if (auto core = core_.lock()) core->forget(this);
}

void FullScreenAdvert::show(std::function<void(double, const std::string&)> onReward) {
  auto core = core_.lock();
  // An advert can be shown once; shown_ stays set even when start refuses it because another is
  // up.
  if (!core || shown_) return;
  shown_ = true;
  onReward_ = std::move(onReward);
  core->start(*this);
}

// ---------------------------------------------------------------- banner

BannerView::BannerView(std::weak_ptr<AdvertNetworkCore> core, std::string unitId)
    : core_(std::move(core)), unitId_(std::move(unitId)) {}

// visibleBanners holds raw pointers, so a view has to leave the list before it goes.
BannerView::~BannerView() { hide(); }

void BannerView::load() {
  auto core = core_.lock();
  if (!core) return;
  // The outcome is fixed at the request, not when the answer arrives, so loads count in the order
  // they were asked for.
  const bool ok = core->fills(AdFormat::Banner);
  std::weak_ptr<int> alive = alive_;
  BannerView* self = this;
  std::weak_ptr<AdvertNetworkCore> weak = core;
  core->later(core->loadSeconds, [alive, weak, self, ok] {
    // The answer can outlast the view, so this check comes before self is used. The view's state
    // is stored before its handler fires, as the handler may destroy it.
    if (alive.expired()) return;
    self->loaded_ = ok;
    if (auto c = weak.lock()) c->refreshBanner();
    if (ok) {
      self->impressionRecorded_ = false;
      fire(self->onLoaded, fmt::format("desktop network, banner unit {}", self->unitId_));
    } else {
      fire(self->onFailedToLoad, "No fill.");
    }
  });
}

void BannerView::show() {
  auto core = core_.lock();
  if (!core || visible_) return;
  visible_ = true;
  core->visibleBanners.push_back(this);
  core->refreshBanner();
  // An impression counts once per loaded advert, when it is first seen.
  if (loaded_ && !impressionRecorded_) {
    impressionRecorded_ = true;
    fire(events.impression);
    fire(events.paid, kImpressionMicros, "USD");
  }
}

void BannerView::hide() {
  if (!visible_) return;
  visible_ = false;
  if (auto core = core_.lock()) {
    std::erase(core->visibleBanners, this);
    core->refreshBanner();
  }
}

// ---------------------------------------------------------------- network

AdFill AdvertNetwork::parseFill(const std::string& text) {
  if (text == "nofill") return AdFill::NoFill;
  if (text == "flaky") return AdFill::Flaky;
  return AdFill::Fill;
}

AdFill AdvertNetwork::fillFromOptions() { return parseFill(engine::LaunchOptions::getOr("ads", "fill")); }

AdvertNetwork::AdvertNetwork(AdFill fill)
    : core_(std::make_shared<AdvertNetworkCore>(fill)), loadSeconds(core_->loadSeconds), showSeconds(core_->showSeconds) {}

AdvertNetwork::~AdvertNetwork() = default;

AdFill AdvertNetwork::fill() const { return core_->fill; }

void AdvertNetwork::initialize(std::function<void(const std::optional<std::vector<AdapterStatus>>&)> done) {
  const bool fails = initializationFails;
  core_->later(0, [done = std::move(done), fails] {
    if (!done) return;
    if (fails) done(std::nullopt);
    else done(std::vector<AdapterStatus>{{"DesktopAdapter", "Ready"}});
  });
}

void AdvertNetwork::load(AdFormat format, const std::string& unitId, LoadDone done) {
  const bool ok = core_->fills(format);
  // Weak, because the core owns the queue this answer waits in: a shared pointer would make the
  // core keep itself alive meanwhile.
  std::weak_ptr<AdvertNetworkCore> weak = core_;
  core_->later(loadSeconds, [weak, format, unitId, ok, done = std::move(done)] {
    if (!done) return;
    if (!ok) {
      done(nullptr, "No fill.");
      return;
    }
    auto response = fmt::format("desktop network, {} unit {}", formatName(format), unitId);
    done(std::make_unique<FullScreenAdvert>(weak, format, unitId, std::move(response)), "");
  });
}

std::unique_ptr<BannerView> AdvertNetwork::createBanner(const std::string& unitId) {
  return std::make_unique<BannerView>(core_, unitId);
}

void AdvertNetwork::setHost(engine::GameObject* host) {
  core_->screen = host ? std::make_unique<AdvertScreen>(host) : nullptr;
  core_->refreshBanner();
}

void AdvertNetwork::poll() {
  core_->poll();
}

bool AdvertNetwork::showingFullScreen() const { return core_->showing != nullptr; }

AdFormat AdvertNetwork::showingFormat() const {
  // Interstitial is also the answer when nothing shows, so ask showingFullScreen first.
  return core_->showing ? core_->showing->format() : AdFormat::Interstitial;
}

// Between the end time and the next poll the difference is negative, hence the floor of 0.
double AdvertNetwork::secondsLeft() const { return core_->showing ? std::max(0.0, core_->showEnds - now()) : 0.0; }

int AdvertNetwork::loadsRequested(AdFormat format) const { return core_->loads[index(format)]; }

}  // namespace platform
