// Kill trials: starts the real game on a fresh data folder, kills it with
// SIGKILL at a random moment, starts it once more, and checks after the kill and
// after the next start that nothing was lost or counted twice:
//   - prefs.db passes PRAGMA integrity_check;
//   - the coins are the starting coins plus every coin-log entry (a run's coins
//     are there with their entry, or neither is);
//   - launchCount never goes back;
//   - a purchase the store approved is granted exactly once, by the next start
//     at the latest, and the store lists no approved purchase after it;
//   - every JSON file of the folder (the saved game, the store's transactions,
//     recordings) reads whole.
// Trials alternate between a free ride that ends in credited coins and a
// coin-pack purchase with the store approving. The first trial of each kind runs
// to its end unkilled, to learn how long it takes and that it does credit.
//
//   kill_trials --binary build/redline [--trials N] [--seed S] [--keep]
// Prints one line a trial and "N passed, M failed"; exits 1 on any failure.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kStartCoins = 1000;
constexpr int kPackCoins = 10000;  // the first coin pack
constexpr const char* kPack = "com.zkp.coin_1";

// ---------------------------------------------------------------- the store, read directly

struct Prefs {
  bool intact = false;
  std::string problem;
  std::map<std::string, std::string> values;  // every row's value as text

  int getInt(const std::string& key, int fallback) const {
    auto it = values.find(key);
    return it == values.end() ? fallback : std::atoi(it->second.c_str());
  }
  std::string getString(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }
};

// Opened for writing, as the next start opens it: a journal the kill left is rolled back.
Prefs readPrefs(const std::string& dir) {
  Prefs out;
  const std::string path = dir + "/prefs.db";
  if (!fs::exists(path)) {
    out.intact = true;  // killed before the first write
    return out;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    out.problem = std::string("cannot open: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return out;
  }
  sqlite3_stmt* st = nullptr;
  std::string check;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW) check += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  if (check != "ok") {
    out.problem = "integrity_check: " + check;
    sqlite3_close(db);
    return out;
  }
  out.intact = true;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* key = sqlite3_column_text(st, 0);
      const auto* value = sqlite3_column_text(st, 1);
      if (key && value) out.values[reinterpret_cast<const char*>(key)] = reinterpret_cast<const char*>(value);
    }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

