// The bike showcase, the rider pose scene and the frame recorder: pictures on
// disk, bikes cycled under carPos, the stored frame number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <vector>

#include "core/game_root.h"
#include "engine/app/screen.h"
#include "engine/app/data_folder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ik/two_bone_ik.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/store/key_value_store.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/bike_showcase_capture.h"
#include "race/looks/bike_templates.h"
#include "race/rider_body.h"
#include "race/rider_pose_test_scene.h"
#include "race/screenshot_recorder.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/png_size.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;
using engine::Key;
using engine::Vector3;
using game::BikeShowcaseCapture;
using game::ScreenshotRecorder;

// Compares red, green and blue and leaves alpha out. The default tolerance of 0.02 is about five
// steps of an eight-bit channel, enough for the rounding in a PNG.
bool sameColor(const Color& a, const Color& b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// Gives the clear colour when the file cannot be loaded or the point lies beyond its right or
// bottom edge. Pixels are four bytes each, row by row: in a picture 64 wide, (10, 10) starts at
// byte (10 x 64 + 10) x 4 = 2600.
Color pngPixel(const std::string& path, int x, int y) {
  auto tex = engine::Texture::load(path);
  if (!tex || x >= tex->width() || y >= tex->height()) return Color::clear();
  const auto& px = tex->pixels();
  const size_t i = (static_cast<size_t>(y) * tex->width() + x) * 4;
  return Color::fromBytes(px[i], px[i + 1], px[i + 2], px[i + 3]);
}

// A fresh folder under /tmp for one test's pictures.
std::string tempFolder(const std::string& name) {
  // The process id keeps test runs that go on at the same time out of each other's folders. An
  // older run may have had the same id, so whatever is there is removed first.
  const auto dir = fs::temp_directory_path() / fmt::format("redline-{}-{}", name, ::getpid());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

// Sets up a small screen, an offscreen device of the same size and a main camera with a striking
// background, so that a pixel of that colour in a saved picture shows that the camera drew it.
class CaptureTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::setSize(64, 48);
    // The pipeline's state is static and not part of the scene, so it is cleared here and again in
    // TearDown.
    engine::RenderPipeline::clear();
    device = engine::GraphicsDevice::createOffscreen(64, 48);
    ASSERT_TRUE(device);
    auto* camGo = GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    camera = camGo->addComponent<engine::Camera>();
    camera->backgroundColor = kBackground;
    // Named after the running test, so two tests do not write to the same folder.
    folder = tempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    // The scene goes first, while the device still exists; the device is released after the
    // pipeline has been cleared.
    EngineFixture::TearDown();
    engine::RenderPipeline::clear();
    device.reset();
    fs::remove_all(folder);
  }
  // Presses and releases a key over the next two frames, as a player would.
  void tap(Key key) {
    // The script names the next frame by number, so it is built anew for every tap. The two steps
    // cover the press and the release, which means a tap costs two frames. A failed ASSERT leaves
    // this helper but not the test that called it.
    std::string error;
    auto script = engine::InputScript::parse(
        fmt::format("{} key tap {}", engine::Time::frameCount() + 1, engine::keyName(key)), error);
    ASSERT_TRUE(script) << error;
    app->setInputScript(*script);
    step(2);
  }

  const Color kBackground{0.9f, 0.2f, 0.1f, 1};
  std::unique_ptr<engine::GraphicsDevice> device;
  engine::Camera* camera = nullptr;
  std::string folder;
};

// ---- BikeShowcaseCapture ----

