// The real game from a fresh data folder, worked by clicks: the intro and its
// skip, the first launch's profile, the settings chosen, the exit question and
// the quit; then a second start straight into the menu, in German, showing
// what was chosen. And the exit question's row of apps from the settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/graphics/png_file.h"
#include "engine/render/texture.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using testing_support::makeTempDir;
using testing_support::runRedline;

namespace {

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Where the game itself says each object a press reaches is ("dump-ui <path> at <x> <y>").
std::map<std::string, std::pair<int, int>> dumped(const std::string& output) {
  std::map<std::string, std::pair<int, int>> centres;
  std::regex line("dump-ui (\\S+) at (\\d+) (\\d+)");
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
    centres[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3])};
  return centres;
}

struct Rgb {
  int r, g, b;
};
Rgb pixel(const engine::Texture& t, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * t.width() + x) * 4;
  return {t.pixels()[i], t.pixels()[i + 1], t.pixels()[i + 2]};
}
bool near(Rgb c, Rgb want) { return std::abs(c.r - want.r) < 16 && std::abs(c.g - want.g) < 16 && std::abs(c.b - want.b) < 16; }

constexpr Rgb kGreen{60, 190, 80};  // a chosen segment, a switch that is on
constexpr Rgb kTrack{70, 74, 90};   // a segment not chosen, a switch's track when off

const std::string kBody = "Canvas/SettingsScreen/container/box/body/";

// Kept beside the other tests' pictures (the test's temporary folder), to look at.
void keep(const std::string& picture) {
  const auto folder = fs::path(testing::TempDir()) / "redline-settings";
  fs::create_directories(folder);
  const auto to = folder / fs::path(picture).filename();
  fs::copy_file(picture, to, fs::copy_options::overwrite_existing);
  testing::Test::RecordProperty(fs::path(picture).stem().string(), to.string());
}

