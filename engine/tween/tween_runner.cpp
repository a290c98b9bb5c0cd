/*
 * Keeps one persistent object alive whose component steps all tweens once per update; ensure() is
 * cheap to repeat because it returns while the weak reference still finds the runner, and builds a
 * new one otherwise.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {
Weak<TweenRunner> g_runner;
const bool registered = ProcessState::add("TweenRunner", [] { g_runner = {}; });
}  // namespace

void TweenRunner::ensure() {
  if (g_runner) return;
  GameObject* go = GameObject::create(kObjectName);
  GameObject::dontDestroyOnLoad(go);
  g_runner = go->addComponent<TweenRunner>();
}

void TweenRunner::update() { Tweens::step(); }

}  // namespace engine
