// The game as a player has it: a real X display (Xvfb), a window (no
// --headless), keys pressed through the X server (xdotool). Skipped, saying
// why, only where Xvfb cannot start.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/texture.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/run_redline.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

bool onPath(const std::string& tool) {
  std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(path, dir, ':'))
    if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
  return false;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A child process with its output in a file; killed when it goes out of scope.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& log,
        int closeInChild = -1)
      : log_(log) {
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> merged = env;
    for (char** e = environ; *e; ++e) {
      std::string entry(*e);
      std::string key = entry.substr(0, entry.find('='));
      bool overridden = std::any_of(env.begin(), env.end(), [&](auto& o) { return o.rfind(key + "=", 0) == 0; });
      if (!overridden) merged.push_back(entry);
    }
    for (auto& e : merged) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (closeInChild >= 0) posix_spawn_file_actions_addclose(&actions, closeInChild);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() {
    if (running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  bool running() {
    if (pid_ <= 0 || exited_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !exited_;
  }
  void signal(int sig) {
    if (running()) kill(pid_, sig);
  }
  // The exit code, or nothing if it still runs after `limit`.
  std::optional<int> wait(Clock::duration limit) {
    for (auto until = Clock::now() + limit; running() && Clock::now() < until;) std::this_thread::sleep_for(20ms);
    if (running()) return std::nullopt;
    return code_;
  }
  std::string output() const { return readFile(log_); }
  // Waits until the output holds `text` at least `times` times; false when it exits or time runs out.
  bool waitForOutput(const std::string& text, Clock::duration limit, int times = 1) {
    for (auto until = Clock::now() + limit; Clock::now() < until; std::this_thread::sleep_for(50ms)) {
      std::string out = output();
      int seen = 0;
      for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++seen;
      if (seen >= times) return true;
      if (!running()) return false;
    }
    return false;
  }

 private:
  std::string log_;
  pid_t pid_ = -1;
  bool exited_ = false;
  int code_ = -1;
};

// Xvfb on a display it picks itself; nothing when it cannot start.
std::optional<std::string> startXvfb(std::unique_ptr<Child>& server, const std::string& log) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                                            "1280x720x24", "-nolisten", "tcp", "-noreset"},
                                   std::vector<std::string>{}, log, fds[0]);
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  for (auto until = Clock::now() + 30s; server->started() && Clock::now() < until;) {
    if (poll(&p, 1, 200) > 0) {
      char c;
      ssize_t n = read(fds[0], &c, 1);
      if (n <= 0 || c == '\n') break;
      number += c;
    }
  }
  close(fds[0]);
  if (number.empty()) return std::nullopt;
  return ":" + number;
}

// xdotool against the display; its standard output.
std::string xdotool(const std::string& display, const std::string& args) {
  std::string cmd = "DISPLAY=" + display + " timeout 20 xdotool " + args + " 2>&1";
  std::string out;
  if (FILE* pipe = popen(cmd.c_str(), "r")) {
    std::array<char, 256> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) out += buf.data();
    pclose(pipe);
  }
  return out;
}

struct Rgb {
  float r = 0, g = 0, b = 0;
  float distance(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// Per-channel median of a region given in fractions of the picture, robust to a
// car or a lane mark crossing it.
Rgb medianOf(const engine::Texture& t, float x0, float y0, float x1, float y1) {
  std::array<std::vector<uint8_t>, 3> ch;
  for (int y = static_cast<int>(y0 * t.height()); y < static_cast<int>(y1 * t.height()); ++y)
    for (int x = static_cast<int>(x0 * t.width()); x < static_cast<int>(x1 * t.width()); ++x)
      for (int c = 0; c < 3; ++c) ch[c].push_back(t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4 + c]);
  std::array<float, 3> m{};
  for (int c = 0; c < 3; ++c) {
    if (ch[c].empty()) return {};
    std::nth_element(ch[c].begin(), ch[c].begin() + ch[c].size() / 2, ch[c].end());
    m[c] = ch[c][ch[c].size() / 2] / 255.0f;
  }
  return {m[0], m[1], m[2]};
}

std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

}  // namespace

// A rider with a name and a bike, who has seen the intro and is past the coach's
// first guide and the controls tutorial, whose login calendar is shut: the menu
// opens on its home screen and the ride goes straight on.
void seedRider(const std::string& dataDir) {
  fs::create_directories(dataDir);
  auto store = engine::SqliteStore::open(dataDir);
  store->setString("name", "Rider 1234");
  store->setInt("scenarioVideo", 0);
  store->setString("lastSelectedCarModel", "aprilia_sm750");
  store->setInt("trainingScenario", 0);
  store->setInt("tutorialControls", 0);
  store->setInt("tutorialStep", 5);
  store->setString("nextLoginBonusDate", "2099-01-01");
  store->flush();
}

// Where the menu's objects are in a 1280x720 window, as the game itself lists
// them ("dump-ui <path> at <x> <y>") on a headless run of the same launch.
std::map<std::string, std::pair<int, int>> menuCentres(const std::string& dir) {
  seedRider(dir + "/dump");
  std::ofstream(dir + "/dump.txt") << "85 dump-ui\n90 click Canvas/MainMenu/Modes/BtnFreeRide\n95 dump-ui\n";
  auto run = testing_support::runRedline({"--headless", "--fast", "--frames", "100", "--data-dir", dir + "/dump",
                                          "--input-script", dir + "/dump.txt"});
  std::map<std::string, std::pair<int, int>> centres;
  std::regex line("dump-ui (\\S+) at (\\d+) (\\d+)");
  for (std::sregex_iterator it(run.output.begin(), run.output.end(), line), end; it != end; ++it)
    centres[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3])};
  return centres;
}

