/*
 * Runs the game binary in two ways: through a shell, waiting for it and collecting its output, or
 * forked into the background with its output in a log file.
 */
#include "tests/support/run_redline.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

RunResult runRedline(const std::vector<std::string>& args, int timeoutSeconds) {
  // When the time runs out, the exit code is 124, which comes from timeout and not from the game.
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

int spawnRedline(const std::vector<std::string>& args, const std::string& logPath) {
  std::vector<std::string> argv = {REDLINE_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  // These pointers lead into argv's strings, so argv must not change from here on.
  std::vector<char*> raw;
  for (auto& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  pid_t pid = fork();
  if (pid != 0) return pid < 0 ? -1 : static_cast<int>(pid);
  int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  execv(raw[0], raw.data());
  // Reached when execv fails; _exit leaves out the exit handlers and static destructors copied
  // from the test process.
  _exit(127);
}

std::string makeTempDir(const std::string& prefix) {
  std::string tmpl = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/" + prefix + "-XXXXXX";
  // mkdtemp fills in the Xs in place, hence the writable string.
  char* made = mkdtemp(tmpl.data());
  return made ? std::string(made) : std::string();
}

}  // namespace testing_support
