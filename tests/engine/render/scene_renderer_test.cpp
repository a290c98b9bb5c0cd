#include "engine/render/scene_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;
using testing_support::describe;
using testing_support::near;

namespace {
class SceneRendererTest : public testing_support::RenderFixture {};
}  // namespace

TEST_F(SceneRendererTest, BoxInFrontShowsItsColourAtTheCentreAndTheBackgroundAround) {
  addBox("box", {0, 0, 5}, {1, 1, 1}, Color::red());
  render();
  auto path = std::filesystem::temp_directory_path() / "redline-box.png";
  EXPECT_TRUE(device->savePng(path.string()));
  EXPECT_TRUE(near(at(80, 60), Color::red())) << describe(at(80, 60));
  for (auto [x, y] : {std::pair{5, 5}, {154, 5}, {5, 114}, {154, 114}, {80, 10}, {20, 60}})
    EXPECT_TRUE(near(at(x, y), kBackground)) << x << "," << y << " " << describe(at(x, y));
  EXPECT_EQ(SceneRenderer::lastStats().triangles, 2) << "only the front face survives culling";
}

TEST_F(SceneRendererTest, NearerBoxHidesFartherOneWhateverTheCreationOrder) {
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near box created first" : "far box created first");
    MeshRenderer* boxes[2];
    if (nearFirst) boxes[0] = addBox("near", {0, 0, 5}, {1, 1, 1}, Color::red());
    boxes[1] = addBox("far", {0, 0, 10}, {4, 4, 1}, Color::green());
    if (!nearFirst) boxes[0] = addBox("near", {0, 0, 5}, {1, 1, 1}, Color::red());
    render();
    EXPECT_TRUE(near(at(80, 60), Color::red())) << describe(at(80, 60));
    EXPECT_TRUE(near(at(80, 40), Color::green())) << "the far box shows around the near one " << describe(at(80, 40));
    for (auto* b : boxes) GameObject::destroy(b->gameObject());
    step();
  }
}

TEST_F(SceneRendererTest, LinearFogTurnsAFarBoxTowardTheFogColour) {
  const Color fogColour{0.8f, 0.8f, 0.8f, 1};
  RenderSettings::setFog(true);
  RenderSettings::setFogMode(FogMode::Linear);
  RenderSettings::setFogColor(fogColour);
  RenderSettings::setFogDistances(0.0f, 40.0f);
  addBox("near", {-1.3f, 0, 4}, {1, 1, 1}, Color::red(), false);
  addBox("far", {8, 0, 36}, {10, 10, 1}, Color::red(), false);
  RenderSettings::setAmbientLight(Color::white());
  render();
  // The front faces at pixels (40, 60) and (110, 60) lie about 3.75 and 36.9 units away.
  Color nearPx = at(40, 60), farPx = at(110, 60);
  EXPECT_NEAR(nearPx.g, 0.8f * 3.75f / 40.0f, 0.04f) << describe(nearPx);
  EXPECT_NEAR(farPx.g, 0.8f * 36.9f / 40.0f, 0.04f) << describe(farPx);
  EXPECT_NEAR(farPx.r, 1.0f - 0.2f * 36.9f / 40.0f, 0.04f) << describe(farPx);
  EXPECT_GT(nearPx.r, 0.95f);
  RenderSettings::setFog(false);
  render();
  EXPECT_TRUE(near(at(110, 60), Color::red())) << "no fog, no tint " << describe(at(110, 60));
}

TEST_F(SceneRendererTest, TriangleCrossingTheNearPlaneIsClippedNotSmeared) {
  // A floor triangle whose tip lies behind the camera: unclipped, the tip would
  // project above the horizon and drag the triangle up across the view.
  auto mesh = Mesh::custom({{0, -0.5f, -2}, {-1, -0.5f, 4}, {1, -0.5f, 4}}, {0, 1, 2});
  auto mat = std::make_shared<Material>("floor", Color::yellow());
  mat->setUnlit(true);
  mat->setDoubleSided(true);
  GameObject::create("floor")->addComponent<MeshRenderer>(mesh, mat);
  render();
  EXPECT_TRUE(near(at(80, 115), Color::yellow())) << describe(at(80, 115));
  EXPECT_TRUE(near(at(40, 115), Color::yellow())) << describe(at(40, 115));
  for (auto [x, y] : {std::pair{80, 60}, {80, 30}, {80, 5}, {5, 115}})
    EXPECT_TRUE(near(at(x, y), kBackground)) << x << "," << y << " " << describe(at(x, y));
}

