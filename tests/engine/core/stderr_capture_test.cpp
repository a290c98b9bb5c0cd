/*
 * Nests two captures of standard error and checks that the inner one takes what is written during
 * its life, while the outer one keeps the text from before and after it.
 */
#include "engine/core/stderr_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

using namespace engine;

TEST(StderrCaptureTest, HoldsBackStreamAndRawWritesAndPutsStandardErrorBack) {
  std::string outer, inner;
  {
    StderrCapture all;
    std::fprintf(stderr, "through the stream\n");
    {
      StderrCapture nested;
      // Bypasses stdio, so only a capture at descriptor level sees it.
      ASSERT_EQ(write(STDERR_FILENO, "raw\n", 4), 4);
      inner = nested.finish();
      EXPECT_EQ(nested.finish(), "") << "finishing twice gives nothing more";
    }
    std::fprintf(stderr, "after the nested one\n");
    outer = all.finish();
  }
  EXPECT_EQ(inner, "raw\n");
  EXPECT_EQ(outer, "through the stream\nafter the nested one\n");
}
