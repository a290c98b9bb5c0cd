// A toggle for choosing one of several things (rooms, say): a press always
// turns it on, never off, and reports itself, also when it was on already, so
// a screen can answer a choice made again.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/toggle.h"

namespace game {

class ChoiceToggle : public engine::Toggle {
 public:
  engine::Event<> onClick;  // every press while interactable, once the toggle is on

  void onPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace game
