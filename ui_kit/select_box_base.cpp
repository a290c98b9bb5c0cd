/*
 * Opens and closes a drop-down whose rows a derived class lays out with addRow and finishRows.
 * Opening calls Init if no label is known yet, then moves backdrop and list from the box to the
 * nearest canvas, where they stay, as close merely hides them. Rows are told apart by name, which
 * must equal what selectedValue returns for the chosen one to be marked. As the moved parts are no
 * longer children of the box, onDestroy has to remove them itself.
 */
#include "ui_kit/select_box_base.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_kit/empty_graphic.h"
#include "ui_kit/ui_build.h"

namespace game {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr engine::Color kChosen{0.98f, 0.824f, 0.157f, 1};  // the titles' gold
const engine::Color kBox = engine::Color::fromBytes(46, 50, 66);
const engine::Color kList = engine::Color::fromBytes(24, 26, 36);
const engine::Color kRow = engine::Color(1, 1, 1, 0.05f);

// Re-parents `go` and sets its rect so it covers `canvasRect` (canvas units) there.
void placeOnCanvas(GameObject* go, GameObject* parent, const engine::UiRect& canvasRect, Vector2 pivot) {
  if (go->parent() != parent) go->setParent(parent, false);
  auto* rt = RectTransform::of(go);
  auto* prt = RectTransform::of(parent);
  const Vector2 scale = prt->canvasScale();
  // The point of the rectangle that the pivot names: y 200, height 150 and pivot y 1 give 350.
  const Vector2 corner{canvasRect.x + pivot.x * canvasRect.width, canvasRect.y + pivot.y * canvasRect.height};
  rt->setAnchors({0, 0}, {0, 0});
  rt->setPivot(pivot);
  // The anchors sit in the parent's lower left corner, so the position is rebased from the
  // parent's local origin to that corner.
  rt->setAnchoredPosition(prt->canvasToLocal(corner) - prt->rect().min());
  // Canvas units become the parent's own: 300 at scale 1.5 is 200.
  rt->setSizeDelta({canvasRect.width / scale.x, canvasRect.height / scale.y});
}

}  // namespace

bool SelectBoxBase::findParts(const std::string& contentsPath) {
  auto* labelGo = gameObject()->find("label");
  GameObject* listGo = gameObject()->find("list");
  GameObject* contents = listGo ? listGo->find(contentsPath) : nullptr;
  // Fields are filled only after this check, so a failure leaves a null label null, and open,
  // which tests it, calls Init again.
  if (!labelGo || !labelGo->getComponent<engine::Text>() || !contents) return false;
  label = labelGo->getComponent<engine::Text>();
  list = listGo;
  listContents = contents;
  // The backdrop is optional; without it the box still opens and closes by clicks on itself.
  bg = gameObject()->find("bg");
  if (bg)
    if (auto* button = bg->getComponent<engine::Button>()) UiBuild::onClick(button, [this] { close(); });
  return true;
}

GameObject* SelectBoxBase::addRow(const std::string& name, size_t index) {
  GameObject* row = listItem ? listItem(listContents) : GameObject::create("item", listContents);
  row->setName(name);
  auto* rt = RectTransform::of(row);
  rt->setAnchors({0, 1}, {1, 1});
  rt->setPivot({0.5f, 1});
  rt->setSizeDelta({0, kRowHeight});
  // Rows hang from the top edge: index 3 sits at -156.
  rt->setAnchoredPosition({0, -kRowHeight * static_cast<float>(index)});
  row->setActive(true);
  return row;
}

void SelectBoxBase::finishRows(size_t count) {
  if (!listContents) return;
  auto* rt = RectTransform::of(listContents);
  rt->setAnchors({0, 1}, {1, 1});
  rt->setPivot({0.5f, 1});
  rt->setAnchoredPosition({0, 0});
  rt->setSizeDelta({0, kRowHeight * static_cast<float>(count)});
}

GameObject* SelectBoxBase::findCanvasParent() const {
  for (GameObject* g = gameObject()->parent(); g; g = g->parent())
    if (g->getComponent<engine::Canvas>()) return g;
  return nullptr;
}

