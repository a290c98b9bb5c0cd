/*
 * Checks the key-value stores from two sides: what callers read back through the interface, and
 * what SQLite really holds on disk. The AnyStore cases run against both the memory and the SQLite
 * store, and repeat their checks after a reopen when the store persists. The SQLite cases open a
 * second, plain connection to prefs.db, or prepare damaged, foreign, locked or read-only files
 * before the store opens them. Writes stay in memory until a flush or the destructor, so the place
 * of each flush, close and reopen decides what a case proves. Log captures check that problems are
 * reported, often exactly once.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::MemoryStore;
using engine::SqliteStore;

namespace {

// A fresh folder for each test, removed with all its contents when the object goes out of scope.
// Declare it before any store that lives in it, so that the store closes first.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "redline-store-XXXXXX").string();
    // mkdtemp replaces the X characters inside the buffer itself, so pattern holds the real name
    // afterwards. On failure the path is empty, which the destructor takes as nothing to remove.
    path_ = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Binary mode keeps each byte as it is, so two results can be compared for identity. A file that
// cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The stream is a temporary, so it is flushed and closed before the
// function returns and the next open sees all the bytes.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Permission bits only. 0xFFFF lies outside the 0777 mask, so a missing file can never match an
// expected mode.
unsigned modeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0xFFFF;
}

// A plain connection to the file, to see what is really on disk.
class RawDb {
 public:
  // keepWal leaves the -wal un-checkpointed on close, as a crash would.
  explicit RawDb(const std::string& path, int flags = SQLITE_OPEN_READONLY, bool keepWal = false) {
    // A failed open is recorded as a test failure and does not throw. SQLite still hands back a
    // handle in most failures, which is why its message can be read and the destructor closes it.
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
    if (keepWal) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  ~RawDb() { sqlite3_close(db_); }
  // Every row, each column as text ("NULL" for null).
  std::vector<std::vector<std::string>> query(const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    char* err = nullptr;
    // The lambda captures nothing, so it converts to the C callback that sqlite3_exec wants; the
    // rows travel through the void pointer. Returning 0 lets the query continue, anything else
    // would abort it.
    auto collect = [](void* out, int n, char** values, char**) {
      auto& r = *static_cast<std::vector<std::vector<std::string>>*>(out);
      r.emplace_back();
      for (int i = 0; i < n; ++i) r.back().push_back(values[i] ? values[i] : "NULL");
      return 0;
    };
    if (sqlite3_exec(db_, sql.c_str(), collect, &rows, &err) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (err ? err : "?");
      // The message was allocated by SQLite and has to be released by it. Rows collected before
      // the error are still returned.
      sqlite3_free(err);
    }
    return rows;
  }
  void exec(const std::string& sql) { query(sql); }

 private:
  sqlite3* db_ = nullptr;
};

std::vector<std::string> brokenFiles(const TempDir& dir) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    // Matching at position 0 only makes this a prefix test. It also picks up the -wal and -shm
    // companions of a moved file.
    if (name.rfind("prefs.db.broken-", 0) == 0) out.push_back(name);
  }
  // Directory order is unspecified. Sorting puts a name before the same name with a suffix, so the
  // main file comes ahead of its -wal and callers can use the first entry.
  std::sort(out.begin(), out.end());
  return out;
}

// ---------------------------------------------------------------------------
// Behaviour both stores share. A persistent store is checked again after a
// flush, close and reopen, so every case also proves what reaches the file.

struct StoreKind {
  // One store under test. The name labels the generated cases, and open is called again on the
  // same folder for the reopen check.
  const char* name;
  std::function<std::unique_ptr<KeyValueStore>(const std::string& dir)> open;
  // When false, the reopen half is skipped, since a new memory store would start empty.
  bool persistent;
};

// GoogleTest finds this overload by argument type and prints the name in place of raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

class AnyStore : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    store_ = GetParam().open(dir_.path());
  }
  // Runs the checks on the live store and, when it persists, on a reopened one.
  void checkNowAndAfterReopen(const std::function<void(KeyValueStore&)>& check) {
    {
      SCOPED_TRACE("live store");
      check(*store_);
    }
    if (!GetParam().persistent) return;
    store_->flush();
    // The old store must be gone before the next line opens the folder again, so that the check
    // reads the file through a new connection. The flush above comes first so the data does not
    // depend on the destructor.
    store_.reset();
    // The reopened store stays in store_, so whatever the test writes next builds on what was
    // loaded from disk.
    store_ = GetParam().open(dir_.path());
    SCOPED_TRACE("reopened store");
    check(*store_);
  }

  // Members are destroyed in reverse order: the store closes while its folder still exists, then
  // the folder is deleted.
  TempDir dir_;
  std::unique_ptr<KeyValueStore> store_;
};

using Value = std::variant<int, float, std::string>;

// The alternative held by value decides which setter is used and which getter must return it.
struct RoundTrip {
  std::string key;
  Value value;
};

// One table serves both writing and checking, so the two cannot drift apart. Keys must be
// distinct, because the test compares the key count with the table size. The embedded-nul text
// needs its explicit length: 6 + 1 + 5 = 12 bytes, where a plain literal would stop at 6. The
// empty key is a legal key here, and 1e-45f rounds to the smallest denormal float.
const std::vector<RoundTrip>& roundTrips() {
  static const std::vector<RoundTrip> cases = {
      {"int.zero", 0},
      {"int.negative", -42},
      {"int.min", INT_MIN},
      {"int.max", INT_MAX},
      {"float.fraction", 0.1f},
      {"float.pi", 3.14159274f},
      {"float.negative", -1234.5678f},
      {"float.max", FLT_MAX},
      {"float.tiny", FLT_MIN},
      {"float.denormal", 1e-45f},
      {"string.empty", std::string()},
      {"string.unicode", std::string("Fahrer \xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8F\x8D")},
      {"string.quotes", std::string("it's a \"test\"; DROP TABLE prefs; --")},
      {"string.embedded-nul", std::string("before\0after", 12)},
      {"string.long", std::string(100000, 'x')},
      {"", 7},
      {"key with spaces/\xC3\xBC\xC3\xB1\xC3\xAF", std::string("odd key")},
  };
  return cases;
}

// Each key is read through all three getters. None of the defaults used here occurs in the table,
// so a read of the wrong kind cannot pass for a stored value.
TEST_P(AnyStore, EveryKindRoundTripsAndOtherKindsReadAsTheDefault) {
  for (const RoundTrip& c : roundTrips()) {
    if (auto* i = std::get_if<int>(&c.value)) store_->setInt(c.key, *i);
    if (auto* f = std::get_if<float>(&c.value)) store_->setFloat(c.key, *f);
    if (auto* s = std::get_if<std::string>(&c.value)) store_->setString(c.key, *s);
  }
  checkNowAndAfterReopen([](KeyValueStore& store) {
    for (const RoundTrip& c : roundTrips()) {
      SCOPED_TRACE("key '" + c.key + "'");
      EXPECT_TRUE(store.hasKey(c.key));
      const int* i = std::get_if<int>(&c.value);
      const float* f = std::get_if<float>(&c.value);
      const std::string* s = std::get_if<std::string>(&c.value);
      EXPECT_EQ(store.getInt(c.key, -77), i ? *i : -77);
      // Exact comparison: a float must come back bit for bit.
      EXPECT_EQ(store.getFloat(c.key, -7.5f), f ? *f : -7.5f);
      EXPECT_EQ(store.getString(c.key, "default"), s ? *s : "default");
    }
    // Catches extra keys, which the loop above would not notice.
    EXPECT_EQ(store.keys().size(), roundTrips().size());
  });
}

// A key has one value of one kind: after the string is written, the earlier 120 is gone and getInt
// falls back to its default. The key list also comes back sorted, as "name" was written after
// "speed".
TEST_P(AnyStore, WritingAnotherKindReplacesTheValueAndItsKind) {
  store_->setInt("speed", 120);
  store_->setString("speed", "fast");
  store_->setString("name", "rider");
  store_->setFloat("name", 2.5f);
  checkNowAndAfterReopen([](KeyValueStore& store) {
    EXPECT_EQ(store.getString("speed"), "fast");
    EXPECT_EQ(store.getInt("speed", -1), -1);
    EXPECT_EQ(store.getFloat("name"), 2.5f);
    EXPECT_EQ(store.getString("name", "none"), "none");
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"name", "speed"}));
  });
}

TEST_P(AnyStore, MissingKeysGiveTheDefault) {
  EXPECT_FALSE(store_->hasKey("absent"));
  EXPECT_EQ(store_->getInt("absent", 5), 5);
  EXPECT_EQ(store_->getFloat("absent", 1.5f), 1.5f);
  EXPECT_EQ(store_->getString("absent", "x"), "x");
  EXPECT_TRUE(store_->keys().empty());
}

TEST_P(AnyStore, DeletingKeysAndEverything) {
  store_->setInt("a", 1);
  store_->setFloat("b", 2.0f);
  store_->setString("c", "3");
  store_->deleteKey("b");
  // Deleting a key that was never set must change nothing, including at the next flush.
  store_->deleteKey("never-set");
  checkNowAndAfterReopen([](KeyValueStore& store) {
    EXPECT_TRUE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.getFloat("b", -1.0f), -1.0f);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "c"}));
  });

  // Deleting everything and then writing again, all before one flush: only the
  // later write may survive.
  store_->setInt("old", 1);
  // For the persistent store, "a" and "c" are already in the file while "old" is only pending. The
  // call has to remove both sorts, yet leave room for the "d" written after it.
  store_->deleteAll();
  store_->setInt("d", 4);
  checkNowAndAfterReopen([](KeyValueStore& store) {
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"d"}));
    EXPECT_EQ(store.getInt("d"), 4);
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("old"));
  });

  // A key deleted and set again before a flush holds its new value.
  store_->deleteKey("d");
  // The pending delete must not win over this later write, nor may the new string keep the int
  // kind that "d" had before.
  store_->setString("d", "again");
  checkNowAndAfterReopen([](KeyValueStore& store) { EXPECT_EQ(store.getString("d"), "again"); });
}

TEST_P(AnyStore, NonFiniteFloatsAreRefusedAndTheValueBeforeThemKept) {
  store_->setFloat("speed", 2.5f);
  engine::log::Capture capture;
  // Three refusals on "speed" give the three log lines expected below. The one on "fresh" names
  // another key and is not counted.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()})
    store_->setFloat("speed", bad);
  store_->setFloat("fresh", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(capture.count("'speed'"), 3) << "each refusal is logged";
  // An ordinary write after the refused ones shows that they do not stop later values from being
  // saved.
  store_->setInt("coins", 250);
  checkNowAndAfterReopen([](KeyValueStore& s) {
    EXPECT_EQ(s.getFloat("speed"), 2.5f);
    EXPECT_FALSE(s.hasKey("fresh"));
    EXPECT_EQ(s.getInt("coins"), 250);
  });
}

// The memory store ignores the folder. The last lambda turns each name into a test name suffix, so
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, AnyStore,
    ::testing::Values(StoreKind{"Memory", [](const std::string&) { return std::make_unique<MemoryStore>(); }, false},
                      StoreKind{"Sqlite",
                                [](const std::string& dir) -> std::unique_ptr<KeyValueStore> {
                                  return SqliteStore::open(dir);
                                },
                                true}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// What SqliteStore puts on disk, and when.

TEST(SqliteStore, WritesReachTheFileOnlyWhenFlushed) {
  TempDir dir;
  // Two levels that do not exist yet, so open has to create both.
  const std::string data = dir.path() + "/nested/data";
  auto store = SqliteStore::open(data);
  ASSERT_TRUE(store->persistent());
  const std::string path = data + "/prefs.db";
  EXPECT_EQ(store->path(), path);

  store->setInt("coins", 250);
  store->setFloat("volume", 0.75f);
  store->setString("bike", "red");
  // Opened before the first flush and kept for the whole test. The empty result also shows that
  // the table already exists, since a missing one would make the query fail.
  RawDb raw(path);
  EXPECT_TRUE(raw.query("SELECT key FROM prefs").empty());

  store->flush();
  // Shows the row format: kind 0 is an int, 1 a float and 2 a string, each stored under SQLite's
  // matching type. 0.75 is exact in binary, so its text form has no rounding noise.
  EXPECT_EQ(raw.query("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
            (std::vector<std::vector<std::string>>{{"bike", "2", "text", "red"},
                                                    {"coins", "0", "integer", "250"},
                                                    {"volume", "1", "real", "0.75"}}));

  // data_version moves only when another connection commits, so an unchanged
  // value shows a flush with nothing pending wrote nothing.
  const auto version = raw.query("PRAGMA data_version");
  store->flush();
  EXPECT_EQ(raw.query("PRAGMA data_version"), version);

  store->deleteKey("coins");
  store->setInt("bike", 3);
  // The delete and the change of kind are both still pending, so the file keeps the old row and
  // the old kind 2.
  EXPECT_EQ(raw.query("SELECT count(*) FROM prefs WHERE key = 'coins'")[0][0], "1");
  EXPECT_EQ(raw.query("SELECT kind FROM prefs WHERE key = 'bike'")[0][0], "2");
  store->flush();
  EXPECT_NE(raw.query("PRAGMA data_version"), version);
  EXPECT_EQ(raw.query("SELECT key, kind, value FROM prefs ORDER BY key"),
            (std::vector<std::vector<std::string>>{{"bike", "0", "3"}, {"volume", "1", "0.75"}}));
  EXPECT_EQ(raw.query("PRAGMA journal_mode")[0][0], "wal");

  EXPECT_EQ(modeOf(data), 0700u);
  // SQLite normally removes -wal and -shm when the last connection closes, so the modes are
  // checked while the store and the raw connection are both open.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    SCOPED_TRACE(std::string("prefs.db") + suffix);
    EXPECT_EQ(modeOf(path + suffix), 0600u);
  }
}

TEST(SqliteStore, AnExistingFileIsMadePrivate) {
  TempDir dir;
  // The temporary store creates the file and closes it again by the end of the statement.
  SqliteStore::open(dir.path());
  // Loosened to world-readable by hand; the next open has to tighten it again.
  ASSERT_EQ(::chmod(dir.file("prefs.db").c_str(), 0644), 0);
  auto store = SqliteStore::open(dir.path());
  EXPECT_EQ(modeOf(dir.file("prefs.db")), 0600u);
}

TEST(SqliteStore, TheDestructorFlushes) {
  TempDir dir;
  // The store dies at the semicolon with its write still pending, and nothing calls flush.
  SqliteStore::open(dir.path())->setString("last", "written");
  EXPECT_EQ(SqliteStore::open(dir.path())->getString("last"), "written");
}

TEST(SqliteStore, AKilledProcessKeepsWhatItFlushedAndNothingElse) {
  TempDir dir;
  // The child opens its own store after the fork, because an SQLite connection must not be carried
  // across one.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto store = SqliteStore::open(dir.path());
    store->setInt("best", 9000);
    store->setString("rider", "ace");
    store->flush();
    // These three changes are made after the flush and must vanish with the process. SIGKILL
    // cannot be caught, so no destructor gets a chance to write them.
    store->setInt("best", 1);
    store->setInt("unsaved", 2);
    store->deleteKey("rider");
    ::raise(SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // Confirms that the child died by the signal. If raise had failed, it would have left with exit
  // code 1 instead.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

  auto store = SqliteStore::open(dir.path());
  EXPECT_EQ(store->getInt("best"), 9000);
  EXPECT_EQ(store->getString("rider"), "ace");
  EXPECT_FALSE(store->hasKey("unsaved"));
  // A journal left behind by a killed process is normal, and must not get the file treated as
  // unusable.
  EXPECT_TRUE(brokenFiles(dir).empty());
}

TEST(SqliteStore, AFailedFlushIsLoggedAndRetriedWithoutLosingAnything) {
  TempDir dir;
  auto store = SqliteStore::open(dir.path());
  store->setInt("kept", 1);
  store->flush();

  // One write and one delete are pending, so the checks below cover both kinds of change.
  store->setInt("pending", 2);
  store->deleteKey("kept");
  engine::log::Capture capture;
  {
    // Another writer holding the file makes the flush fail.
    RawDb blocker(dir.file("prefs.db"), SQLITE_OPEN_READWRITE);
    // Takes SQLite's write lock at once, before any statement writes. Others can still read, but
    // no other connection can commit until the ROLLBACK.
    blocker.exec("BEGIN IMMEDIATE");
    EXPECT_FALSE(store->flush()) << "a failed flush says so";
    EXPECT_EQ(capture.count("prefs store"), 1);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(capture.count("prefs store"), 1) << "a run of failures is logged once";
    blocker.exec("ROLLBACK");
  }
  // Neither change reached the file: "kept" has not been deleted and "pending" is absent.
  EXPECT_EQ(RawDb(dir.file("prefs.db")).query("SELECT key FROM prefs"),
            (std::vector<std::vector<std::string>>{{"kept"}}));
  EXPECT_EQ(store->getInt("pending"), 2);

  // Nothing is set again before this call, so it succeeds only if the store held on to both
  // changes through the two failures.
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(RawDb(dir.file("prefs.db")).query("SELECT key, value FROM prefs"),
            (std::vector<std::vector<std::string>>{{"pending", "2"}}));
  EXPECT_TRUE(store->flush()) << "nothing pending is nothing lost";
}

// ---------------------------------------------------------------------------
// Files the store cannot use are moved aside, never overwritten.

struct UnusableFile {
  // One way to spoil prefs.db. The test calls make on the path before any store opens it.
  const char* name;
  std::function<void(const std::string& path)> make;
  // States whether make leaves a -wal beside the file. The test checks it against the disk,
  // because SQLite could tidy the journal away and quietly weaken the case.
  bool withWal = false;
};

void PrintTo(const UnusableFile& file, std::ostream* os) { *os << file.name; }

class SqliteUnusableFile : public ::testing::TestWithParam<UnusableFile> {};

// The connection closes on return, so the file is complete by then. With keepWal the committed
// data is left in the -wal.
void makeDb(const std::string& path, const std::string& sql, bool keepWal = false) {
  RawDb db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, keepWal);
  db.exec(sql);
}

TEST_P(SqliteUnusableFile, IsMovedAsideAndAFreshStoreServes) {
  TempDir dir;
  const std::string path = dir.file("prefs.db");
  GetParam().make(path);
  // Copied before the store opens the file, for the byte-by-byte comparison with the one moved
  // aside.
  const std::string original = readFile(path);
  const bool hadWal = fs::exists(path + "-wal");
  ASSERT_EQ(hadWal, GetParam().withWal) << "the case did not set up what it meant to";
  const std::string originalWal = hadWal ? readFile(path + "-wal") : "";

  engine::log::Capture capture;
  {
    // The inner scope ends the store, so its destructor writes "fresh" to the new file before the
    // folder is inspected.
    auto store = SqliteStore::open(dir.path());
    ASSERT_TRUE(store->persistent());
    EXPECT_TRUE(store->keys().empty());
    store->setString("fresh", "start");
  }

  // The main file sorts first; a -shm may have come along too.
  const auto broken = brokenFiles(dir);
  ASSERT_FALSE(broken.empty());
  EXPECT_EQ(readFile(dir.file(broken[0])), original);
  // A journal has to move together with its database and keep the matching name, or SQLite could
  // no longer pair them. Left behind, it would sit beside the fresh file.
  EXPECT_EQ(fs::exists(dir.file(broken[0] + "-wal")), hadWal);
  if (hadWal) {
    EXPECT_EQ(readFile(dir.file(broken[0] + "-wal")), originalWal);
  }
  // The space after the path matters: the new name starts with the same text, "prefs.db", so a
  // line with only the new name would otherwise count as naming the original too.
  bool named = false;
  for (const std::string& line : capture.lines())
    named |= line.find(path + " ") != std::string::npos && line.find(dir.file(broken[0])) != std::string::npos;
  EXPECT_TRUE(named) << "no log line names both " << path << " and " << broken[0];

  capture.clear();
  // The second open must accept the fresh file as it is: the value is there, no further file is
  // moved and nothing is reported.
  EXPECT_EQ(SqliteStore::open(dir.path())->getString("fresh"), "start");
  EXPECT_EQ(brokenFiles(dir), broken);
  EXPECT_FALSE(capture.contains("cannot"));
}

// The cases go from plain garbage to healthy databases with the wrong content. A prefs table with
// other columns, or a database without one, is as unusable as a damaged file.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteUnusableFile,
    ::testing::Values(
        UnusableFile{"Garbage", [](const std::string& p) { writeFile(p, std::string(5000, '\x5A') + "not a database"); }},
        UnusableFile{"GarbageWithWal",
                     [](const std::string& p) {
                       writeFile(p, "garbage garbage garbage garbage garbage garbage garbage garbage garbage");
                       writeFile(p + "-wal", "a journal of nothing useful");
                     },
                     true},
        UnusableFile{"EmptyBesideAJournal",
                     [](const std::string& p) {
                       // SQLite takes an empty file for a new database, so it is the journal
                       // beside it that makes this case differ from a first start.
                       writeFile(p, "");
                       writeFile(p + "-wal", std::string(8192, '\x11'));
                     },
                     true},
        UnusableFile{"TrashedSchemaPage",
                     [](const std::string& p) {
                       makeDb(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL);"
                                 "INSERT INTO prefs VALUES('a', 0, 1);");
                       std::string bytes = readFile(p);
                       // Bytes 0 to 99 are the SQLite header and stay intact, so the file still
                       // looks like a database. The rest of the first 4096 bytes, where the schema
                       // begins, is overwritten.
                       for (size_t i = 100; i < bytes.size() && i < 4096; ++i) bytes[i] = '\xAB';
                       writeFile(p, bytes);
                     }},
        UnusableFile{"WrongColumns",
                     [](const std::string& p) { makeDb(p, "CREATE TABLE prefs(name TEXT, data BLOB);"); }},
        UnusableFile{"SomeoneElsesDatabase",
                     [](const std::string& p) {
                       makeDb(p, "CREATE TABLE scores(id INTEGER, points INTEGER); INSERT INTO scores VALUES(1, 2);");
                     }},
        UnusableFile{"SomeoneElsesDatabaseMidJournal",
                     [](const std::string& p) {
                       // Without a checkpoint, the table and its row exist only in the -wal.
                       // Keeping the main file alone would lose them.
                       makeDb(p,
                              "PRAGMA journal_mode=WAL; CREATE TABLE scores(id INTEGER);"
                              "INSERT INTO scores VALUES(1);",
                              true);
                     },
                     true}),
    [](const ::testing::TestParamInfo<UnusableFile>& info) { return std::string(info.param.name); });

TEST(SqliteStore, ARowThatCannotBeWrittenDoesNotHoldBackTheOthers) {
  TempDir dir;
  // The trigger makes the insert of one key fail, while the table is otherwise normal and the
  // store accepts it.
  makeDb(dir.file("prefs.db"),
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL);"
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'cursed' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  auto store = SqliteStore::open(dir.path());
  ASSERT_TRUE(store->persistent());
  engine::log::Capture capture;
  store->setInt("cursed", 1);
  store->setInt("coins", 250);
  store->flush();
  // A second round with the bad row still around: new values must get through, and the failure
  // must not be logged again.
  store->setInt("coins", 300);
  store->setString("bike", "red");
  store->flush();
  EXPECT_EQ(RawDb(dir.file("prefs.db")).query("SELECT key, value FROM prefs ORDER BY key"),
            (std::vector<std::vector<std::string>>{{"bike", "red"}, {"coins", "300"}}));
  EXPECT_EQ(capture.count("'cursed'"), 1) << "the row that fails is logged once";
  EXPECT_EQ(store->getInt("cursed"), 1) << "and its value stays in memory";
}

// Runs `body` in a child process that cannot write what the test made read-only:
// as another user when the tests run as root, who may write anything. The
// child's failed expectations come back as its exit code.
int inChildThatCannotWrite(const std::function<void()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The group goes first, because after giving up root the process may no longer change it. Exit
    // code 100 tells a failed switch from failed expectations, which give 1.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    // After the body the child leaves through _exit, which runs no destructors. Its copy of the
    // test's TempDir therefore does not delete the folder the parent still uses.
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  // -1 stands for a failed fork or wait, or a child ended by a signal, so 0 means that the body
  // ran and its expectations held.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ReadOnlyPlace {
  const char* name;
  // With 0777 the child may create files beside the database, with 0555 it may not. SQLite wants
  // to create companion files, so the two can fail in different ways.
  unsigned folderMode;
};

void PrintTo(const ReadOnlyPlace& place, std::ostream* os) { *os << place.name; }

class SqliteReadOnly : public ::testing::TestWithParam<ReadOnlyPlace> {};

TEST_P(SqliteReadOnly, AFileItCanReadButNotWriteIsLoadedAndLeftAsItWas) {
  TempDir dir;
  {
    // Written by a normal store, which flushes and closes at the end of the scope, before the
    // permissions change.
    auto store = SqliteStore::open(dir.path());
    store->setInt("coins", 250);
    store->setString("bike", "red");
  }
  const std::string path = dir.file("prefs.db");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  // mkdtemp made the folder private to its owner, so the new mode also lets another user in. It
  // goes back to 0700 after the child ends, so that TempDir can delete the contents.
  ASSERT_EQ(::chmod(dir.path().c_str(), GetParam().folderMode), 0);
  const std::string before = readFile(path);

  const int child = inChildThatCannotWrite([&] {
    engine::log::Capture capture;
    auto store = SqliteStore::open(dir.path());
    EXPECT_EQ(store->getInt("coins"), 250);
    EXPECT_EQ(store->getString("bike"), "red");
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(capture.count("will not be saved"), 1) << "one clear line";
    // Writing and flushing without a usable file must not fail the session. The comparison after
    // the child ends shows that the file was not touched.
    store->setInt("coins", 400);
    store->flush();
    EXPECT_EQ(store->getInt("coins"), 400) << "the session goes on in memory";
  });
  EXPECT_EQ(child, 0);
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(readFile(path), before);
  EXPECT_TRUE(brokenFiles(dir).empty());
}

INSTANTIATE_TEST_SUITE_P(Places, SqliteReadOnly,
                         ::testing::Values(ReadOnlyPlace{"AnotherUsersFile", 0777},
                                           ReadOnlyPlace{"ReadOnlyFolder", 0555}),
                         [](const ::testing::TestParamInfo<ReadOnlyPlace>& info) { return std::string(info.param.name); });

TEST(SqliteStore, RowsItCannotHoldAreSkippedAndTheRestLoads) {
  TempDir dir;
  // The value column has no declared type, so SQLite keeps each value as given. Of the rows, only
  // two can load: a plain int, and the integer 3 under the float kind, which becomes 3.0. The rest
  // have an unknown or text kind, a value of the wrong type, or one out of range: 1099511627776 is
  // above INT_MAX (2147483647) and 1e308 is above FLT_MAX (about 3.4e38).
  makeDb(dir.file("prefs.db"),
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL);"
         "INSERT INTO prefs VALUES('good', 0, 5);"
         "INSERT INTO prefs VALUES('whole-float', 1, 3);"
         "INSERT INTO prefs VALUES('unknown-kind', 7, 1);"
         "INSERT INTO prefs VALUES('text-kind', 'zero', 1);"
         "INSERT INTO prefs VALUES('int-as-text', 0, 'five');"
         "INSERT INTO prefs VALUES('string-as-int', 2, 12);"
         "INSERT INTO prefs VALUES('too-big', 0, 1099511627776);"
         "INSERT INTO prefs VALUES('float-too-big', 1, 1e308);"
         "INSERT INTO prefs VALUES('blob', 2, x'00ff');");
  engine::log::Capture capture;
  auto store = SqliteStore::open(dir.path());
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"good", "whole-float"}));
  EXPECT_EQ(store->getInt("good"), 5);
  EXPECT_EQ(store->getFloat("whole-float"), 3.0f);
  // Each skipped row is logged with its key in quotes, so a lost value can be traced.
  for (const char* bad : {"unknown-kind", "text-kind", "int-as-text", "string-as-int", "too-big", "float-too-big", "blob"})
    EXPECT_TRUE(capture.contains(std::string("'") + bad + "'")) << bad << " was not logged";
  // Bad rows alone do not condemn the file; it stays in place with its good rows in use.
  EXPECT_TRUE(brokenFiles(dir).empty());
}

TEST(SqliteStore, WithoutAUsableFolderItWorksInMemoryAndSaysSo) {
  TempDir dir;
  // A regular file stands where a parent folder is needed, so creating the folder fails whatever
  // the user's rights are, even for root.
  writeFile(dir.file("not-a-folder"), "x");
  engine::log::Capture capture;
  auto store = SqliteStore::open(dir.file("not-a-folder") + "/data");
  // Open still returns a store, so callers need no null check for this failure; persistent() tells
  // them that nothing will be saved.
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(capture.contains("will not be saved"));
  store->setInt("a", 1);
  store->flush();
  EXPECT_EQ(store->getInt("a"), 1);
}

// ---------------------------------------------------------------------------

TEST(Prefs, ServesTheInstalledStoreAndFallsBackToItsOwn) {
  // Prefs is shared by the whole process, so values left in its own store by other code are
  // cleared first, and again at the end.
  engine::Prefs::deleteAll();
  engine::Prefs::setInt("where", 1);
  MemoryStore installed;
  engine::Prefs::use(&installed);
  // The key written before the switch is invisible now: the installed store replaces the other
  // one, with no merging or copying.
  EXPECT_FALSE(engine::Prefs::hasKey("where"));
  engine::Prefs::setString("where", "installed");
  EXPECT_EQ(installed.getString("where"), "installed");
  // The installed store is a local variable, so it must be taken out before it is destroyed. The
  // value written at the start is then found again, unchanged by the write in between.
  engine::Prefs::use(nullptr);
  EXPECT_EQ(engine::Prefs::getInt("where"), 1);
  engine::Prefs::deleteAll();
}

}  // namespace
