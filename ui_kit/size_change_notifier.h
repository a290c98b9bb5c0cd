// Tells a drop-down list to lay its contents out again whenever this object's
// rectangle changes size. The country and the language lists each have their
// own named kind of it (SelectBoxResizeNotifier, SelectListResizeNotifier).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class SelectBoxParent;

class SizeChangeNotifier : public engine::Component {
 public:
  SelectBoxParent* parentSelectBox = nullptr;

  void onEnable() override;
  void lateUpdate() override;

 private:
  engine::Vector2 lastSize_;
};

}  // namespace game
