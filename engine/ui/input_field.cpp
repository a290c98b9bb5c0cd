/*
 * Collects typed characters into a string while focused and shows it through a text component.
 * Focus is kept in step with the event system's selection: selecting activates the field,
 * deselecting ends the edit. A weak global names the one focused field so that others can ask
 * whether typing is awaited.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {
namespace {
Weak<InputField> g_focused;
const bool registered = ProcessState::add("InputField", [] { g_focused = {}; });

std::string limited(const std::string& s, int limit) {
  if (limit <= 0 || RichText::codepoints(s) <= limit) return s;
  // The limit counts characters, so it is turned into a byte offset that does not split a UTF-8
  // sequence.
  return s.substr(0, RichText::offsetOf(s, limit));
}
}  // namespace

bool InputField::anyFocused() {
  InputField* f = g_focused.get();
  return f && f->focused_ && f->isActiveAndEnabled();
}

void InputField::setText(const std::string& text) {
  std::string next = limited(text, characterLimit);
  if (next == text_) return;
  text_ = next;
  onValueChanged.raise(text_);
}

void InputField::activate() {
  if (!isInteractable()) return;
  if (EventSystem::current().selected() != this) EventSystem::current().setSelected(this);
  focused_ = true;
  g_focused = this;
}

void InputField::deactivate() {
  if (!focused_) return;
  // Cleared before the selection is dropped: onDeselect() calls back here, and the check above
  // then stops a second onEndEdit.
  focused_ = false;
  if (g_focused == this) g_focused = {};
  if (EventSystem::current().selected() == this) EventSystem::current().setSelected(nullptr);
  onEndEdit.raise(text_);
}

void InputField::onSelect() { activate(); }
void InputField::onDeselect() { deactivate(); }

void InputField::update() {
  if (!focused_) return;
  std::string typed;
  // Drops control characters; bytes from 0x80 up pass, which keeps UTF-8 input whole.
  for (unsigned char c : Input::inputString())
    if (c >= 0x20 && c != 0x7F) typed += static_cast<char>(c);
  std::string next = text_;
  if (Input::getKeyDown(Key::Backspace) && !next.empty())
    next.erase(RichText::offsetOf(next, RichText::codepoints(next) - 1));
  next += typed;
  setText(next);
  // Comes after setText() so that onEndEdit carries what was typed this frame.
  if (Input::getKeyDown(Key::Return)) deactivate();
}

void InputField::lateUpdate() {
  Selectable::lateUpdate();
  if (placeholder) placeholder->setEnabled(text_.empty() && !focused_);
  if (textComponent) {
    // A caret blinking twice a second in real time while focused.
    bool caret = focused_ && std::fmod(Time::realtimeSinceStartup(), 1.0) < 0.5;
    // Typed tags show as plain characters. The caret is added only to the display, not to text_.
    textComponent->richText = false;
    textComponent->setText(text_ + (caret ? "|" : ""));
  }
}

void InputField::onDisable() {
  Selectable::onDisable();
  deactivate();
}

}  // namespace engine