void SelectBoxBase::onPointerClick(const engine::PointerEventData&) {
  if (isOpen) close();
  else open();
}

void SelectBoxBase::open() {
  if (!label) Init();  // rows not built yet
  GameObject* canvas = findCanvasParent();
  // Without a canvas or a list nothing opens and isOpen stays false.
  if (!canvas || !list) return;
  if (bg) {
    if (bg->parent() != canvas) {
      bg->setParent(canvas, false);
      bg->setName(gameObject()->name() + "Backdrop");
      movedBg_ = bg;
    }
    auto* rt = RectTransform::of(bg);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setOffsets({0, 0}, {1, 1});
    bg->setAsLastSibling();
    bg->setActive(true);
  }
  if (list->parent() != canvas) {
    list->setParent(canvas, false);
    list->setName(gameObject()->name() + "Options");
    movedList_ = list;
  }
  // Comes after the backdrop's own call, so the list lies above it and its rows get the clicks.
  list->setAsLastSibling();
  // The chosen row stands out in gold.
  if (listContents)
    for (const auto& row : listContents->children())
      if (auto* text = row->find("label"); text && text->getComponent<engine::Text>())
        text->getComponent<engine::Text>()->setColor(row->name() == selectedValue() ? kChosen : engine::Color::white());
  isOpen = true;
  list->setActive(true);
  placeList();
}

// Under the box, as wide as it; above it when there is no room below.
void SelectBoxBase::placeList() {
  const engine::UiRect box = RectTransform::of(gameObject())->canvasRect();
  const float scaleY = RectTransform::of(gameObject())->canvasScale().y;
  const float contents = listContents ? RectTransform::of(listContents)->rect().height * scaleY : 0;
  // Ten rows of 52 make 520, cut to maxHeight 288 at scale 1; five make 260 and fit.
  const float height = std::min(contents, maxHeight * scaleY);
  const float gap = 4 * scaleY;
  // With box.y 200 and height 260 at scale 1, 200 - 4 - 260 is -64, so the list goes above the
  // box.
  const bool below = box.y - gap - height >= 0;
  const float y = below ? box.y - gap - height : box.yMax() + gap;
  placeOnCanvas(list, list->parent(), {box.x, y, box.width, height}, below ? Vector2{0, 1} : Vector2{0, 0});
}

void SelectBoxBase::close() {
  isOpen = false;
  if (list) list->setActive(false);
  if (bg) bg->setActive(false);
}

// Changes the height alone; the side chosen by placeList is kept until the next opening.
void SelectBoxBase::resizeContents() {
  if (!list || !listContents) return;
  auto* rt = RectTransform::of(list);
  const float contents = RectTransform::of(listContents)->rect().height;
  rt->setSize({rt->rect().width, std::min(contents, maxHeight)});
}

GameObject* SelectBoxBase::buildFrame(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
  auto* go = uiPlaced(name, parent, pos, size);
  go->setActive(false);
  uiImage(go, "button", kBox);
  uiImage(uiNode("arrow", go, {1, 0.5f}, {-26, 0}, {24, 24}), "icon_arrow_down", engine::Color(1, 1, 1, 0.8f))
      ->raycastTarget = false;
  auto* bg = uiStretched("bg", go, false);
  bg->addComponent<EmptyGraphic>();
  bg->addComponent<engine::Button>();
  // Height 0 is a start value; placeList sets the real one on opening.
  uiImage(uiNode("list", go, {0, 0}, {0, -4}, {size.x, 0}, {0, 1}, false), "button", kList);
  return go;
}

GameObject* SelectBoxBase::buildRow(GameObject* rows) {
  auto* row = GameObject::create("item", rows, false);
  uiImage(row, "button", kRow);
  return row;
}

// The weak handles read null if the canvas went first and took the parts with it; parts still
// under the box go with the box.
void SelectBoxBase::onDestroy() {
  // Moved under the canvas, the list and its backdrop would outlive the box.
  for (const engine::Weak<GameObject>& part : {movedList_, movedBg_})
    if (GameObject* go = part.get(); go && !go->isChildOf(gameObject())) GameObject::destroy(go);
  list = bg = nullptr;
}

}  // namespace game
