// The device's figures: core count, memory and screen width from the machine;
// the graphics figures (shader level, graphics memory) from settings, since a
// desktop reports nothing comparable. Tests may fix any of them.
#pragma once

#include <optional>

namespace platform {

// The platform's language values, in the order of the game's code table.
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified, ChineseTraditional, Unknown
};

struct DeviceFiguresOverride {
  std::optional<int> processorCount, systemMemoryMB, graphicsMemoryMB, graphicsShaderLevel, screenWidth;
  std::optional<SystemLanguage> language;
  std::optional<bool> networkReachable;
};

class DeviceInfo {
 public:
  static int processorCount();
  static int systemMemorySizeMB();
  static int graphicsMemorySizeMB();  // "device-graphics-memory" setting, else 1024
  static int graphicsShaderLevel();   // "device-shader-level" setting, else 35
  static int screenWidth();
  // From $LC_ALL, $LC_MESSAGES or $LANG ("de_DE.UTF-8" is German).
  static SystemLanguage systemLanguage();
  static SystemLanguage languageFromLocale(const char* locale);
  // Some network interface besides loopback is up and has an address.
  static bool networkReachable();

  static void setOverride(const DeviceFiguresOverride& values);
  static void clearOverride();
};

}  // namespace platform
