// What the menu's screens and pop-ups share: the one instance of the scene
// (stored when it wakes, else found by a search and kept), the container that
// showing and hiding switch, and `isOpen` while it is active.
#pragma once

#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"

namespace game {

template <typename T>
class MenuPanel : public engine::Component {
 public:
  static T* instance() {
    (void)registered_;
    if (!instance_) instance_ = engine::GameObject::findObjectOfType<T>(true);
    return instance_;
  }
  static bool isOpen() {
    T* panel = instance();
    return panel && panel->container && panel->container->activeInHierarchy();
  }

  engine::GameObject* container = nullptr;

  void awake() override {
    (void)registered_;
    instance_ = static_cast<T*>(this);
  }
  void onDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

 protected:
  void setOpen(bool open) {
    if (container) container->setActive(open);
  }

 private:
  static inline T* instance_ = nullptr;
  static inline const bool registered_ = engine::ProcessState::add(typeid(T).name(), [] { instance_ = nullptr; });
};

}  // namespace game
