#include "engine/store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <climits>
#include <cstring>
#include <ctime>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.db";
// Long enough to ride out another process's checkpoint at start-up, short
// enough that a locked file never stalls a frame for long.
constexpr int kOpenBusyMs = 1000;
constexpr int kFlushBusyMs = 100;

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Every missing level gets 0700: the folder holds the player's data.
bool makeDirs(const std::string& dir, std::string& error) {
  if (dir.empty()) {
    error = "empty data folder";
    return false;
  }
  for (size_t pos = 1;; ++pos) {
    pos = dir.find('/', pos);
    std::string part = dir.substr(0, pos);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      error = part + ": " + std::strerror(errno);
      return false;
    }
    if (pos == std::string::npos) break;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = dir + " is not a folder";
    return false;
  }
  return true;
}

void restrictMode(const std::string& path) {
  if (isRegularFile(path)) ::chmod(path.c_str(), 0600);
}

struct Failure {
  int code = SQLITE_OK;
  std::string reason;
  // Busy, locked, out of memory or not ours to write say nothing about the
  // file itself; nor does a file we may only read that cannot be opened.
  bool fileAtFault(bool readOnly) const {
    return code != SQLITE_BUSY && code != SQLITE_LOCKED && code != SQLITE_NOMEM && code != SQLITE_READONLY &&
           code != SQLITE_PERM && code != SQLITE_AUTH && !(readOnly && code == SQLITE_CANTOPEN);
  }
};

Failure failure(sqlite3* db, int code, const std::string& what) {
  return {code, what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK && stmt_; }
  int rc() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

bool exec(sqlite3* db, const char* sql, Failure& out) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  out = failure(db, rc, sql);
  return false;
}

// Runs a query expected to give one text row.
bool queryText(sqlite3* db, const char* sql, std::string& result, Failure& out) {
  Statement s(db, sql);
  if (!s.ok()) {
    out = failure(db, s.rc(), sql);
    return false;
  }
  int rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW) {
    out = failure(db, rc == SQLITE_DONE ? SQLITE_ERROR : rc, sql);
    return false;
  }
  const unsigned char* text = sqlite3_column_text(s.get(), 0);
  result = text ? reinterpret_cast<const char*>(text) : "";
  return true;
}

bool checkSchema(sqlite3* db, Failure& out) {
  std::string count;
  if (!queryText(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", count, out))
    return false;
  if (count == "0") {
    // An empty file is ours to set up; one holding other things is not.
    if (!queryText(db, "SELECT count(*) FROM sqlite_master", count, out)) return false;
    if (count != "0") {
      out = {SQLITE_ERROR, "the file holds other tables but no prefs table"};
      return false;
    }
    return true;
  }
  Statement s(db, "PRAGMA table_info(prefs)");
  if (!s.ok()) {
    out = failure(db, s.rc(), "PRAGMA table_info(prefs)");
    return false;
  }
  static const char* const expected[] = {"key", "kind", "value"};
  int column = 0;
  bool keyIsPrimary = false;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(s.get(), 1);
    if (column >= 3 || !name || std::strcmp(reinterpret_cast<const char*>(name), expected[column]) != 0) {
      column = -1;
      break;
    }
    if (column == 0) keyIsPrimary = sqlite3_column_int(s.get(), 5) == 1;
    ++column;
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    out = failure(db, rc, "PRAGMA table_info(prefs)");
    return false;
  }
  if (column != 3 || !keyIsPrimary) {
    out = {SQLITE_ERROR, "the prefs table has the wrong columns"};
    return false;
  }
  return true;
}

bool loadRows(sqlite3* db, const std::string& path, MemoryStore& cache, Failure& out) {
  Statement s(db, "SELECT key, kind, value FROM prefs");
  if (!s.ok()) {
    out = failure(db, s.rc(), "reading prefs");
    return false;
  }
  sqlite3_stmt* st = s.get();
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
      log::warn("prefs store {}: skipped a row whose key is not text", path);
      continue;
    }
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    const int kind = sqlite3_column_type(st, 1) == SQLITE_INTEGER ? sqlite3_column_int(st, 1) : -1;
    const int type = sqlite3_column_type(st, 2);
    bool loaded = false;
    if (kind == static_cast<int>(ValueKind::Int) && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(st, 2);
      if (v >= INT_MIN && v <= INT_MAX) {
        cache.setInt(key, static_cast<int>(v));
        loaded = true;
      }
    } else if (kind == static_cast<int>(ValueKind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      const double v = sqlite3_column_double(st, 2);
      if (std::fabs(v) <= FLT_MAX) {  // NaN fails too
        cache.setFloat(key, static_cast<float>(v));
        loaded = true;
      }
    } else if (kind == static_cast<int>(ValueKind::String) && type == SQLITE_TEXT) {
      cache.setString(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                                       static_cast<size_t>(sqlite3_column_bytes(st, 2))));
      loaded = true;
    }
    if (!loaded) log::warn("prefs store {}: skipped key '{}' with kind {} and a value it cannot hold", path, key, kind);
  }
  if (rc != SQLITE_DONE) {
    out = failure(db, rc, "reading prefs");
    return false;
  }
  return true;
}

