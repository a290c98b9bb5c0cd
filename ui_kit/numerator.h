// A number with plus and minus buttons, kept within a range (the custom race's
// police rate and racer count). The label shows the value over its unit.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Numerator : public engine::Component {
 public:
  float value = 0, minValue = 0, maxValue = 0, step = 0;
  std::string unitLabel;
  engine::Text* label = nullptr;
  engine::Button* buttonPlus = nullptr;
  engine::Button* buttonMinus = nullptr;
  engine::Event<float> eventListener;  // raised with the value on every refresh

  void RefreshLabel();
  void Increase();
  void Decrease();

  void start() override;
};

}  // namespace game
