/*
 * Checks the camera's mapping between world, viewport and screen, how the main camera is picked,
 * and how renderers choose the material they draw with. The camera tests share a fixture that sets
 * a 200 by 100 screen before it creates its camera, so the aspect is 2 until a target texture is
 * set. The material test runs without that fixture, on renderers built as plain locals, and clears
 * the global shader values it sets.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {
class CameraTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::setSize(200, 100);
    camera = GameObject::create("cam")->addComponent<Camera>();
  }
  Camera* camera = nullptr;
};

void expectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST_F(CameraTest, WorldToViewportMatchesHandComputedPoints) {
  const float t30 = std::tan(30.0f * mathf::Deg2Rad);
  struct Case {
    bool ortho;
    Vector3 world, viewport;
  };
  // fov 60 and aspect 2: at 10 units the view spans +-10*tan30 up and twice that across.
  for (Case c : {Case{false, {0, 0, 10}, {0.5f, 0.5f, 10}}, Case{false, {0, 10 * t30, 10}, {0.5f, 1, 10}},
                 Case{false, {-20 * t30, 0, 10}, {0, 0.5f, 10}}, Case{false, {5 * t30, -2.5f * t30, 5}, {0.75f, 0.25f, 5}},
                 Case{true, {0, 5, 3}, {0.5f, 1, 3}}, Case{true, {5, -2.5f, 7}, {0.75f, 0.25f, 7}}}) {
    SCOPED_TRACE(c.ortho ? "orthographic" : "perspective");
    // The z of a viewport point is the distance ahead of the camera, not a 0 to 1 depth, which
    // lets the second call undo the first. In the last perspective case 5 * tan30 is half of the
    // 10 * tan30 the view reaches sideways at depth 5, so x is 0.5 + 0.25 = 0.75.
    camera->orthographic = c.ortho;
    expectNear(camera->worldToViewportPoint(c.world), c.viewport);
    expectNear(camera->viewportToWorldPoint(c.viewport), c.world);
  }
}

TEST_F(CameraTest, MovedAndTurnedCameraRoundTripsThroughViewportAndScreen) {
  camera->transform().setPosition({3, 2, -4});
  camera->transform().setEulerAngles({10, 90, 0});
  expectNear(camera->worldToViewportPoint(Vector3{3, 2, -4} + camera->transform().forward() * 8), {0.5f, 0.5f, 8});
  for (Vector3 p : {Vector3{10, 1, -3}, Vector3{12, 4, -6}}) {
    Vector3 s = camera->worldToScreenPoint(p);
    expectNear(camera->screenToWorldPoint(s), p);
  }
  // From here the texture's 64 pixels replace the screen's 200 as the width.
  camera->targetTexture = std::make_shared<RenderTexture>(64, 32);
  EXPECT_EQ(camera->pixelWidth(), 64);
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndOrdersByDepth) {
  auto* tagged = GameObject::create("tagged")->addComponent<Camera>();
  tagged->gameObject()->setTag("MainCamera");
  tagged->depth = -1;
  EXPECT_EQ(Camera::main(), tagged);
  EXPECT_EQ(Camera::allCameras().front(), tagged);
  // With the tagged camera inactive, main() has to fall back to the untagged one.
  tagged->gameObject()->setActive(false);
  EXPECT_EQ(Camera::main(), camera);
}

TEST(MaterialTest, RendererCopiesAreItsOwnAndPropertiesFallBackToGlobals) {
  auto shared = std::make_shared<Material>("paint", Color::red());
  MeshRenderer a(Mesh::box(), shared), b(Mesh::box(), shared);
  a.material()->setColor(Color::blue());
  a.material()->setFloat("_Alpha", 0.5f);
  // Only a asked for material(), which gave it a copy; b still draws with the shared one and must
  // stay red.
  EXPECT_EQ(b.drawMaterial().color(), Color::red());
  EXPECT_EQ(shared->color(), Color::red());
  EXPECT_EQ(a.drawMaterial().color(), Color::blue());
  EXPECT_EQ(a.material(), a.material()) << "one copy, made once";

  Shader::setGlobalFloat("_Alpha", 0.25f);
  Shader::setGlobalColor("_PatternColor", Color::green());
  EXPECT_FLOAT_EQ(a.drawMaterial().getFloat("_Alpha"), 0.5f) << "the material's own value wins";
  EXPECT_FLOAT_EQ(b.drawMaterial().getFloat("_Alpha"), 0.25f);
  EXPECT_EQ(b.drawMaterial().getColor("_PatternColor"), Color::green());
  EXPECT_EQ(b.drawMaterial().getColor("_Missing", Color::grey()), Color::grey());
  Shader::clearGlobals();
}
