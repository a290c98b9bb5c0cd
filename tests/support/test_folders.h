// Where tests write: a data folder of their own and per-process picture names,
// so no test touches the player's data and concurrent runs never share a file.
#pragma once

#include <string>

namespace testing_support {

// This test process's own data folder (made on first use, removed at exit by the
// process that made it). Every test program starts with the game's data folder
// and $REDLINE_DATA_DIR pointing there; EngineFixture points it back there for
// each test.
const std::string& scratchDataFolder();

// <temp>/<folder>-<pid>/<name>, the folder made when missing: the pictures
// tests write for a person to look at.
std::string picturePath(const std::string& folder, const std::string& name);

}  // namespace testing_support