class ShowcaseTest : public CaptureTest {
 protected:
  // Three bikes, a carPos and a showcase that has already run one frame. The root and the showcase
  // are both created inactive and switched on after their fields are filled, so that they start
  // with their lists complete.
  void SetUp() override {
    CaptureTest::SetUp();
    auto* rootGo = GameObject::create("GameRoot", nullptr, false);
    root = rootGo->addComponent<game::GameRoot>();
    const Color paints[] = {{0.1f, 0.2f, 0.8f}, {0.1f, 0.7f, 0.2f}, {0.9f, 0.8f, 0.1f}};
    for (int i = 0; i < 3; ++i) {
      game::BikeModel m;
      m.model = fmt::format("showcase_{}", i);
      // The second colour is the same magenta on every bike, so a showcase that picked the wrong
      // paint would stand out.
      game::ColorItem first, second;
      first.mainColor = paints[i];
      second.mainColor = Color(1, 0, 1);
      m.availableColors = {first, second};
      root->cars.push_back(m);
    }
    rootGo->setActive(true);
    game::registerBikeTemplates(root->cars);
    game::registerRiderTemplates();
    // The templates are painted as registered; a later catalogue paint must win.
    for (auto& m : root->cars) m.availableColors.front().mainColor.r = 0.5f;

    // Moved and turned away from the origin, so that a zero local position and rotation on the
    // bike shows it was placed relative to carPos.
    carPos = GameObject::create("carPos");
    carPos->transform().setPosition({2, 0, 8});
    carPos->transform().setEulerAngles({0, 30, 0});
    auto* go = GameObject::create("Showcase", nullptr, false);
    showcase = go->addComponent<BikeShowcaseCapture>();
    for (auto& m : root->cars) showcase->cars.push_back(m.model);
    showcase->screenShotPath = folder + "/ScreenShot.png";
    go->setActive(true);
    step();
  }
  // Inactive bikes are searched too, so an earlier bike that was merely hidden would still be
  // counted.
  std::vector<GameObject*> bikesUnderCarPos() const {
    std::vector<GameObject*> out;
    for (auto* b : GameObject::findObjectsOfType<game::BikeController>(true))
      if (b->gameObject()->transform().parent() == &carPos->transform()) out.push_back(b->gameObject());
    return out;
  }

  game::GameRoot* root = nullptr;
  GameObject* carPos = nullptr;
  BikeShowcaseCapture* showcase = nullptr;
};

