// The game's one layer over the advert network. For now it serves rewarded
// adverts only: one is kept loaded, shown on request as a full-screen panel and
// reloaded after it was shown or failed. Callers offer a reward only while
// IsRewardLoaded() and hand a callback to ShowRewardAd: true when the reward was
// earned, false at once when nothing was ready, and no call at all when the
// player closed the advert early.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "platform/advert_network.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class AdManager : public engine::Component {
 public:
  // The manager stored when it woke, else the first one in the scene (or none).
  static AdManager* Instance();

  bool IsRewardLoaded() const;
  // Interstitials are not served yet: the request is logged and dropped.
  void ShowInterstitialAd();
  void ShowRewardAd(std::function<void(bool)> callBack);
  // An advert is on the screen (callers freeze their countdowns meanwhile).
  bool isShowingReward() const;
  static bool anyRewardShowing();

  platform::AdvertNetwork& network() { return *network_; }
  // Replaces the network stand-in (tests script its fill and delays).
  void setNetwork(std::unique_ptr<platform::AdvertNetwork> network);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void LoadRewardAd();
  void showPanel(bool on);

  std::unique_ptr<platform::AdvertNetwork> network_ =
      std::make_unique<platform::AdvertNetwork>(platform::AdvertNetwork::fillFromOptions());
  engine::GameObject* panel_ = nullptr;
  engine::Text* panelCountdown_ = nullptr;
};

}  // namespace game
