/*
 * Reveals a Text by raising its visibleCharacters over time. play resets the counters, update
 * advances them, and finish ends the run when all characters show, on a skip, or at once for empty
 * text.
 */
#include "engine/ui/typewriter.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace engine {

Text* Typewriter::text() const { return getComponent<Text>(); }

void Typewriter::play(const std::string& s) {
  if (Text* t = text()) t->setText(s);
  play();
}

void Typewriter::play() {
  Text* t = text();
  if (!t) {
    log::warn("Typewriter on {} has no Text to type into", gameObject()->name());
    return;
  }
  total_ = t->characterCount();
  shown_ = 0;
  elapsed_ = 0;
  typing_ = true;
  t->visibleCharacters = 0;
  if (total_ == 0) finish();
}

bool Typewriter::skip() {
  if (!typing_ || !skippable) return false;
  Text* t = text();
  // The characters skipped over still report, so listeners (sounds, counters) stay in step.
  for (; t && shown_ < total_; ++shown_) onCharacter.raise(shown_, t->characterAt(shown_));
  finish();
  return true;
}

void Typewriter::finish() {
  // Cleared before the event, so an onCompleted listener can call play again.
  typing_ = false;
  shown_ = total_;
  if (Text* t = text()) t->visibleCharacters = -1;
  onCompleted.raise();
}

void Typewriter::update() {
  if (!typing_) return;
  Text* t = text();
  if (!t) {
    typing_ = false;
    return;
  }
  elapsed_ += useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // The small addend lets a rounded product such as 2.99999 count as 3 characters. A speed of 0 or
  // less makes everything due at once.
  int due = charactersPerSecond <= 0 ? total_ : static_cast<int>(std::floor(elapsed_ * charactersPerSecond + 1e-4));
  while (shown_ < std::min(due, total_) && typing_) {
    // Advanced before the event, so a listener that calls skip does not get this character
    // reported twice.
    int index = shown_++;
    t->visibleCharacters = shown_;
    onCharacter.raise(index, t->characterAt(index));
  }
  // typing_ is tested again because such a skip has already raised onCompleted.
  if (typing_ && shown_ >= total_) finish();
}

}  // namespace engine