TEST_F(ShowcaseTest, ShowsTheCurrentBikeAtCarPosInItsFirstPaintWithoutShadow) {
  ASSERT_NE(showcase->carGO, nullptr);
  auto* bike = showcase->carGO->getComponent<game::BikeController>();
  ASSERT_NE(bike, nullptr);
  EXPECT_EQ(bike->model, "showcase_0");
  EXPECT_EQ(showcase->carGO->transform().parent(), &carPos->transform());
  EXPECT_EQ(showcase->carGO->transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_LT(showcase->carGO->transform().localEulerAngles().magnitude(), 1e-3f);
  ASSERT_NE(bike->shadowGameTransform, nullptr);
  EXPECT_FALSE(bike->shadowGameTransform->gameObject()->activeSelf());

  auto* look = showcase->carGO->getComponent<game::BikePresentation>();
  ASSERT_NE(look, nullptr);
  ASSERT_NE(look->bodyColorMat, nullptr);
  // Registration saw a red of 0.1 for this bike and the catalogue now says 0.5. The gap of 0.4 is
  // far beyond the tolerance, so the template's old paint cannot pass.
  EXPECT_TRUE(sameColor(look->bodyColorMat->color(), root->cars[0].availableColors.front().mainColor))
      << "painted with the catalogue's first colour";
  EXPECT_EQ(look->bodyColorMat->getTexture("_PatternTex"), nullptr) << "the plain decal";

  const Vector3 before = bike->gameObject()->transform().position();
  // Half a second in which a running drive model could have moved the bike.
  step(30);
  EXPECT_EQ(bike->gameObject()->transform().position(), before) << "a still model";
}

TEST_F(ShowcaseTest, RightArrowShowsTheNextBikeAndWrapsAround) {
  // With three bikes the index is the presses modulo three: the third press returns to 0 and the
  // fourth shows bike 1 again.
  const struct {
    int presses;
    int expected;
  } cases[] = {{1, 1}, {2, 2}, {3, 0}, {4, 1}};
  int pressed = 0;
  for (const auto& c : cases) {
    // Presses add up from case to case, so only the missing ones are made here; the showcase is
    // not reset in between.
    while (pressed < c.presses) {
      tap(Key::RightArrow);
      ++pressed;
    }
    EXPECT_EQ(showcase->current, c.expected) << c.presses << " presses";
    auto shown = bikesUnderCarPos();
    ASSERT_EQ(shown.size(), 1u) << "the previous bike is gone after " << c.presses << " presses";
    EXPECT_EQ(shown.front(), showcase->carGO);
    EXPECT_EQ(shown.front()->getComponent<game::BikeController>()->model, root->cars[c.expected].model);
  }
}

TEST_F(ShowcaseTest, PictureAtTwiceTheScreenWithTheLogLine) {
  const struct {
    const char* how;
    bool bySpace;
  } cases[] = {{"Space released", true}, {"takeScreen set", false}};
  for (const auto& c : cases) {
    // Takes away the picture from the case before, which would otherwise satisfy the checks for
    // this one.
    fs::remove(showcase->screenShotPath);
    engine::log::Capture log;
    if (c.bySpace) {
      tap(Key::Space);
    } else {
      // The flag asks for a single picture and must be false again after the frame that took it.
      showcase->takeScreen = true;
      step();
      EXPECT_FALSE(showcase->takeScreen) << c.how;
    }
    auto size = testing_support::pngSize(showcase->screenShotPath);
    ASSERT_TRUE(size) << c.how << ": no picture";
    // Twice the 64 by 48 screen in each direction.
    EXPECT_EQ(*size, std::make_pair(128, 96)) << c.how;
    EXPECT_EQ(log.count("ScreenShot saved to Project folder (ScreenShot.png)"), 1) << c.how;
    // The corner shows the camera's background: the camera drew this picture.
    EXPECT_TRUE(sameColor(pngPixel(showcase->screenShotPath, 0, 0), kBackground)) << c.how;
    // A camera left with a target would go on drawing into the picture instead of to the screen.
    EXPECT_EQ(camera->targetTexture, nullptr) << c.how << ": the camera draws to the screen again";
  }
}

TEST_F(ShowcaseTest, NoPictureWithoutAPictureToDrawOn) {
  // With the device gone, the call has to return false and leave neither a file nor a log line
  // claiming success.
  device.reset();
  engine::log::Capture log;
  EXPECT_FALSE(showcase->takeScreenShot());
  EXPECT_FALSE(fs::exists(showcase->screenShotPath));
  EXPECT_EQ(log.count("ScreenShot saved"), 0);
}

TEST_F(ShowcaseTest, SetUpForTyreIconsItShowsEachTyreModelAndWritesItsIconInTheDataFolder) {
  for (const char* name : {"red_slick", "blue_slick"})
    engine::Resources::registerPrefab(std::string("Tires/") + name + "/model", [](GameObject* parent) {
      auto* g = GameObject::create("tyre", parent);
      // A cylinder stands in for the tyre; the test looks at where the icon goes and how large it
      // is, not at its shape.
      g->addComponent<engine::MeshRenderer>(engine::Mesh::cylinder(0.4f, 0.2f), std::make_shared<engine::Material>("tyre", Color(0.8f, 0.1f, 0.1f)));
      return g;
    });
  // The data folder is a setting of the whole process, so it is set back at the end of the test.
  engine::DataFolder::set(folder);
  showcase->forTyreIcons();
  showcase->cars = {"red_slick", "blue_slick"};
  // The list has been swapped for tyre names, so the index goes back to the first one and show()
  // is called by hand to put that model on carPos.
  showcase->current = 0;
  showcase->show();
  ASSERT_NE(showcase->carGO, nullptr);
  EXPECT_EQ(showcase->carGO->transform().parent(), &carPos->transform());
  engine::log::Capture log;
  tap(Key::Space);
  tap(Key::RightArrow);
  tap(Key::Space);
  for (const char* name : {"red_slick", "blue_slick"})
    EXPECT_EQ(testing_support::pngSize(folder + "/Tires/" + name + "/icon.png"), std::make_pair(128, 96)) << name;
  EXPECT_EQ(log.count("Tyre icon saved to"), 2);
  // In this mode the ordinary screenshot path must stay unused.
  EXPECT_FALSE(fs::exists(showcase->screenShotPath));
  engine::DataFolder::set("");
}

// ---- RiderPoseTestScene ----

class RiderPoseTest : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    game::BikeModel m;
    m.model = "pose_bike";
    game::registerBikeTemplates({m});
    game::registerRiderTemplates();
    bikeGo = engine::Resources::instantiate("Cars/pose_bike");
    ASSERT_NE(bikeGo, nullptr);
    bike = bikeGo->getComponent<game::BikeController>();
    bike->setEnabled(false);  // the pose scene drives the fields, not the drive model
    // The knee goals hang on the steering bar if the bike has one and on the bike itself
    // otherwise. They are made before the scene, which has to come upon them by name when it
    // starts.
    auto* bar = bike->steeringTransform ? bike->steeringTransform->gameObject() : bikeGo;
    rightGoal = GameObject::create("rightKneeGoal", bar);
    leftGoal = GameObject::create("leftKneeGoal", bar);
  }
  // The object stays inactive until the texture and the light switches are set, because the scene
  // hands them to the global shader values as it starts. One frame is run before it is returned.
  game::RiderPoseTestScene* makeScene(bool motorLights, bool trafficLights) {
    auto* go = GameObject::create("RiderPose", nullptr, false);
    auto* s = go->addComponent<game::RiderPoseTestScene>();
    s->reflectionTexture = engine::Texture::solid(Color(0.5f, 0.5f, 0.5f));
    s->motorLights = motorLights;
    s->trafficLights = trafficLights;
    go->setActive(true);
    step();
    return s;
  }
  GameObject* bikeGo = nullptr;
  game::BikeController* bike = nullptr;
  GameObject *rightGoal = nullptr, *leftGoal = nullptr;
};

