// The desktop's advert network: a rewarded advert "loads" after a short delay of
// real time and "plays" for a few seconds, then reports whether the reward was
// earned. Fill comes from the "ads" setting: fill (every load succeeds, every
// advert is watched to the end), nofill (no load ever succeeds) or flaky (every
// other load fails and every other advert is closed early).
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdFill { Fill, NoFill, Flaky };

class AdvertNetwork {
 public:
  // "fill", "nofill" or "flaky"; anything else (or nothing) reads as fill.
  static AdFill parseFill(const std::string& text);
  static AdFill fillFromOptions();

  explicit AdvertNetwork(AdFill fill) : fill_(fill) {}

  double loadSeconds = 1.0;
  double showSeconds = 3.0;

  AdFill fill() const { return fill_; }
  // Starts loading a rewarded advert at real time `now` (ignored while one loads or is ready).
  void loadRewarded(double now);
  bool rewardedReady() const { return ready_; }
  bool loading() const { return loadEnds_ >= 0; }
  // Plays the ready advert; onEnd(earned) comes from poll once it is over. False when none is ready.
  bool showRewarded(double now, std::function<void(bool earned)> onEnd);
  bool showing() const { return showEnds_ >= 0; }
  double secondsLeft(double now) const { return showing() ? showEnds_ - now : 0; }
  // Finishes loads and shows whose time has come; onLoaded(ok) reports each load.
  void poll(double now, const std::function<void(bool ok)>& onLoaded = {});

 private:
  AdFill fill_;
  bool ready_ = false;
  double loadEnds_ = -1, showEnds_ = -1;
  bool showEarns_ = true;
  int loads_ = 0, shows_ = 0;
  std::function<void(bool)> onEnd_;
};

}  // namespace platform
