// Renders each queued object once, one a frame, through its own camera, so
// the first frames of the intro do not stall on them; the scene's preloader
// queues them (ScenePreloader::cache). When the queue is done it starts the
// intro's scenario and switches itself off.
#pragma once

#include <deque>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class PrerenderCache : public engine::Component {
 public:
  static PrerenderCache* instance();
  // Appends `go` to the queue of the scene's cache (none: nothing happens).
  static void cache(engine::GameObject* go);

  engine::Camera* _camera = nullptr;
  std::deque<engine::Weak<engine::GameObject>> _gameObjectQueue;  // an object gone meanwhile is skipped
  bool _isRoutineActive = false;
  int renderedCount() const { return rendered_; }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  engine::Routine renderQueue();
  void renderOnce(engine::GameObject* go);
  bool ranOnce_ = false;
  int rendered_ = 0;
};

}  // namespace game
