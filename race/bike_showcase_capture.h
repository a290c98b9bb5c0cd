// A turntable for pictures of the bikes: shows one catalogue bike at a time
// under the scene object "carPos", in its first paint with no decal; the right
// arrow shows the next, Space writes a picture at twice the screen's size. Set
// up with forTyreIcons() it shows the tyre models instead and writes each
// one's garage icon.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class BikeShowcaseCapture : public engine::Component {
 public:
  std::vector<std::string> cars;  // model names
  int current = 0;
  engine::GameObject* carGO = nullptr;
  bool takeScreen = false;
  // Where the picture goes; "ScreenShot.png" in the data folder unless a caller moves it.
  std::string screenShotPath;
  // The template of a name: "Cars/" + name, or what the tyre icons use.
  std::string templatePrefix = "Cars/";
  std::string templateSuffix;
  // When set, each name's picture goes to its own file instead of screenShotPath.
  std::function<std::string(const std::string& name)> shotPathFor;

  // The tyre-icon capture: "Tires/<name>/model" shown, "<data folder>/Tires/<name>/icon.png" written.
  void forTyreIcons();

  void start() override;
  void lateUpdate() override;

  void show();
  bool takeScreenShot();

 private:
  // After the frame has rendered: the picture asked for with takeScreen.
  engine::Routine afterRender();
};

}  // namespace game
