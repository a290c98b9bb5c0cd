// The pre-race advert panel: before a race scene loads, menu screens show it
// and hand it their continuation, which runs once the panel has closed.
// For now the panel has nothing to show and runs the continuation at once.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace game {

class AdsShowContainer : public engine::Component {
 public:
  // The panel stored when it woke, else the first one in the scene (or none).
  static AdsShowContainer* instance();
  // Through the scene's panel when there is one, else the continuation at once.
  static void show(std::function<void()> callBack);

  float AdsTime = 5;  // seconds of real time the panel stays up
  void ShowAdsPanel(std::function<void()> callBack);

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
