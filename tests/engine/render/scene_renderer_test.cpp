/*
 * Draws small scenes off screen and compares single pixels and triangle counts with values worked
 * out by hand from the view's geometry. The parameterised tests run once per fill; their render()
 * hides the fixture's and, for the rasteriser, also compares a one-thread picture with a banded
 * one before the test looks at any pixel. The fill and its thread count are static settings, so
 * they outlive a test unless they are put back. The last test uses the plain fixture, switches
 * fills by hand and compares whole pictures.
 */
#include "engine/render/scene_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/test_folders.h"

using namespace engine;
using testing_support::describe;
using testing_support::near;
using testing_support::RenderFixture;

namespace {
// Every expectation holds whoever fills the triangles: SDL's geometry or the
// engine's rasteriser (what software renderers get). The rasteriser draws each
// picture twice, on the drawing thread alone and in bands on a pool of threads,
// and the two must be the same pixel for pixel.
class SceneRendererTest : public testing_support::RenderFixture,
                          public testing::WithParamInterface<SceneRenderer::Fill> {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    SceneRenderer::setFill(GetParam());
  }
  // Both settings are static, so they go back to their defaults here; otherwise the next suite in
  // the process would inherit this test's fill.
  void TearDown() override {
    SceneRenderer::setFill(SceneRenderer::Fill::Automatic);
    SceneRenderer::setFillThreads(0);
    RenderFixture::TearDown();
  }
  // Hides the fixture's non-virtual render(), so a call in a test body lands here. The rasteriser
  // draws the scene twice, and the pixels and lastStats() a test reads afterwards come from the
  // second, five-thread drawing. A test that counts something per frame must allow for this.
  void render() {
    if (GetParam() != SceneRenderer::Fill::Rasterizer) return RenderFixture::render();
    SceneRenderer::setFillThreads(1);
    RenderFixture::render();
    const auto alone = device->readPixels();
    SceneRenderer::setFillThreads(5);
    RenderFixture::render();
    // Without more than one band the comparison below would only set the one-thread fill against
    // itself.
    EXPECT_GT(SceneRenderer::lastStats().fillBands, 1);
    EXPECT_EQ(firstDifference(alone, device->readPixels()), "") << "the banded fill differs from the one-thread fill";
  }
  // Returns an empty string for equal pictures. The index counts bytes, four to a pixel: byte 1930
  // belongs to pixel 482, which is column 482 % 160 = 2 of row 482 / 160 = 3.
  static std::string firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return "pictures of different sizes";
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return fmt::format("pixel {},{} first", (i / 4) % kWidth, (i / 4) / kWidth);
    return "";
  }
};
}  // namespace

TEST_P(SceneRendererTest, BoxInFrontShowsItsColourAtTheCentreAndTheBackgroundAround) {
  // The front face stands at depth 4.5, so its half width of 0.5 covers 0.5 * 103.9 / 4.5, about
  // 11.5 pixels, each way from the centre. All the background points below lie well outside that.
  addBox("box", {0, 0, 5}, {1, 1, 1}, Color::red());
  render();
  EXPECT_TRUE(device->savePng(testing_support::picturePath("redline-render", "box.png")));
  EXPECT_TRUE(near(at(80, 60), Color::red())) << describe(at(80, 60));
  for (auto [x, y] : {std::pair{5, 5}, {154, 5}, {5, 114}, {154, 114}, {80, 10}, {20, 60}})
    EXPECT_TRUE(near(at(x, y), kBackground)) << x << "," << y << " " << describe(at(x, y));
  EXPECT_EQ(SceneRenderer::lastStats().triangles, 2) << "only the front face survives culling";
}

