/*
 * Answers questions about the machine from the C++ runtime, POSIX calls, the environment, launch
 * options and the engine's screen. Each figure first looks at its own field in one shared override
 * record and returns that if set; otherwise it is worked out again on the call, with nothing
 * cached. The record is replaced whole by setOverride and emptied by clearOverride or by the hook
 * registered with ProcessState.
 */
#include "platform/device_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/app/launch_options.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace platform {

namespace {

DeviceFiguresOverride g_override;
const bool g_registered = engine::ProcessState::add("DeviceInfo", [] { g_override = {}; });

// Accepts only a whole, non-negative number: "35" gives 35, while "35x" (two of three characters
// used) and "-1" are logged and give the fallback. An absent setting falls back without a warning.
int settingOr(const char* name, int fallback) {
  auto text = engine::LaunchOptions::get(name);
  if (!text) return fallback;
  try {
    size_t used = 0;
    int v = std::stoi(*text, &used);
    if (used == text->size() && v >= 0) return v;
  } catch (const std::exception&) {
  }
  engine::log::warn("device info: ignoring setting {}={}", name, *text);
  return fallback;
}

}  // namespace

int DeviceInfo::processorCount() {
  if (g_override.processorCount) return *g_override.processorCount;
  unsigned n = std::thread::hardware_concurrency();
  // The standard lets hardware_concurrency() return 0 when the count is unknown; callers get at
  // least 1.
  return n == 0 ? 1 : static_cast<int>(n);
}

int DeviceInfo::systemMemorySizeMB() {
  if (g_override.systemMemoryMB) return *g_override.systemMemoryMB;
  long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, since the byte count may not fit a 32-bit long: 4194304 pages of
  // 4096 bytes give 16384.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

int DeviceInfo::graphicsMemorySizeMB() {
  if (g_override.graphicsMemoryMB) return *g_override.graphicsMemoryMB;
  return settingOr("device-graphics-memory", 1024);
}

int DeviceInfo::graphicsShaderLevel() {
  if (g_override.graphicsShaderLevel) return *g_override.graphicsShaderLevel;
  return settingOr("device-shader-level", 35);
}

bool DeviceInfo::networkReachable() {
  if (g_override.networkReachable) return *g_override.networkReachable;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
    // An entry may carry no address, so the null test must come before sa_family is read below.
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP)) continue;
    found = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
  }
  // The loop ends through the found flag, not a return, so the list is freed on that path too.
  freeifaddrs(list);
  return found;
}

int DeviceInfo::screenWidth() {
  if (g_override.screenWidth) return *g_override.screenWidth;
  return engine::Screen::width();
}

SystemLanguage DeviceInfo::languageFromLocale(const char* locale) {
  if (!locale || !*locale) return SystemLanguage::Unknown;
  std::string l(locale);
  // "de_DE.UTF-8" gives "de"; with no separator the whole text is kept.
  std::string lang = l.substr(0, l.find_first_of("_.@"));
  for (auto& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lang == "zh") {
    if (l.find("TW") != std::string::npos || l.find("HK") != std::string::npos || l.find("Hant") != std::string::npos)
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  // The index is the enum value: "de" is entry 15, as is German. "zh" was handled above but must
  // stay to keep later entries aligned.
  static const char* const kCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                       "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                       "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                       "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
  if (lang == "nb" || lang == "nn") return SystemLanguage::Norwegian;
  if (lang == "iw") return SystemLanguage::Hebrew;
  if (lang == "in") return SystemLanguage::Indonesian;
  if (lang == "sr" || lang == "hr" || lang == "bs") return SystemLanguage::SerboCroatian;
  for (int i = 0; i < static_cast<int>(std::size(kCodes)); ++i)
    if (lang == kCodes[i]) return static_cast<SystemLanguage>(i);
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceInfo::systemLanguage() {
  if (g_override.language) return *g_override.language;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first non-empty variable decides, even when its language turns out Unknown.
    if (v && *v) return std::strcmp(v, "C") == 0 || std::strcmp(v, "POSIX") == 0 ? SystemLanguage::English
                                                                                  : languageFromLocale(v);
  }
  return SystemLanguage::Unknown;
}

void DeviceInfo::setOverride(const DeviceFiguresOverride& values) {
  (void)g_registered;
  g_override = values;
}
void DeviceInfo::clearOverride() { g_override = {}; }

}  // namespace platform
