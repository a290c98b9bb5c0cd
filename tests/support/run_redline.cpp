#include "tests/support/run_redline.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace testing_support {

RunResult runRedline(const std::vector<std::string>& args, int timeoutSeconds) {
  std::string cmd = "timeout " + std::to_string(timeoutSeconds) + " '" REDLINE_BINARY "'";
  for (const auto& a : args) cmd += " '" + a + "'";
  cmd += " 2>&1";
  RunResult r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.output.append(buf.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string makeTempDir(const std::string& prefix) {
  std::string tmpl = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/" + prefix + "-XXXXXX";
  char* made = mkdtemp(tmpl.data());
  return made ? std::string(made) : std::string();
}

}  // namespace testing_support