TEST_P(SceneRendererTest, NearerBoxHidesFartherOneWhateverTheCreationOrder) {
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near box created first" : "far box created first");
    MeshRenderer* boxes[2];
    if (nearFirst) boxes[0] = addBox("near", {0, 0, 5}, {1, 1, 1}, Color::red());
    // The far box's front face is at depth 9.5 and reaches 2 * 103.9 / 9.5, about 22 pixels, from
    // the centre, against 11.5 for the near box. Pixel (80, 40), 20 above the centre, therefore
    // belongs to the far box alone.
    boxes[1] = addBox("far", {0, 0, 10}, {4, 4, 1}, Color::green());
    if (!nearFirst) boxes[0] = addBox("near", {0, 0, 5}, {1, 1, 1}, Color::red());
    render();
    EXPECT_TRUE(near(at(80, 60), Color::red())) << describe(at(80, 60));
    EXPECT_TRUE(near(at(80, 40), Color::green())) << "the far box shows around the near one " << describe(at(80, 40));
    for (auto* b : boxes) GameObject::destroy(b->gameObject());
    // A frame runs between the rounds so that the next one starts without these boxes; a leftover
    // near box would hide a wrong order.
    step();
  }
}

TEST_P(SceneRendererTest, LinearFogTurnsAFarBoxTowardTheFogColour) {
  const Color fogColour{0.8f, 0.8f, 0.8f, 1};
  RenderSettings::setFog(true);
  RenderSettings::setFogMode(FogMode::Linear);
  RenderSettings::setFogColor(fogColour);
  RenderSettings::setFogDistances(0.0f, 40.0f);
  addBox("near", {-1.3f, 0, 4}, {1, 1, 1}, Color::red(), false);
  addBox("far", {8, 0, 36}, {10, 10, 1}, Color::red(), false);
  // White ambient light gives the lit red boxes their full colour without any lamp, so whatever
  // green a pixel has comes from the fog.
  RenderSettings::setAmbientLight(Color::white());
  render();
  // The front faces at pixels (40, 60) and (110, 60) lie about 3.75 and 36.9 units away.
  Color nearPx = at(40, 60), farPx = at(110, 60);
  // Linear fog from 0 to 40 mixes in distance / 40 of its colour. Pixel 40 is 40 columns left of
  // the centre, which at the face's depth of 3.5 is 1.35 units, and the root of 3.5 squared plus
  // 1.35 squared is 3.75. Green is then 0.8 * 3.75 / 40 = 0.075.
  EXPECT_NEAR(nearPx.g, 0.8f * 3.75f / 40.0f, 0.04f) << describe(nearPx);
  EXPECT_NEAR(farPx.g, 0.8f * 36.9f / 40.0f, 0.04f) << describe(farPx);
  // Red starts at 1 and moves toward the fog's 0.8, so it loses 0.2 times the fog's share: about
  // 0.816 here.
  EXPECT_NEAR(farPx.r, 1.0f - 0.2f * 36.9f / 40.0f, 0.04f) << describe(farPx);
  EXPECT_GT(nearPx.r, 0.95f);
  RenderSettings::setFog(false);
  render();
  EXPECT_TRUE(near(at(110, 60), Color::red())) << "no fog, no tint " << describe(at(110, 60));
}

TEST_P(SceneRendererTest, TriangleCrossingTheNearPlaneIsClippedNotSmeared) {
  // A floor triangle whose tip lies behind the camera: unclipped, the tip would
  // project above the horizon and drag the triangle up across the view.
  auto mesh = Mesh::custom({{0, -0.5f, -2}, {-1, -0.5f, 4}, {1, -0.5f, 4}}, {0, 1, 2});
  auto mat = std::make_shared<Material>("floor", Color::yellow());
  mat->setUnlit(true);
  // Drawing both sides keeps the winding of the three corners from deciding whether the floor
  // shows.
  mat->setDoubleSided(true);
  GameObject::create("floor")->addComponent<MeshRenderer>(mesh, mat);
  render();
  // Row 115 looks at the floor about 0.94 ahead, where the triangle is some 0.49 units wide to
  // each side, or about 54 pixels. Columns 80 and 40 are inside and column 5 is not. The far edge
  // at depth 4 projects to row 73, so nothing may show above that.
  EXPECT_TRUE(near(at(80, 115), Color::yellow())) << describe(at(80, 115));
  EXPECT_TRUE(near(at(40, 115), Color::yellow())) << describe(at(40, 115));
  for (auto [x, y] : {std::pair{80, 60}, {80, 30}, {80, 5}, {5, 115}})
    EXPECT_TRUE(near(at(x, y), kBackground)) << x << "," << y << " " << describe(at(x, y));
}

