// The desktop's advert network, standing in for a phone's advertising SDK. It
// serves four formats: a medium-rectangle banner at the top of the screen and
// three full-screen ones (interstitial, rewarded, app-open). Loads answer after
// `loadSeconds` of real time, full-screen adverts stay up for `showSeconds`,
// and every answer arrives on the main loop from poll(). Fill comes from the
// "ads" setting: fill (every load succeeds, every rewarded advert is watched
// to the end), nofill (no load succeeds) or flaky (the first load of each
// format fails and every other one after it; every other rewarded advert is
// closed early, without its reward).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace platform {

enum class AdFill { Fill, NoFill, Flaky };
enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

class AdvertScreen;
struct AdvertNetworkCore;

// What an advert reports besides its load; any of them may stay empty.
struct AdvertEvents {
  std::function<void(long long valueMicros, const std::string& currencyCode)> paid;
  std::function<void()> impression, clicked, opened, closed;
  std::function<void(const std::string& error)> failedToOpen;
};

// A full-screen advert handed out by a successful load. Destroying it takes it
// off the screen.
class FullScreenAdvert {
 public:
  FullScreenAdvert(std::weak_ptr<AdvertNetworkCore> core, AdFormat format, std::string unitId, std::string response);
  ~FullScreenAdvert();
  FullScreenAdvert(const FullScreenAdvert&) = delete;
  FullScreenAdvert& operator=(const FullScreenAdvert&) = delete;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  const std::string& response() const { return response_; }
  // Loaded and not shown yet: every advert is shown once.
  bool canShow() const { return !shown_; }
  // Puts it on the screen. A rewarded advert watched to the end calls onReward
  // (amount, reward type) before it closes.
  void show(std::function<void(double amount, const std::string& type)> onReward = {});

  AdvertEvents events;

 private:
  friend struct AdvertNetworkCore;
  std::weak_ptr<AdvertNetworkCore> core_;
  AdFormat format_;
  std::string unitId_, response_;
  bool shown_ = false;
  std::function<void(double, const std::string&)> onReward_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // answers still queued check it
};

// The banner's view: a medium rectangle at the top of the screen, hidden until shown.
class BannerView {
 public:
  BannerView(std::weak_ptr<AdvertNetworkCore> core, std::string unitId);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  const std::string& unitId() const { return unitId_; }
  // Asks for an advert; onLoaded or onFailedToLoad follows from a later poll.
  void load();
  void show();
  void hide();
  bool visible() const { return visible_; }
  bool loaded() const { return loaded_; }

  std::function<void(const std::string& response)> onLoaded;
  std::function<void(const std::string& error)> onFailedToLoad;
  AdvertEvents events;

 private:
  friend struct AdvertNetworkCore;
  std::weak_ptr<AdvertNetworkCore> core_;
  std::string unitId_;
  bool loaded_ = false, visible_ = false, impressionRecorded_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // answers still queued check it
};

class AdvertNetwork {
  std::shared_ptr<AdvertNetworkCore> core_;

 public:
  // "fill", "nofill" or "flaky"; anything else (or nothing) reads as fill.
  static AdFill parseFill(const std::string& text);
  static AdFill fillFromOptions();

  explicit AdvertNetwork(AdFill fill);
  ~AdvertNetwork();
  AdvertNetwork(const AdvertNetwork&) = delete;
  AdvertNetwork& operator=(const AdvertNetwork&) = delete;

  // Seconds of real time a load takes and a full-screen advert stays up (1 and 3).
  double& loadSeconds;
  double& showSeconds;
  // The device's internet reachability, as the SDK's callers read it.
  bool reachable = true;
  // Makes initialisation answer without a status (tests).
  bool initializationFails = false;

  AdFill fill() const;

  struct AdapterStatus {
    std::string name, state;
  };
  // Answers at the next poll: the mediation adapters, or none when it failed.
  void initialize(std::function<void(const std::optional<std::vector<AdapterStatus>>&)> done);

  // Answers after loadSeconds with an advert, or with none and the error.
  using LoadDone = std::function<void(std::unique_ptr<FullScreenAdvert> advert, const std::string& error)>;
  void load(AdFormat format, const std::string& unitId, LoadDone done);
  std::unique_ptr<BannerView> createBanner(const std::string& unitId);

  // Where the adverts are drawn: a canvas of their own under this object.
  void setHost(engine::GameObject* host);
  // Delivers the answers and ends the shows whose time has come (real time).
  void poll();

  bool showingFullScreen() const;
  AdFormat showingFormat() const;
  // Seconds until the full-screen advert on the screen closes.
  double secondsLeft() const;
  int loadsRequested(AdFormat format) const;
};

}  // namespace platform
