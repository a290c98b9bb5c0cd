// Tells the language list to lay its contents out again whenever this rectangle changes size.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class SelectBoxParent;

class SelectListResizeNotifier : public engine::Component {
 public:
  SelectBoxParent* parentSelectBox = nullptr;

  void onEnable() override;
  void lateUpdate() override;

 private:
  engine::Vector2 lastSize_;
};

}  // namespace game