TEST_P(SceneRendererTest, RenderTextureHoldsWhatItsCameraSawAndServesAsATexture) {
  addBox("seen by the texture camera", {100, 0, 5}, {1, 1, 1}, Color::blue());
  auto* rtCamGo = GameObject::create("rt camera");
  // A hundred units to the side, the blue box is in this camera's view and outside the main
  // camera's, so blue can reach the main picture only through the texture.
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
  // With the geometry fill this is a single drawing, so the texture must be filled before the main
  // camera draws the quad that shows it.
  render();

  EXPECT_TRUE(near(rtCam->targetTexture->pixel(32, 32), Color::blue())) << describe(rtCam->targetTexture->pixel(32, 32));
  EXPECT_TRUE(near(rtCam->targetTexture->pixel(2, 2), Color::white()));
  EXPECT_TRUE(near(at(80, 60), Color::blue())) << describe(at(80, 60));
  // The quad at depth 3 is about 139 pixels across for 64 texels, a little over 2 pixels a texel.
  // The blue square reaches some 6 texels, or 13 pixels, from the centre, so 20 pixels up is
  // already the texture's white.
  EXPECT_TRUE(near(at(80, 40), Color::white())) << "texture background on the screen quad " << describe(at(80, 40));
}

TEST_P(SceneRendererTest, DirectionalLightShadesFacesTurnedTowardItOnly) {
  RenderSettings::setAmbientLight({0.2f, 0.2f, 0.2f, 1});
  addBox("box", {0, 0, 5}, {2, 2, 2}, Color::white(), false);
  auto* light = GameObject::create("sun")->addComponent<Light>();
  light->intensity = 0.5f;
  struct Case {
    Vector3 euler;
    float expected;
  };
  // An unturned light shines along +z, straight onto the face the camera sees: 0.2 ambient + 0.5 =
  // 0.7. Turned by 180 degrees it leaves the ambient 0.2, and at 60 degrees the cosine halves its
  // share, giving 0.45.
  for (Case c : {Case{{0, 0, 0}, 0.7f}, Case{{0, 180, 0}, 0.2f}, Case{{0, 60, 0}, 0.2f + 0.5f * 0.5f}}) {
    light->transform().setEulerAngles(c.euler);
    render();
    EXPECT_NEAR(at(80, 60).r, c.expected, 0.02f) << "light turned " << c.euler.y;
  }
  light->setEnabled(false);
  render();
  EXPECT_NEAR(at(80, 60).r, 0.2f, 0.02f) << "a disabled light adds nothing";
}

TEST_P(SceneRendererTest, ParticlesDrawAsCameraFacingQuads) {
  auto* go = GameObject::create("sparks");
  go->transform().setPosition({0, 0, 5});
  auto* ps = go->addComponent<ParticleSystem>();
  // With no speed the particle stays on the view's axis. Size 2 at depth 5 reaches about 21 pixels
  // from the centre, which leaves row 10 to the background.
  ps->startSpeed = 0;
  ps->startSize = 2;
  ps->startColor = ps->endColor = Color::green();
  ps->emit(1);
  render();
  EXPECT_TRUE(near(at(80, 60), Color::green(), 0.1f)) << describe(at(80, 60));
  EXPECT_TRUE(near(at(80, 10), kBackground));
  EXPECT_EQ(SceneRenderer::lastStats().particles, 1);
}