TEST_F(RiderPoseTest, MountsAnEditModeRiderWithHandsBentToTheGoalsAndTheCameraOnThePivot) {
  auto* scene = makeScene(true, false);
  EXPECT_EQ(engine::Shader::globalTexture("_ReflectionTex"), scene->reflectionTexture);
  EXPECT_EQ(engine::Shader::globalTexture("_TrafficReflectionTex"), scene->reflectionTexture);
  EXPECT_EQ(engine::Shader::globalFloat("_Lights"), 1.0f);
  EXPECT_EQ(engine::Shader::globalFloat("_TrafficLights"), 0.0f);

  ASSERT_NE(scene->riderController, nullptr);
  EXPECT_TRUE(scene->riderController->editMode);
  EXPECT_EQ(scene->currentCar, bike);
  // The list may hold chains other than the arms, and those are skipped. The count makes sure that
  // both hands were really checked.
  int hands = 0;
  for (auto* ik : scene->bipedIK) {
    const auto& n = ik->end->gameObject()->name();
    if (n != "Biped_RightHand" && n != "Biped_LeftHand") continue;
    // Each hand must bend towards the goal on its own side; a swapped pair would fail here.
    EXPECT_EQ(ik->pole, n == "Biped_RightHand" ? &rightGoal->transform() : &leftGoal->transform()) << n;
    ++hands;
  }
  EXPECT_EQ(hands, 2);

  auto* look = bikeGo->getComponent<game::BikePresentation>();
  ASSERT_NE(look->camPivot, nullptr);
  EXPECT_EQ(camera->transform().parent(), look->camPivot);
  // Zero offset and unit scale show that the camera sits exactly on the pivot and did not keep its
  // old place in the world.
  EXPECT_EQ(camera->transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(camera->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(RiderPoseTest, DrivesSteeringAndSpeedOnlyOutOfEditMode) {
  auto* scene = makeScene(false, true);
  EXPECT_EQ(engine::Shader::globalFloat("_Lights"), 0.0f);
  EXPECT_EQ(engine::Shader::globalFloat("_TrafficLights"), 1.0f);
  ASSERT_NE(scene->riderController, nullptr);
  scene->steeringAngle = 12;
  scene->currentSpeed = 40;
  // Zeroed first, so that any value the scene writes can be seen.
  bike->steeringAngle = 0;
  bike->currentSpeed = 0;
  step();
  EXPECT_EQ(bike->steeringAngle, 0) << "in edit mode the pose is left alone";
  // The same scene with the same values; only edit mode changes, so the new steering and speed
  // must come from that switch.
  scene->riderController->editMode = false;
  step();
  EXPECT_EQ(bike->steeringAngle, 12);
  EXPECT_EQ(bike->currentSpeed, 40);
}

// ---- ScreenshotRecorder ----

class RecorderTest : public CaptureTest {
 protected:
  // Unlike the other helpers, this one runs no frame after switching the object on. The caller's
  // first step is therefore the first frame that can be recorded.
  ScreenshotRecorder* makeRecorder(bool startOnPlay, bool oneShot) {
    auto* go = GameObject::create("Recorder", nullptr, false);
    auto* r = go->addComponent<ScreenshotRecorder>();
    r->startOnPlay = startOnPlay;
    r->captureOneShot = oneShot;
    r->savePath = folder;
    r->fileName = "clip";
    go->setActive(true);
    return r;
  }
  bool written(int n) const { return fs::exists(fmt::format("{}/clip-{}.png", folder, n)); }
};

TEST_F(RecorderTest, OneShotWritesOneNumberedFrameAndStoresTheNextNumber) {
  // Stored before the recorder starts, so numbering goes on from there: the frame is written as
  // clip-7 and 8 is stored for the next run.
  engine::Prefs::setInt("screenshotID", 7);
  auto* r = makeRecorder(true, true);
  step();
  EXPECT_EQ(engine::Time::captureFramerate(), 60);
  const std::string path = folder + "/clip-7.png";
  // The picture has the size of the screen itself, without the doubling that the showcase uses.
  auto size = testing_support::pngSize(path);
  ASSERT_TRUE(size) << "no picture at " << path;
  EXPECT_EQ(*size, std::make_pair(64, 48)) << "the whole screen";
  EXPECT_TRUE(sameColor(pngPixel(path, 10, 10), kBackground)) << "what the screen shows";
  EXPECT_EQ(r->i, 8);
  EXPECT_EQ(engine::Prefs::getInt("screenshotID"), 8);
  EXPECT_FALSE(r->startOnPlay) << "one shot: one frame only";
  // Three more frames must add nothing, because the single shot has switched startOnPlay off.
  step(3);
  EXPECT_FALSE(written(8));
}

TEST_F(RecorderTest, WithoutOneShotEveryFrameIsWritten) {
  auto* r = makeRecorder(true, false);
  // Three frames give the numbers 0, 1 and 2, and the stored number is then 3, the next one free.
  step(3);
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(written(n)) << "frame " << n;
  EXPECT_EQ(engine::Prefs::getInt("screenshotID"), 3);
  EXPECT_TRUE(r->startOnPlay);
}

TEST_F(RecorderTest, RTogglesRecordingAndTheCaptureRate) {
  auto* r = makeRecorder(false, false);
  step();
  // While recording is off, the frame rate is not held at the capture rate.
  EXPECT_EQ(engine::Time::captureFramerate(), 0);
  EXPECT_FALSE(written(0));
  tap(Key::R);
  EXPECT_TRUE(r->startOnPlay);
  EXPECT_EQ(engine::Time::captureFramerate(), 60);
  EXPECT_TRUE(written(0));
  tap(Key::R);
  EXPECT_FALSE(r->startOnPlay);
  EXPECT_EQ(engine::Time::captureFramerate(), 0);
  // The tap spans two frames, so how many pictures came before the stop is not fixed. The number
  // is read here and only has to stay the same afterwards.
  const int stored = engine::Prefs::getInt("screenshotID");
  step(3);
  EXPECT_EQ(engine::Prefs::getInt("screenshotID"), stored) << "off: nothing more is written";
}

}  // namespace
