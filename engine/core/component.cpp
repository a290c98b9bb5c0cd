/*
 * Runs the hooks that follow from switching a component on or off, and hands its routines, delayed
 * calls and destruction to the current World with the component itself as the key. The awoken_ and
 * enabledCalled_ flags, shared with GameObject::attach, record which hooks have already run.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !isDestroyed();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object just the flag changes and no hook runs now.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || isDestroyed()) return;
  if (enabled) {
    if (!awoken_) {
      awoken_ = true;
      World::callSafely(this, "awake", &Component::awake);
    }
    // awake may itself call setEnabled(false), so enabled_ is read again here. The flag is set
    // before the hook runs, so a setEnabled(false) inside onEnable still reaches onDisable.
    if (!enabledCalled_ && enabled_) {
      enabledCalled_ = true;
      World::callSafely(this, "onEnable", &Component::onEnable);
    }
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    World::callSafely(this, "onDisable", &Component::onDisable);
  }
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || isDestroyed()) {
    log::warn("Routine not started: '{}' is inactive", gameObject_ ? gameObject_->name() : std::string("?"));
    return {};
  }
  return World::current().routines().start(this, std::move(routine));
}

void Component::stopAllRoutines() { World::current().routines().stopOwnedBy(this); }

void Component::invoke(std::function<void()> fn, float seconds, float repeatSeconds) {
  World::current().invoke(this, std::move(fn), seconds, repeatSeconds);
}

void Component::cancelInvokes() { World::current().cancelInvokes(this); }
bool Component::isInvoking() const { return World::current().isInvoking(this); }

void Component::destroy(Component* component) {
  if (!component || component->isDestroyed()) return;
  component->markDestroyRequested();
  World::current().requestDestroy(component);
}

}  // namespace engine
