/*
 * Switches the material of images between Desaturated and Default, on one object or on named
 * direct children; colour and sprite are not touched.
 */
#include "ui_kit/ui_desaturation.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

namespace {
void setMaterial(engine::GameObject* obj, engine::UiMaterial material) {
  if (!obj) return;
  if (auto* image = obj->getComponent<engine::Image>()) image->material = material;
}

// A name that matches no child is passed over without a message, and a null root does nothing.
void setChildren(engine::GameObject* root, const std::vector<std::string>& names, engine::UiMaterial material) {
  if (!root) return;
  for (const auto& name : names)
    for (auto& child : root->children())
      if (child->name() == name) setMaterial(child.get(), material);
}
}  // namespace

void UiDesaturation::Desaturate(engine::GameObject* obj) { setMaterial(obj, engine::UiMaterial::Desaturated); }
// Sets the Default material outright; whatever material the image had before Desaturate is not
// remembered.
void UiDesaturation::Saturate(engine::GameObject* obj) { setMaterial(obj, engine::UiMaterial::Default); }

void UiDesaturation::DesaturateChilds(engine::GameObject* rootObj, const std::vector<std::string>& childNames) {
  setChildren(rootObj, childNames, engine::UiMaterial::Desaturated);
}

void UiDesaturation::SaturateChilds(engine::GameObject* rootObj, const std::vector<std::string>& childNames) {
  setChildren(rootObj, childNames, engine::UiMaterial::Default);
}

}  // namespace game