TEST_F(SceneRendererTest, RenderTextureHoldsWhatItsCameraSawAndServesAsATexture) {
  addBox("seen by the texture camera", {100, 0, 5}, {1, 1, 1}, Color::blue());
  auto* rtCamGo = GameObject::create("rt camera");
  rtCamGo->transform().setPosition({100, 0, 0});
  auto* rtCam = rtCamGo->addComponent<Camera>();
  rtCam->backgroundColor = Color::white();
  rtCam->targetTexture = std::make_shared<RenderTexture>(64, 64);

  // The main camera sees a screen showing the texture.
  auto screenMat = std::make_shared<Material>("screen");
  screenMat->setUnlit(true);
  screenMat->setMainTexture(rtCam->targetTexture);
  auto* screen = GameObject::create("screen");
  screen->transform().setPosition({0, 0, 3});
  screen->addComponent<MeshRenderer>(Mesh::quad(4, 4), screenMat);
  render();

  EXPECT_TRUE(near(rtCam->targetTexture->pixel(32, 32), Color::blue())) << describe(rtCam->targetTexture->pixel(32, 32));
  EXPECT_TRUE(near(rtCam->targetTexture->pixel(2, 2), Color::white()));
  EXPECT_TRUE(near(at(80, 60), Color::blue())) << describe(at(80, 60));
  EXPECT_TRUE(near(at(80, 40), Color::white())) << "texture background on the screen quad " << describe(at(80, 40));
}

TEST_F(SceneRendererTest, DirectionalLightShadesFacesTurnedTowardItOnly) {
  RenderSettings::setAmbientLight({0.2f, 0.2f, 0.2f, 1});
  addBox("box", {0, 0, 5}, {2, 2, 2}, Color::white(), false);
  auto* light = GameObject::create("sun")->addComponent<Light>();
  light->intensity = 0.5f;
  struct Case {
    Vector3 euler;
    float expected;
  };
  for (Case c : {Case{{0, 0, 0}, 0.7f}, Case{{0, 180, 0}, 0.2f}, Case{{0, 60, 0}, 0.2f + 0.5f * 0.5f}}) {
    light->transform().setEulerAngles(c.euler);
    render();
    EXPECT_NEAR(at(80, 60).r, c.expected, 0.02f) << "light turned " << c.euler.y;
  }
  light->setEnabled(false);
  render();
  EXPECT_NEAR(at(80, 60).r, 0.2f, 0.02f) << "a disabled light adds nothing";
}

TEST_F(SceneRendererTest, ParticlesDrawAsCameraFacingQuads) {
  auto* go = GameObject::create("sparks");
  go->transform().setPosition({0, 0, 5});
  auto* ps = go->addComponent<ParticleSystem>();
  ps->startSpeed = 0;
  ps->startSize = 2;
  ps->startColor = ps->endColor = Color::green();
  ps->emit(1);
  render();
  EXPECT_TRUE(near(at(80, 60), Color::green(), 0.1f)) << describe(at(80, 60));
  EXPECT_TRUE(near(at(80, 10), kBackground));
  EXPECT_EQ(SceneRenderer::lastStats().particles, 1);
}

TEST_F(SceneRendererTest, BadInputIsLoggedAndDrawsSafely) {
  log::Capture capture;
  EXPECT_EQ(Texture::load("/nonexistent/texture.png"), nullptr);
  EXPECT_TRUE(capture.contains("/nonexistent/texture.png"));

  auto broken = Mesh::custom({{0, 0, 0}}, {0, 1, 2});
  EXPECT_EQ(broken->triangleCount(), 0);
  EXPECT_TRUE(capture.contains("does not fit"));
  GameObject::create("broken")->addComponent<MeshRenderer>(broken, std::make_shared<Material>());
  GameObject::create("empty")->addComponent<MeshRenderer>(std::make_shared<Mesh>(), nullptr);
  GameObject::create("no mesh")->addComponent<MeshRenderer>();

  auto* unpainted = GameObject::create("no material");
  unpainted->transform().setPosition({0, 0, 5});
  unpainted->addComponent<MeshRenderer>(Mesh::box(), nullptr);

  camera->nearClipPlane = camera->farClipPlane = 2.0f;
  render();
  render();
  EXPECT_EQ(capture.count("clip planes near 2 and far 2"), 1) << "logged once, not every frame";
  EXPECT_EQ(capture.count("no material"), 1);
  EXPECT_TRUE(near(at(80, 60), Color(1, 0, 1))) << "drawn magenta with the repaired far plane " << describe(at(80, 60));

  auto tiny = std::make_shared<RenderTexture>(0, -3);
  EXPECT_EQ(tiny->width(), 1);
  EXPECT_TRUE(tiny->readPixels().empty()) << "nothing rendered into it yet";
}
