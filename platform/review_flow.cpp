/*
 * Answers each review step from its script when one is set, otherwise with a finished,
 * unsuccessful operation carrying kUnavailable.
 */
#include "platform/review_flow.h"

#include "engine/core/process_state.h"

namespace platform {

namespace {
// The callback given to ProcessState drops both scripts.
const bool g_registered = engine::ProcessState::add("ReviewFlow", [] {
  ReviewFlow::requestScript = nullptr;
  ReviewFlow::launchScript = nullptr;
});
}  // namespace

ReviewOperation ReviewFlow::requestReviewFlow() {
  (void)g_registered;
  if (requestScript) return requestScript();
  return {true, false, kUnavailable};
}

ReviewOperation ReviewFlow::launchReviewFlow() {
  if (launchScript) return launchScript();
  return {true, false, kUnavailable};
}

}  // namespace platform
