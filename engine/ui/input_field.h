// A one-line text entry. Pressing it focuses it (the SDL backend then turns on
// text input); typed characters are appended up to the character limit,
// Backspace deletes, Return or a press elsewhere ends the edit.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

class InputField : public Selectable {
 public:
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;  // shown while the text is empty
  int characterLimit = 0;          // 0: no limit

  const std::string& text() const { return text_; }
  // Cut to the character limit; fires onValueChanged when it changes.
  void setText(const std::string& text);
  bool isFocused() const { return focused_; }
  void activate();
  void deactivate();
  // Whether some field waits for typing (the backend's text input follows it).
  static bool anyFocused();

  int pointerEvents() const override { return kPointerDown | kPointerUp; }
  void onSelect() override;
  void onDeselect() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
