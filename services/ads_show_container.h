// The pre-race advert panel: before a race scene loads, menu screens show it
// and hand it their continuation. The panel puts up its background, asks the
// advert manager for the banner, waits AdsTime seconds of real time (so a
// paused game still gets through), hides the banner and the background, and
// runs the continuation. One panel at a time: a second request while it is up
// is ignored (logged), and the first continuation runs exactly once.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class AdsShowContainer : public engine::Component {
 public:
  // The panel stored when it woke, else the first one in the scene (or none).
  static AdsShowContainer* instance();
  // Through the scene's panel when there is one, else the continuation at once.
  static void show(std::function<void()> callBack);

  engine::GameObject* bg = nullptr;  // the background, shown while the banner is up
  engine::Image* progress = nullptr;  // fills over the wait, when the scene gives one
  float AdsTime = 5;                  // seconds of real time the panel stays up

  void ShowAdsPanel(std::function<void()> callBack);
  bool isShowing() const;

  void awake() override;
  void onDestroy() override;

 private:
  engine::Routine HideAdsPanel();

  std::function<void()> hideAction;
  engine::RoutineHandle hideStep_;
};

// The panel as every scene has it: a canvas of its own over the screens (under
// the adverts), a dark background with a waiting caption and a filling bar.
AdsShowContainer* buildAdsShowContainer(engine::GameObject* parent = nullptr);

}  // namespace game
