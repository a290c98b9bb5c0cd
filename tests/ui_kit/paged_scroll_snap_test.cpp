/*
 * Builds a strip of map pages in a ScrollRect and checks how PagedScrollSnap moves it from page to
 * page. The fixture makes the strip, its pages and a row of toggle dots, then steps until the snap
 * has worked out its page positions. Tests then move the strip by direct calls or by drags through
 * UiDriver, and read back the scroll position, the current page, the page scales and the dots.
 * Moves that ease must be settled before the final position is compared, while GotoTarget can be
 * checked at once.
 */
#include "ui_kit/paged_scroll_snap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui_kit/ui_desaturation.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_kit/map_button.h"
#include "tests/ui_kit/ui_kit_render.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/png_size.h"
#include "tests/support/ui_driver.h"

using namespace game;
using engine::GameObject;
using engine::RectTransform;

namespace {

// A full-width strip of map pages 640 units apart, the first centred in the
// 1280-unit view of a 16:9 screen: the content is 640 × (pages + 1) wide.
class PagedScrollSnapTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::setSize(1280, 720);
    canvas = GameObject::create("ui");
    canvas->addComponent<engine::Canvas>();
  }
  // The strip is created inactive and switched on at the end, so the scroll rect, the pages, the
  // dots and the snap's own fields are all in place before anything starts.
  void build(int pages, float pageSpacing = 640) {
    const char* colours[] = {"blue", "green", "cyan", "orange", "purple", "red", "pink"};
    auto* strip = GameObject::create("strip", canvas, false);
    RectTransform::of(strip)->place({0.5f, 0.5f}, {0, 40}, {1280, 440});
    strip->addComponent<engine::RectMask2D>();
    scroll = strip->addComponent<engine::ScrollRect>();
    scroll->vertical = false;
    auto* content = GameObject::create("content", strip);
    auto* crt = RectTransform::of(content);
    crt->setAnchors({0, 0.5f}, {0, 0.5f});
    crt->setPivot({0, 0.5f});
    // The width beyond the 1280-unit view is pageSpacing × (pages - 1), exactly the way from the
    // first page's centre to the last one's. Three pages at 640 give 2560, which leaves 1280 to
    // scroll, so the pages sit at 0, 0.5 and 1.
    crt->setSizeDelta({pageSpacing * static_cast<float>(pages) + (1280 - pageSpacing), 440});
    scroll->content = crt;
    for (int i = 0; i < pages; ++i) {
      // The remainder wraps the page number, so a strip longer than the list of map types starts
      // again from the first type.
      const auto map = static_cast<MapType>(i % enumCount<MapType>());
      auto* page = GameObject::create(enumName(map), content);
      auto* rt = RectTransform::of(page);
      rt->setAnchors({0, 0.5f}, {0, 0.5f});
      rt->setAnchoredPosition({640 + pageSpacing * static_cast<float>(i), 0});
      // Keeps at least 60 units between unscaled pages: 540 wide at a spacing of 640, but 420 at a
      // spacing of 480.
      rt->setSizeDelta({std::min(540.0f, pageSpacing - 60), 360});
      page->addComponent<engine::Image>(std::string("panel_") + colours[i % 7]);
      page->addComponent<MapButton>()->levelType = map;
      auto* name = GameObject::create("name", page);
      RectTransform::of(name)->place({0.5f, 0}, {0, 60}, {500, 80});
      auto* text = name->addComponent<engine::Text>(enumName(map));
      text->fontSize = 52;
      text->bold = true;
      text->alignment = engine::TextAnchor::MiddleCenter;
      // The label, the picture and its mark take no raycasts, so a drag that begins over them
      // lands on the page.
      text->raycastTarget = false;
      auto* art = GameObject::create("art", page);
      RectTransform::of(art)->place({0.5f, 0.5f}, {0, 40}, {200, 200});
      art->addComponent<engine::Image>("circle_dark")->raycastTarget = false;
      auto* mark = GameObject::create("mark", art);
      RectTransform::of(mark)->stretch(50);
      mark->addComponent<engine::Image>("icon_star")->raycastTarget = false;
    }
    auto* dots = GameObject::create("dots", canvas);
    RectTransform::of(dots)->place({0.5f, 0.5f}, {0, -240}, {40.0f * pages, 30});
    auto* row = dots->addComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    for (int i = 0; i < pages; ++i) {
      auto* dot = GameObject::create("dot" + std::to_string(i), dots);
      RectTransform::of(dot)->setSizeDelta({24, 24});
      dot->addComponent<engine::Image>("circle_grey");
      auto* toggle = dot->addComponent<engine::Toggle>();
      auto* on = GameObject::create("on", dot);
      RectTransform::of(on)->stretch(3);
      toggle->graphic = on->addComponent<engine::Image>("circle_yellow");
    }
    // Added while the strip is still inactive, so the dots and both scales are set before the snap
    // first uses them.
    snap = strip->addComponent<PagedScrollSnap>();
    snap->pagination = dots;
    snap->activeElementScale = 1.1f;
    snap->inactiveElementScale = 0.85f;
    strip->setActive(true);
    step(8);  // the page positions come 0.1 s after the start
  }
  // Waits for the easing on both axes to end, for at most 600 steps. The result is not checked
  // here, so a snap that never ends shows up in the position check that follows.
  void settle() {
    stepUntil([this] { return !snap->LerpH && !snap->LerpV; }, 600);
  }
  float h() const { return scroll->horizontalNormalizedPosition(); }

  GameObject* canvas = nullptr;
  engine::ScrollRect* scroll = nullptr;
  PagedScrollSnap* snap = nullptr;
};

