// Holds back what is written to the process's standard error (by any library,
// through any stream) while it lives, so a library's own complaints can be
// logged the game's way instead of reaching the player's terminal raw.
#pragma once

#include <string>

namespace engine {

class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();  // puts standard error back, dropping what was held
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Puts standard error back and returns what was written meanwhile (empty
  // when nothing was, or when it could not be held back).
  std::string finish();

 private:
  int saved_ = -1;  // the original standard error
  int held_ = -1;   // the file that stands in for it
};

}  // namespace engine
