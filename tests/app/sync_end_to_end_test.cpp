// The executable syncs with a local settings server when given a referrer.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/sqlite_store.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using testing_support::LoopbackHttpServer;

TEST(SyncEndToEnd, AReferrerAtStartUpSyncsTheUserAndStoresTheIssuedId) {
  // The handler ignores the request and gives one fixed reply, so what the program sent is checked
  // afterwards through received().
  LoopbackHttpServer server([](const auto&, httplib::Response& res) {
    res.set_content(R"({"userID":4242,"level":1,"pass":"issued-pass","settings":{"watchAndEarnReward":1}})",
                    "application/json");
  });
  auto dir = testing_support::makeTempDir();
  auto r = testing_support::runRedline(
      {"--headless", "--sync-server", server.url(), "--referrer", "abc", "--frames", "300", "--data-dir", dir});
  ASSERT_EQ(r.exitCode, 0) << r.output;

  auto got = server.received();
  // This stops the test when no request came in, since got[0] is read next.
  ASSERT_EQ(got.size(), 1u) << r.output;
  // In the map a field that was not sent reads as an empty string, so its check fails with a plain
  // message.
  std::map<std::string, std::string> fields(got[0].fields.begin(), got[0].fields.end());
  EXPECT_EQ(fields["sync_type"], "USER");
  EXPECT_EQ(fields["referrer"], "abc");
  EXPECT_EQ(r.output.find("issued-pass"), std::string::npos) << r.output;

  auto store = engine::SqliteStore::open(dir);
  EXPECT_EQ(store->getInt("user_id"), 4242);
  EXPECT_EQ(store->getString("pass"), "issued-pass");
  EXPECT_FALSE(store->hasKey("settings"));  // a USER sync never takes the settings
  // The store lets go of its directory before that directory is deleted.
  store.reset();
  fs::remove_all(dir);
}

TEST(SyncEndToEnd, WithoutAServerNoSyncIsAttempted) {
  auto dir = testing_support::makeTempDir();
  auto r = testing_support::runRedline({"--headless", "--fast", "--referrer", "abc", "--frames", "60", "--data-dir", dir});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  size_t first = r.output.find("No settings server is set");
  EXPECT_NE(first, std::string::npos) << r.output;
  // Searching again from first + 1 proves the message is printed just once. Had it not been found
  // at all, first + 1 would wrap to 0 and the line above would report the failure.
  EXPECT_EQ(r.output.find("No settings server is set", first + 1), std::string::npos);
  fs::remove_all(dir);
}
