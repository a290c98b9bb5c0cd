// Greys images out (locked buttons and maps) with the desaturated interface
// material, and gives them back their own look.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class UiDesaturation {
 public:
  // Objects without an image are left alone.
  static void Desaturate(engine::GameObject* obj);
  static void Saturate(engine::GameObject* obj);
  // Direct children of rootObj with these names (every one of a name); deeper ones are not visited.
  static void DesaturateChilds(engine::GameObject* rootObj, const std::vector<std::string>& childNames);
  static void SaturateChilds(engine::GameObject* rootObj, const std::vector<std::string>& childNames);
};

}  // namespace game
