/*
 * Owns the root objects and calls the hooks of their components. Components are listed in order of
 * registration, and the frame passes walk that list by index; a destroyed one leaves a null entry
 * until processDestroys() compacts the list. Destruction can be queued and done later in batches,
 * and a component's routines and delayed calls are stopped before its memory goes. callSafely()
 * logs what a hook throws, so the next component still gets its turn.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// Game time is a sum of many steps, and rounding can leave it just under the due time; without
// this a call could slip by a frame.
constexpr double kWaitTolerance = 1e-6;

// Parents come before their children, and the hooks run in that order.
void collectSubtree(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  for (auto& c : g->children()) collectSubtree(c.get(), out);
}

// A separate list, so a hook that adds a component does not upset the loop over it.
std::vector<Component*> componentsOf(GameObject* g) {
  std::vector<Component*> out;
  for (auto& c : g->components()) out.push_back(c.get());
  return out;
}
}  // namespace

World& World::current() {
  static World world;
  return world;
}

World::~World() {
  // A process ends with its persistent objects (and a test's last scene) still
  // here. They go first, without hooks as before, while the registries and
  // schedulers their components leave in their destructors are still alive.
  std::vector<std::unique_ptr<GameObject>> objects;
  objects.swap(roots_);
  objects.clear();
}

void World::callSafely(Component* c, const char* hook, void (Component::*fn)()) {
  try {
    (c->*fn)();
  } catch (const std::exception& e) {
    log::error("{} failed on '{}': {}", hook, c->gameObject() ? c->gameObject()->name() : "?", e.what());
  } catch (...) {
    log::error("{} failed on '{}' with an unknown error", hook, c->gameObject() ? c->gameObject()->name() : "?");
  }
}

void World::addRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

// Hands ownership to the caller; null when the object is not a root.
std::unique_ptr<GameObject> World::takeRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [object](auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void World::registerComponent(Component* c) {
  // Numbers only grow and entries are appended, so the list stays sorted for the binary searches
  // on removal.
  c->order_ = nextOrder_++;
  components_.push_back({c->order_, c});
}

size_t World::componentCount() const { return components_.size() - deadEntries_; }

// The lifetime kept beside the pointer tells later whether the object is still there.
void World::requestDestroy(Object* o) { pendingDestroy_.push_back({o, o->lifetime()}); }

void World::onBecameActive(GameObject* object) {
  std::vector<GameObject*> subtree;
  collectSubtree(object, subtree);
  for (GameObject* g : subtree) {
    if (!g->activeInHierarchy()) continue;
    for (Component* c : componentsOf(g)) {
      if (c->isDestroyed() || !g->activeInHierarchy()) continue;
      if (!c->awoken_) {
        // Set before the call, so an activation from inside awake() does not run it twice.
        c->awoken_ = true;
        callSafely(c, "awake", &Component::awake);
      }
      // Checked afresh, since awake() may have disabled the component or deactivated its object.
      if (c->enabled_ && !c->enabledCalled_ && g->activeInHierarchy()) {
        c->enabledCalled_ = true;
        callSafely(c, "onEnable", &Component::onEnable);
      }
    }
  }
}

// onBecameInactive() needs the objects that were active before a change, which activeInHierarchy()
// can no longer tell afterwards.
std::vector<GameObject*> World::activeSubtree(GameObject* object) {
  std::vector<GameObject*> all, active;
  collectSubtree(object, all);
  for (GameObject* g : all)
    if (g->activeInHierarchy()) active.push_back(g);
  return active;
}

void World::onBecameInactive(const std::vector<GameObject*>& wereActive) {
  for (GameObject* g : wereActive) {
    if (g->activeInHierarchy()) continue;
    for (Component* c : componentsOf(g)) {
      // Done for components that were never enabled too, as they may also own routines or delayed
      // calls.
      stopOwnedBy(c);
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        callSafely(c, "onDisable", &Component::onDisable);
      }
    }
  }
}

void World::stopOwnedBy(const Component* c) {
  routines_.stopOwnedBy(c);
  cancelInvokes(c);
}

void World::update() {
  // The count is fixed here, so components added by a hook wait for the next pass. Entries are
  // reached by index because adding one may move the vector's storage.
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i].component;
    // A disabled component keeps its start() for the first update that finds it enabled. All
    // starts in a pass come before its first update().
    if (c && !c->started_ && c->isActiveAndEnabled() && !c->gameObject()->isDestroyed()) {
      c->started_ = true;
      callSafely(c, "start", &Component::start);
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i].component;
    if (c && c->started_ && c->isActiveAndEnabled() && !c->gameObject()->isDestroyed())
      callSafely(c, "update", &Component::update);
  }
}

void World::lateUpdate() {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i].component;
    // A component created during update() has not started yet and is passed over.
    if (c && c->started_ && c->isActiveAndEnabled() && !c->gameObject()->isDestroyed())
      callSafely(c, "lateUpdate", &Component::lateUpdate);
  }
}

void World::runScheduled() {
  routines_.resumeFrameWaits();
  runInvokes();
}

void World::endOfFrame() { routines_.resumeEndOfFrame(); }

void World::invoke(Component* owner, std::function<void()> fn, double seconds, double repeat) {
  auto inv = std::make_shared<Invocation>();
  inv->owner = owner;
  // Lets runInvokes() learn that the owner is gone without touching a pointer that may dangle.
  inv->ownerLife = owner ? owner->lifetime() : std::weak_ptr<const void>{};
  inv->fn = std::move(fn);
  inv->due = Time::time() + std::max(0.0, seconds);
  inv->repeat = repeat;
  inv->registeredFrame = Time::frameCount();
  invokes_.push_back(std::move(inv));
}

void World::cancelInvokes(const Component* owner) {
  // Marked, not erased, because this may be called from a delayed call while runInvokes() is at
  // work, which removes them at its end.
  for (auto& inv : invokes_)
    if (inv->owner == owner) inv->cancelled = true;
}

bool World::isInvoking(const Component* owner) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [owner](auto& inv) { return inv->owner == owner && !inv->cancelled; });
}

void World::runInvokes() {
  const int64_t frame = Time::frameCount();
  // A delayed call may add to invokes_, so the loop walks a copy. The entries are shared, so a
  // cancellation made meanwhile is still seen.
  auto snapshot = invokes_;
  for (auto& inv : snapshot) {
    if (inv->cancelled) continue;
    Component* o = inv->owner;
    // The lifetime is tested before the owner is used. An inactive owner loses its calls for good;
    // they do not resume when it is activated again.
    bool ownerOk = o && !inv->ownerLife.expired() && !o->isDestroyed() && o->gameObject()->activeInHierarchy();
    if (!ownerOk) {
      inv->cancelled = true;
      continue;
    }
    // Even a delay of 0 waits for a later frame than the one it was registered in.
    if (frame <= inv->registeredFrame || Time::time() < inv->due - kWaitTolerance) continue;
    // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with repeat
    // 0.5 and run at 1.02, it is next due at 1.5. A single call is marked finished before it runs,
    // so isInvoking() no longer counts it.
    if (inv->repeat > 0) inv->due += inv->repeat;
    else inv->cancelled = true;
    try {
      inv->fn();
    } catch (const std::exception& e) {
      log::error("A delayed call on '{}' failed: {}", o->gameObject()->name(), e.what());
    }
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return i->cancelled; }),
                 invokes_.end());
}

void World::tearDown(GameObject* object) {
  std::vector<GameObject*> subtree;
  collectSubtree(object, subtree);
  // Two passes, so onDisable() has run across the whole subtree before the first onDestroy().
  for (GameObject* g : subtree)
    for (Component* c : componentsOf(g)) {
      stopOwnedBy(c);
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        callSafely(c, "onDisable", &Component::onDisable);
      }
    }
  for (GameObject* g : subtree)
    for (Component* c : componentsOf(g)) {
      if (c->awoken_) {
        c->awoken_ = false;
        callSafely(c, "onDestroy", &Component::onDestroy);
      }
      // Stopped again, since the hooks may have started new routines or delayed calls.
      stopOwnedBy(c);
      auto it = std::lower_bound(components_.begin(), components_.end(), c->order_,
                                 [](const Entry& e, uint64_t order) { return e.order < order; });
      if (it != components_.end() && it->order == c->order_ && it->component) {
        // Emptied in place, because erasing would shift the entries under a pass that is walking
        // by index.
        it->component = nullptr;
        ++deadEntries_;
      }
    }
}

void World::destroyNow(GameObject* object) {
  object->markDestroyRequested();
  tearDown(object);
  // Detached after the hooks, which still find the object in its place in the hierarchy.
  std::unique_ptr<GameObject> owned = object->detach();
  // owned goes out of scope here, taking children and components with it
}

void World::destroyComponentNow(Component* c) {
  GameObject* g = c->gameObject();
  stopOwnedBy(c);
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    callSafely(c, "onDisable", &Component::onDisable);
  }
  if (c->awoken_) {
    c->awoken_ = false;
    callSafely(c, "onDestroy", &Component::onDestroy);
  }
  auto it = std::lower_bound(components_.begin(), components_.end(), c->order_,
                             [](const Entry& e, uint64_t order) { return e.order < order; });
  if (it != components_.end() && it->order == c->order_ && it->component) {
    it->component = nullptr;
    ++deadEntries_;
  }
  // Erasing the owning pointer frees the component, so c must not be used after this.
  auto& list = g->components_;
  list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
}

void World::processDestroys() {
  // Hooks may request more destroys during a batch; they collect in the emptied list and the loop
  // goes round again.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& p : batch) {
      // Covers an object requested twice and a child that already went with its parent.
      if (p.life.expired()) continue;
      if (auto* g = dynamic_cast<GameObject*>(p.object)) destroyNow(g);
      else if (auto* c = dynamic_cast<Component*>(p.object)) destroyComponentNow(c);
    }
  }
  // Compacts when more than 64 entries are dead and they make up over half: 70 of 130 qualifies,
  // 70 of 200 does not. The order of the rest is kept.
  if (deadEntries_ > 64 && deadEntries_ * 2 > components_.size()) {
    components_.erase(std::remove_if(components_.begin(), components_.end(), [](auto& e) { return !e.component; }),
                      components_.end());
    deadEntries_ = 0;
  }
}

void World::clear(bool everything) {
  processDestroys();
  // Gathered first, because destroyNow() takes objects out of roots_.
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (everything || !r->persistent_) doomed.push_back(r.get());
  for (GameObject* g : doomed) destroyNow(g);
  // Takes up destroys requested by hooks during the clearing.
  processDestroys();
  // Otherwise persistent objects live on and still need their routines, delayed calls and entries.
  if (everything) {
    routines_.stopAll();
    invokes_.clear();
    components_.clear();
    deadEntries_ = 0;
  }
}

void World::applicationPause(bool paused) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i].component;
    // Disabled components are told too, as long as they are awake and their object is active.
    if (!c || !c->awoken_ || !c->gameObject()->activeInHierarchy()) continue;
    try {
      c->onApplicationPause(paused);
    } catch (const std::exception& e) {
      log::error("onApplicationPause failed on '{}': {}", c->gameObject()->name(), e.what());
    }
  }
}

void World::applicationQuit() {
  const size_t n = components_.size();
  // Having been awoken is enough here, so components of inactive objects are told as well.
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i].component; c && c->awoken_)
      callSafely(c, "onApplicationQuit", &Component::onApplicationQuit);
}

}  // namespace engine
