// Templates and assets by resource path ("Traffic/<name>", "Sounds/click").
// A template (Prefab) is a named factory that builds an object tree; there is
// no deep copy of live objects. Other assets are shared objects of any type.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;

class Prefab {
 public:
  using Builder = std::function<GameObject*(GameObject* parent)>;
  Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
  const std::string& name() const { return name_; }
  // Builds a fresh tree under parent (or at the root), named after the template.
  GameObject* instantiate(GameObject* parent = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
};

class Resources {
 public:
  static void registerPrefab(const std::string& path, Prefab::Builder builder);
  // The template at path; null with a warning when none is registered.
  static const Prefab* load(const std::string& path);
  static bool exists(const std::string& path);
  static GameObject* instantiate(const std::string& path, GameObject* parent = nullptr);

  template <typename T>
  static void add(const std::string& path, std::shared_ptr<T> asset) {
    assets()[{path, std::type_index(typeid(T))}] = std::static_pointer_cast<void>(std::move(asset));
  }
  // The asset of type T at path, or null (no warning: callers decide).
  template <typename T>
  static std::shared_ptr<T> get(const std::string& path) {
    auto it = assets().find({path, std::type_index(typeid(T))});
    return it == assets().end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  // Every template path starting with prefix, sorted.
  static std::vector<std::string> prefabPaths(const std::string& prefix = "");
  static void clear();

 private:
  using Key = std::pair<std::string, std::type_index>;
  static std::map<Key, std::shared_ptr<void>>& assets();
};

}  // namespace engine
