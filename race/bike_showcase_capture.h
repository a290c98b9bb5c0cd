// A turntable for pictures of the bikes: shows one catalogue bike at a time
// under the scene object "carPos", in its first paint with no decal; the right
// arrow shows the next, Space writes a picture at twice the screen's size.
#pragma once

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
  // Where the picture goes; the working folder unless a caller moves it.
  std::string screenShotPath = "ScreenShot.png";

  void start() override;
  void lateUpdate() override;

  void show();
  bool takeScreenShot();

 private:
  // After the frame has rendered: the picture asked for with takeScreen.
  engine::Routine afterRender();
};

}  // namespace game
