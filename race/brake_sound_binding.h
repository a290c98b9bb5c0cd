// Binds the race sound's brake squeal to the brake control: it squeals while
// the brake is held on a bike that rides fast enough, and fades out when the
// brake is let go, the bike has slowed down, crashed or the race stops.
// Watches the control's state rather than its events, so every control mode
// (buttons, keys, a game controller) is heard alike.
#pragma once

#include "engine/core/component.h"

namespace game {

class BrakeSoundBinding : public engine::Component {
 public:
  // km/h: below it a held brake has nothing left to squeal about.
  float minSpeed = 40;

  bool squealing() const { return squealing_; }

  void update() override;
  void onDisable() override;

 private:
  void stop();
  bool squealing_ = false;
};

}  // namespace game