TEST_F(PagedScrollSnapTest, PagesSitAtZeroHalfAndOneOnASixteenByNineScreen) {
  build(3);
  EXPECT_EQ(snap->pageCount, 3);
  ASSERT_EQ(snap->points.size(), 3u);
  EXPECT_NEAR(snap->points[0], 0.0f, 1e-5f);
  EXPECT_NEAR(snap->points[1], 0.5f, 1e-5f);
  EXPECT_NEAR(snap->points[2], 1.0f, 1e-5f);
  // GotoTarget moves at once: position, scales and dots are compared without a step in between.
  snap->GotoTarget(1);
  EXPECT_NEAR(h(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(snap->elements[1]->transform().localScale().x, 1.1f);
  EXPECT_FLOAT_EQ(snap->elements[0]->transform().localScale().x, 0.85f);
  EXPECT_TRUE(canvas->find("dots/dot1")->getComponent<engine::Toggle>()->isOn());
  EXPECT_FALSE(canvas->find("dots/dot0")->getComponent<engine::Toggle>()->isOn());
}

TEST_F(PagedScrollSnapTest, AFastFlickTurnsOnePageAndASlowReleaseSnapsBack) {
  build(3);
  testing_support::UiDriver ui(*app);
  // The driver counts y from the top, and the strip stands 40 above the middle of the screen, so
  // 360 - 40 = 320 is its centre line.
  const engine::Vector2 centre{640, 320};
  // 150 units are 150 / 1280 = 0.117 of the scroll range, nearer to page 0 than to page 1 at 0.5.
  // Only the speed of the drag can turn the page here.
  ui.drag(centre, centre + engine::Vector2{-150, 0}, 4);  // quick, short of half a page
  EXPECT_EQ(snap->currentElement, 1);
  settle();
  EXPECT_NEAR(h(), 0.5f, 0.002f);

  ui.drag(centre, centre + engine::Vector2{-150, 0}, 90);  // the same way, slowly
  EXPECT_EQ(snap->currentElement, 1) << "below the cut-off the nearest page wins, the start page";
  settle();
  EXPECT_NEAR(h(), 0.5f, 0.002f);

  ui.drag(centre, centre + engine::Vector2{120, 0}, 4);  // a quick flick back
  EXPECT_EQ(snap->currentElement, 0);
  settle();
  // Puts the strip on its last page without easing, so the flick that follows would lead past the
  // end.
  snap->GotoTarget(2);
  ui.drag(centre, centre + engine::Vector2{-150, 0}, 4);
  EXPECT_EQ(snap->currentElement, 2) << "the last page stays the last";
}

TEST_F(PagedScrollSnapTest, SnappingToAMapEasesThereAndTiesGoToTheLowerPage) {
  build(4);
  // Winter is page 2 of four, and the points are 0, 1/3, 2/3 and 1, hence the target of 2/3.
  snap->GotoLevel(MapType::Winter);
  EXPECT_TRUE(snap->LerpH);
  step();
  EXPECT_GT(h(), 0.0f);
  EXPECT_LT(h(), 2.0f / 3.0f) << "eases, does not jump";
  settle();
  EXPECT_NEAR(h(), 2.0f / 3.0f, 0.002f);
  EXPECT_EQ(snap->currentElement, 2);

  struct Case {
    float f;
    std::vector<float> points;
    int nearest;
  };
  // 0.25 and 0.75 lie exactly midway between two points and both go to the lower index. With no
  // points at all the answer is index 0.
  const Case cases[] = {{0.25f, {0, 0.5f, 1}, 0}, {0.75f, {0, 0.5f, 1}, 1}, {0.9f, {0, 0.5f, 1}, 2}, {0.3f, {}, 0}};
  for (const auto& c : cases) EXPECT_EQ(PagedScrollSnap::FindNearest(c.f, c.points), c.nearest) << c.f;
}

TEST_F(PagedScrollSnapTest, ContentAsWideAsTheViewAndTargetsOutsideThePagesAreHarmless) {
  // Capturing starts before the strip is built, so the count below covers the whole test.
  engine::log::Capture log;
  build(1);  // 1280 wide: nothing to scroll
  ASSERT_EQ(snap->points.size(), 1u);
  // One page leaves a scroll range of 1280 - 1280 = 0, and dividing by it would give NaN. The
  // point must be a plain 0.
  EXPECT_FALSE(std::isnan(snap->points[0]));
  EXPECT_EQ(snap->points[0], 0.0f);
  snap->GotoTarget(5);
  snap->GotoTarget(-1);
  EXPECT_EQ(snap->currentElement, 0);
  // Each target outside the pages, 5 and -1, logs once and leaves the current page alone.
  EXPECT_EQ(log.count("no page"), 2);
  testing_support::UiDriver ui(*app);
  ui.drag({640, 320}, {500, 320}, 4);
  EXPECT_EQ(snap->currentElement, 0);
}

TEST_F(PagedScrollSnapTest, RendersAMapStripWithTheCurrentPageEnlargedAndItsDot) {
  // At a spacing of 480 the neighbours of the centred page show in part on both sides, so the
  // picture has enlarged and reduced pages together.
  build(5, 480);
  auto* title = GameObject::create("title", canvas);
  RectTransform::of(title)->place({0.5f, 1}, {0, -60}, {1200, 80});
  auto* text = title->addComponent<engine::Text>("SELECT MAP");
  text->fontSize = 48;
  text->bold = true;
  text->alignment = engine::TextAnchor::MiddleCenter;
  // A locked map: greyed, with a padlock over its picture.
  auto* desert = canvas->find("strip/content/Desert");
  UiDesaturation::Desaturate(desert);
  UiDesaturation::DesaturateChilds(desert, {"art"});
  desert->find("art/mark")->getComponent<engine::Image>()->setSprite("icon_lock");
  snap->GotoTarget(2);
  step(2);
  const std::string path = ui_kit_test::pngPath("paged_map_strip.png");
  ASSERT_TRUE(ui_kit_test::renderPng(1280, 720, path));
  // Only the size of the picture is compared, not its pixels; the look is left to whoever opens
  // the file.
  EXPECT_EQ(testing_support::pngSize(path), std::make_optional(std::make_pair(1280, 720)));
}

}  // namespace