TEST(RealWindow, ClicksThroughTheMenuStartARideThatTheWindowShows) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs it): no real window to try";
  ASSERT_TRUE(onPath("xdotool")) << "xdotool is missing; tools/install-deps.sh installs it with Xvfb";
  const std::string dir = testing_support::makeTempDir("redline-window");
  const auto centres = menuCentres(dir);
  const std::vector<std::pair<std::string, std::string>> clicks = {
      {"Canvas/MainMenu/Modes/BtnFreeRide", "menu screen: FREERIDE_MENU"},
      {"Canvas/FreeRideMapSelectScreen/container/maps/Village", "Loading scene \"game\""}};
  for (const auto& [path, after] : clicks) ASSERT_TRUE(centres.count(path)) << "the game lists no " << path;

  std::unique_ptr<Child> server;
  const auto display = startXvfb(server, dir + "/xvfb.log");
  if (!display) GTEST_SKIP() << "Xvfb cannot start here, so no real window to try:\n" << readFile(dir + "/xvfb.log");

  const std::string picture = dir + "/window.png";
  seedRider(dir + "/data");
  Child game({REDLINE_BINARY, "--seed", "1", "--data-dir", dir + "/data", "--screenshot", picture},
             {"DISPLAY=" + *display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"},
             dir + "/game.log");
  ASSERT_TRUE(game.started());
  // Boot, then the menu. Slow machines and the sanitizer pass get time.
  ASSERT_TRUE(game.waitForOutput("mainmenu scene started", 90s)) << game.output();
  std::string window = xdotool(*display, "search --sync --name '^Redline$'");
  window = window.substr(0, window.find('\n'));
  ASSERT_FALSE(window.empty()) << "no window named Redline on the display\n" << game.output();

  // The mouse, as a player moves it: free ride, the Village.
  // A press may beat the screen's wiring, so each is pressed until the game answers.
  for (const auto& [path, after] : clicks) {
    const auto [x, y] = centres.at(path);
    bool answered = false;
    for (auto until = Clock::now() + 90s; !answered && Clock::now() < until;) {
      xdotool(*display, "windowfocus --sync " + window);
      xdotool(*display, "mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                            " click 1");
      answered = game.waitForOutput(after, 4s);
    }
    ASSERT_TRUE(answered) << path << "\n" << game.output();
  }
  xdotool(*display, "keydown Up");
  EXPECT_TRUE(game.waitForOutput("countdown ended", 90s)) << game.output();
  std::this_thread::sleep_for(1s);  // a second on the throttle, short of the traffic ahead
  game.signal(SIGTERM);             // the window's close: the game writes its picture as it quits
  auto code = game.wait(90s);
  xdotool(*display, "keyup Up");
  ASSERT_EQ(code, std::optional<int>(0)) << game.output();
  const std::string log = game.output();
  ASSERT_NE(log.find("Screenshot written to " + picture), std::string::npos) << log;

  // The same ride drawn headless is what the window must show: its sky straight
  // up the road, its road ahead of the bike.
  std::smatch ride;
  ASSERT_TRUE(std::regex_search(log, ride, std::regex("map (\\w+), weather (\\w+), lane (\\w+)"))) << log;
  const std::string reference = dir + "/reference.png";
  seedRider(dir + "/reference");
  std::ofstream(dir + "/throttle.txt") << "1 key down UpArrow\n";
  auto drawn = testing_support::runRedline({"--headless", "--fast", "--scene", "game", "--mode", "FreeRide", "--map",
                                            ride[1], "--weather", ride[2], "--lane", ride[3], "--frames", "150",
                                            "--input-script", dir + "/throttle.txt", "--data-dir", dir + "/reference",
                                            "--screenshot", reference});
  ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
  auto shown = engine::Texture::load(picture), expected = engine::Texture::load(reference);
  ASSERT_TRUE(shown && expected);
  ASSERT_EQ(shown->width(), 1280);
  ASSERT_EQ(shown->height(), 720);
  const Rgb sky = medianOf(*shown, 0.48f, 0.0f, 0.52f, 0.03f), road = medianOf(*shown, 0.3f, 0.6f, 0.7f, 0.7f);
  const Rgb skyDrawn = medianOf(*expected, 0.48f, 0.0f, 0.52f, 0.03f), roadDrawn = medianOf(*expected, 0.3f, 0.6f, 0.7f, 0.7f);
  EXPECT_LT(sky.distance(skyDrawn), 0.1f) << "sky " << sky << ", drawn headless " << skyDrawn << "\n" << picture;
  EXPECT_LT(road.distance(roadDrawn), 0.12f) << "road " << road << ", drawn headless " << roadDrawn << "\n" << picture;
  EXPECT_GT(road.distance(sky), 0.05f) << "one flat colour, not a road under a sky\n" << picture;

  server.reset();
  if (!HasFailure()) fs::remove_all(dir);
}
