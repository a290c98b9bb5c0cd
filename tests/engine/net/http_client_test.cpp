/*
 * Sends real requests from HttpClient to a small server on the loopback interface and checks what
 * the callbacks receive. Results wait until a frame runs and are delivered on the thread that
 * steps the engine, so the tests call pump() to step until a condition holds. Each request names
 * an owner, and its result is dropped if that owner is gone by then. The URL and form encoding
 * tests at the end need neither server nor engine.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_http_server.h"

namespace {

using engine::HttpClient;
using engine::HttpOptions;
using engine::HttpResult;
using testing_support::LoopbackHttpServer;

class HttpClientTest : public testing_support::EngineFixture {
 protected:
  // Returns false when the time runs out first, so callers assert on it before they read a result.
  bool pump(const std::function<bool()>& pred, double seconds = 10.0) {
    return testing_support::pumpUntil([this] { step(); }, pred, seconds);
  }
  // Only its lifetime matters to the client here; the number is not read.
  std::shared_ptr<const int> owner = std::make_shared<const int>(0);
  HttpOptions options;
};

TEST_F(HttpClientTest, PostsFieldsInOrderWithRepeatedKeysAndDeliversOnTheMainLoop) {
  LoopbackHttpServer server([](const auto&, httplib::Response& res) { res.set_content("{\"ok\":1}", "application/json"); });
  // Repeated keys, an empty value, reserved characters and non-ASCII text each have to survive
  // encoding, and the server must see them in this order.
  HttpClient::Fields fields{{"user_id", "0"},        {"name", "Rider & Co = 100%"}, {"cars[]", "bike_a"},
                            {"cars[]", "bike_b"},   {"empty", ""},                 {"text", "şehir €"}};
  std::optional<HttpResult> result;
  std::thread::id calledOn;
  HttpClient::postForm(server.url("/cmd/sync"), fields, options,
                       [&](const HttpResult& r) { result = r; calledOn = std::this_thread::get_id(); }, owner);

  // Nothing arrives outside the frame loop, however long the transfer has had.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(result);
  ASSERT_TRUE(pump([&] { return result.has_value(); }));

  EXPECT_TRUE(result->ok) << result->error;
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->body, "{\"ok\":1}");
  EXPECT_EQ(calledOn, std::this_thread::get_id());
  auto got = server.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].path, "/cmd/sync");
  // Searches instead of comparing, so an added charset parameter would not fail the test.
  EXPECT_NE(got[0].contentType.find("application/x-www-form-urlencoded"), std::string::npos);
  EXPECT_EQ(got[0].fields, fields);
  EXPECT_EQ(HttpClient::pendingCount(), 0u);
}

TEST_F(HttpClientTest, FailuresCarryTheirReason) {
  LoopbackHttpServer server([](const LoopbackHttpServer::Received& r, httplib::Response& res) {
    if (r.path == "/big") res.set_content(std::string(5000, 'x'), "application/octet-stream");
    else if (r.path == "/error") { res.status = 500; res.set_content("broken", "text/plain"); }
    else if (r.path == "/redirect") res.set_redirect("/big");
    else res.set_content(std::string(800, 'y'), "application/octet-stream");
  });
  // Lies between the 800 bytes of /small, which pass, and the 5000 of /big, which don't.
  options.maxBytes = 1000;
  struct Case { const char* path; bool ok; long status; const char* errorPart; };
  // A failed result still carries the status that arrived: /big has 200 because only its size was
  // refused.
  const Case cases[] = {
      {"/small", true, 200, ""},
      {"/big", false, 200, "larger than 1000 bytes"},
      {"/error", false, 500, "HTTP status 500"},
      {"/redirect", false, 302, "HTTP status 302"},  // never followed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::optional<HttpResult> result;
    HttpClient::download(server.url(c.path), options, [&](const HttpResult& r) { result = r; }, owner);
    ASSERT_TRUE(pump([&] { return result.has_value(); }));
    EXPECT_EQ(result->ok, c.ok);
    EXPECT_EQ(result->status, c.status);
    // For /small the expected part is empty, and find("") matches at 0, so this check says
    // something only about the failing rows.
    EXPECT_NE(result->error.find(c.errorPart), std::string::npos) << result->error;
    if (c.ok) {
      EXPECT_EQ(result->body.size(), 800u);
    }
  }
  // Nothing listens on a port that was just closed.
  int closedPort;
  { LoopbackHttpServer gone([](const auto&, auto&) {}); closedPort = gone.port(); }
  std::optional<HttpResult> refused;
  // The server that owned this port was destroyed at the end of its block, so the connection is
  // refused.
  HttpClient::download("http://127.0.0.1:" + std::to_string(closedPort) + "/", options,
                       [&](const HttpResult& r) { refused = r; }, owner);
  ASSERT_TRUE(pump([&] { return refused.has_value(); }));
  EXPECT_FALSE(refused->ok);
  // Zero means that no HTTP reply came at all, unlike the cases above.
  EXPECT_EQ(refused->status, 0);
  EXPECT_FALSE(refused->error.empty());
}

TEST_F(HttpClientTest, AServerThatNeverAnswersIsTimedOutWithoutBlockingOthers) {
  // The handler needs the server it is passed to, which doesn't exist yet. It captures this
  // pointer by reference, and the pointer is set before the first request can reach the handler.
  LoopbackHttpServer* self = nullptr;
  LoopbackHttpServer server([&](const LoopbackHttpServer::Received& r, httplib::Response& res) {
    if (r.path == "/hang") self->stall();
    res.set_content("quick", "text/plain");
  });
  self = &server;
  options.totalTimeout = std::chrono::milliseconds(400);
  std::optional<HttpResult> hung, quick;
  auto started = std::chrono::steady_clock::now();
  // Started first, so /quick finishing before it shows that a stalled transfer doesn't hold up the
  // others.
  HttpClient::download(server.url("/hang"), options, [&](const HttpResult& r) { hung = r; }, owner);
  HttpClient::download(server.url("/quick"), options, [&](const HttpResult& r) { quick = r; }, owner);

  ASSERT_TRUE(pump([&] { return quick.has_value(); }));
  EXPECT_TRUE(quick->ok);
  EXPECT_FALSE(hung.has_value());
  ASSERT_TRUE(pump([&] { return hung.has_value(); }));
  EXPECT_FALSE(hung->ok);
  // Leaves out the first letter to match both "Timed out" and "timed out".
  EXPECT_NE(hung->error.find("imed out"), std::string::npos) << hung->error;
  // The client's own time-out ended it: far sooner than the server's 20 s stall,
  // with room for a loaded machine (and the sanitizer pass).
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(12));
}

TEST_F(HttpClientTest, AResultWhoseOwnerIsGoneIsDropped) {
  LoopbackHttpServer server([](const auto&, httplib::Response& res) { res.set_content("late", "text/plain"); });
  bool called = false;
  auto shortLived = std::make_shared<const int>(1);
  HttpClient::download(server.url("/"), options, [&](const HttpResult&) { called = true; }, shortLived);
  // Drops the last reference outside the client before any frame has run. The client must not keep
  // the owner alive itself, or the callback would still be called.
  shortLived.reset();
  // A second request from a live owner shows the loop delivered what it had.
  std::optional<HttpResult> marker;
  HttpClient::download(server.url("/"), options, [&](const HttpResult& r) { marker = r; }, owner);
  ASSERT_TRUE(pump([&] { return marker.has_value(); }));
  // A few more frames, in case the first reply arrives after the marker.
  step(3);
  EXPECT_FALSE(called);
  // A dropped result must also leave the pending count.
  EXPECT_EQ(HttpClient::pendingCount(), 0u);
}

TEST(HttpClientUrls, LoopbackAndHttpsAreRecognised) {
  struct Case { const char* url; bool loopback; bool https; };
  const Case cases[] = {
      {"http://127.0.0.1:8080", true, false},
      {"http://127.45.3.9/x", true, false},
      {"https://localhost/", true, true},
      {"http://LOCALHOST:1", true, false},
      {"http://[::1]:9000/cmd", true, false},
      {"http://128.0.0.1", false, false},
      {"http://127.0.0.1.example.com/", false, false},
      {"http://127.0.0.1@evil.example/", false, false},
      {"http://evil.example@127.0.0.1/", true, false},
      {"http://localhost.example/", false, false},
      {"ftp://127.0.0.1/", false, false},
      {"https://sync.example.com", false, true},
      {"https://", false, false},
      {"127.0.0.1:80", false, false},
      {"http://127.0.0.256/", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HttpClient::isLoopbackUrl(c.url), c.loopback) << c.url;
    EXPECT_EQ(HttpClient::isHttpsUrl(c.url), c.https) << c.url;
  }
}

TEST(HttpClientUrls, FormEncodingKeepsOnlyUnreservedCharacters) {
  // Letters, digits and - . _ ~ stay as they are; a space becomes %20 and not "+". An empty value
  // keeps its "=".
  EXPECT_EQ(HttpClient::encodeForm({{"a b", "x&y=z"}, {"cars[]", "m-1_2.3~"}, {"k", ""}}),
            "a%20b=x%26y%3Dz&cars%5B%5D=m-1_2.3~&k=");
  // Encoding works on UTF-8 bytes, so one two-byte letter gives two escapes. A literal "+" must be
  // escaped because form decoders read it as a space.
  EXPECT_EQ(HttpClient::encodeForm({{"t", "\xC5\x9F+"}}), "t=%C5%9F%2B");
}

}  // namespace
