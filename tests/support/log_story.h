// Checks on the log of a real-binary run: lines that must come in order, and
// how often a line comes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// The lines of `story`, in this order, somewhere in the output.
inline void expectInOrder(const std::string& out, const std::vector<std::string>& story) {
  size_t from = 0;
  for (const auto& line : story) {
    size_t at = out.find(line, from);
    ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << out;
    from = at + 1;
  }
}

inline int countOf(const std::string& out, const std::string& line) {
  int n = 0;
  for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) ++n;
  return n;
}

}  // namespace testing_support
