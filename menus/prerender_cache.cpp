/*
 * Objects arrive in a queue through a hook that awake installs, and update starts a routine that
 * works through them. The routine briefly activates an object, draws it into a small throwaway
 * texture, restores it and waits for the next frame. The static instance is looked up lazily,
 * since objects may be queued before this component's start has run.
 */
#include "menus/prerender_cache.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/graphics/graphics_device.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_renderer.h"
#include "menus/intro_scenario.h"
#include "race/scene_preloader.h"

namespace game {

namespace {
PrerenderCache* g_instance = nullptr;
// Remembers a search that found nothing, so repeated calls do not scan the scene again.
bool g_searched = false;
// Exists for its initialiser, which registers a reset of both variables above.
const bool g_registered = engine::ProcessState::add("PrerenderCache", [] {
  g_instance = nullptr;
  g_searched = false;
});
}  // namespace

PrerenderCache* PrerenderCache::instance() {
  (void)g_registered;
  if (!g_instance && !g_searched) {
    g_searched = true;
    g_instance = engine::GameObject::findObjectOfType<PrerenderCache>(true);
  }
  return g_instance;
}

void PrerenderCache::cache(engine::GameObject* go) {
  if (auto* c = instance(); c && go) c->_gameObjectQueue.push_back(go);
}

// The scene's preloader hands its objects here.
void PrerenderCache::awake() { ScenePreloader::cache = [](engine::GameObject* go) { cache(go); }; }

void PrerenderCache::start() { g_instance = this; }

void PrerenderCache::onDestroy() {
  if (g_instance == this) g_instance = nullptr;
  // Lets the next call search again, so a cache in a later scene can be found.
  g_searched = false;
  ScenePreloader::cache = nullptr;
}

// The first frame runs the routine even with nothing queued: an empty queue
// starts the scenario at once.
void PrerenderCache::update() {
  // Keeps a second routine from running beside the first, and an empty queue from starting one
  // again after the first run.
  if (_isRoutineActive || (ranOnce_ && _gameObjectQueue.empty())) return;
  ranOnce_ = true;
  startRoutine(renderQueue());
}

engine::Routine PrerenderCache::renderQueue() {
  _isRoutineActive = true;
  for (;;) {
    if (_gameObjectQueue.empty()) {
      // Lowered before the object is switched off, so that queuing more and activating it again
      // can start another run.
      _isRoutineActive = false;
      if (auto* intro = IntroScenario::instance()) intro->startScenario();
      gameObject()->setActive(false);
      co_return;
    }
    engine::GameObject* go = _gameObjectQueue.front().get();
    _gameObjectQueue.pop_front();
    // A destroyed object costs no frame, because the wait is further down: three entries with the
    // middle one gone take two frames.
    if (!go) continue;
    const bool wasActive = go->activeSelf();
    // An inactive object would not be drawn, so it is switched on for the render and then given
    // back its own state.
    go->setActive(true);
    renderOnce(go);
    go->setActive(wasActive);
    co_await engine::EndOfFrame{};
  }
}

void PrerenderCache::renderOnce(engine::GameObject* go) {
  // Counts attempts, including those without a camera or graphics device.
  ++rendered_;
  if (!_camera) return;
  const engine::Vector3 at = go->transform().position();
  // Views the object from a diagonal, about 17.3 units away (the root of 300).
  _camera->transform().setPosition(at + engine::Vector3{10, 10, 10});
  _camera->transform().setRotation(engine::Quaternion::lookRotation(at - _camera->transform().position()));
  engine::GraphicsDevice* device = engine::GraphicsDevice::current();
  if (!device) return;  // headless: nothing to draw with, nothing to warm
  auto target = std::make_shared<engine::RenderTexture>(64, 64);
  // Set only for this one draw, so the camera does not keep the texture alive; it is freed when
  // the method returns.
  _camera->targetTexture = target;
  engine::SceneRenderer::renderCamera(*_camera, *device);
  _camera->targetTexture.reset();
}

}  // namespace game
