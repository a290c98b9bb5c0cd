// Opens store and web pages in the desktop's browser. Only plain http and https
// addresses are handed on, and never through a shell; a headless run (or one
// without an app) only logs the address, so tests and batch runs open nothing.
#pragma once

#include <functional>
#include <string>

namespace platform {

class UrlOpener {
 public:
  // True when the address was handed on (or logged headless); false when refused.
  static bool open(const std::string& url);
  // An absolute http or https address with a host and no spaces or control characters.
  static bool isWebAddress(const std::string& url);

  // Tests: receives every accepted address instead of the browser.
  static inline std::function<void(const std::string&)> sink;
};

}  // namespace platform