bool writePrefs(const std::string& dir, const std::vector<std::pair<std::string, nlohmann::json>>& rows) {
  sqlite3* db = nullptr;
  const std::string path = dir + "/prefs.db";
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL)",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &st,
                                nullptr) == SQLITE_OK;
  for (auto& [key, value] : rows) {
    if (!ok) break;
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (value.is_number_integer()) {
      sqlite3_bind_int(st, 2, 0);
      sqlite3_bind_int64(st, 3, value.get<int64_t>());
    } else {
      const std::string text = value.get<std::string>();
      sqlite3_bind_int(st, 2, 2);
      sqlite3_bind_text(st, 3, text.c_str(), -1, SQLITE_TRANSIENT);
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

// ---------------------------------------------------------------- running the game

struct Run {
  pid_t pid = -1;
  Clock::time_point started;
};

Run spawn(const std::string& binary, const std::vector<std::string>& args, const std::string& logPath) {
  std::vector<std::string> all = {binary};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (auto& a : all) raw.push_back(a.data());
  raw.push_back(nullptr);
  Run run;
  run.started = Clock::now();
  run.pid = fork();
  if (run.pid == 0) {
    int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    execv(raw[0], raw.data());
    _exit(127);
  }
  return run;
}

// Waits for the run to end by itself; its exit code, or -1 when it had to be killed after `limit`.
int waitFor(const Run& run, std::chrono::seconds limit) {
  const auto giveUp = run.started + limit;
  for (;;) {
    int status = 0;
    if (waitpid(run.pid, &status, WNOHANG) == run.pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (Clock::now() > giveUp) {
      kill(run.pid, SIGKILL);
      waitpid(run.pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Kills the run `after` its start; false when it had already ended by itself.
bool killAfter(const Run& run, std::chrono::microseconds after) {
  const auto at = run.started + after;
  for (;;) {
    int status = 0;
    if (waitpid(run.pid, &status, WNOHANG) == run.pid) return false;
    if (Clock::now() >= at) break;
    std::this_thread::sleep_for(std::min<Clock::duration>(at - Clock::now(), std::chrono::milliseconds(2)));
  }
  kill(run.pid, SIGKILL);
  int status = 0;
  waitpid(run.pid, &status, 0);
  return true;
}

// ---------------------------------------------------------------- the checks

struct Findings {
  std::vector<std::string> faults;
  void fault(const std::string& what) { faults.push_back(what); }
};

int coinLogSum(const std::string& text, int& entries, int& purchases) {
  entries = purchases = 0;
  if (text.empty()) return 0;
  auto log = nlohmann::json::parse(text, nullptr, false);
  if (log.is_discarded() || !log.is_array()) return INT32_MIN;
  int sum = 0;
  for (auto& e : log) {
    if (!e.is_object() || !e.contains("coins") || !e["coins"].is_number()) continue;
    sum += e["coins"].get<int>();
    ++entries;
    if (e.value("transactionType", -1) == 16) ++purchases;  // CoinTransactionReason::PURCHASE
  }
  return sum;
}

// The store's file: the ids of the purchases it lists as approved.
std::vector<std::string> approvedListed(const std::string& dir, Findings& f) {
  std::vector<std::string> out;
  std::ifstream in(dir + "/store/transactions.json");
  if (!in) return out;
  std::stringstream text;
  text << in.rdbuf();
  auto j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    f.fault("store/transactions.json is not whole");
    return out;
  }
  for (auto& t : j.value("transactions", nlohmann::json::array()))
    if (t.is_object() && t.value("state", "") == "approved") out.push_back(t.value("id", ""));
  return out;
}

void checkFiles(const std::string& dir, Findings& f) {
  for (auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string name = entry.path().filename().string();
    if (name.find(".broken-") != std::string::npos) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    if (nlohmann::json::parse(text.str(), nullptr, false).is_discarded())
      f.fault(fs::relative(entry.path(), dir).string() + " is half-written");
  }
}

struct State {
  int coins = kStartCoins;
  int launches = 0;
  int purchases = 0;
};

// What a reader finds in the folder now, faults noted; `before` is the last state seen.
State check(const std::string& dir, const State& before, const char* when, Findings& f) {
  State now = before;
  Prefs prefs = readPrefs(dir);
  if (!prefs.intact) {
    f.fault(std::string(when) + ": prefs.db " + prefs.problem);
    return now;
  }
  checkFiles(dir, f);
  now.coins = prefs.getInt("coins", kStartCoins);
  now.launches = prefs.getInt("launchCount", 0);
  int entries = 0;
  const int sum = coinLogSum(prefs.getString("cointransactions"), entries, now.purchases);
  if (sum == INT32_MIN)
    f.fault(std::string(when) + ": the coin log is not a list");
  else if (now.coins != kStartCoins + sum)
    f.fault(std::string(when) + ": " + std::to_string(now.coins) + " coins, but the start's " +
            std::to_string(kStartCoins) + " and the log's " + std::to_string(entries) + " entries make " +
            std::to_string(kStartCoins + sum));
  if (now.launches < before.launches)
    f.fault(std::string(when) + ": launchCount went back from " + std::to_string(before.launches) + " to " +
            std::to_string(now.launches));
  if (now.purchases > 1) f.fault(std::string(when) + ": the purchase was granted " + std::to_string(now.purchases) + " times");
  return now;
}

// ---------------------------------------------------------------- the trials

struct Scenario {
  const char* name;
  std::vector<std::string> args;  // without --data-dir
  std::string script;             // the input script's text
};

Scenario race() {
  // Full throttle, then into the roadside at speed (a crash whatever the
  // traffic): the second-chance offer runs out, the results pay the run's
  // coins and their menu button is tapped.
  return {"race",
          {"--headless", "--fast", "--seed", "1", "--frames", "1560", "--scene", "game", "--mode", "FreeRide", "--map",
           "City", "--weather", "Day"},
          "1 key down UpArrow\n150 key down LeftArrow\n1500 tap 1010 620\n"};
}

Scenario purchase() {
  // Paced like a player's game, so that kills land in every step of the purchase:
  // the store opens, the pack is bought at frame 90, approved a second later and
  // handed over a second after that.
  return {"purchase",
          {"--headless", "--scene", "mainmenu", "--ads", "nofill", "--store", "approve", "--frames", "300"},
          "20 click Canvas/TopBar/container/CoinsButton\n90 click Canvas/storeScreen/container/coinsTab/" +
              std::string(kPack) + "/buyButton\n"};
}

std::vector<std::pair<std::string, nlohmann::json>> startingRows() {
  // A returning player: tutorials done, the login calendar shut.
  return {{"name", "Rider"},           {"lastSelectedCarModel", "aprilia_sm750"},
          {"trainingScenario", 0},     {"scenarioVideo", 0},
          {"nextLoginBonusDate", "2099-01-01"},
          {"coins", kStartCoins},      {"ticketCount", 0},
          {"tutorialControls", 0},     {"launchCount", 3}};
}

struct TrialResult {
  bool killed = false;
  double killedAt = 0;  // seconds after the start
  std::chrono::microseconds ran{0};  // how long the first run took when not killed
  std::string outcome;                // where the kill landed, as the data tells
  Findings findings;
};

TrialResult trial(const std::string& binary, const Scenario& s, const std::string& dir,
                  std::optional<std::chrono::microseconds> killAt, bool expectCredit) {
  TrialResult r;
  fs::create_directories(dir);
  if (!writePrefs(dir, startingRows())) {
    r.findings.fault("cannot write the starting store");
    return r;
  }
  std::ofstream(dir + "/script.txt") << s.script;
  auto args = s.args;
  args.insert(args.end(), {"--data-dir", dir, "--input-script", dir + "/script.txt"});

  State start;
  start.launches = 3;
  Run run = spawn(binary, args, dir + "/run.log");
  if (killAt) {
    r.killed = killAfter(run, *killAt);
    r.killedAt = std::chrono::duration<double>(*killAt).count();
    if (!r.killed) r.findings.fault("ended before its kill: the kill moments overshoot the run");
  } else {
    if (int code = waitFor(run, std::chrono::seconds(120)); code != 0)
      r.findings.fault("the unkilled run ended with " + std::to_string(code));
    r.ran = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - run.started);
  }
  State afterKill = check(dir, start, "after the kill", r.findings);
  const auto approved = approvedListed(dir, r.findings);
  if (!approved.empty()) r.outcome = "approved, not yet granted";
  else if (afterKill.purchases > 0) r.outcome = "purchase granted";
  else if (afterKill.coins > kStartCoins) r.outcome = "coins credited";
  else r.outcome = "nothing credited yet";

  // The next start: the menu, long enough for the store to hand over what it owes.
  std::vector<std::string> next = {"--headless", "--fast", "--scene",    "mainmenu", "--ads",     "nofill",
                                   "--store",    "approve", "--frames", "200",      "--data-dir", dir};
  Run again = spawn(binary, next, dir + "/next.log");
  if (int code = waitFor(again, std::chrono::seconds(120)); code != 0)
    r.findings.fault("the next start ended with " + std::to_string(code));
  State afterNext = check(dir, afterKill, "after the next start", r.findings);

  if (!approved.empty()) {
    if (afterNext.purchases != 1)
      r.findings.fault("an approved purchase was granted " + std::to_string(afterNext.purchases) + " times");
    Prefs prefs = readPrefs(dir);
    for (auto& id : approved)
      if (prefs.getInt("iapGranted_" + id, 0) != 1) r.findings.fault("purchase " + id + " is not marked granted");
  }
  if (!approvedListed(dir, r.findings).empty()) r.findings.fault("the store still lists an approved purchase");
  if (afterNext.launches <= afterKill.launches) r.findings.fault("the next start was not counted");
  if (expectCredit && afterNext.coins <= kStartCoins)
    r.findings.fault("the unkilled run credited nothing: the scenario no longer ends in coins");
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::string binary;
  int trials = 5;
  unsigned seed = static_cast<unsigned>(std::random_device{}());
  bool keep = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--binary" && i + 1 < argc) binary = argv[++i];
    else if (a == "--trials" && i + 1 < argc) trials = std::atoi(argv[++i]);
    else if (a == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else if (a == "--keep") keep = true;
    else {
      std::fprintf(stderr, "usage: kill_trials --binary PATH [--trials N] [--seed S] [--keep]\n");
      return 2;
    }
  }
  if (binary.empty() || !fs::exists(binary) || trials < 1) {
    std::fprintf(stderr, "kill_trials: --binary must name the built game, --trials at least 1\n");
    return 2;
  }
  binary = fs::absolute(binary).string();
  std::printf("kill trials: %d, seed %u\n", trials, seed);
  std::mt19937 random(seed);
  const fs::path root = fs::temp_directory_path() / ("redline-kill-" + std::to_string(getpid()));

  const Scenario scenarios[] = {race(), purchase()};
  std::chrono::microseconds length[2] = {};
  int passed = 0, failed = 0;
  std::map<std::string, int> outcomes;
  for (int t = 0; t < trials; ++t) {
    const int kind = t % 2;
    const Scenario& s = scenarios[kind];
    const std::string dir = (root / ("trial-" + std::to_string(t))).string();
    std::optional<std::chrono::microseconds> killAt;
    const bool calibrating = length[kind].count() == 0;
    if (!calibrating) {
      // Anywhere in the run but its last tenth, which the clock of a loaded machine may not reach.
      std::uniform_int_distribution<int64_t> moment(0, length[kind].count() * 9 / 10);
      killAt = std::chrono::microseconds(moment(random));
    }
    TrialResult r = trial(binary, s, dir, killAt, calibrating);
    if (calibrating) {
      length[kind] = r.ran;
      std::printf("  %s runs %.2f s unkilled; kills fall in its first 90%%\n", s.name,
                  std::chrono::duration<double>(r.ran).count());
    }
    ++outcomes[std::string(s.name) + ": " + r.outcome];
    if (r.findings.faults.empty()) {
      ++passed;
      std::printf("trial %3d %-8s %-18s %s: ok\n", t, s.name,
                  calibrating ? "unkilled" : ("killed at " + std::to_string(r.killedAt).substr(0, 5) + " s").c_str(),
                  r.outcome.c_str());
      if (!keep) fs::remove_all(dir);
    } else {
      ++failed;
      std::printf("trial %3d %-8s killed at %.3f s FAILED (folder kept: %s)\n", t, s.name, r.killedAt, dir.c_str());
      for (auto& fault : r.findings.faults) std::printf("    %s\n", fault.c_str());
    }
    std::fflush(stdout);
  }
  if (failed == 0 && !keep) fs::remove_all(root);
  for (auto& [outcome, count] : outcomes) std::printf("  %4d  %s\n", count, outcome.c_str());
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
