// The running scene: root objects, every component in creation order, the
// routine and delayed-call schedulers, the deferred destruction queue and the
// registries of enabled components that renderers walk. One world serves the
// process; tests reset it between cases. At exit it destroys its objects
// first, while everything they unregister from is still alive.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Component;

class World {
 public:
  static World& current();
  ~World();

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Frame phases, called by the app loop in this order.
  void update();           // start (first time) then update of every active component
  void runScheduled();     // routines and delayed calls whose wait is over
  void lateUpdate();
  void endOfFrame();       // routines waiting for the end of the frame
  void processDestroys();  // deferred destruction
  void applicationPause(bool paused);
  void applicationQuit();

  // Destroys every root object not marked to outlive loads (persistent ones too with `everything`).
  void clear(bool everything = false);

  RoutineScheduler& routines() { return routines_; }
  size_t componentCount() const;

  // Internal wiring used by GameObject and Component.
  void addRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> takeRoot(GameObject* object);
  void registerComponent(Component* c);
  void requestDestroy(Object* o);
  void onBecameActive(GameObject* object);
  // Objects of the subtree active in the hierarchy now, collected before a change.
  static std::vector<GameObject*> activeSubtree(GameObject* object);
  // Runs onDisable for objects that just left the hierarchy's active part.
  void onBecameInactive(const std::vector<GameObject*>& wereActive);
  void invoke(Component* owner, std::function<void()> fn, double seconds, double repeat);
  void cancelInvokes(const Component* owner);
  bool isInvoking(const Component* owner) const;
  void stopOwnedBy(const Component* c);
  static void callSafely(Component* c, const char* hook, void (Component::*fn)());

  // The enabled components of one type in the order they were enabled (the
  // lights, cameras, renderers a frame draws). A component enlists in onEnable
  // and delists in onDisable and its destructor.
  template <typename T>
  std::vector<T*>& registry() {
    auto& slot = registries_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<Registry<T>>();
    return static_cast<Registry<T>&>(*slot).items;
  }
  template <typename T>
  void enlist(T* c) {
    delist(c);
    registry<T>().push_back(c);
  }
  template <typename T>
  void delist(T* c) {
    auto& r = registry<T>();
    r.erase(std::remove(r.begin(), r.end(), c), r.end());
  }

 private:
  struct RegistryBase {
    virtual ~RegistryBase() = default;
  };
  template <typename T>
  struct Registry : RegistryBase {
    std::vector<T*> items;
  };
  struct Invocation {
    Component* owner;
    std::weak_ptr<const void> ownerLife;
    std::function<void()> fn;
    double due;
    double repeat;
    int64_t registeredFrame;
    bool cancelled = false;
  };
  void destroyNow(GameObject* object);
  void destroyComponentNow(Component* c);
  void tearDown(GameObject* object);
  void runInvokes();

  std::unordered_map<std::type_index, std::unique_ptr<RegistryBase>> registries_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  struct Entry {
    uint64_t order;
    Component* component;  // null once destroyed
  };
  std::vector<Entry> components_;  // creation order
  size_t deadEntries_ = 0;
  struct PendingDestroy {
    Object* object;
    std::weak_ptr<const void> life;
  };
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<std::shared_ptr<Invocation>> invokes_;
  RoutineScheduler routines_;
  uint64_t nextOrder_ = 1;
};

}  // namespace engine
