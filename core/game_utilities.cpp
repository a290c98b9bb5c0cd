/*
 * Collects stateless helpers for ids and time, digests and Base64, device grading, object
 * creation, picture downloads and coded product ids. Most compute their result directly from the
 * arguments or from a platform query. Picture loading is the exception: it starts a routine on the
 * caller's component, waits there for the HTTP reply and reports through a callback. Bad input
 * generally leads to a fallback value, an empty result or false, in some cases with a log entry,
 * so callers have to check what they get back.
 */
#include "core/game_utilities.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <regex>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/net/http_client.h"
#include "engine/ui/ui_texture.h"
#include "platform/device_info.h"

namespace game {

std::string GameUtilities::uniqueID() {
  // The first 8 of a GUID's 32 digits, drawn from the system's entropy.
  std::random_device rd;
  // Zero padding keeps the length at 8 even for a small draw: 255 becomes 000000ff. With 32 random
  // bits a repeat is unlikely, not impossible.
  return fmt::format("{:08x}", static_cast<uint32_t>(rd()));
}

// Seconds shifted by the local offset, so not plain Unix time: 1000 with an offset of 3600 gives
// 4600. The sum is made in 64 bits and clamped, because narrowing it directly could turn a late
// time into a negative one.
int32_t GameUtilities::currentTimestamp() {
  int64_t local = engine::Clock::nowUnix() + engine::Clock::localOffsetSeconds();
  if (local > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (local < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(local);
}

int32_t GameUtilities::realTimeStamp() { return currentTimestamp(); }

std::string GameUtilities::md5(std::span<const uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The smart pointer frees the context on every return path, including the failure below.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
    engine::log::error("md5: the digest could not be computed");
    // Failure shows only in the log; the result still has the usual 32 characters.
    return std::string(32, '0');
  }
  std::string out;
  out.reserve(32);
  // An MD5 digest has 16 bytes, and two padded hex digits each make 32 lower-case characters.
  // Without the padding a byte such as 0x0a would shorten the text.
  for (unsigned int i = 0; i < length; ++i) out += fmt::format("{:02x}", digest[i]);
  return out;
}

namespace {
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string GameUtilities::base64Encode(std::span<const uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    // Packs up to three bytes into the top of a 24-bit number and cuts it into four 6-bit indexes.
    // The bytes 0x48 0x69 give 0x486900, hence 18, 6 and 36, and the text "SGk="; the last place
    // is padding because there is no third byte.
    uint32_t v = uint32_t(bytes[i]) << 16;
    if (n > 1) v |= uint32_t(bytes[i + 1]) << 8;
    if (n > 2) v |= uint32_t(bytes[i + 2]);
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += n > 1 ? kBase64[(v >> 6) & 63] : '=';
    out += n > 2 ? kBase64[v & 63] : '=';
  }
  return out;
}

// Fills out only on success; on false it keeps its old contents. Empty text is valid and gives an
// empty vector. Line breaks and missing padding are refused.
bool GameUtilities::base64Decode(std::string_view text, std::vector<uint8_t>& out) {
  if (text.size() % 4 != 0) return false;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int pad = 0;
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      int d = base64Value(c);
      // Padding counts only in the last two places of the final group. It adds six zero bits, so
      // the bytes still line up: "SGk=" has one pad and yields two bytes.
      if (c == '=' && last && k >= 2) {
        ++pad;
        d = 0;
      } else if (d < 0 || pad > 0) {
        return false;  // outside the alphabet, or data after the padding
      }
      v = v << 6 | uint32_t(d);
    }
    bytes.push_back(uint8_t(v >> 16));
    if (pad < 2) bytes.push_back(uint8_t(v >> 8));
    if (pad < 1) bytes.push_back(uint8_t(v));
  }
  out = std::move(bytes);
  return true;
}