TEST_P(SceneRendererTest, BadInputIsLoggedAndDrawsSafely) {
  log::Capture capture;
  EXPECT_EQ(Texture::load("/nonexistent/texture.png"), nullptr);
  EXPECT_TRUE(capture.contains("/nonexistent/texture.png"));

  // The indices 1 and 2 have no vertex behind them. The mesh is still returned, but without
  // triangles, so it can be handed to a renderer below.
  auto broken = Mesh::custom({{0, 0, 0}}, {0, 1, 2});
  EXPECT_EQ(broken->triangleCount(), 0);
  EXPECT_TRUE(capture.contains("does not fit"));
  // Three renderers with nothing to draw: a rejected mesh, an empty one and none at all. Drawing
  // has to get past each of them to the box without a material.
  GameObject::create("broken")->addComponent<MeshRenderer>(broken, std::make_shared<Material>());
  GameObject::create("empty")->addComponent<MeshRenderer>(std::make_shared<Mesh>(), nullptr);
  GameObject::create("no mesh")->addComponent<MeshRenderer>();

  auto* unpainted = GameObject::create("no material");
  unpainted->transform().setPosition({0, 0, 5});
  unpainted->addComponent<MeshRenderer>(Mesh::box(), nullptr);

  // Equal planes leave no depth range. The box's front face at 4.5 must still appear, so the far
  // plane used for drawing has to end up beyond it.
  camera->nearClipPlane = camera->farClipPlane = 2.0f;
  // The second call is what makes the counts below meaningful: a message written on every frame
  // would be counted at least twice.
  render();
  render();
  EXPECT_EQ(capture.count("clip planes near 2 and far 2"), 1) << "logged once, not every frame";
  EXPECT_EQ(capture.count("no material"), 1);
  EXPECT_TRUE(near(at(80, 60), Color(1, 0, 1))) << "drawn magenta with the repaired far plane " << describe(at(80, 60));

  auto tiny = std::make_shared<RenderTexture>(0, -3);
  // A size of zero or less is raised to a usable one instead of being refused.
  EXPECT_EQ(tiny->width(), 1);
  EXPECT_TRUE(tiny->readPixels().empty()) << "nothing rendered into it yet";
}

TEST_P(SceneRendererTest, MeshesReachingIntoTheViewFromOutsideStillDraw) {
  camera->farClipPlane = 10;
  // Makes an unlit square that shows from both sides, so turning it flat with a 90 degree pitch
  // cannot cull it.
  auto flat = [](const std::string& name, const Vector3& at, const Vector3& euler, float size, const Color& c) {
    auto mat = std::make_shared<Material>(name, c);
    mat->setUnlit(true);
    mat->setDoubleSided(true);
    auto* go = GameObject::create(name);
    go->transform().setPosition(at);
    go->transform().setEulerAngles(euler);
    return go->addComponent<MeshRenderer>(Mesh::quad(size, size), mat);
  };
  struct Case {
    const char* name;
    // A function rather than a finished renderer, so each shape comes into being in its own round
    // and never shares the scene with the others.
    std::function<MeshRenderer*()> make;
    int x, y;  // a pixel it must cover; (-1, -1) when nothing may show
  };
  const Color c = Color::yellow();
  // The left box's front face lies wholly outside the view: it ends at x = -3.3, while the view at
  // depth 4 ends at -3.08. Column 3 sees the box's right side instead, at a depth of about 4.5.
  // The deep box spans 7.5 to 11.5 and so crosses the far plane at 10.
  for (const Case& k : std::vector<Case>{
           {"floor whose corners all lie outside the view", [&] { return flat("floor", {0, -1, 0}, {90, 0, 0}, 200, c); },
            80, 110},
           {"box mostly left of the view", [&] { return addBox("left", {-4.3f, 0, 5}, {2, 2, 2}, c); }, 3, 60},
           {"box reaching past the far plane", [&] { return addBox("deep", {0, 0, 9.5f}, {1, 1, 4}, c); }, 80, 60},
           {"box behind the camera", [&] { return addBox("behind", {0, 0, -5}, {2, 2, 2}, c); }, -1, -1}}) {
    SCOPED_TRACE(k.name);
    MeshRenderer* r = k.make();
    render();
    if (k.x >= 0) {
      EXPECT_TRUE(near(at(k.x, k.y), c)) << describe(at(k.x, k.y));
    } else {
      EXPECT_EQ(SceneRenderer::lastStats().triangles, 0);
      EXPECT_TRUE(near(at(80, 60), kBackground));
    }
    GameObject::destroy(r->gameObject());
    step();
  }
}

