#include "engine/ui/ui_painter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/screen.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/canvas.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

struct ShapeCase {
  const char* name;
  UiRect rect;  // canvas units, 1280x720 canvas
  float radius;
};

// Panels, buttons, pills and circles at awkward positions, some partly off-screen.
const ShapeCase kShapes[] = {
    {"panel", {240, 160, 800, 400}, 16},
    {"button off whole pixels", {101.3f, 57.9f, 317.7f, 61.1f}, 12},
    {"pill", {400.5f, 300.25f, 300, 60}, 30},
    {"tall pill", {903.7f, 100.1f, 41, 500}, 20.5f},
    {"radius past half the rect", {50, 600, 90, 70}, 80},
    {"tiny", {1001.2f, 650.7f, 7.3f, 5.1f}, 3},
    {"off the top left", {-60.4f, 680.2f, 200, 120}, 24},
    {"off the bottom right", {1200.6f, -40.3f, 150, 100}, 40},
    {"circle", {-56, 116, 560, 560}, 280},
};

const int kDeviceSizes[][2] = {{1280, 720}, {320, 180}, {960, 540}};

class UiPainterTest : public testing_support::EngineFixture {
 protected:
  void useDevice(int width, int height) {
    Screen::setSize(width, height);
    device = GraphicsDevice::createOffscreen(width, height);
    ASSERT_TRUE(device);
    if (!canvas) canvas = ui_test::canvas()->getComponent<Canvas>();
  }
  std::vector<uint8_t> draw(const ShapeCase& shape, const Color& color, float turnDegrees = 0) {
    device->clear(Color::black());
    {
      UiPainter painter(*device, *canvas);
      // Turning about the device's top-left corner leaves every corner point
      // exactly where it was for so small an angle.
      painter.setRotation({0, 720}, turnDegrees);
      painter.roundedRect(shape.rect, shape.radius, color);
    }
    return device->readPixels();
  }
  std::unique_ptr<GraphicsDevice> device;
  Canvas* canvas = nullptr;
};

TEST_F(UiPainterTest, UprightRoundedRectsCoverTheTrianglesPixels) {
  // Upright shapes go out as rows of rects; a negligible turn sends the same
  // outline through SDL's triangle rasteriser instead.
  for (const auto& size : kDeviceSizes) {
    useDevice(size[0], size[1]);
    for (const ShapeCase& shape : kShapes) {
      SCOPED_TRACE(testing::Message() << shape.name << " at " << size[0] << "x" << size[1]);
      auto rows = draw(shape, Color::white());
      auto triangles = draw(shape, Color::white(), 1e-30f);
      int lit = 0, differing = 0;
      for (size_t i = 0; i < rows.size(); i += 4) {
        lit += rows[i] != 0;
        differing += rows[i] != triangles[i];
      }
      EXPECT_EQ(differing, 0);
      EXPECT_GT(lit, 0);
    }
  }
}

TEST_F(UiPainterTest, TranslucentRoundedRectsBlendEachPixelOnce) {
  // Pieces that overlapped would blend twice somewhere; gaps would leave black
  // inside the shape.
  useDevice(320, 180);
  const Color halfWhite{1, 1, 1, 0.5f};
  for (const ShapeCase& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    auto px = draw(shape, halfWhite);
    const float scale = 0.25f, radius = std::min(shape.radius, std::min(shape.rect.width, shape.rect.height) / 2);
    const UiRect r{shape.rect.x * scale, (720 - shape.rect.yMax()) * scale, shape.rect.width * scale,
                   shape.rect.height * scale};
    const float rp = radius * scale;
    uint8_t once = 0;
    int inside = 0, blendedTwice = 0, gaps = 0, strays = 0;
    for (int y = 0; y < 180; ++y)
      for (int x = 0; x < 320; ++x) {
        const uint8_t v = px[static_cast<size_t>(y * 320 + x) * 4];
        if (v != 0 && once == 0) once = v;
        blendedTwice += v != 0 && v != once;
        // Distance of the pixel centre outside the ideal shape (negative inside).
        const float cx = std::clamp(x + 0.5f, r.x + rp, r.xMax() - rp);
        const float cy = std::clamp(y + 0.5f, r.y + rp, r.yMax() - rp);
        const float outside = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - rp;
        if (outside < -1.5f) {
          ++inside;
          gaps += v == 0;
        }
        strays += outside > 1.5f && v != 0;
      }
    EXPECT_EQ(blendedTwice, 0);
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(strays, 0);
    EXPECT_NEAR(once, 128, 2);
    if (shape.rect.width > 20) {
      EXPECT_GT(inside, 0);
    }
  }
}

