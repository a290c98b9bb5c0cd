// How the desktop's advert network draws its adverts: a canvas above every
// other, with the banner as a medium rectangle (300x250) at the top centre and
// the full-screen adverts as a panel over the whole window with a countdown.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "platform/advert_network.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace platform {

class AdvertScreen {
 public:
  static constexpr float kBannerWidth = 300, kBannerHeight = 250;

  explicit AdvertScreen(engine::GameObject* host);
  ~AdvertScreen();
  AdvertScreen(const AdvertScreen&) = delete;
  AdvertScreen& operator=(const AdvertScreen&) = delete;

  void showBanner(bool on);
  void showFullScreen(AdFormat format);
  void hideFullScreen();
  void setSecondsLeft(double seconds);

 private:
  void build();
  engine::GameObject* root();

  engine::Weak<engine::GameObject> host_;
  engine::Weak<engine::GameObject> root_, banner_, fullScreen_;
  engine::Weak<engine::Text> title_, countdown_;
  AdFormat format_ = AdFormat::Interstitial;
};

}  // namespace platform
