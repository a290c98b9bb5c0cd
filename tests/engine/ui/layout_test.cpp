/*
 * Places three fixed-size children under a layout group, steps the engine so that the layout runs,
 * and compares their canvas rects with positions worked out by hand. Canvas y points up, so the
 * first row sits at the group's top edge, y 510, and later rows have smaller y. Text wrapping is
 * checked through the layout call itself, with no step.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using ui_test::place;

namespace {

class LayoutTest : public testing_support::EngineFixture {
 protected:
  // A 400x300 group at the canvas centre (canvas x 440..840, y 210..510) with three 100x50 children.
  template <typename Group>
  Group* group() {
    auto* go = place("group", ui_test::canvas(), {0, 0}, {400, 300});
    for (int i = 0; i < 3; ++i) place(fmt::format("c{}", i), go, {0, 0}, {100, 50});
    return go->addComponent<Group>();
  }
  // Looks children up by scene path, so the names given in group() matter and only one group may
  // exist at a time.
  static UiRect rectOf(int i) { return RectTransform::of(GameObject::findInScene(fmt::format("ui/group/c{}", i)))->canvasRect(); }
};

void expectRect(const UiRect& a, const UiRect& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.width, b.width, 1e-3);
  EXPECT_NEAR(a.height, b.height, 1e-3);
}

TEST_F(LayoutTest, RowsColumnsAndGridsPlaceTheirChildren) {
  auto* row = group<HorizontalLayoutGroup>();
  // The first child starts at 440 + 10 and 510 - 20 - 50; the third is two strides of 105 further
  // right, at 660.
  row->padding = {10, 10, 20, 20};
  row->spacing = 5;
  step();
  {
    SCOPED_TRACE("top-left, inside the padding");
    expectRect(rectOf(0), {450, 440, 100, 50});
    expectRect(rectOf(2), {660, 440, 100, 50});
  }
  // The children and gaps take 310 of the 380 inside the padding, so half of the 70 left over
  // moves the first to 485. The height becomes 300 - 40 = 260.
  row->childAlignment = TextAnchor::MiddleCenter;
  row->childControlHeight = row->childForceExpandHeight = true;
  step();
  {
    SCOPED_TRACE("centred along, stretched across");
    expectRect(rectOf(0), {485, 230, 100, 260});
  }

  // Removes the old group first, or its children would share their paths with the new ones.
  World::current().clear(true);
  auto* column = group<VerticalLayoutGroup>();
  column->spacing = 10;
  // Each child gets (300 - 2 * 10) / 3 = 93.33.
  column->childControlHeight = column->childForceExpandHeight = true;
  step();
  {
    SCOPED_TRACE("three share the height less the spacing");
    expectRect(rectOf(1), {440, 510 - 103.33333f - 93.33333f, 100, 93.33333f});
  }

  World::current().clear(true);
  auto* grid = group<GridLayoutGroup>();
  // Three cells and two gaps need 380 of the 400; a fourth column would need 510.
  grid->cellSize = {120, 80};
  grid->spacing = {10, 10};
  step();
  {
    SCOPED_TRACE("as many columns as fit: three in one row");
    expectRect(rectOf(2), {700, 430, 120, 80});
  }
  grid->fixedColumnCount = 2;
  step();
  {
    SCOPED_TRACE("two columns: the third starts the second row");
    expectRect(rectOf(2), {440, 340, 120, 80});
  }
}

TEST_F(LayoutTest, TextsWrapAtTheirWidthAndKeepExplicitLineBreaks) {
  auto* text = place("t", ui_test::canvas(), {0, 0}, {200, 100})->addComponent<Text>("one two three four\nfive");
  text->fontSize = 20;
  Vector2 one = text->preferredSize();
  auto lines = text->layout(20, 0);
  ASSERT_EQ(lines.size(), 2u);
  // A width of 0 above means no wrapping, leaving just the explicit break. Half the preferred
  // width forces more lines.
  auto wrapped = text->layout(20, one.x / 2);
  EXPECT_GT(wrapped.size(), 2u);
  for (auto& l : wrapped) EXPECT_LE(l.width, one.x / 2 + 0.5f);
  EXPECT_EQ(wrapped.back().pieces.back().text, "five");
}

}  // namespace
