// A named node of the scene tree: a transform, ordered children and owned
// components. Objects are created under a parent or at the scene's root and
// destroyed at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class GameObject : public Object {
 public:
  // Creates an object under parent (or at the root); `active` false creates it
  // inactive, so components can be set up before they wake.
  static GameObject* create(const std::string& name, GameObject* parent = nullptr, bool active = true);
  // Requests destruction at the end of the frame (children go with it).
  static void destroy(GameObject* object);
  // Keeps a root object (or the root of a child's tree) alive across scene loads.
  static void dontDestroyOnLoad(GameObject* object);
  // The first active object with this name, or with this path from a root ("a/b/c").
  static GameObject* findInScene(const std::string& nameOrPath);
  static GameObject* findWithTag(const std::string& tag);
  static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);

  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool persistent() const;

  GameObject* parent() const { return parent_; }
  // Re-parents; worldPositionStays keeps the world position, rotation and scale.
  void setParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(1 << 30); }
  GameObject* root();
  bool isChildOf(const GameObject* ancestor) const;

  // Direct child by name, or by path of names ("bottomBar/distance").
  GameObject* find(const std::string& path) const;
  // Depth-first search of the whole subtree (this object excluded).
  GameObject* findDeep(const std::string& name) const;

  template <typename T, typename... Args>
  T* addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <typename T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    return out;
  }
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* getComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Every component of type T in the scene (active objects only unless asked).
  template <typename T>
  static T* findObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> findObjectsOfType(bool includeInactive = false);

 private:
  friend class World;
  friend class Component;
  explicit GameObject(const std::string& name);
  void attach(std::unique_ptr<Component> component);
  template <typename T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->template collectInChildren<T>(out, includeInactive);
  }
  void refreshActiveInHierarchy(bool parentActive);
  std::unique_ptr<GameObject> detach();

  Transform transform_{this};
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T> T* Component::getComponent() const { return gameObject_->getComponent<T>(); }
template <typename T> T* Component::getComponentInChildren(bool inc) const { return gameObject_->getComponentInChildren<T>(inc); }
template <typename T> T* Component::getComponentInParent() const { return gameObject_->getComponentInParent<T>(); }

}  // namespace engine

#include "engine/core/world.h"

namespace engine {
template <typename T>
T* GameObject::findObjectOfType(bool includeInactive) {
  for (auto& root : World::current().roots())
    if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
template <typename T>
std::vector<T*> GameObject::findObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (auto& root : World::current().roots()) root->collectInChildren<T>(out, includeInactive);
  return out;
}
}  // namespace engine
