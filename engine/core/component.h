// A component gives a game object one job. The world calls its life-cycle hooks:
//   awake      once, when its object is first active
//   onEnable   each time it becomes enabled on an active object
//   start      once, before its first update
//   update / lateUpdate   every frame while enabled on an active object
//   onDisable  when it or its object stops being active
//   onDestroy  when destroyed (deferred to the end of the frame), if it woke
//   onApplicationPause(paused)  when the window loses or regains focus
// No exception escapes a hook: the world logs it and goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  uint64_t creationOrder() const { return order_; }

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}

  // Starts a routine owned by this component; runs it to its first wait now.
  // On an inactive object nothing starts and a warning is logged.
  RoutineHandle startRoutine(Routine routine);
  void stopAllRoutines();

  // Calls fn after `seconds` of game time (and every `repeatSeconds` after that
  // when it is positive), while the object stays active.
  void invoke(std::function<void()> fn, float seconds, float repeatSeconds = 0.0f);
  void cancelInvokes();
  bool isInvoking() const;

  template <typename T> T* getComponent() const;
  template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T> T* getComponentInParent() const;

  // Destroys this component at the end of the frame.
  static void destroy(Component* component);

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
  uint64_t order_ = 0;
};

}  // namespace engine