TEST_P(SceneRendererTest, ChildrenDrawWhereTheirParentsPutThem) {
  struct Case {
    const char* name;
    Vector3 position, euler, scale;
  };
  // Each case puts one kind of parent transform in the way of the child, whose own local transform
  // is left alone. The negative x scale reverses the winding of the child's corners.
  for (Case c : {Case{"moved", {1.5f, 0.5f, 6}, {0, 0, 0}, {1, 1, 1}},
                 Case{"moved and turned", {-1.5f, -0.5f, 6}, {0, 35, 20}, {1, 1, 1}},
                 Case{"scaled", {0, 0, 8}, {0, 0, 0}, {2, 2, 2}},
                 Case{"mirrored", {1, 0, 6}, {0, 30, 0}, {-1, 1, 1}}}) {
    SCOPED_TRACE(c.name);
    auto* parent = GameObject::create("parent");
    parent->transform().setPosition(c.position);
    parent->transform().setEulerAngles(c.euler);
    parent->transform().setLocalScale(c.scale);
    auto* holder = GameObject::create("holder", parent);
    holder->transform().setLocalPosition({0, 0.3f, 0});
    // One-sided, so a mirroring parent that turned it inside out would hide it.
    auto mat = std::make_shared<Material>("child", Color::red());
    mat->setUnlit(true);
    auto* child = GameObject::create("child", holder);
    MeshRenderer* box = child->addComponent<MeshRenderer>(Mesh::quad(0.8f, 0.8f), mat);
    render();
    // Where the camera at the origin (60 degrees high, this picture's aspect) sees the child's centre.
    Vector3 p = box->transform().position();
    float perUnit = 0.5f * kHeight / std::tan(30 * mathf::Deg2Rad);
    // Pixel rows count downward, hence the minus for y. In the first case the child is at (1.5,
    // 0.8, 6), which gives 80 + 1.5 * 103.9 / 6 = 105.9, so column 105, and 60 - 0.8 * 103.9 / 6 =
    // 46.1, so row 46.
    int x = static_cast<int>(0.5f * kWidth + p.x * perUnit / p.z), y = static_cast<int>(0.5f * kHeight - p.y * perUnit / p.z);
    EXPECT_TRUE(near(at(x, y), Color::red())) << x << "," << y << " " << describe(at(x, y));
    EXPECT_GT(SceneRenderer::lastStats().triangles, 0);
    GameObject::destroy(parent);
    step();
  }
}

TEST_P(SceneRendererTest, TranslucentFacesBlendOverWhatLiesBehindThemOnly) {
  addBox("wall", {0, 0, 8}, {20, 20, 1}, Color::green());
  auto glass = [](const std::string& name, const Vector3& at, const Color& c) {
    auto mat = std::make_shared<Material>(name, c);
    mat->setUnlit(true);
    auto* go = GameObject::create(name);
    go->transform().setPosition(at);
    return go->addComponent<MeshRenderer>(Mesh::quad(2, 2), mat);
  };
  // Half-transparent red over the wall's green must give about (0.5, 0.5, 0). The pane covers x
  // from -2 to 0 at depth 4, and column 60 looks through it at about -0.77.
  glass("red glass in front", {-1, 0, 4}, Color(1, 0, 0, 0.5f));
  glass("blue glass behind the wall", {1, 0, 12}, Color(0, 0, 1, 0.5f));
  render();
  Color mixed = at(60, 60);  // through the red glass
  EXPECT_NEAR(mixed.r, 0.5f, 0.03f) << describe(mixed);
  EXPECT_NEAR(mixed.g, 0.5f, 0.03f) << describe(mixed);
  EXPECT_TRUE(near(at(100, 60), Color::green())) << "the wall hides the glass behind it " << describe(at(100, 60));
}

