// The game's lasting store: SQLite underneath, a write-behind cache on top.
// Reads never touch the disk; writes collect until flush() commits them all
// in one transaction (the game loop flushes every frame, on pause and on quit).
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/store/key_value_store.h"
#include "engine/store/memory_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public KeyValueStore {
 public:
  // Opens <dataDir>/prefs.db, creating the folder and file as needed. A file
  // that cannot be read is moved aside and replaced by a fresh one; one that
  // can be read but not written is loaded and left alone; if no file can be
  // had at all the store keeps working in memory. Never null.
  static std::unique_ptr<SqliteStore> open(const std::string& dataDir);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int getInt(const std::string& key, int defaultValue = 0) const override;
  float getFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) const override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  // False also when no file could be had: nothing is lasting then.
  bool flush() override;
  std::vector<std::string> keys() const override;

  // False when nothing reaches a file: none could be opened, or only for reading.
  bool persistent() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }

 private:
  SqliteStore() = default;

  void markDirty(const std::string& key);
  // False when the whole flush failed; rows the file refused on their own go to `refused`.
  bool writePending(std::string& error, std::set<std::string>& refused);
  void closeDb();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;

  MemoryStore cache_;
  // Guards the dirty set and the connection; the cache has its own lock.
  mutable std::mutex mutex_;
  std::set<std::string> dirty_;
  bool clearAll_ = false;
  int failedFlushes_ = 0;
  std::set<std::string> refusedRows_;  // logged already; cleared once a row saves
};

}  // namespace engine
