// Types the Text on its object out character by character (tags are not
// characters: spans keep their colour while typing). onCharacter fires for each
// character as it shows, onCompleted once all show, by typing or by a skip.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class Text;

class Typewriter : public Component {
 public:
  float charactersPerSecond = 30.0f;
  bool skippable = true;
  bool useRealTime = false;  // game time by default: it stands still while paused

  Event<int, const std::string&> onCharacter;  // index and the character (UTF-8)
  Event<> onCompleted;

  // Starts typing `text` into the Text.
  void play(const std::string& text);
  // Starts typing what the Text holds.
  void play();
  // Shows the whole text now; false when not typing or not skippable.
  bool skip();
  bool isTyping() const { return typing_; }
  int shown() const { return shown_; }

  void update() override;

 private:
  Text* text() const;
  void finish();
  bool typing_ = false;
  int shown_ = 0, total_ = 0;
  double elapsed_ = 0;
};

}  // namespace engine
