/*
 * Checks which addresses are handed on to the system and what happens where there is nobody to
 * hand them to. UrlOpener::open first judges the address, then passes it to the static sink if one
 * is set, or else writes it to the log. The review flow is scripted in the same way, through a
 * static function. Both hooks outlive a test, so the fixture resets the process state after each
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "platform/review_flow.h"
#include "platform/url_opener.h"

using platform::UrlOpener;

namespace {

class UrlOpenerTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::ProcessState::resetAll(); }
};

TEST_F(UrlOpenerTest, OnlyPlainWebAddressesAreHandedOn) {
  std::vector<std::string> opened;
  UrlOpener::sink = [&opened](const std::string& url) { opened.push_back(url); };
  struct Case {
    const char* url;
    bool open;
  };
  // Scheme case does not matter, but a host is required, and spaces, line breaks and schemes other
  // than http and https are refused.
  for (Case c : {Case{"https://store.redline.example/apps/net.redline.game", true}, Case{"http://example.org", true},
                 Case{"HTTPS://EXAMPLE.ORG/A?b=1#c", true}, Case{"file:///etc/passwd", false},
                 Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"https:///path", false},
                 Case{"https://host/a b", false}, Case{"https://host/\n--flag", false}, Case{"", false},
                 Case{"ftp://example.org", false}, Case{"  https://example.org", false}}) {
    EXPECT_EQ(UrlOpener::open(c.url), c.open) << c.url;
  }
  // Accepted addresses arrive unchanged and in order, with their capitals kept.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://store.redline.example/apps/net.redline.game",
                                              "http://example.org", "HTTPS://EXAMPLE.ORG/A?b=1#c"}));
}

TEST_F(UrlOpenerTest, WithoutAWindowTheAddressIsOnlyLogged) {
  engine::log::Capture log;
  // No sink is set here, yet the call still reports success.
  EXPECT_TRUE(UrlOpener::open("https://example.org/page"));
  EXPECT_TRUE(log.contains("https://example.org/page"));
  EXPECT_FALSE(UrlOpener::open("mailto:someone@example.org"));
  EXPECT_TRUE(log.contains("refused"));
}

TEST_F(UrlOpenerTest, TheDesktopHasNoReviewFormAndTestsCanScriptOne) {
  auto request = platform::ReviewFlow::requestReviewFlow();
  EXPECT_EQ(request.error, platform::ReviewFlow::kUnavailable);
  platform::ReviewFlow::requestScript = [] { return platform::ReviewOperation{true, true, 0}; };
  EXPECT_TRUE(platform::ReviewFlow::requestReviewFlow().isSuccessful);
}

}  // namespace
