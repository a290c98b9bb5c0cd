/*
 * Keeps two process-wide tables, templates by path and assets by path and type. Instantiating by
 * path goes through load() to the template, whose builder makes the tree.
 */
#include "engine/core/resources.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {
std::map<std::string, std::unique_ptr<Prefab>>& prefabs() {
  static std::map<std::string, std::unique_ptr<Prefab>> p;
  return p;
}
// "Traffic/Bus" gives "Bus"; a path without a slash is returned whole.
std::string lastSegment(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

GameObject* Prefab::instantiate(GameObject* parent) const {
  GameObject* g = builder_ ? builder_(parent) : nullptr;
  if (!g) {
    log::error("Template '{}' built nothing", name_);
    return nullptr;
  }
  // A builder may ignore the parent it was given, so the link is corrected here.
  if (g->parent() != parent) g->setParent(parent, false);
  return g;
}

void Resources::registerPrefab(const std::string& path, Prefab::Builder builder) {
  // Registering a path again destroys the earlier Prefab, leaving pointers obtained from load()
  // dangling.
  prefabs()[path] = std::make_unique<Prefab>(lastSegment(path), std::move(builder));
}

const Prefab* Resources::load(const std::string& path) {
  auto it = prefabs().find(path);
  if (it == prefabs().end()) {
    log::warn("No template at '{}'", path);
    return nullptr;
  }
  return it->second.get();
}

bool Resources::exists(const std::string& path) { return prefabs().count(path) > 0; }

GameObject* Resources::instantiate(const std::string& path, GameObject* parent) {
  const Prefab* p = load(path);
  return p ? p->instantiate(parent) : nullptr;
}

std::vector<std::string> Resources::prefabPaths(const std::string& prefix) {
  std::vector<std::string> out;
  // The map iterates in key order, which makes the result sorted; an empty prefix matches every
  // path.
  for (auto& [path, p] : prefabs())
    if (path.rfind(prefix, 0) == 0) out.push_back(path);
  return out;
}

std::map<Resources::Key, std::shared_ptr<void>>& Resources::assets() {
  static std::map<Key, std::shared_ptr<void>> a;
  return a;
}

void Resources::clear() {
  // Invalidates Prefab pointers from load(), while assets live on as long as someone still shares
  // them.
  prefabs().clear();
  assets().clear();
}

}  // namespace engine
