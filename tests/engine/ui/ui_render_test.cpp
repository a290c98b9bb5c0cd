/*
 * Renders UI objects into a small offscreen device and checks the pixels that come out. Tests
 * build objects under the shared canvas root, step the engine where needed, draw over black and
 * then sample points given in canvas units. Canvas y points up while device rows run down, so the
 * helpers flip it. The helpers also assume four canvas units to a pixel; the test with a larger
 * device reads its pixels directly.
 */
#include <gtest/gtest.h>


#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/font_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/mark_pictures.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_texture.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_folders.h"

using namespace engine;
using ui_test::panel;
using ui_test::place;

namespace {

// A 320x180 picture of a 1280x720 canvas: one pixel per four canvas units.
class UiRenderTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::setSize(320, 180);
    device = GraphicsDevice::createOffscreen(320, 180);
    ASSERT_TRUE(device);
    root = ui_test::canvas();
  }
  void TearDown() override {
    // The font cache is a shared instance and one test points it at files that don't exist, so the
    // regular fonts go back in after every test.
    FontCache::instance().setFontFiles(FontCache::kRegular, FontCache::kBold);
    EngineFixture::TearDown();
  }
  void render() {
    // Clearing first keeps one drawing from leaking into the next when a test renders several
    // times.
    device->clear(Color::black());
    UiRenderer::draw(*device);
  }
  // Canvas point -> device pixel.
  Color at(Vector2 canvasPoint) const {
    // For example, canvas point (300, 500) reads pixel (75, 55).
    return device->pixel(static_cast<int>(canvasPoint.x / 4), static_cast<int>((720 - canvasPoint.y) / 4));
  }
  // Brightness is the sum of the three channels, from 0 to 3, so a threshold of 2.5 counts only
  // nearly white pixels. The right and bottom edges are exclusive.
  int litPixels(const UiRect& canvasRect, float threshold = 0.3f) const {
    int lit = 0;
    for (int y = static_cast<int>((720 - canvasRect.yMax()) / 4); y < static_cast<int>((720 - canvasRect.y) / 4); ++y)
      for (int x = static_cast<int>(canvasRect.x / 4); x < static_cast<int>(canvasRect.xMax() / 4); ++x) {
        Color c = device->pixel(x, y);
        if (c.r + c.g + c.b > threshold) ++lit;
      }
    return lit;
  }
  // Compares each channel by itself and ignores alpha.
  static bool near(const Color& a, const Color& b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
  }
  std::unique_ptr<GraphicsDevice> device;
  GameObject* root = nullptr;
};

TEST_F(UiRenderTest, APanelWithTextAndAFilledBarDrawsWhereTheyAre) {
  Color blue, green;
  // The expected colours come from the registry by name, so the checks follow the palette.
  ASSERT_TRUE(SpriteRegistry::namedColor("blue", blue));
  ASSERT_TRUE(SpriteRegistry::namedColor("green", green));
  // Panel: canvas x 240..1040, y 160..560.
  auto* p = panel("panel", root, {0, 0}, {800, 400}, "panel_blue");
  auto* title = place("title", p, {0, 100}, {760, 120})->addComponent<Text>("Redline © ®");
  title->fontSize = 96;
  title->alignment = TextAnchor::MiddleCenter;
  // Bar: x 340..940, y 200..260, filled 30%.
  panel("barBack", p, {0, -130}, {600, 60}, "bar_dark");
  auto* fill = panel("barFill", p, {0, -130}, {600, 60}, "square_green")->getComponent<Image>();
  fill->type = ImageType::Filled;
  // 30% of 600 ends the fill at x 520. The samples at 508 and 544 lie close on either side of that
  // edge.
  fill->fillAmount = 0.3f;
  step();
  render();

  EXPECT_TRUE(near(at({300, 500}), blue)) << "inside the panel, away from its text and bar";
  EXPECT_TRUE(near(at({150, 360}), Color::black())) << "outside the panel";
  EXPECT_GT(litPixels({280, 410, 720, 120}, 2.5f), 100) << "white text on the panel";
  EXPECT_TRUE(near(at({340 + 600 * 0.15f, 230}), green)) << "the filled part";
  EXPECT_TRUE(near(at({340 + 600 * 0.28f, 230}), green));
  // The wide tolerance makes this check stricter: the colour must be clearly different from green,
  // not just a shade off.
  EXPECT_FALSE(near(at({340 + 600 * 0.34f, 230}), green, 0.2f)) << "past 30%";
  EXPECT_FALSE(near(at({340 + 600 * 0.8f, 230}), green, 0.2f));
}

