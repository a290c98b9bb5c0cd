// Reading what a run of the game printed: how often a line occurs, and whether
// lines come in a given order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

inline int countOf(const std::string& out, const std::string& fragment) {
  int n = 0;
  for (size_t at = out.find(fragment); at != std::string::npos; at = out.find(fragment, at + 1)) ++n;
  return n;
}

// Each line after the one before it; the failure names the first one missing.
inline ::testing::AssertionResult inOrder(const std::string& out, const std::vector<std::string>& lines) {
  size_t from = 0;
  for (const auto& line : lines) {
    size_t at = out.find(line, from);
    if (at == std::string::npos) return ::testing::AssertionFailure() << "missing, or out of order: " << line << "\n" << out;
    from = at + 1;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
