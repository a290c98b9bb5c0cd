// Lightning: every 5 to 10 s a double flash with the camera's flash overlay and thunder.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class LightningFlasher : public engine::Component {
 public:
  std::vector<engine::GameObject*> lightnings;
  std::vector<std::shared_ptr<engine::AudioClip>> lightningSounds;
  engine::AudioSource* myAudio = nullptr;

  void Show();
  void start() override;

 private:
  void scheduleNext();
  void flash(bool on);
  engine::Routine flashSequence();
};

}  // namespace game