TEST(RedlineSettingsAndIntro, AFirstLaunchSkipsTheIntroChoosesItsSettingsAndQuitsAndTheNextStartShowsThem) {
  const std::string dir = makeTempDir("redline-settings");
  // The intro loads on frame 61; a click's press and release take two frames.
  // After the name, the first launch's guide is read (six taps) and followed
  // into the garage, the first bike is taken (it is free: a rider without a
  // bike would meet the guide again at the next start), and back leads home.
  std::ofstream script(dir + "/first.txt");
  script << "66 click IntroUI/SkipButton\n"
         << "80 click Canvas/ProfileDialog/container/box/body/okButton\n";
  for (int f = 160; f <= 210; f += 10) script << f << " click Canvas/TutorialTrainer/container/box\n";
  script << "280 click Canvas/TutorialTrainer/container/eventButton\n"
         << "292 click Canvas/GarageScreen/container/BuyButton\n"
         << "300 back\n"
         << "320 click Canvas/MainMenu/SettingsButton\n"
         << "330 click " << kBody << "sfxToggle\n"
         << "340 click " << kBody << "languageList\n"
         << "350 click Canvas/languageListOptions/contents/de\n"
         << "360 click " << kBody << "qualityList\n"
         << "370 click Canvas/qualityListOptions/contents/low\n"
         << "380 click " << kBody << "controlList\n"
         << "390 click Canvas/controlListOptions/contents/buttons\n"
         << "400 click " << kBody << "speedUnitMPH\n"
         << "410 click Canvas/SettingsScreen/container/box/closeButton\n"
         << "420 back\n"
         << "430 click Canvas/ExitDialog/container/box/body/QuitButton\n";
  script.close();
  auto first = runRedline({"--headless", "--fast", "--seed", "3", "--frames", "700", "--data-dir", dir,
                           "--input-script", dir + "/first.txt"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string& out = first.output;
  const size_t intro = out.find("Loading scene \"scenario\"");
  ASSERT_NE(intro, std::string::npos) << out;
  EXPECT_NE(out.find("scenario_1 starts", intro), std::string::npos) << out;
  EXPECT_EQ(count(out, "intro: on to the menu"), 1u) << out;
  EXPECT_NE(out.find("intro: on to the menu (skipped)"), std::string::npos) << out;
  EXPECT_EQ(count(out, "Loading scene \"mainmenu\""), 1u) << out;
  EXPECT_NE(out.find("quit from the exit dialog"), std::string::npos) << out;

  {
    auto store = engine::SqliteStore::open(dir);
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(store->getInt("scenarioVideo", 1), 0);
    EXPECT_FLOAT_EQ(store->getFloat("sfx", -1), 0.0f);
    EXPECT_EQ(store->getString("language", ""), "de");
    EXPECT_EQ(store->getInt("qualityLevel", -1), 0);
    EXPECT_EQ(store->getInt("controlMode", -1), 2);
    EXPECT_EQ(store->getInt("speedUnitKMH", -1), 0);
    EXPECT_EQ(store->getString("name", "").rfind("Rider ", 0), 0u);
    // The next day's login bonus would open over the home screen.
    store->setString("nextLoginBonusDate", "2099-01-01");
    store->flush();
  }

  // Again on the same folder: the menu at once, in German, with what was chosen.
  std::ofstream(dir + "/again.txt") << "70 click Canvas/MainMenu/SettingsButton\n80 dump-ui\n";
  auto home = runRedline({"--headless", "--fast", "--frames", "68", "--data-dir", dir, "--screenshot",
                          dir + "/home_de.png"});
  ASSERT_EQ(home.exitCode, 0) << home.output;
  EXPECT_EQ(home.output.find("Loading scene \"scenario\""), std::string::npos) << home.output;
  EXPECT_NE(home.output.find("main menu opens on PLAYNOWSCREEN"), std::string::npos) << home.output;
  auto settings = runRedline({"--headless", "--fast", "--frames", "84", "--data-dir", dir, "--input-script",
                              dir + "/again.txt", "--screenshot", dir + "/settings_de.png"});
  ASSERT_EQ(settings.exitCode, 0) << settings.output;
  EXPECT_NE(settings.output.find(" Dil de"), std::string::npos) << settings.output;
  const auto at = dumped(settings.output);
  auto picture = engine::Texture::load(dir + "/settings_de.png");
  ASSERT_TRUE(picture);
  for (const char* part : {"speedUnitKMH", "speedUnitMPH", "sfxToggle", "musicToggle"})
    ASSERT_TRUE(at.count(kBody + part)) << part << "\n" << settings.output;
  // Beside each segment's label, at the top edge of the button, its colour says whether it is chosen.
  auto edge = [&](const char* part) {
    const auto [x, y] = at.at(kBody + part);
    return pixel(*picture, x - 50, y - 20);
  };
  EXPECT_TRUE(near(edge("speedUnitMPH"), kGreen));
  EXPECT_TRUE(near(edge("speedUnitKMH"), kTrack));
  // The knob covers the side the switch is set to; the track shows on the other: grey when off, green when on.
  auto track = [&](const char* part, int side) {
    const auto [x, y] = at.at(kBody + part);
    return pixel(*picture, x + side * 60, y);
  };
  EXPECT_TRUE(near(track("sfxToggle", +1), kTrack));
  EXPECT_TRUE(near(track("musicToggle", -1), kGreen));
  keep(dir + "/home_de.png");
  keep(dir + "/settings_de.png");
  fs::remove_all(dir);
}

// The apps come from the settings the game keeps (as a sync would have left
// them), their icons from a server on this machine.
TEST(RedlineSettingsAndIntro, TheExitQuestionShowsTheAppsOfTheSettingsWithTheirIcons) {
  const std::string dir = makeTempDir("redline-exit-apps");
  std::vector<uint8_t> rgba(64 * 64 * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    const bool ring = (i / 4) % 64 < 8 || (i / 4) % 64 >= 56;
    rgba[i] = ring ? 250 : 230, rgba[i + 1] = ring ? 210 : 60, rgba[i + 2] = ring ? 40 : 50, rgba[i + 3] = 255;
  }
  ASSERT_TRUE(engine::writePng(dir + "/icon.png", 64, 64, rgba));
  std::ifstream in(dir + "/icon.png", std::ios::binary);
  const std::string icon((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  testing_support::LoopbackHttpServer server([&icon](const auto&, httplib::Response& res) {
    res.set_content(icon, "image/png");
  });
  {
    std::ifstream defaults(std::string(REDLINE_TEST_SOURCE_DIR) + "/../assets/synced_settings_default.json");
    auto settings = nlohmann::json::parse(defaults);
    settings["exitApps"] = nlohmann::json::array(
        {{{"image", ""}, {"icon", server.url("/icons/canyon.png")}, {"cpi", 0.1}, {"name", "Canyon Kart"},
          {"url", "https://store.redline.example/canyon-kart"}},
         {{"image", ""}, {"icon", server.url("/icons/harbour.png")}, {"cpi", 0.1}, {"name", "Harbour Run"},
          {"url", "https://store.redline.example/harbour-run"}}});
    auto store = engine::SqliteStore::open(dir);
    store->setString("settings", settings.dump());
    store->setString("name", "Rider 5555");
    store->setInt("scenarioVideo", 0);
    store->setInt("trainingScenario", 0);
    store->setString("lastSelectedCarModel", "aprilia_sm750");
    store->setString("nextLoginBonusDate", "2099-01-01");
    store->flush();
  }
  std::ofstream(dir + "/exit.txt") << "70 back\n";
  auto r = runRedline({"--headless", "--fast", "--frames", "400", "--data-dir", dir, "--input-script", dir + "/exit.txt",
                       "--screenshot", dir + "/exit_apps.png"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_GE(server.requestCount(), 2u) << r.output;
  auto picture = engine::Texture::load(dir + "/exit_apps.png");
  ASSERT_TRUE(picture);
  int iconPixels = 0;
  for (int y = 200; y < 520; ++y)
    for (int x = 0; x < 1280; ++x) iconPixels += near(pixel(*picture, x, y), {230, 60, 50}) ? 1 : 0;
  EXPECT_GT(iconPixels, 2 * 40 * 40) << "both icons drawn";
  keep(dir + "/exit_apps.png");
  fs::remove_all(dir);
}

}  // namespace