TEST_F(UiRenderTest, ColourSpansRender) {
  auto* red = place("red", root, {300, 0}, {400, 300})->addComponent<Text>("<color=#FF0000>RED</color> white");
  red->fontSize = 100;
  step();
  render();
  int reddish = 0;
  // The text's rect covers pixel columns 185 to 285, so scanning the right half is enough. White
  // letters fail the green and blue limits and aren't counted.
  for (int y = 0; y < 180; ++y)
    for (int x = 160; x < 320; ++x) {
      Color c = device->pixel(x, y);
      if (c.r > 0.6f && c.g < 0.2f && c.b < 0.2f) ++reddish;
    }
  EXPECT_GT(reddish, 20) << "the span is red";
}

TEST_F(UiRenderTest, CoinAndTicketMarksDrawAsPicturesInTheColourOfTheirText) {
  // Half the canvas's size, so that the picture is readable.
  Screen::setSize(640, 360);
  // Replaces the device from SetUp. One pixel is now two canvas units, so at() and litPixels()
  // would read the wrong places here.
  device = GraphicsDevice::createOffscreen(640, 360);
  ASSERT_TRUE(device);
  const Color gold = Color::fromBytes(255, 200, 40), dark = Color::fromBytes(30, 30, 30);
  // A mid-tone blue that differs from all three text colours, so that a mark's pixels can be told
  // from the background.
  panel("back", root, {0, 0}, {1280, 720}, "square")->getComponent<Image>()->setColor(Color::fromBytes(90, 110, 150));
  struct Line {
    const char* text;
    Color colour;
    float y;  // canvas units from the middle
  };
  // The marks are the ordinary characters U+00A9 for the coin and U+00AE for the ticket, typed
  // within the text.
  const Line lines[] = {{"225\u00A9  +4\u00A9  0\u00A9", gold, 200}, {"Buy 1\u00AE", dark, 0}, {"5\u00AE", Color::white(), -200}};
  for (const Line& l : lines) {
    auto* t = place(l.text, root, {0, l.y}, {1200, 160})->addComponent<Text>(l.text);
    t->fontSize = 96;
    t->setColor(l.colour);
  }
  step();
  device->clear(Color::black());
  UiRenderer::draw(*device);
  const auto path = testing_support::picturePath("redline-ui", "marks.png");
  EXPECT_TRUE(device->savePng(path)) << path;

  // Each mark's pixels: the columns after the text before it, in the text's rows.
  FontCache& fonts = FontCache::instance();
  const int px = 48, left = 20;  // 96 canvas units at half size; the texts' rects start 40 canvas units in
  struct Mark {
    int line;
    std::string before, with;
    float aspect;  // width by height of the picture
  };
  for (const Mark& m : {Mark{0, "225", "225\u00A9", 1.0f}, Mark{1, "Buy 1", "Buy 1\u00AE", 1.6f}, Mark{2, "5", "5\u00AE", 1.6f}}) {
    SCOPED_TRACE(m.with);
    const Line& l = lines[m.line];
    // The difference between the two measured widths is the room the mark takes, which must equal
    // the picture's own advance.
    const int x0 = left + fonts.measure(false, px, m.before), x1 = left + fonts.measure(false, px, m.with);
    // Looking at the last byte is enough to tell the marks apart: in UTF-8 they are C2 A9 and C2
    // AE.
    EXPECT_EQ(x1 - x0, MarkPictures::advance(m.with.back() == '\xA9' ? MarkPictures::kCoin : MarkPictures::kTicket, px));
    // The text's rect is 160 units high, so it starts 80 above its centre. For y = 200 that gives
    // rows 40 to 119.
    const int top = static_cast<int>((360 - l.y - 80) / 2), bottom = top + 80;
    // The bounds start inside out, so that the first differing pixel sets all four and an
    // untouched maxX of -1 means that nothing was found.
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
    // Column 5 lies left of every text, which start at column 20, so this is pure background.
    const Color back = device->pixel(5, top + 5);
    for (int y = top; y < bottom; ++y)
      for (int x = x0; x < x1; ++x)
        if (!near(device->pixel(x, y), back, 0.1f)) {
          minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    // Stops here when nothing was found, since the sizes below would be computed from the starting
    // bounds.
    ASSERT_GE(maxX, 0) << "nothing drawn for the mark";
    const float w = static_cast<float>(maxX - minX + 1), h = static_cast<float>(maxY - minY + 1);
    EXPECT_NEAR(w / h, m.aspect, 0.2f);
    // At 48 pixels the coin should be about 37 high and the ticket about 29.
    EXPECT_NEAR(h, m.aspect > 1.2f ? 0.6f * px : 0.78f * px, 3) << "about the height of the digits";
    // Solid in the middle, unlike the font's ringed letters, and in the text's hue.
    const Color middle = device->pixel((minX + maxX) / 2, (minY + maxY) / 2);
    EXPECT_FALSE(near(middle, back, 0.1f));
    // Pixels on the mark's edge are mixed with the background, so the brightest one stands for the
    // full text colour. That works for gold and white, which are brighter than the background. For
    // the dark line the background itself would win, hence the middle pixel there.
    Color brightest = Color::black();
    for (int y = minY; y <= maxY; ++y)
      for (int x = minX; x <= maxX; ++x) {
        Color c = device->pixel(x, y);
        if (c.r + c.g + c.b > brightest.r + brightest.g + brightest.b) brightest = c;
      }
    if (m.line == 1) brightest = middle;  // dark text: its picture is dark too
    EXPECT_TRUE(near(brightest, l.colour, 0.12f)) << brightest.r << " " << brightest.g << " " << brightest.b;
  }
}

// One fill setting with two sample points, one that must be painted and one that must stay black.
// The origin picks the starting edge: for a horizontal fill 0 is the left and 1 the right.
struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  float amount;
  Vector2 filled, empty;  // offsets from the image's centre, canvas units
};

