/*
 * Builds and edits the scene tree. A parent owns its children through unique_ptr and the World
 * owns the roots, so moving an object means moving that pointer from one list to another. Each
 * object caches activeInHierarchy_, its own activeSelf_ combined with the parent's cached value;
 * whatever changes either input must refresh the subtree before the World is told, since lookups
 * and hooks read the cache. Destruction is requested from the World, so lookups by name, path or
 * tag skip objects already marked as destroyed.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(const std::string& name) : Object(name) {}
GameObject::~GameObject() = default;

GameObject* GameObject::create(const std::string& name, GameObject* parent, bool active) {
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<GameObject> obj(new GameObject(name));
  GameObject* raw = obj.get();
  raw->activeSelf_ = active;
  if (parent) {
    raw->parent_ = parent;
    raw->activeInHierarchy_ = active && parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
  } else {
    raw->activeInHierarchy_ = active;
    World::current().addRoot(std::move(obj));
  }
  return raw;
}

void GameObject::destroy(GameObject* object) {
  if (!object || object->isDestroyed()) return;
  object->markDestroyRequested();
  World::current().requestDestroy(object);
}

// The flag is stored on the root alone, and persistent() climbs to the root to read it. A child
// therefore follows whichever tree it is in at the time of asking.
void GameObject::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* r = object->root();
  if (r != object) log::warn("dontDestroyOnLoad on '{}' keeps its whole tree from '{}'", object->name(), r->name());
  r->persistent_ = true;
}

bool GameObject::persistent() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->persistent_;
}

namespace {
GameObject* findActiveByName(GameObject* g, const std::string& name) {
  // An inactive object hides its whole subtree, because no descendant can be active. A destroyed
  // one is passed over, but its children are still searched.
  if (!g->activeInHierarchy()) return nullptr;
  if (g->name() == name && !g->isDestroyed()) return g;
  for (auto& c : g->children())
    if (GameObject* f = findActiveByName(c.get(), name)) return f;
  return nullptr;
}
void collectTagged(GameObject* g, const std::string& tag, std::vector<GameObject*>& out) {
  if (!g->activeInHierarchy()) return;
  if (g->tag() == tag && !g->isDestroyed()) out.push_back(g);
  for (auto& c : g->children()) collectTagged(c.get(), tag, out);
}
}  // namespace

GameObject* GameObject::findInScene(const std::string& nameOrPath) {
  auto slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    // "a/b/c" splits into the root name "a" and the path "b/c" for find(). Several roots may share
    // a name, so the loop goes on to the next one when the path fails or ends at an inactive
    // object.
    std::string head = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    for (auto& r : World::current().roots())
      if (r->name() == head && r->activeInHierarchy())
        if (GameObject* f = r->find(rest); f && f->activeInHierarchy()) return f;
    return nullptr;
  }
  for (auto& r : World::current().roots())
    if (GameObject* f = findActiveByName(r.get(), nameOrPath)) return f;
  return nullptr;
}

GameObject* GameObject::findWithTag(const std::string& tag) {
  auto all = findGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (auto& r : World::current().roots()) collectTagged(r.get(), tag, out);
  return out;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  bool was = activeInHierarchy_;
  bool now = active && parentActive;
  // Under an inactive parent the effective state stays false, so only activeSelf_ changes. It
  // takes effect when an ancestor is activated and refreshes its subtree.
  if (was == now) return;
  if (now) {
    refreshActiveInHierarchy(parentActive);
    World::current().onBecameActive(this);
  } else {
    // Collected before the refresh, which clears the cached flags that tell who was active.
    auto wereActive = World::activeSubtree(this);
    refreshActiveInHierarchy(parentActive);
    World::current().onBecameInactive(wereActive);
  }
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = activeSelf_ && parentActive;
  for (auto& c : children_) c->refreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Parenting an object under itself or a descendant would make a cycle that no root owns, and the
  // loops that climb parent_ would not end.
  if (newParent == this || (newParent && newParent->isChildOf(this))) {
    log::error("Cannot parent '{}' under its own descendant", name());
    return;
  }
  // The world pose and the active list are read while the old parent is still linked; detach()
  // cuts that link.
  Vector3 pos = transform_.position();
  Quaternion rot = transform_.rotation();
  Vector3 scale = transform_.lossyScale();
  bool wasActive = activeInHierarchy_;
  auto wereActive = World::activeSubtree(this);
  std::unique_ptr<GameObject> self = detach();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(std::move(self));
  else World::current().addRoot(std::move(self));
  if (worldPositionStays) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    Vector3 ps = newParent ? newParent->transform_.lossyScale() : Vector3::one();
    // Local scale is world scale divided by the parent's: 6 under a parent of 2 gives 3. For a
    // parent scale near zero the world value is used undivided.
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    transform_.setLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
  }
  bool parentActive = newParent ? newParent->activeInHierarchy_ : true;
  bool nowActive = activeSelf_ && parentActive;
  // The World is notified only when the effective state flips, so a move between two active
  // parents triggers neither notification.
  if (wasActive && !nowActive) {
    refreshActiveInHierarchy(parentActive);
    World::current().onBecameInactive(wereActive);
  } else if (!wasActive && nowActive) {
    refreshActiveInHierarchy(parentActive);
    World::current().onBecameActive(this);
  } else {
    refreshActiveInHierarchy(parentActive);
  }
}

// Hands ownership of this object, with its subtree, to the caller, who must store it or the object
// dies. It relies on parent_ and the parent's children_ agreeing.
std::unique_ptr<GameObject> GameObject::detach() {
  if (!parent_) return World::current().takeRoot(this);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : World::current().roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::setSiblingIndex(int index) {
  if (!parent_) return;  // root order carries no meaning
  auto& list = parent_->children_;
  int from = siblingIndex();
  // The clamp is what lets setAsLastSibling pass a huge index.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  auto self = std::move(list[from]);
  // The index counts positions after removal. Moving A to 2 in A, B, C, D leaves B, C, D and then
  // gives B, C, A, D.
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = parent_; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

// Walks one name per pass and takes the first live child that matches, without going back to try a
// later sibling of the same name. Inactive children match too.
GameObject* GameObject::find(const std::string& path) const {
  const GameObject* cur = this;
  size_t start = 0;
  while (cur) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name() == part && !c->isDestroyed()) { next = c.get(); break; }
    if (!next) return nullptr;
    if (slash == std::string::npos) return const_cast<GameObject*>(next);
    cur = next;
    start = slash + 1;
  }
  return nullptr;
}

// Direct children are all checked before any is entered, so a direct child wins over a deeper
// match under an earlier sibling.
GameObject* GameObject::findDeep(const std::string& name) const {
  for (auto& c : children_)
    if (c->name() == name && !c->isDestroyed()) return c.get();
  for (auto& c : children_)
    if (GameObject* f = c->findDeep(name)) return f;
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner link and the registration come before awake, so the hook can already use
  // gameObject().
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  World::current().registerComponent(c);
  if (activeInHierarchy_) {
    c->awoken_ = true;
    World::callSafely(c, "awake", &Component::awake);
    // awake may have disabled or destroyed the component or deactivated the object, so all three
    // are checked again. On an inactive object neither hook runs here.
    if (c->enabled_ && !c->isDestroyed() && activeInHierarchy_) {
      c->enabledCalled_ = true;
      World::callSafely(c, "onEnable", &Component::onEnable);
    }
  }
}

}  // namespace engine
