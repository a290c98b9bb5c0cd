// Answers a stand-in service owes, each due after a delay of real time, given
// in the order they fell due when poll() finds their time has come. An answer
// may queue more; those wait for a later poll.
#pragma once

#include <functional>
#include <vector>

namespace platform {

class PendingAnswers {
 public:
  void later(double delaySeconds, std::function<void()> answer);
  void poll();
  void clear() { pending_.clear(); }
  bool empty() const { return pending_.empty(); }

 private:
  struct Pending {
    double due;
    std::function<void()> answer;
  };
  std::vector<Pending> pending_;
};

}  // namespace platform
