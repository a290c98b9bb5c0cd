// A headless app with an off-screen software device and a camera at the origin
// looking along +z, for pixel checks of the scene renderer.
#pragma once

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/graphics/graphics_device.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

class RenderFixture : public EngineFixture {
 protected:
  // The centre is pixel (80, 60). With a view 60 degrees high, one unit at depth z spans about 60
  // / tan30 = 103.9 pixels divided by z, which is how the pixel positions in the tests can be
  // worked out.
  static constexpr int kWidth = 160, kHeight = 120;
  const engine::Color kBackground{0.0f, 0.0f, 0.4f, 1.0f};

  void SetUp() override {
    EngineFixture::SetUp();
    engine::RenderPipeline::clear();
    device = engine::GraphicsDevice::createOffscreen(kWidth, kHeight);
    ASSERT_TRUE(device);
    auto* go = engine::GameObject::create("Main Camera");
    go->setTag("MainCamera");
    camera = go->addComponent<engine::Camera>();
    camera->backgroundColor = kBackground;
  }
  // The base tears the scene down first, while the device still exists; the pipeline is cleared
  // before the device goes.
  void TearDown() override {
    EngineFixture::TearDown();
    engine::RenderPipeline::clear();
    device.reset();
  }
  // Each box gets a material of its own, and its size goes into the mesh rather than the
  // transform. Unlit is the default so that a pixel can be compared with the plain colour.
  engine::MeshRenderer* addBox(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                               const engine::Color& color, bool unlit = true) {
    auto* go = engine::GameObject::create(name);
    go->transform().setPosition(position);
    auto mat = std::make_shared<engine::Material>(name, color);
    mat->setUnlit(unlit);
    return go->addComponent<engine::MeshRenderer>(engine::Mesh::box(size), mat);
  }
  void render() { engine::RenderPipeline::draw(*device); }
  engine::Color at(int x, int y) const { return device->pixel(x, y); }

  std::unique_ptr<engine::GraphicsDevice> device;
  engine::Camera* camera = nullptr;
};

// Alpha is not compared. The default tolerance of 0.03 is a little over 7 of 255 levels.
inline bool near(const engine::Color& a, const engine::Color& b, float tolerance = 0.03f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

inline std::string describe(const engine::Color& c) { return fmt::format("({:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b); }

}  // namespace testing_support
