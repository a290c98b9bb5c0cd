/*
 * Checks that an address is http or https, then passes it to the sink, the log or the app's
 * backend, in that order of preference. A refused address reaches none of them except as a
 * warning.
 */
#include "platform/url_opener.h"

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace platform {

namespace {
const bool g_registered = engine::ProcessState::add("UrlOpener", [] { UrlOpener::sink = nullptr; });

// Lowers only the letters of text, so prefix must be given in lower case.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}
}  // namespace

bool UrlOpener::isWebAddress(const std::string& url) {
  size_t hostStart = 0;
  if (startsWithNoCase(url, "https://")) hostStart = 8;
  else if (startsWithNoCase(url, "http://")) hostStart = 7;
  else return false;
  // Read as unsigned, so bytes above 0x7f do not turn negative and count as control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  // A host must follow the scheme: "https:///x" and "https://" name nothing.
  return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' && url[hostStart] != '#';
}

bool UrlOpener::open(const std::string& url) {
  (void)g_registered;
  if (!isWebAddress(url)) {
    engine::log::warn("refused to open \"{}\": not an http or https address", url);
    return false;
  }
  // Comes before the headless check, so a sink receives addresses in headless runs too.
  if (sink) {
    sink(url);
    return true;
  }
  engine::App* app = engine::App::current();
  if (!app || app->config().headless) {
    engine::log::info("link (not opened when headless): {}", url);
    return true;
  }
  engine::log::info("opening {}", url);
  return app->backend().openUrl(url);
}

}  // namespace platform