struct SpotCase {
  const char* name;
  Vector2 centre;  // screen widths, y up in the width-square
  float radius;    // screen widths
};

// A half-white layer (each pixel blended once) over the whole screen with its circle in several places,
// at the edge and past it, on a 16:9 and a square-ish screen.
const SpotCase kSpots[] = {
    {"right of the middle", {0.75f, 0.5f}, 0.1f},
    {"top left corner", {0.02f, 0.8f}, 0.05f},
    {"centre off the screen", {1.1f, 0.5f}, 0.2f},
    {"small", {0.31f, 0.43f}, 0.01f},
};

class SpotlightTest : public UiPainterTest {
 protected:
  std::vector<uint8_t> drawSpot(const SpotCase& spot, float turnDegrees) {
    device->clear(Color::black());
    {
      UiPainter painter(*device, *canvas);
      painter.setRotation({0, 720}, turnDegrees);
      const Vector2 size = canvas->size();
      painter.spotlight({0, 0, size.x, size.y}, spot.centre, spot.radius, Color{1, 1, 1, 0.5f});
    }
    return device->readPixels();
  }
};

TEST_F(SpotlightTest, LeavesTheCircleClearAndDarkensTheRestOnBothPaths) {
  for (const auto& size : {std::pair{1920, 1080}, std::pair{800, 640}}) {
    useDevice(size.first, size.second);
    const float w = static_cast<float>(size.first), h = static_cast<float>(size.second);
    for (const SpotCase& spot : kSpots) {
      SCOPED_TRACE(testing::Message() << spot.name << " at " << size.first << "x" << size.second);
      auto rows = drawSpot(spot, 0);
      auto triangles = drawSpot(spot, 1e-30f);  // SDL's triangles, as an accelerated renderer draws it
      const float cx = spot.centre.x * w, cy = h - (spot.centre.y * w - (w - h) / 2), r = spot.radius * w;
      int wrongRows = 0, wrongTriangles = 0, clear = 0;
      for (int y = 0; y < size.second; ++y)
        for (int x = 0; x < size.first; ++x) {
          const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r;
          if (std::fabs(d) < 1.5f) continue;  // the rim may go either way
          const bool dark = d > 0;
          const size_t i = static_cast<size_t>(y * size.first + x) * 4;
          clear += !dark;
          // Half white blended once on black; SDL's triangles round a shade differently.
          auto wrong = [dark](uint8_t v) { return dark ? std::abs(v - 128) > 2 : v != 0; };
          wrongRows += wrong(rows[i]);
          wrongTriangles += wrong(triangles[i]);
        }
      EXPECT_EQ(wrongRows, 0);
      EXPECT_EQ(wrongTriangles, 0);
      EXPECT_GT(clear, 0);
    }
  }
}

TEST(SpotlightCentreTest, AScreenPointInScreenWidthsWithTheScreenCentredInItsSquare) {
  struct Case {
    Vector2 pixel;  // y down
    float w, h;
    Vector2 centre;
  };
  const Case cases[] = {{{1440, 540}, 1920, 1080, {0.75f, 0.5f}},
                        {{0, 1080}, 1920, 1080, {0, 420.0f / 1920}},
                        {{960, 0}, 1920, 1080, {0.5f, 1500.0f / 1920}},
                        {{360, 640}, 720, 1280, {0.5f, 0.5f}}};
  for (const Case& c : cases) {
    Vector2 got = UiPainter::spotlightCentre(c.pixel, c.w, c.h);
    EXPECT_FLOAT_EQ(got.x, c.centre.x);
    EXPECT_FLOAT_EQ(got.y, c.centre.y);
  }
}

TEST_F(SpotlightTest, ARadiusOfTwoScreenWidthsClearsEverythingAndNoneDarkensAll) {
  useDevice(1920, 1080);
  for (float turn : {0.0f, 1e-30f}) {
    auto open = drawSpot({"open", {0.5f, 0.5f}, 2}, turn);
    auto shut = drawSpot({"shut", {0.5f, 0.5f}, 0}, turn);
    int lit = 0, unlit = 0;
    for (size_t i = 0; i < open.size(); i += 4) {
      lit += open[i] != 0;
      unlit += shut[i] == 0;
    }
    EXPECT_EQ(lit, 0);
    EXPECT_EQ(unlit, 0);
  }
}

}  // namespace