off_t fileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// Rejects what SQLite would not recognise before it opens it, partly because
// SQLite deletes a -wal found beside an empty main file, losing what is in it.
bool looksLikeDatabase(const std::string& path, Failure& out) {
  if (fileSize(path) == 0) {
    if (fileSize(path + "-wal") <= 0) return true;
    out = {SQLITE_CORRUPT, "the file is empty but has a -wal beside it"};
    return false;
  }
  char header[16] = {};
  bool read = false;
  if (int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    read = ::read(fd, header, sizeof header) == static_cast<ssize_t>(sizeof header);
    ::close(fd);
  }
  if (!read || std::memcmp(header, "SQLite format 3", sizeof header) != 0) {
    out = {SQLITE_NOTADB, "not a database file"};
    return false;
  }
  return true;
}

bool folderWritable(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  return ::access(dir.c_str(), W_OK) == 0;
}

// The file as an SQLite URI that promises nothing will change it, for a WAL
// file whose folder cannot take the -shm a reader otherwise needs.
std::string immutableUri(const std::string& path) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", c);
    else uri += static_cast<char>(c);
  }
  return uri + "?immutable=1";
}

// The checks every open runs before trusting the file.
bool checkFile(sqlite3* db, Failure& out) {
  std::string check;
  if (!queryText(db, "PRAGMA quick_check", check, out)) return false;
  if (check != "ok") {
    out = {SQLITE_CORRUPT, "integrity check: " + check};
    return false;
  }
  return checkSchema(db, out);
}

