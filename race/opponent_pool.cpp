/*
 * Keeps opponent runs as JSON files in two folders and draws online matches from them. matchFor()
 * reads both folders anew on each call, narrows the runs to candidates and converts one into a
 * match, so a run kept a moment ago can be drawn at once. In the other direction, keepPlayerRun()
 * names a run, writes it through writeRun() and then deletes the oldest of its room. Both
 * directions rely on runFiles() returning sorted paths.
 */
#include "race/opponent_pool.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "core/game_utilities.h"
#include "engine/app/data_folder.h"
#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

// A missing folder gives an empty list, which is normal before the first run is kept.
std::vector<fs::path> runFiles(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; the deletion in keepPlayerRun() needs oldest first.
  std::sort(files.begin(), files.end());
  return files;
}

// A kept run's file: its room, then the save time and a sequence number, so
// that names sort oldest first within a room.
std::string keptName(int roomId, int64_t stamp, int sequence) {
  // Room 3, stamp 1700000000 and sequence 2 give "room3-001700000000-002". The zero padding makes
  // text order agree with number order.
  return fmt::format("room{}-{:012d}-{:03d}", roomId, stamp, sequence);
}

}  // namespace

std::string OpponentPool::shippedFolder() { return engine::AssetPaths::path("opponent_runs"); }
std::string OpponentPool::recordingsFolder() { return engine::DataFolder::path() + "/recordings"; }

std::vector<OpponentRun> OpponentPool::loadFolder(const std::string& folder, const std::vector<OnlineRoomType>& rooms) {
  std::vector<OpponentRun> runs;
  for (const fs::path& file : runFiles(folder)) {
    // A run of the longest room is some tens of kilobytes; a file of megabytes is no run.
    std::error_code ec;
    // The size is checked before the file is read into memory.
    if (const auto size = fs::file_size(file, ec); ec || size > kMaxFileBytes) {
      engine::log::warn("opponent run {} left out: {}", file.string(), ec ? "cannot be read" : "too large to be a run");
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto run = in ? OpponentRun::fromText(text.str(), rooms, error) : std::nullopt;
    if (!in) error = "cannot be read";
    if (!run) {
      engine::log::warn("opponent run {} left out: {}", file.string(), error);
      continue;
    }
    // The name comes from the file, since toJson() does not write it.
    run->name = file.stem().string();
    runs.push_back(std::move(*run));
  }
  return runs;
}

std::vector<OpponentRun> OpponentPool::load(const std::vector<OnlineRoomType>& rooms) {
  auto runs = loadFolder(shippedFolder(), rooms);
  auto own = loadFolder(recordingsFolder(), rooms);
  engine::log::info("opponent pool: {} shipped runs, {} of the player's", runs.size(), own.size());
  for (auto& run : own) runs.push_back(std::move(run));
  return runs;
}

// The result points into `runs`, which must outlive it and stay unchanged.
std::vector<const OpponentRun*> OpponentPool::candidates(const std::vector<OpponentRun>& runs,
                                                         const OnlineRoomType& room,
                                                         const std::vector<OnlineRoomType>& rooms) {
  std::vector<const OpponentRun*> same, map;
  if (room.TargetDistance <= 0 && room.TargetPoint <= 0) return same;
  for (const auto& run : runs) {
    // A run of the room itself is taken without asking whether it reached the target.
    if (run.RoomID == room.RoomID) {
      same.push_back(&run);
      continue;
    }
    // A run from another room needs that room to be known, to share the Level and to have reached
    // this room's target.
    const OnlineRoomType* ridden = findRoom(rooms, run.RoomID);
    if (ridden && ridden->Level == room.Level && run.reaches(room)) map.push_back(&run);
  }
  // The two groups are never mixed: with two runs of the room and five of its map, only the two
  // can be drawn.
  return same.empty() ? map : same;
}

std::optional<OnlineMatch> OpponentPool::matchFor(const OnlineRoomType& room, const std::vector<OnlineRoomType>& rooms) {
  // `found` points into this local vector; toMatch() copies what the match needs before it goes.
  const auto runs = load(rooms);
  const auto found = candidates(runs, room, rooms);
  if (found.empty()) {
    engine::log::warn("no opponent run for room {} ({}) among {} runs", room.RoomID, room.Name, runs.size());
    return std::nullopt;
  }
  const int pick = engine::Random::range(0, int(found.size()));
  const OpponentRun& run = *found[size_t(pick)];
  engine::log::info("online match: run {} of {} in room {} ({}), traffic seed {} speed {:.2f}", run.name,
                    run.rider.Name, room.RoomID, room.Name, run.Seed, run.Speed);
  // Any id but 0: a local match keeps the ghost's distance at road wraps.
  return run.toMatch(room, pick + 1);
}

bool OpponentPool::writeRun(const OpponentRun& run, const std::string& path) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  // In the same folder as the target, so the rename does not cross file systems, and with an
  // extension that runFiles() skips if the file is left behind.
  const fs::path temp = path + ".part";
  {
    // The inner scope closes the stream before the file is renamed.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << run.toJson().dump(1) << "\n";
    if (!out) {
      engine::log::error("cannot write the run {}", path);
      fs::remove(temp, ec);
      return false;
    }
  }
  // Written whole, then put in place: a reader never sees half a run.
  fs::rename(temp, path, ec);
  if (ec) {
    engine::log::error("cannot write the run {}: {}", path, ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool OpponentPool::keepPlayerRun(OpponentRun run) {
  const std::string folder = recordingsFolder();
  if (!engine::DataFolder::ensure(folder)) return false;
  // The hyphen keeps room 1 from matching the files of room 12.
  const std::string prefix = fmt::format("room{}-", run.RoomID);
  const int64_t stamp = GameUtilities::currentTimestamp();
  // After every run kept in the same second, so that it sorts as the newest.
  const std::string sameSecond = keptName(run.RoomID, stamp, 0).substr(0, prefix.size() + 13);
  // sameSecond holds the prefix, twelve digits and a hyphen, such as "room3-001700000000-". If
  // files ending in 000 and 002 exist, the new run gets 003: one past the highest, not the first
  // gap.
  int sequence = 0;
  for (const auto& file : runFiles(folder)) {
    const std::string stem = file.stem().string();
    int n = 0;
    if (stem.rfind(sameSecond, 0) == 0 &&
        std::from_chars(stem.data() + sameSecond.size(), stem.data() + stem.size(), n).ec == std::errc())
      sequence = std::max(sequence, n + 1);
  }
  std::error_code ec;
  run.name = keptName(run.RoomID, stamp, sequence);
  const std::string path = (fs::path(folder) / (run.name + ".json")).string();
  // Older runs are deleted only once the new one is in place, so a failed write costs none of
  // them.
  if (!writeRun(run, path)) return false;
  engine::log::info("online run kept as {}", path);

  std::vector<fs::path> ofRoom;
  for (const auto& file : runFiles(folder))
    if (file.filename().string().rfind(prefix, 0) == 0) ofRoom.push_back(file);
  // With seven files, i = 0 and 1 are removed and five remain. Adding on the left avoids an
  // unsigned subtraction that would wrap with fewer than five files.
  for (size_t i = 0; i + kKeptPerRoom < ofRoom.size(); ++i) fs::remove(ofRoom[i], ec);
  return true;
}

}  // namespace game
