/*
 * Checks the static helpers of GameUtilities, from digests, clock and lookup tables to SKU
 * decoding, base64 and picture downloads. The pure helpers run as plain tests; those that replace
 * the clock or the device figures put the real ones back before they end. Helpers that need game
 * objects or frames use the engine fixture, where a loopback server answers downloads while the
 * test steps frames.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "core/game_utilities.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/graphics/png_file.h"
#include "engine/net/http_client.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_texture.h"
#include "platform/device_info.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/run_redline.h"

using namespace game;

namespace {

TEST(GameUtilities, Md5MatchesKnownDigests) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"\xc3\xbc", "c03410a5204b21cd8229ff754688d743"},  // "ü" as UTF-8
  };
  for (auto [text, digest] : vectors) {
    EXPECT_EQ(GameUtilities::md5(std::string(text)), digest) << text;
    std::vector<uint8_t> bytes(text, text + std::char_traits<char>::length(text));
    EXPECT_EQ(GameUtilities::md5(bytes), digest) << text;
  }
}

TEST(GameUtilities, TimeStampsCountLocalClockSeconds) {
  // The second argument is the offset from UTC in seconds, which both stamps add: 1700000000 +
  // 3600 = 1700003600, and five hours behind gives 1699982000.
  engine::Clock::setFixed(1700000000, 3600);
  EXPECT_EQ(GameUtilities::currentTimestamp(), 1700003600);
  EXPECT_EQ(GameUtilities::realTimeStamp(), 1700003600);
  engine::Clock::setFixed(1700000000, -5 * 3600);
  EXPECT_EQ(GameUtilities::currentTimestamp(), 1700000000 - 18000);
  engine::Clock::useSystem();
}

TEST(GameUtilities, LanguageCodesFollowTheTable) {
  // Values without a code of their own fall back to EN, below the table as well as above it: -1
  // and 42 give the same as 10.
  const std::pair<int, const char*> rows[] = {{0, "AF"}, {3, "BY"}, {10, "EN"}, {15, "DE"}, {17, "IW"}, {20, "IN"},
                                              {31, "SH"}, {39, "VI"}, {40, "EN"}, {41, "EN"}, {42, "EN"}, {-1, "EN"}};
  for (auto [value, code] : rows) EXPECT_EQ(GameUtilities::languageCodeFor(value), code) << value;
  using platform::DeviceInfo;
  using platform::SystemLanguage;
  EXPECT_EQ(DeviceInfo::languageFromLocale("de_DE.UTF-8"), SystemLanguage::German);
  EXPECT_EQ(DeviceInfo::languageFromLocale("vi"), SystemLanguage::Vietnamese);
  EXPECT_EQ(DeviceInfo::languageFromLocale("zh_CN.UTF-8"), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(DeviceInfo::languageFromLocale("xx_YY"), SystemLanguage::Unknown);
  platform::DeviceFiguresOverride language;
  language.language = SystemLanguage::Turkish;
  platform::DeviceInfo::setOverride(language);
  EXPECT_EQ(GameUtilities::Get2LetterISOCodeFromSystemLanguage(), "TR");
  platform::DeviceInfo::clearOverride();
}

TEST(GameUtilities, DeviceQualityCountsEightConditions) {
  struct Case { DeviceFigures f; int level; };
  // Eight points come from five figures, so some figures count more than once. 8 points give level
  // 3, 6 or 7 give level 2, and 4 or 5 give level 1. One point can decide: the second row differs
  // from the first just in width, 720 for 1280, and falls from level 2 to 1.
  const Case cases[] = {
      {{4, 30, 256, 2048, 1280}, 2},   // 6 points
      {{4, 30, 256, 2048, 720}, 1},    // 5 points
      {{8, 35, 1024, 4096, 1920}, 3},  // all 8
      {{8, 35, 1024, 4096, 1280}, 2},  // 7
      {{2, 20, 128, 512, 800}, 0},
      {{4, 30, 256, 600, 800}, 1},     // 4 points
  };
  for (const auto& c : cases) EXPECT_EQ(GameUtilities::calculateDeviceQualityLevel(c.f), c.level);
  platform::DeviceFiguresOverride weak;
  weak.processorCount = 2;
  weak.systemMemoryMB = 512;
  weak.graphicsMemoryMB = 100;
  weak.graphicsShaderLevel = 20;
  weak.screenWidth = 640;
  platform::DeviceInfo::setOverride(weak);
  EXPECT_EQ(GameUtilities::calculateDeviceQualityLevel(), 0);
  platform::DeviceInfo::clearOverride();
}

TEST(GameUtilities, UcFirstAndIds) {
  const std::pair<const char*, const char*> words[] = {{"", ""}, {"a", "A"}, {"garage", "Garage"}, {"Bike", "Bike"}};
  for (auto [in, out] : words) EXPECT_EQ(GameUtilities::ucFirst(in), out);
  std::string id = GameUtilities::uniqueID();
  EXPECT_EQ(id.size(), 8u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(GameUtilities, CodedSkusDecodeInAFixedOrder) {
  struct Case { std::string sku; std::vector<std::tuple<CODED_SKU_TYPE, int, std::string>> items; };
  // Items come out in a fixed order, whatever their order in the SKU: coded_ticket_3_coin_2 gives
  // the coins first. A car's model is all the text after car_, so in coded_car_bike_01_coin_7 the
  // coins are read and coin_7 stays in the model too. A car with an empty model still counts,
  // coins without a number do not, and a SKU without the coded prefix gives an empty list.
  const std::vector<Case> cases = {
      {"coin_5", {}},
      {"coded_noad_coin_500", {{CODED_SKU_TYPE::NOAD, 0, ""}, {CODED_SKU_TYPE::COIN, 500, ""}}},
      {"coded_car_", {{CODED_SKU_TYPE::CAR, 0, ""}}},
      {"coded_car_bike_01_coin_7", {{CODED_SKU_TYPE::COIN, 7, ""}, {CODED_SKU_TYPE::CAR, 0, "bike_01_coin_7"}}},
      {"coded_ticket_3_coin_2", {{CODED_SKU_TYPE::COIN, 2, ""}, {CODED_SKU_TYPE::TICKET, 3, ""}}},
      {"coded_coin_99999999999", {}},  // does not fit: skipped
      {"coded_coin_", {}},
  };
  for (const auto& c : cases) {
    auto got = GameUtilities::DecodeCodedSkus(c.sku);
    ASSERT_EQ(got.size(), c.items.size()) << c.sku;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].SkuType, std::get<0>(c.items[i])) << c.sku;
      EXPECT_EQ(got[i].count, std::get<1>(c.items[i])) << c.sku;
      EXPECT_EQ(got[i].model, std::get<2>(c.items[i])) << c.sku;
    }
  }
}

class GameUtilitiesScene : public testing_support::EngineFixture {};

TEST_F(GameUtilitiesScene, AddChildAttachesACopyOnlyWhenThereIsAParent) {
  // The prefab gives its copy a position of 5 and a scale of 2, so the checks can tell whether
  // AddChild reset them. Under a parent it does, and it passes the parent's layer on; without one
  // the copy keeps its scale.
  engine::Prefab prefab("Card", [](engine::GameObject* parent) {
    auto* g = engine::GameObject::create("Card", parent);
    g->transform().setLocalPosition({5, 5, 5});
    g->transform().setLocalScale({2, 2, 2});
    return g;
  });
  auto* parent = engine::GameObject::create("List");
  parent->setLayer(5);
  auto* child = GameUtilities::AddChild(parent, &prefab);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(child->layer(), 5);
  EXPECT_EQ(child->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(child->transform().localScale(), (engine::Vector3{1, 1, 1}));
  auto* loose = GameUtilities::AddChild(nullptr, &prefab);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->parent(), nullptr);
  EXPECT_EQ(loose->transform().localScale(), (engine::Vector3{2, 2, 2}));
}

// A 3x2 PNG whose pixels are all different, as a server would send it.
std::string pngBytes(std::vector<uint8_t>& pixels) {
  // Six RGBA pixels; the second is 40, 225, 7, 255. The caller gets these raw values to compare
  // with the decoded download.
  pixels.clear();
  for (int i = 0; i < 6; ++i) pixels.insert(pixels.end(), {uint8_t(40 * i), uint8_t(255 - 30 * i), uint8_t(7 * i), 255});
  const std::string dir = testing_support::makeTempDir("redline-picture");
  const std::string path = dir + "/p.png";
  EXPECT_TRUE(engine::writePng(path, 3, 2, pixels));
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(dir);
  return bytes;
}

TEST_F(GameUtilitiesScene, APictureDownloadGivesATextureOrNothingWithAReason) {
  std::vector<uint8_t> pixels;
  const std::string png = pngBytes(pixels);
  testing_support::LoopbackHttpServer server([&](const auto& req, httplib::Response& res) {
    if (req.path == "/promo.png") res.set_content(png, "image/png");
    else if (req.path == "/page.html") res.set_content("<html>not a picture</html>", "text/html");
    else res.status = 404;
  });
  struct Case {
    std::string url;
    bool picture;
    const char* logged;  // a fragment of the warning or error, for the failures
  };
  const Case cases[] = {
      {server.url("/promo.png"), true, ""},
      {server.url("/missing.png"), false, "Picture download from"},
      {server.url("/page.html"), false, "Cannot read the picture"},
      {"http://127.0.0.1:9/refused.png", false, "Picture download from"},
  };
  auto* owner = engine::GameObject::create("Billboard")->addComponent<engine::Component>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    engine::log::Capture capture;
    int calls = 0;
    std::shared_ptr<engine::UiTexture> got;
    GameUtilities::loadImageWithCache(c.url, owner, [&](std::shared_ptr<engine::UiTexture> picture) {
      ++calls;
      got = std::move(picture);
    });
    ASSERT_TRUE(testing_support::pumpUntil([&] { step(); }, [&] { return calls > 0; }));
    // Three more frames would show a second call; the callback must run just once, on failure too,
    // then with null.
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got != nullptr, c.picture);
    if (got) {
      EXPECT_EQ(got->width(), 3);
      EXPECT_EQ(got->height(), 2);
      EXPECT_EQ(got->pixels(), pixels);
      ASSERT_NE(got->texture(), nullptr);  // the same picture for a material
      EXPECT_EQ(got->texture()->pixels(), pixels);
    } else {
      EXPECT_TRUE(capture.contains(c.logged)) << c.logged;
    }
  }
}

TEST_F(GameUtilitiesScene, APictureDownloadDiesWithItsOwner) {
  std::vector<uint8_t> pixels;
  const std::string png = pngBytes(pixels);
  std::atomic<bool> release{false};
  testing_support::LoopbackHttpServer server([&](const auto&, httplib::Response& res) {
    // Holds the answer back until the owner is gone. The flag is atomic because the handler runs
    // on a server thread; the limit of 20000 waits, some 20 s, lets that thread end even if the
    // test stops early.
    for (int i = 0; i < 20000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    res.set_content(png, "image/png");
  });
  struct Case {
    const char* what;
    std::function<void(engine::GameObject*)> end;
  };
  const Case cases[] = {
      {"destroyed", [](engine::GameObject* g) { engine::GameObject::destroy(g); }},
      {"deactivated", [](engine::GameObject* g) { g->setActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    release = false;
    // Both cases share the server, so a count above this one shows that this case's request has
    // arrived and is being held.
    const size_t before = server.requestCount();
    auto* owner = engine::GameObject::create("Billboard")->addComponent<engine::Component>();
    int calls = 0;
    GameUtilities::loadImageWithCache(server.url("/promo.png"), owner, [&](auto) { ++calls; });
    ASSERT_TRUE(testing_support::pumpUntil([&] { step(); }, [&] { return server.requestCount() > before; }));
    // The order matters: the owner ends while the request is in flight, a frame passes, and after
    // that the server may answer.
    c.end(owner->gameObject());
    step();
    release = true;
    // With no request pending, zero calls means that the callback was dropped and is not merely
    // late.
    ASSERT_TRUE(testing_support::pumpUntil([&] { step(); }, [] { return engine::HttpClient::pendingCount() == 0; }));
    step(3);
    EXPECT_EQ(calls, 0);
  }
}

TEST(GameUtilities, Base64RoundTripsAndRefusesWhatIsNotWhole) {
  struct Case {
    std::string bytes, text;
  };
  // The last row needs its explicit length, because its first byte is zero and would end a C
  // string.
  for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                        Case{std::string("\x00\xff\x10", 3), "AP8Q"}}) {
    SCOPED_TRACE(c.text);
    const std::vector<uint8_t> raw(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(GameUtilities::base64Encode(raw), c.text);
    // Starts with a byte in it, so a decoder that appends instead of replacing is caught, even for
    // the empty text.
    std::vector<uint8_t> back{9};
    ASSERT_TRUE(GameUtilities::base64Decode(c.text, back));
    EXPECT_EQ(back, raw);
  }
  // Refused are a length that is not a multiple of four, a group with a single character (6 bits,
  // less than a byte), foreign characters and spaces, and padding anywhere but at the end.
  // Zm9v!A== opens with a whole group for foo, yet nothing of it may reach the output.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zm8=", "=Zg=", "Zm 9"}) {
    std::vector<uint8_t> out{1, 2};
    EXPECT_FALSE(GameUtilities::base64Decode(bad, out)) << bad;
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2})) << "left as it was";
  }
}

}  // namespace