TEST_P(SceneRendererTest, ACameraClearingOnlyDepthDrawsOverThePictureBefore) {
  addBox("seen first", {-1.5f, 0, 5}, {1, 1, 1}, Color::red());
  addBox("seen second", {101.5f, 0, 5}, {1, 1, 1}, Color::green());
  auto* second = GameObject::create("second camera");
  second->transform().setPosition({100, 0, 0});
  auto* cam = second->addComponent<Camera>();
  // The higher depth makes this camera draw after the main one. With the order reversed, the main
  // camera's own clear would wipe out what this one drew.
  cam->depth = 1;
  cam->clearFlags = CameraClearFlags::Depth;
  render();
  // Each box sits 1.5 units to one side of its own camera and far outside the other's view. The
  // red one's front face is centred near column 45 and the green one's near column 115, so both
  // colours can only appear if the two pictures add up.
  EXPECT_TRUE(near(at(40, 60), Color::red())) << describe(at(40, 60));
  EXPECT_TRUE(near(at(120, 60), Color::green())) << describe(at(120, 60));
  EXPECT_TRUE(near(at(5, 5), kBackground)) << "the first camera's background stays " << describe(at(5, 5));
}

TEST_P(SceneRendererTest, ALineAlongARecedingRoadIsDrawnStraight) {
  // A road from 3 to 43 ahead, 1.5 below the camera, with a red line along it
  // at x = -1.5. The mesh is one face per side of a
  // diagonal, as a tile of the real road is cut: mapped without perspective,
  // the line would bend where the faces meet.
  constexpr int kTexels = 512;
  std::vector<uint8_t> px(kTexels * 4 * 4, 255);
  // Clearing green and blue turns white texels red. Columns 160 to 175 of 512 start at u = 0.3125,
  // and the road is 8 wide from x = -4, so the line's left edge is at -4 + 8 * 0.3125 = -1.5.
  for (int y = 0; y < 4; ++y)
    for (int x = 160; x < 176; ++x) px[(y * kTexels + x) * 4 + 1] = px[(y * kTexels + x) * 4 + 2] = 0;
  auto mat = std::make_shared<Material>("road", Color::white());
  mat->setUnlit(true);
  mat->setMainTexture(std::make_shared<Texture>(kTexels, 4, px));
  auto mesh = Mesh::custom({{-4, -1.5f, 3}, {-4, -1.5f, 43}, {4, -1.5f, 43}, {4, -1.5f, 3}}, {0, 1, 2, 0, 2, 3},
                           {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
  GameObject::create("road")->addComponent<MeshRenderer>(mesh, mat);
  render();
  // The line's left edge, row by row, runs straight toward the vanishing point:
  // each row keeps within a pixel of the straight line through them all.
  std::vector<std::pair<float, float>> edge;  // row, column
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      Color c = at(x, y);
      if (c.r > 0.8f && c.g < 0.3f) {
        // Only the first red pixel of a row counts, as the line's left edge. One in column 0 would
        // be cut off by the picture's border and say nothing about the slope.
        if (x > 0) edge.emplace_back(static_cast<float>(y), static_cast<float>(x));
        break;
      }
    }
  ASSERT_GT(edge.size(), 40u);
  float sy = 0, sx = 0, syy = 0, sxy = 0;
  // Sums for a least-squares line with the column as a function of the row. That way round suits
  // the data, which holds at most one column for each row.
  for (auto [y, x] : edge) sy += y, sx += x, syy += y * y, sxy += x * y;
  const auto n = static_cast<float>(edge.size());
  const float slope = (n * sxy - sy * sx) / (n * syy - sy * sy), offset = (sx - slope * sy) / n;
  // The edge is 1.5 left of the camera and 1.5 below it, so at any depth it moves as far left as
  // down: column = 140 - row, a slope of -1.
  EXPECT_NEAR(slope, -1.0f, 0.05f) << "the line leans as the view shows it";
  // (SDL's geometry rounds the corners of the faces it is given to whole pixels.)
  for (auto [y, x] : edge) EXPECT_NEAR(x, offset + slope * y, 1.1f) << "row " << y;
}

TEST_P(SceneRendererTest, OfFacesAtTheSameDepthTheLaterMeshShowsHoweverManyOthersAreDrawn) {
  // Two squares in one plane overlapping in the middle (lit windows on a wall,
  // say); the other squares, in that plane and nearer, only change how many
  // faces are sorted around them.
  auto square = [](const std::string& name, const Vector3& at, float size, const Color& c) {
    auto mat = std::make_shared<Material>(name, c);
    mat->setUnlit(true);
    auto* go = GameObject::create(name);
    go->transform().setPosition(at);
    return go->addComponent<MeshRenderer>(Mesh::quad(size, size), mat)->gameObject();
  };
  // At depth 6 the two squares overlap for about 10 pixels on either side of column 80, so the
  // centre pixel is a tie that creation order has to settle for green.
  square("first", {-0.4f, 0, 6}, 2, Color::red());
  square("second", {0.4f, 0, 6}, 2, Color::green());
  for (int others : {0, 12, 60, 250}) {
    SCOPED_TRACE(testing::Message() << others << " other squares");
    std::vector<GameObject*> added;
    for (int i = 0; i < others; ++i) {
      // The extras stand 3.6 to either side, in nine rows from -1.8 to 1.8, and never reach the
      // centre. Two of three share the plane at depth 6; every third has a depth of its own,
      // starting at 5 and reaching 7.49 for i = 249.
      const float side = i % 2 ? 1.0f : -1.0f, row = static_cast<float>(i % 9) * 0.45f - 1.8f;
      added.push_back(square("other", {side * 3.6f, row, i % 3 ? 6.0f : 5.0f + 0.01f * static_cast<float>(i)}, 0.3f,
                             Color::white()));
    }
    render();
    EXPECT_TRUE(near(at(80, 60), Color::green())) << describe(at(80, 60));
    for (auto* go : added) GameObject::destroy(go);
    step();
  }
}

INSTANTIATE_TEST_SUITE_P(Fills, SceneRendererTest,
                         testing::Values(SceneRenderer::Fill::Geometry, SceneRenderer::Fill::Rasterizer),
                         [](const testing::TestParamInfo<SceneRenderer::Fill>& info) {
                           return info.param == SceneRenderer::Fill::Geometry ? "SdlGeometry" : "Rasterizer";
                         });

// A busy scene (sky, fog, a light, textures, see-through faces, particles) comes
// out the same from SDL's geometry and from the rasteriser.
TEST_F(RenderFixture, BothFillsDrawTheSamePicture) {
  // This test runs on the plain fixture, so render() draws once with whatever fill and thread
  // count are set at that moment.
  camera->clearFlags = CameraClearFlags::Skybox;
  camera->transform().setEulerAngles({10, 0, 0});
  RenderSettings::setFog(true);
  RenderSettings::setFogMode(FogMode::Linear);
  RenderSettings::setFogDistances(2, 30);
  GameObject::create("sun")->addComponent<Light>()->transform().setEulerAngles({40, 30, 0});
  // Eight by eight squares. SDL's software geometry rounds texture coordinates
  // to whole texels at every corner, and the near road is cut into small faces
  // for it: with 64 texels a square those corners land within a pixel.
  constexpr int kTexels = 512;
  std::vector<uint8_t> checker(kTexels * kTexels * 4);
  for (int i = 0; i < kTexels * kTexels; ++i) {
    // Squares of 64 texels alternate by the parity of their column plus row. Texel (70, 10) is in
    // square (1, 0), an odd sum, so its red is 230 and its green 25.
    uint8_t v = ((i % kTexels) / 64 + (i / kTexels) / 64) % 2 ? 230 : 40;
    checker[i * 4] = v, checker[i * 4 + 1] = static_cast<uint8_t>(255 - v), checker[i * 4 + 2] = 90, checker[i * 4 + 3] = 255;
  }
  auto texture = std::make_shared<Texture>(kTexels, kTexels, checker);
  auto* road = GameObject::create("road");
  // Pitched flat and centred at depth 15, the 30 long quad runs from under the camera to 30 ahead,
  // so it also exercises clipping at the near plane.
  road->transform().setPosition({0, -1.5f, 15});
  road->transform().setEulerAngles({90, 0, 0});
  auto roadMat = std::make_shared<Material>("road", Color::white());
  roadMat->setMainTexture(texture);
  road->addComponent<MeshRenderer>(Mesh::quad(8, 30), roadMat);
  for (int i = 0; i < 12; ++i) {
    auto* car = addBox("car", {static_cast<float>(i % 3) * 2.5f - 2.5f, -0.8f, 4.0f + static_cast<float>(i) * 2.2f},
                       {1.6f, 1.2f, 3}, Color(0.2f + 0.06f * static_cast<float>(i), 0.3f, 0.8f), false);
    car->transform().setEulerAngles({0, static_cast<float>(i) * 17.0f, 0});
  }
  addBox("glass", {0.5f, 0, 3}, {1.5f, 1.5f, 0.1f}, Color(1, 1, 1, 0.4f), false);
  auto* smoke = GameObject::create("smoke");
  smoke->transform().setPosition({-1, -0.5f, 6});
  auto* ps = smoke->addComponent<ParticleSystem>();
  ps->startSpeed = 0.5f;
  ps->startSize = 0.8f;
  ps->emit(20);
  // The smoke is moved on once, here. No frame is stepped between the drawings below, so they all
  // show the same particles.
  ps->simulate(0.3f);

  std::vector<uint8_t> pictures[2];
  SceneRenderer::Fill fills[2] = {SceneRenderer::Fill::Geometry, SceneRenderer::Fill::Rasterizer};
  SceneRenderer::setFillThreads(6);
  for (int i = 0; i < 2; ++i) {
    SceneRenderer::setFill(fills[i]);
    // Starting from black keeps one fill's pixels from standing in for something the other failed
    // to draw.
    device->clear(Color::black());
    render();
    pictures[i] = device->readPixels();
  }
  // The rasteriser's bands on several threads make exactly its one-thread picture.
  SceneRenderer::setFillThreads(1);
  // The rasteriser is still the chosen fill from the loop's last round, where it drew with six
  // threads; only the thread count has changed.
  device->clear(Color::black());
  render();
  SceneRenderer::setFillThreads(0);
  EXPECT_TRUE(device->readPixels() == pictures[1]) << "the banded fill differs from the one-thread fill";
  // The static settings are restored before the ASSERT below, which leaves the test at once when
  // it fails.
  SceneRenderer::setFill(SceneRenderer::Fill::Automatic);
  ASSERT_GT(SceneRenderer::lastStats().triangles, 100);
  // SDL's faces put a texel boundary up to a pixel from where the rasteriser
  // does: a pixel is off when no pixel next to it in the other picture matches.
  auto differs = [&](size_t a, size_t b) {
    // The arguments are byte offsets, a into SDL's picture and b into the rasteriser's. Only red,
    // green and blue count, and up to 2 levels of difference pass as equal.
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(pictures[0][a + c] - pictures[1][b + c]));
    return worst > 2;
  };
  int off = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const size_t p = (static_cast<size_t>(y) * kWidth + x) * 4;
      // A pixel of SDL's picture matches if the rasteriser has its colour at the same place or
      // directly left, right, above or below. The bounds checks stop a pixel at the edge from
      // being compared with the far end of the next row or with bytes outside the picture.
      bool matched = !differs(p, p);
      for (int d : {-1, 1}) {
        if (x + d >= 0 && x + d < kWidth) matched = matched || !differs(p, p + d * 4);
        if (y + d >= 0 && y + d < kHeight) matched = matched || !differs(p, p + static_cast<size_t>(d * kWidth * 4));
      }
      off += !matched;
    }
  // One pixel in a hundred may stay unmatched: fewer than 192 of 19200.
  EXPECT_LT(off, kWidth * kHeight / 100) << off << " pixels differ";
}