TEST_F(UiRenderTest, FillMethodsShowTheRightPart) {
  // The image is 400 units square, so offsets run from -200 to 200. A vertical quarter fills from
  // -200 to -100, which takes in -160 but not 0. A radial quarter covers the upper right, and
  // three quarters leave only the upper left empty.
  const FillCase cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, 0.5f, {-100, 0}, {100, 0}},
      {"horizontal from the right", FillMethod::Horizontal, 1, 0.5f, {100, 0}, {-100, 0}},
      {"vertical from the bottom", FillMethod::Vertical, 0, 0.25f, {0, -160}, {0, 0}},
      {"radial, a quarter clockwise from the top", FillMethod::Radial360, 0, 0.25f, {100, 100}, {-100, 100}},
      {"radial, three quarters", FillMethod::Radial360, 0, 0.75f, {-100, -100}, {-100, 100}},
  };
  auto* image = panel("gauge", root, {0, 0}, {400, 400}, "square")->getComponent<Image>();
  image->type = ImageType::Filled;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    // No step between the cases: changed fill fields must show in the very next drawing.
    render();
    Vector2 centre{640, 360};
    EXPECT_TRUE(near(at(centre + c.filled), Color::white()));
    EXPECT_TRUE(near(at(centre + c.empty), Color::black()));
  }
}

TEST_F(UiRenderTest, DesaturatedTexturesAndSpritesTurnGrey) {
  auto* tex = panel("tex", root, {-300, 0}, {200, 200}, "square")->getComponent<Image>();
  // Desaturation is checked on two routes, a texture set directly here and a named sprite below.
  tex->setTexture(UiTexture::solid(8, 8, Color::fromBytes(255, 0, 0)));
  tex->material = UiMaterial::Desaturated;
  auto* sprite = panel("sprite", root, {300, 0}, {200, 200}, "square_red")->getComponent<Image>();
  sprite->material = UiMaterial::Desaturated;
  render();
  for (Vector2 p : {Vector2{340, 360}, Vector2{940, 360}}) {
    Color c = at(p);
    // Black would pass the equal-channel checks too, so this makes sure that something was drawn.
    EXPECT_GT(c.r, 0.1f);
    EXPECT_NEAR(c.r, c.g, 0.02f);
    EXPECT_NEAR(c.g, c.b, 0.02f);
  }
}

TEST_F(UiRenderTest, AMissingFontOrSpriteIsLoggedAndDrawsNothingElse) {
  // Has to exist before the fonts change and the objects are built, or their messages could be
  // missed.
  log::Capture capture;
  FontCache::instance().setFontFiles("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
  place("label", root, {0, 0}, {600, 200})->addComponent<Text>("no font");
  panel("odd", root, {0, 0}, {100, 100}, "no_such_sprite");
  step();
  render();
  EXPECT_TRUE(capture.contains("Cannot open the font /nonexistent/font.ttf"));
  EXPECT_TRUE(capture.contains("No sprite named 'no_such_sprite'"));
  // Covers the whole picture: neither the text nor the unknown sprite may leave a placeholder
  // behind.
  EXPECT_EQ(litPixels({0, 0, 1280, 720}), 0);
}

}  // namespace