// A file that can be read but not written (another user's, or in a read-only
// folder) is read as it is, and nothing of it is changed.
bool openReadOnly(const std::string& path, sqlite3** db, Failure& out) {
  auto attempt = [&](const std::string& name, int flags) {
    int rc = sqlite3_open_v2(name.c_str(), db, flags, nullptr);
    Failure f;
    if (rc != SQLITE_OK) f = failure(*db, rc, "opening read-only");
    else sqlite3_extended_result_codes(*db, 0);
    if (rc == SQLITE_OK && checkFile(*db, f)) return true;
    out = f;
    sqlite3_close(*db);
    *db = nullptr;
    return false;
  };
  if (attempt(path, SQLITE_OPEN_READONLY)) return true;
  // Without a -wal there is nothing a writer left unmerged, so promising
  // that the file does not change loses nothing.
  return (out.code == SQLITE_CANTOPEN || out.code == SQLITE_READONLY) && !exists(path + "-wal") &&
         attempt(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

// Opens and checks the file, leaving *db open on success and closed on failure.
// `readOnly` tells that it could only be opened for reading.
bool openFile(const std::string& path, sqlite3** db, Failure& out, bool& readOnly) {
  readOnly = false;
  // Created by hand so the file never exists with wider permissions; SQLite
  // then gives its -wal and -shm files the same mode.
  if (!exists(path)) {
    int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  } else if (isRegularFile(path) && !looksLikeDatabase(path, out)) {
    return false;
  }
  restrictMode(path);
  int rc = sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](Failure f) {
    out = std::move(f);
    sqlite3_close(*db);
    *db = nullptr;
    return false;
  };
  if (rc != SQLITE_OK) return fail(failure(*db, rc, "opening"));
  if (sqlite3_db_readonly(*db, "main") == 1 || !folderWritable(path)) {
    sqlite3_close(*db);
    *db = nullptr;
    readOnly = true;
    return openReadOnly(path, db, out);
  }
  sqlite3_extended_result_codes(*db, 0);
  // Closing would otherwise checkpoint a -wal into the main file and delete
  // it, changing a file we may be about to move aside.
  sqlite3_db_config(*db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(*db, kOpenBusyMs);

  // Checks come before anything that writes, so a file that is not ours stays as it was.
  Failure f;
  if (!checkFile(*db, f)) return fail(f);

  std::string mode;
  if (!queryText(*db, "PRAGMA journal_mode=WAL", mode, f)) return fail(f);
  if (mode != "wal") log::warn("prefs store {}: journal mode is {}, not wal", path, mode);
  // With WAL, NORMAL keeps every committed flush through a crash of the game;
  // only a power cut can cost the last frames, and no frame waits for the disk.
  if (!exec(*db, "PRAGMA synchronous=NORMAL", f)) return fail(f);
  if (!exec(*db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL)", f))
    return fail(f);
  sqlite3_db_config(*db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return true;
}

bool openAndLoad(const std::string& path, MemoryStore& cache, sqlite3** db, Failure& out, bool& readOnly) {
  if (!openFile(path, db, out, readOnly)) return false;
  if (loadRows(*db, path, cache, out)) return true;
  sqlite3_close(*db);
  *db = nullptr;
  cache.deleteAll();
  return false;
}

// Picks prefs.db.broken-<time> (with a counter if that is taken) and moves the
// file and its -wal/-shm there. Never replaces anything already on disk.
bool moveAside(const std::string& path, std::string& movedTo, std::string& error) {
  const std::string stem = path + ".broken-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = stem;
  for (int n = 2; exists(target) || exists(target + "-wal") || exists(target + "-shm"); ++n)
    target = stem + "." + std::to_string(n);
  if (::rename(path.c_str(), target.c_str()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string from = path + suffix;
    if (exists(from) && ::rename(from.c_str(), (target + suffix).c_str()) != 0)
      log::error("prefs store: could not move {} to {}{}: {}", from, target, suffix, std::strerror(errno));
  }
  movedTo = target;
  return true;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& dataDir) {
  std::unique_ptr<SqliteStore> store(new SqliteStore());
  try {
    store->path_ = dataDir + "/" + kFileName;
    const std::string& path = store->path_;
    std::string dirError;
    if (!makeDirs(dataDir, dirError)) {
      log::error("prefs store: cannot create data folder ({}); settings will not be saved this session", dirError);
      return store;
    }

    const bool existed = exists(path);
    Failure f;
    sqlite3* db = nullptr;
    bool readOnly = false;
    bool opened = openAndLoad(path, store->cache_, &db, f, readOnly);
    if (!opened && existed && f.fileAtFault(readOnly)) {
      std::string movedTo, moveError;
      if (!moveAside(path, movedTo, moveError)) {
        log::error("prefs store: cannot read {} ({}) nor move it aside ({}); settings will not be saved this session",
                   path, f.reason, moveError);
        return store;
      }
      log::error("prefs store: cannot read {} ({}); moved it to {} and started a fresh store", path, f.reason, movedTo);
      opened = openAndLoad(path, store->cache_, &db, f, readOnly);
    }
    if (!opened) {
      log::error("prefs store: cannot open {} ({}); settings will not be saved this session", path, f.reason);
      return store;
    }
    if (readOnly) {
      // Everything is in the cache; the file is not touched again.
      sqlite3_close(db);
      log::error("prefs store: {} can be read but not written: loaded as it is; progress will not be saved this session",
                 path);
      return store;
    }

    store->db_ = db;
    const char* upsertSql = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
    const char* removeSql = "DELETE FROM prefs WHERE key = ?1";
    int rc = sqlite3_prepare_v3(db, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &store->upsert_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db, removeSql, -1, SQLITE_PREPARE_PERSISTENT, &store->remove_, nullptr);
    if (rc != SQLITE_OK) {
      log::error("prefs store: cannot prepare writes on {} ({}); settings will not be saved this session", path,
                 sqlite3_errmsg(db));
      store->closeDb();
      return store;
    }
    sqlite3_busy_timeout(db, kFlushBusyMs);
    restrictMode(path + "-wal");
    restrictMode(path + "-shm");
  } catch (...) {
    log::error("prefs store: unexpected failure opening the store in {}; settings will not be saved this session",
               dataDir);
    store->closeDb();
  }
  return store;
}

SqliteStore::~SqliteStore() {
  flush();
  closeDb();
}

void SqliteStore::closeDb() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

int SqliteStore::getInt(const std::string& key, int defaultValue) const { return cache_.getInt(key, defaultValue); }

float SqliteStore::getFloat(const std::string& key, float defaultValue) const {
  return cache_.getFloat(key, defaultValue);
}

std::string SqliteStore::getString(const std::string& key, const std::string& defaultValue) const {
  return cache_.getString(key, defaultValue);
}

bool SqliteStore::hasKey(const std::string& key) const { return cache_.hasKey(key); }

std::vector<std::string> SqliteStore::keys() const { return cache_.keys(); }

// Writers hold mutex_ across the cache change and the dirty mark, so a flush
// never sees one without the other.
void SqliteStore::setInt(const std::string& key, int value) {
  std::lock_guard lock(mutex_);
  cache_.setInt(key, value);
  markDirty(key);
}

void SqliteStore::setFloat(const std::string& key, float value) {
  if (!storableFloat(key, value)) return;
  std::lock_guard lock(mutex_);
  cache_.setFloat(key, value);
  markDirty(key);
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  cache_.setString(key, value);
  markDirty(key);
}

void SqliteStore::deleteKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  cache_.deleteKey(key);
  markDirty(key);
}

void SqliteStore::deleteAll() {
  std::lock_guard lock(mutex_);
  cache_.deleteAll();
  if (!db_) return;
  dirty_.clear();
  clearAll_ = true;
}

void SqliteStore::markDirty(const std::string& key) {
  if (db_) dirty_.insert(key);
}

bool SqliteStore::flush() {
  std::lock_guard lock(mutex_);
  if (!db_) return false;
  if (dirty_.empty() && !clearAll_) return true;
  std::string error;
  std::set<std::string> refused;
  bool ok = false;
  try {
    ok = writePending(error, refused);
  } catch (...) {
    error = "unexpected failure";
  }
  if (!ok) {
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Everything stays dirty for the next flush; only the first failure of a
    // run is logged, as the game retries every frame.
    if (failedFlushes_++ == 0)
      log::error("prefs store {}: saving {} change(s) failed ({}); will retry", path_, dirty_.size(), error);
    return false;
  }
  if (failedFlushes_ > 0)
    log::info("prefs store {}: saved again after {} failed attempt(s)", path_, failedFlushes_);
  failedFlushes_ = 0;
  // A refused row is tried again with the next flush; a new value may fit.
  for (auto it = refusedRows_.begin(); it != refusedRows_.end();)
    it = refused.count(*it) || dirty_.count(*it) == 0 ? std::next(it) : refusedRows_.erase(it);
  dirty_ = std::move(refused);
  clearAll_ = false;
  // Rows the file refuses on their own (logged above) cannot be saved by waiting.
  return true;
}

bool SqliteStore::writePending(std::string& error, std::set<std::string>& refused) {
  auto fail = [&](const char* what) {
    error = std::string(what) + ": " + sqlite3_errmsg(db_);
    return false;
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
  if (clearAll_ && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail("delete all");
  for (const std::string& key : dirty_) {
    const std::optional<ValueKind> kind = cache_.kindOf(key);
    sqlite3_stmt* st = kind ? upsert_ : remove_;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (kind) {
      sqlite3_bind_int(st, 2, static_cast<int>(*kind));
      switch (*kind) {
        case ValueKind::Int: sqlite3_bind_int(st, 3, cache_.getInt(key)); break;
        case ValueKind::Float: sqlite3_bind_double(st, 3, static_cast<double>(cache_.getFloat(key))); break;
        case ValueKind::String: {
          const std::string value = cache_.getString(key);
          sqlite3_bind_text(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
          break;
        }
      }
    }
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) {
      const std::string why = sqlite3_errmsg(db_);  // before reset, while it still names this step
      sqlite3_reset(st);
      // A row the file refuses undoes only its own statement: the others are saved.
      if (rc == SQLITE_CONSTRAINT || rc == SQLITE_MISMATCH || rc == SQLITE_TOOBIG) {
        refused.insert(key);
        if (refusedRows_.insert(key).second)
          log::error("prefs store {}: cannot save '{}' ({}); the other changes are saved", path_, key, why);
        continue;
      }
      error = std::string(kind ? "write" : "delete") + ": " + why;
      return false;
    }
    sqlite3_reset(st);
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
  return true;
}

}  // namespace engine
