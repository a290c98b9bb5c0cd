/*
 * Holds callbacks against real time; poll() runs those whose delay has passed.
 */
#include "platform/pending_answers.h"

#include <utility>

#include "engine/core/time.h"

namespace platform {

void PendingAnswers::later(double delaySeconds, std::function<void()> answer) {
  pending_.push_back({engine::Time::realtimeSinceStartup() + delaySeconds, std::move(answer)});
}

void PendingAnswers::poll() {
  const double now = engine::Time::realtimeSinceStartup();
  std::vector<std::function<void()>> ready;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now + 1e-9) {
      ready.push_back(std::move(it->answer));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Runs only after the walk over pending_ ends, since an answer may call later() and invalidate
  // its iterators.
  for (auto& answer : ready) answer();
}

}  // namespace platform
