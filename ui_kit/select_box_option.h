// One row of the country list: a click tells the list which code was chosen.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class SelectBoxParent;

class SelectBoxOption : public engine::Component, public engine::PointerHandler {
 public:
  SelectBoxParent* parentSelectBox = nullptr;
  std::string value;  // the option's code

  int pointerEvents() const override { return engine::kPointerClick; }
  void onPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace game
