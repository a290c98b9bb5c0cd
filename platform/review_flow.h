// The platform store's in-app review flow: a request for a review form, then
// the launch of that form. A desktop has no such flow: the request reports
// kUnavailable and the caller falls back to the store page. Tests script both steps.
#pragma once

#include <functional>

namespace platform {

struct ReviewOperation {
  bool isDone = true;
  bool isSuccessful = false;
  int error = 0;  // 0: no error
};

class ReviewFlow {
 public:
  static constexpr int kUnavailable = -1;

  static ReviewOperation requestReviewFlow();
  static ReviewOperation launchReviewFlow();

  static inline std::function<ReviewOperation()> requestScript, launchScript;
};

}  // namespace platform