std::string GameUtilities::md5(std::string_view text) {
  // std::string holds UTF-8 bytes already; no byte-order mark is added.
  return md5(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string GameUtilities::languageCodeFor(int systemLanguage) {
  static constexpr const char* kCodes[40] = {
      "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS",
      "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
  // The number is used as a table index, 10 giving "EN", so the table order has to follow the
  // platform's language numbering. Anything outside 0 to 39 falls back to English.
  if (systemLanguage < 0 || systemLanguage >= 40) return "EN";
  return kCodes[systemLanguage];
}

std::string GameUtilities::Get2LetterISOCodeFromSystemLanguage() {
  return languageCodeFor(static_cast<int>(platform::DeviceInfo::systemLanguage()));
}

// A copy placed under a parent loses the prefab's own scale and position and takes the parent's
// layer. Without a parent it keeps them and is returned unattached. The caller must handle null.
engine::GameObject* GameUtilities::AddChild(engine::GameObject* parent, const engine::Prefab* prefab) {
  if (!prefab) return nullptr;
  engine::GameObject* copy = prefab->instantiate(nullptr);
  if (copy && parent) {
    copy->setParent(parent, false);
    copy->transform().setLocalScale({1, 1, 1});
    copy->transform().setLocalPosition({0, 0, 0});
    copy->setLayer(parent->layer());
  }
  return copy;
}

// Each test adds one point, and the paired limits add up: 2048 MB of system memory earns two. Four
// processors, shader level 30, 256 MB of graphics memory, 1024 MB of system memory and a width of
// 1280 make 5 points, level 1. Level 3 needs all 8.
int GameUtilities::calculateDeviceQualityLevel(const DeviceFigures& f) {
  int points = 0;
  points += f.processorCount > 3;
  points += f.graphicsShaderLevel >= 30;
  points += f.graphicsMemorySizeMB >= 220;
  points += f.systemMemorySizeMB > 512;
  points += f.systemMemorySizeMB > 1024;
  points += f.graphicsShaderLevel >= 35;
  points += f.screenWidth >= 1280;
  points += f.screenWidth >= 1920;
  if (points >= 8) return 3;
  if (points >= 6) return 2;
  if (points >= 4) return 1;
  return 0;
}

int GameUtilities::calculateDeviceQualityLevel() {
  using platform::DeviceInfo;
  return calculateDeviceQualityLevel({DeviceInfo::processorCount(), DeviceInfo::graphicsShaderLevel(),
                                      DeviceInfo::graphicsMemorySizeMB(), DeviceInfo::systemMemorySizeMB(),
                                      DeviceInfo::screenWidth()});
}

std::string GameUtilities::ucFirst(const std::string& text) {
  if (text.empty()) return text;
  std::string out = text;
  // The cast matters because toupper is undefined for negative char values, which non-ASCII bytes
  // can be. Only the first byte is changed.
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

namespace {

// A free function rather than a lambda: its arguments live in the routine's frame.
engine::Routine downloadPicture(std::string url, std::weak_ptr<const void> ownerLife, LoadImageResultDelegate result) {
  // Shared by the routine and the HTTP callback, so the callback has a valid place to write even
  // if the routine's frame is already gone.
  auto reply = std::make_shared<std::optional<engine::HttpResult>>();
  auto request = engine::HttpClient::download(
      url, engine::HttpOptions{}, [reply](const engine::HttpResult& r) { *reply = r; }, std::move(ownerLife));
  // Ends on the reply, or when the client dropped the request (a process reset).
  co_await engine::WaitUntil{
      [&reply, &request] { return reply->has_value() || !engine::HttpClient::isPending(request); }};
  std::shared_ptr<engine::UiTexture> picture;
  // The optional must be tested first, since a dropped request leaves it empty and the next branch
  // reads through it.
  if (!reply->has_value()) {
    engine::log::warn("Picture download from {} was dropped; no picture", url);
  } else if (!(*reply)->ok) {
    engine::log::warn("Picture download from {} failed: {}; no picture", url, (*reply)->error);
  } else {
    picture = engine::UiTexture::decode((*reply)->body, url);  // logs what it cannot read
  }
  // Reached after a drop, a failure or a download, so the callback must accept null as "no
  // picture".
  result(std::move(picture));
}

}  // namespace

// With a null owner or an empty callback nothing starts and nothing is reported. Each call
// otherwise starts its own download, and the owner's lifetime handle goes along with the request.
void GameUtilities::loadImageWithCache(const std::string& url, engine::Component* owner, LoadImageResultDelegate result) {
  if (!owner || !result) return;
  owner->startRoutine(downloadPicture(url, owner->lifetime(), std::move(result)));
}

// Entries come out in a fixed order whatever the order in the text.
// "coded_noad_coin_500_ticket_3_car_bike_2" gives NOAD, COIN 500, TICKET 3 and CAR "bike_2". Text
// without the prefix gives an empty list.
std::vector<CodedSKU> GameUtilities::DecodeCodedSkus(const std::string& sku) {
  std::vector<CodedSKU> out;
  if (sku.rfind("coded_", 0) != 0) return out;
  auto count = [&](const std::string& digits, const char* kind) -> std::optional<int32_t> {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // Rejects an empty count, as in "coin_", and one too large for 32 bits, such as 2147483648.
    // Only that entry is skipped; the others are still read.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
      engine::log::warn("coded sku '{}': {} count '{}' is not a whole number that fits; skipped", sku, kind, digits);
      return std::nullopt;
    }
    return v;
  };
  if (sku.find("noad") != std::string::npos) out.push_back({CODED_SKU_TYPE::NOAD, 0, ""});
  // Static, so the patterns are compiled once. The car pattern also takes underscores and runs on
  // through whatever follows, so a car belongs at the end of the sku.
  static const std::regex kCoin("coin_([0-9]*)"), kTicket("ticket_([0-9]*)"), kCar("car_([a-z0-9_]*)");
  std::smatch m;
  if (std::regex_search(sku, m, kCoin))
    if (auto n = count(m[1].str(), "coin")) out.push_back({CODED_SKU_TYPE::COIN, *n, ""});
  if (std::regex_search(sku, m, kTicket))
    if (auto n = count(m[1].str(), "ticket")) out.push_back({CODED_SKU_TYPE::TICKET, *n, ""});
  if (std::regex_search(sku, m, kCar)) out.push_back({CODED_SKU_TYPE::CAR, 0, m[1].str()});
  return out;
}

}  // namespace game
