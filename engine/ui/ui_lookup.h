// Finds UI objects the way a player sees them: by path from the scene root
// ("Canvas/MainMenu/PlayButton") and at the window pixel a press on them lands.
// Input scripts and the tests aim their clicks with it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

struct PressTarget {
  std::string path;
  Vector2 centre;  // window pixels, origin top-left
};

class UiLookup {
 public:
  // Names from the scene root down to the object, joined by '/'.
  static std::string pathOf(const GameObject* object);
  // Window pixel (origin top-left) of the centre of the named active object's
  // rect, whatever the window size and canvas scaling. Nothing, with the reason
  // in `why`, when no active object has that path or it is on no canvas.
  static std::optional<Vector2> centreOf(const std::string& path, std::string& why);
  // Every active, interactable object a press reaches now (the handler of a
  // visible raycast target), in drawing order, each once.
  static std::vector<PressTarget> pressTargets();
};

}  // namespace engine
