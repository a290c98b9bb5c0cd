#include "ui_kit/ui_lookup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace game {

namespace {

// Weak, so that if the object is ever destroyed this reads as empty and standIn() builds a new
// one.
engine::Weak<engine::GameObject> g_standIn;

// Direct children only: a grandchild of the same name is not a match.
engine::GameObject* directChild(engine::GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  // The first match in child order wins. Destroyed children can still be in the list, and skipping
  // them lets a replacement of the same name be found.
  for (auto& c : parent->children())
    if (c->name() == name && !c->isDestroyed()) return c.get();
  return nullptr;
}

// Null when either step fails, with one error logged. The message gives the parent and objName;
// childName is not part of it. An empty childName stops the walk at the first level.
engine::GameObject* lookup(engine::GameObject* obj, const std::string& objName, const std::string& childName,
                           const char* kind) {
  engine::GameObject* found = directChild(obj, objName);
  if (found && !childName.empty()) found = directChild(found, childName);
  if (!found)
    engine::log::error("'{}' altında '{}' <{}> bulunamadı !", obj ? obj->name() : std::string("null"), objName, kind);
  return found;
}

// The stand-in's child carrying a widget of type T.
template <typename T>
T* standInWidget(const char* kind) {
  // The kind doubles as the child's name, so the first miss of a kind creates its holder and later
  // ones reuse it. Two widget types must not share a kind string, or the second would find a
  // holder without its component.
  engine::GameObject* holder = UiLookup::standIn()->find(kind);
  if (!holder) {
    holder = engine::GameObject::create(kind, UiLookup::standIn());
    engine::RectTransform::of(holder);
    holder->addComponent<T>();
  }
  return holder->getComponent<T>();
}

// Logs once for each miss: lookup has already reported an object that was not found, so the
// message here is only for one that exists but lacks the component. obj cannot be null at that
// point, since something was found under it.
template <typename T>
T* widget(engine::GameObject* obj, const std::string& objName, const std::string& childName, const char* kind) {
  engine::GameObject* found = lookup(obj, objName, childName, kind);
  if (found)
    if (T* t = found->getComponent<T>()) return t;
  if (found)
    engine::log::error("'{}' altında '{}' <{}> bulunamadı !", obj->name(), objName, kind);
  return standInWidget<T>(kind);
}

}  // namespace

engine::GameObject* UiLookup::standIn() {
  if (!g_standIn) {
    // Inactive, so nothing under it draws or takes a click whatever a caller does to it.
    g_standIn = engine::GameObject::create("UiLookupStandIn", nullptr, false);
    engine::GameObject::dontDestroyOnLoad(g_standIn.get());
  }
  return g_standIn.get();
}

engine::GameObject* UiLookup::Object(engine::GameObject* obj, const std::string& objName,
                                     const std::string& childName) {
  if (auto* found = lookup(obj, objName, childName, "GameObject")) return found;
  // Plain objects have a holder of their own, created without adding a widget.
  engine::GameObject* holder = standIn()->find("GameObject");
  return holder ? holder : engine::GameObject::create("GameObject", standIn());
}

engine::RectTransform* UiLookup::RectTransform(engine::GameObject* obj, const std::string& objName,
                                               const std::string& childName) {
  // Needs no component check as the widgets do: RectTransform::of takes the object found directly.
  if (auto* found = lookup(obj, objName, childName, "GameObject")) return engine::RectTransform::of(found);
  return standInWidget<engine::RectTransform>("RectTransform");
}

engine::Text* UiLookup::Text(engine::GameObject* obj, const std::string& objName, const std::string& childName) {
  return widget<engine::Text>(obj, objName, childName, "Text");
}

engine::Image* UiLookup::Sprite(engine::GameObject* obj, const std::string& objName, const std::string& childName) {
  return widget<engine::Image>(obj, objName, childName, "Sprite");
}

// The one-level form of Widget: the empty child name ends the search at name itself.
engine::Canvas* UiLookup::Canvas(engine::GameObject* obj, const std::string& name) { return Widget(obj, name, ""); }

engine::Canvas* UiLookup::Widget(engine::GameObject* obj, const std::string& objName, const std::string& childName) {
  return widget<engine::Canvas>(obj, objName, childName, "Canvas");
}

engine::Image* UiLookup::Image(engine::GameObject* obj, const std::string& objName, const std::string& childName) {
  return widget<engine::Image>(obj, objName, childName, "Image");
}

engine::RawImage* UiLookup::RawImage(engine::GameObject* obj, const std::string& objName,
                                     const std::string& childName) {
  return widget<engine::RawImage>(obj, objName, childName, "RawImage");
}

engine::Button* UiLookup::Button(engine::GameObject* obj, const std::string& objName, const std::string& childName) {
  return widget<engine::Button>(obj, objName, childName, "Button");
}

engine::Toggle* UiLookup::Toggle(engine::GameObject* obj, const std::string& objName, const std::string& childName) {
  return widget<engine::Toggle>(obj, objName, childName, "Toggle");
}

engine::Slider* UiLookup::Slider(engine::GameObject* obj, const std::string& objName, const std::string& childName) {
  return widget<engine::Slider>(obj, objName, childName, "Slider");
}

}  // namespace game
