// Runs the built redline executable in a child process and collects its output.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

RunResult runRedline(const std::vector<std::string>& args, int timeoutSeconds = 120);
// Starts the game in the background, its output going to `logPath`; the child's
// process id, or -1. The caller ends it (kill) and reaps it (waitpid).
int spawnRedline(const std::vector<std::string>& args, const std::string& logPath);
// A fresh empty folder under the system's temp folder.
std::string makeTempDir(const std::string& prefix = "redline-test");

}  // namespace testing_support
