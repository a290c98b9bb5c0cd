#include "platform/advert_network.h"

#include <utility>

#include "engine/app/launch_options.h"

namespace platform {

AdFill AdvertNetwork::parseFill(const std::string& text) {
  if (text == "nofill") return AdFill::NoFill;
  if (text == "flaky") return AdFill::Flaky;
  return AdFill::Fill;
}

AdFill AdvertNetwork::fillFromOptions() { return parseFill(engine::LaunchOptions::getOr("ads", "fill")); }

void AdvertNetwork::loadRewarded(double now) {
  if (ready_ || loading() || showing()) return;
  loadEnds_ = now + loadSeconds;
}

bool AdvertNetwork::showRewarded(double now, std::function<void(bool)> onEnd) {
  if (!ready_ || showing()) return false;
  ready_ = false;
  ++shows_;
  showEarns_ = fill_ != AdFill::Flaky || shows_ % 2 == 1;
  // An advert closed early ends sooner than one watched to the end.
  showEnds_ = now + (showEarns_ ? showSeconds : showSeconds / 2);
  onEnd_ = std::move(onEnd);
  return true;
}

void AdvertNetwork::poll(double now, const std::function<void(bool)>& onLoaded) {
  if (loading() && now >= loadEnds_) {
    loadEnds_ = -1;
    ++loads_;
    bool ok = fill_ == AdFill::Fill || (fill_ == AdFill::Flaky && loads_ % 2 == 0);
    ready_ = ok;
    if (onLoaded) onLoaded(ok);
  }
  if (showing() && now >= showEnds_) {
    showEnds_ = -1;
    auto done = std::exchange(onEnd_, nullptr);
    if (done) done(showEarns_);
  }
}

}  // namespace platform
