// What the option rows and resize notifiers of a drop-down list call on their
// list (the country and the language lists implement it).
#pragma once

namespace game {

class SelectBoxOption;

class SelectBoxParent {
 public:
  virtual ~SelectBoxParent() = default;
  virtual void optionSelected(SelectBoxOption* option) = 0;
  virtual void resizeContents() = 0;
};

}  // namespace game
