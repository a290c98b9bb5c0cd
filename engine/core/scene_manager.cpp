/*
 * Keeps scene builders by name and switches scenes in two steps: a request records a name, and a
 * later processing call clears the world and runs that builder. Loading at once goes straight to
 * the second step. Listeners hear of a load after the builder has returned.
 */
#include "engine/core/scene_manager.h"

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/world.h"

namespace engine {
namespace {
struct SceneState {
  std::map<std::string, SceneManager::Builder> builders;
  std::optional<std::string> pending;
  std::string active;
};
// Built on first use, so another file's static initialiser can register a scene before this file's
// own have run.
SceneState& state() {
  static SceneState s;
  return s;
}
// Builders stay registered across this reset.
const bool registered = ProcessState::add("SceneManager", [] {
  state().pending.reset();
  state().active.clear();
});
}  // namespace

void SceneManager::registerScene(const std::string& name, Builder builder) { state().builders[name] = std::move(builder); }
bool SceneManager::hasScene(const std::string& name) { return state().builders.count(name) > 0; }

void SceneManager::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    log::error("Scene '{}' does not exist", name);
    return;
  }
  // A second request before processing replaces the first.
  state().pending = name;
}

const std::string& SceneManager::activeSceneName() { return state().active; }
bool SceneManager::loadPending() { return state().pending.has_value(); }

void SceneManager::processPendingLoad() {
  if (!state().pending) return;
  std::string name = *state().pending;
  // Cleared before the load, so a builder that requests another scene leaves that request for the
  // next call.
  state().pending.reset();
  loadSceneNow(name);
}

void SceneManager::loadSceneNow(const std::string& name) {
  auto it = state().builders.find(name);
  if (it == state().builders.end()) {
    log::error("Scene '{}' does not exist", name);
    return;
  }
  World::current().clear(false);
  state().active = name;
  log::info("Loading scene \"{}\"", name);
  it->second();
  sceneLoaded.raise(name);
}

}  // namespace engine
