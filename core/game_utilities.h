// Small operations several parts of the game share: ids, time stamps, md5
// digests, the language code, attaching a template copy, the device's first
// quality estimate, capitalising, picture downloads, coded store ids and base64.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_types.h"

namespace engine {
class Component;
class GameObject;
class Prefab;
class UiTexture;
}  // namespace engine

namespace game {

enum class CODED_SKU_TYPE { COIN = 0, TICKET = 1, CAR = 2, NOAD = 3 };

struct CodedSKU {
  CODED_SKU_TYPE SkuType = CODED_SKU_TYPE::COIN;
  int32_t count = 0;
  std::string model;
};

// Called once: with the downloaded picture (its texture() serves materials), or
// with null when the download failed or brought no picture.
using LoadImageResultDelegate = std::function<void(std::shared_ptr<engine::UiTexture>)>;

// The hardware figures the quality estimate counts.
struct DeviceFigures {
  int processorCount = 0;
  int graphicsShaderLevel = 0;
  int graphicsMemorySizeMB = 0;
  int systemMemorySizeMB = 0;
  int screenWidth = 0;
};

class GameUtilities {
 public:
  GameUtilities() = delete;

  static std::string uniqueID();  // 8 lower-case hex digits
  // Whole seconds from 1970-01-01 00:00:00 to the local wall clock (Unix time
  // plus the local offset); every writer and reader of these stamps uses it.
  static int32_t currentTimestamp();
  static int32_t realTimeStamp();
  static ControlMode defaultControlMode() { return ControlMode::GYRO; }

  static std::string md5(std::string_view text);
  static std::string md5(std::span<const uint8_t> bytes);
  static std::string md5(const std::vector<uint8_t>& bytes) { return md5(std::span<const uint8_t>(bytes)); }
  static std::string md5(const char* text) { return md5(std::string_view(text)); }

  // Standard base64 (RFC 4648, with padding). Decoding is strict: anything but
  // whole, well-padded groups of the alphabet is refused (false, out untouched).
  static std::string base64Encode(std::span<const uint8_t> bytes);
  static bool base64Decode(std::string_view text, std::vector<uint8_t>& out);

  static std::string Get2LetterISOCodeFromSystemLanguage();
  // The table row for a platform language value; "EN" outside 0..39.
  static std::string languageCodeFor(int systemLanguage);

  // A copy of the template, attached under parent (local scale 1, position 0,
  // the parent's layer) when both exist; returned in every case.
  static engine::GameObject* AddChild(engine::GameObject* parent, const engine::Prefab* prefab);

  static int calculateDeviceQualityLevel();
  static int calculateDeviceQualityLevel(const DeviceFigures& figures);

  static std::string ucFirst(const std::string& text);

  // Downloads the picture at url on a routine of owner and calls result once
  // with it, or with null (and a warning in the log) when the request fails or
  // the reply is no picture. The routine lives and dies with owner: an owner
  // that is missing, inactive or goes away gets no call. Nothing is cached, so
  // each call downloads again.
  static void loadImageWithCache(const std::string& url, engine::Component* owner, LoadImageResultDelegate result);

  static std::vector<CodedSKU> DecodeCodedSkus(const std::string& sku);
};

}  // namespace game
