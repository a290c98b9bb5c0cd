/*
 * Builds the games service's full-screen panel from engine UI objects and keeps track of the one
 * now open. open() closes any earlier panel, creates the root with its canvas and view component,
 * then adds backdrop, title, close button and either the note or the columns. The button and the
 * back key both end in close(), which forgets the panel and destroys its root object.
 */
#include "platform/games_service_view.h"

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/i18n/localization.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace platform {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

// Not an owner: the component belongs to its game object, so close() and onDestroy() must clear
// this pointer.
GamesServiceView* g_current = nullptr;
const bool g_registered = engine::ProcessState::add("GamesServiceView", [] { g_current = nullptr; });

constexpr int kSortingOrder = 900;  // above every game canvas
const Color kBackdrop = Color::fromBytes(18, 20, 26, 250);
const Color kColumn = Color::fromBytes(36, 40, 52);
const Color kHighlight = Color::fromBytes(70, 62, 30);
const Color kDim{1, 1, 1, 0.7f};

GameObject* placed(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                   Vector2 pivot = {0.5f, 0.5f}) {
  auto* go = GameObject::create(name, parent);
  RectTransform::of(go)->place(anchor, pos, size, pivot);
  return go;
}

Text* label(GameObject* go, const std::string& text, int size, TextAnchor align, bool bold = false,
            Color color = Color::white()) {
  auto* t = go->addComponent<Text>(text);
  t->fontSize = size;
  t->alignment = align;
  t->bold = bold;
  t->wrap = false;
  t->setColor(color);
  // Labels take no pointer hits, so the caption lying over the close button does not get in its
  // way.
  t->raycastTarget = false;
  return t;
}

}  // namespace

std::string GamesServiceView::term(const std::string& key, const std::string& fallback) {
  std::string text = engine::Localization::get(key);
  return text.empty() ? fallback : text;
}

GamesServiceView* GamesServiceView::current() {
  (void)g_registered;
  return g_current;
}

GamesServiceView* GamesServiceView::open(const std::string& title, const std::vector<Column>& columns,
                                         const std::string& note) {
  // The old panel must go before g_current is set below, or nothing would point to it any more.
  if (g_current) g_current->close();
  auto* root = GameObject::create("GamesServiceView");
  auto* canvas = root->addComponent<engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  RectTransform::of(root);
  auto* view = root->addComponent<GamesServiceView>();
  g_current = view;

  auto* backdrop = GameObject::create("backdrop", root);
  RectTransform::of(backdrop)->stretch();
  backdrop->addComponent<engine::Image>("square")->setColor(kBackdrop);  // takes every click below it

  label(placed("title", root, {0.5f, 1}, {0, -68}, {800, 64}), title, 44, TextAnchor::MiddleCenter, true);
  auto* close = placed("close", root, {0, 1}, {32, -36}, {200, 64}, {0, 1});
  close->addComponent<engine::Image>("button_grey");
  auto* button = close->addComponent<engine::Button>();
  // The handler captures the raw view pointer, so its subscription is kept in that same view's
  // bindings.
  view->bindings += button->onClick.subscribe([view] { view->close(); });
  label(placed("caption", close, {0.5f, 0.5f}, {0, 0}, {200, 64}), term("close", "Close"), 28,
        TextAnchor::MiddleCenter, true);

  if (columns.empty()) {
    label(placed("note", root, {0.5f, 0.5f}, {0, 0}, {900, 60}), note, 26, TextAnchor::MiddleCenter, false, kDim);
    return view;
  }
  const float width = 540, gap = 40;
  // Centres the group of columns on the panel. Two columns span 2 * 540 + 40 = 1120, so left is
  // -560 and their centres fall at -290 and 290.
  const float left = -(width * static_cast<float>(columns.size()) + gap * static_cast<float>(columns.size() - 1)) / 2;
  for (size_t c = 0; c < columns.size(); ++c) {
    float x = left + static_cast<float>(c) * (width + gap) + width / 2;
    auto* col = placed("column" + std::to_string(c), root, {0.5f, 1}, {x, -140}, {width, 540}, {0.5f, 1});
    col->addComponent<engine::Image>("panel")->setColor(kColumn);
    label(placed("heading", col, {0.5f, 1}, {0, -36}, {width - 32, 40}), columns[c].heading, 28,
          TextAnchor::MiddleCenter, true);
    const auto& lines = columns[c].lines;
    if (lines.empty())
      label(placed("empty", col, {0.5f, 1}, {0, -110}, {width - 32, 40}), note, 22, TextAnchor::MiddleCenter, false,
            kDim);
    // Ten rows are what the column holds: the last starts at -96 - 44 * 9 = -492 and ends at -532,
    // inside the height of 540. Further lines are not shown.
    for (size_t i = 0; i < lines.size() && i < 10; ++i) {
      auto* row = placed("line" + std::to_string(i + 1), col, {0.5f, 1}, {0, -96 - 44 * static_cast<float>(i)},
                         {width - 32, 40}, {0.5f, 1});
      if (lines[i].highlight) row->addComponent<engine::Image>("button")->setColor(kHighlight);
      // The rank shown is the line's position, so the caller must pass the lines best first.
      label(placed("rank", row, {0, 0.5f}, {12, 0}, {44, 40}, {0, 0.5f}), std::to_string(i + 1) + ".", 22,
            TextAnchor::MiddleLeft, false, kDim);
      label(placed("name", row, {0, 0.5f}, {60, 0}, {300, 40}, {0, 0.5f}), lines[i].name, 22, TextAnchor::MiddleLeft);
      label(placed("value", row, {1, 0.5f}, {-12, 0}, {150, 40}, {1, 0.5f}), lines[i].value, 22,
            TextAnchor::MiddleRight, true);
    }
  }
  return view;
}

void GamesServiceView::close() {
  // Cleared here and not left to onDestroy(), so current() is null as soon as close() returns.
  if (g_current == this) g_current = nullptr;
  // Lets close() be called again on a panel already being destroyed, as when button and key fall
  // together.
  if (!gameObject()->isDestroyed()) GameObject::destroy(gameObject());
}

void GamesServiceView::update() {
  if (engine::Input::backPressed()) close();
}

void GamesServiceView::onDestroy() {
  // Covers a panel destroyed without close(). The comparison keeps an old panel's late destruction
  // from clearing the pointer to its successor.
  if (g_current == this) g_current = nullptr;
}

}  // namespace platform
