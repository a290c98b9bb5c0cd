/*
 * Points the standard error descriptor at an unlinked temporary file, then restores the saved
 * descriptor and reads the file back from its start.
 */
#include "engine/core/stderr_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

StderrCapture::StderrCapture() {
  std::fflush(stderr);
  char path[] = "/tmp/redline-stderr-XXXXXX";
  held_ = mkstemp(path);
  if (held_ < 0) return;
  unlink(path);  // gone with its last descriptor
  saved_ = dup(STDERR_FILENO);
  // Both fields return to -1 on failure, which finish() takes as nothing held.
  if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    close(held_);
    saved_ = held_ = -1;
  }
}

StderrCapture::~StderrCapture() { finish(); }

std::string StderrCapture::finish() {
  if (saved_ < 0) return {};
  // Text still in the stream's buffer must reach the file before the switch back.
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
  std::string text;
  if (lseek(held_, 0, SEEK_SET) == 0) {
    char buffer[4096];
    // Reading stops once about 1 MiB is gathered; the rest is dropped.
    for (ssize_t n; (n = read(held_, buffer, sizeof buffer)) > 0 && text.size() < (1u << 20);)
      text.append(buffer, static_cast<size_t>(n));
  }
  close(held_);
  held_ = -1;
  return text;
}

}  // namespace engine
