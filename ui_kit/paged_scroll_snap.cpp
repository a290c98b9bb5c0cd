/*
 * Keeps a list of normalized scroll positions, one per child of the content, and moves the scroll
 * view onto one of them. Page i is child i of the content, elements[i], points[i] and pagination
 * child i, so these orders must agree. The positions exist only once setPositions has run, shortly
 * after start. From then a jump, a level request or the end of a drag picks currentElement, and
 * where an axis eases, update carries the view and the button scales there frame by frame.
 */
#include "ui_kit/paged_scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "core/player_profile.h"
#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "ui_kit/map_button.h"

namespace game {

void PagedScrollSnap::start() {
  scroll = getComponent<engine::ScrollRect>();
  if (!scroll || !scroll->content) {
    engine::log::error("'{}': paged scroll snap needs a scroll view with content", gameObject()->name());
    return;
  }
  scroll->inertia = true;
  pageCount = scroll->content->gameObject()->childCount();
  elements = scroll->content->gameObject()->getComponentsInChildren<MapButton>();
  // A page holding several buttons would give more elements than pages; the surplus is cut so that
  // no element index passes the page count.
  if (static_cast<int>(elements.size()) > pageCount) elements.resize(static_cast<size_t>(pageCount));
  screenRate = static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(1, engine::Screen::height()));
  drags_ += scroll->onBeginDragEvent.subscribe([this](const engine::PointerEventData& e) { OnBeginDrag(e); });
  drags_ += scroll->onDragEvent.subscribe([this](const engine::PointerEventData& e) { OnDrag(e); });
  drags_ += scroll->onEndDragEvent.subscribe([this](const engine::PointerEventData& e) { OnEndDrag(e); });
  // By then the layout has settled.
  invoke([this] { setPositions(); }, 0.1f);
}

void PagedScrollSnap::onDestroy() { drags_.clear(); }

void PagedScrollSnap::setPositions() {
  if (!scroll || !scroll->content) return;
  engine::GameObject* content = scroll->content->gameObject();
  totalWidth = scroll->content->size().x;
  points.assign(static_cast<size_t>(content->childCount()), 0.0f);
  if (points.empty()) {
    engine::log::warn("'{}': the map strip has no pages", gameObject()->name());
    return;
  }
  // The content beyond the visible width of a 720-unit-high layout is what scrolls;
  // with none (content no wider than the view) every page sits at 0.
  const float scrollable = totalWidth - 720.0f * screenRate;
  if (scrollable > 0.5f) {
    for (int i = 0; i < content->childCount(); ++i) {
      const float x = engine::RectTransform::of(content->child(i))->anchoredPosition().x;
      // Gives the scroll value that centres the page, with x taken from the content's left edge.
      // With totalWidth 3000 and a view 1440 wide, scrollable is 1560: x 720 gives 0, x 1500 gives
      // 0.5 and x 2280 gives 1. A page closer to an edge than half a view falls outside 0..1 and
      // is stored unclamped.
      points[static_cast<size_t>(i)] = totalWidth / scrollable * (x / totalWidth - 0.5f) + 0.5f;
    }
  }
  auto* profile = PlayerProfile::instance();
  if (!profile) return;
  const MapType selected = profile->selectedLevel();
  for (size_t i = 0; i < elements.size(); ++i)
    if (elements[i] && elements[i]->levelType == selected) {
      GotoTarget(static_cast<int>(i));
      return;
    }
}

void PagedScrollSnap::GotoTarget(int target) {
  // Fails for every index until setPositions has filled the points.
  if (!hasPoint(target)) {
    engine::log::warn("'{}': no page {} among {}", gameObject()->name(), target, points.size());
    return;
  }
  currentElement = target;
  if (scroll && snapInH) scroll->setHorizontalNormalizedPosition(points[static_cast<size_t>(target)]);
  if (scroll && snapInV) scroll->setVerticalNormalizedPosition(points[static_cast<size_t>(target)]);
  RescaleElements();
  CheckPages();
}

void PagedScrollSnap::GotoLevel(MapType levelType) {
  for (size_t i = 0; i < elements.size(); ++i) {
    if (!elements[i] || elements[i]->levelType != levelType) continue;
    // Before the positions are known the request is dropped without a log line.
    if (!hasPoint(static_cast<int>(i))) return;
    currentElement = static_cast<int>(i);
    if (snapInH) {
      LerpH = true;
      targetH = points[i];
    }
    if (snapInV) {
      LerpV = true;
      targetV = points[i];
    }
    elements[i]->SetSelected();
    CheckPages();
    // With no axis easing, update would leave the scales alone, so they are set at once.
    if (!LerpH && !LerpV) RescaleElements();
    dragInit = true;
    return;
  }
}

int PagedScrollSnap::FindNearest(float f, const std::vector<float>& array) {
  int best = 0;
  float distance = INFINITY;
  for (size_t i = 0; i < array.size(); ++i) {
    const float d = std::fabs(array[i] - f);
    if (d < distance) {  // strict: the lower index keeps a tie
      distance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void PagedScrollSnap::CheckPages() {
  if (!pagination) return;
  for (int i = 0; i < pagination->childCount(); ++i)
    if (auto* t = pagination->child(i)->getComponent<engine::Toggle>()) t->setIsOn(i == currentElement);
}

void PagedScrollSnap::RescaleElements() {
  for (size_t i = 0; i < elements.size(); ++i) {
    if (!elements[i]) continue;
    const float s = static_cast<int>(i) == currentElement ? activeElementScale : inactiveElementScale;
    elements[i]->transform().setLocalScale({s, s, s});
  }
}

void PagedScrollSnap::easeScales(float t) {
  for (size_t i = 0; i < elements.size(); ++i) {
    if (!elements[i]) continue;
    const float s = static_cast<int>(i) == currentElement ? activeElementScale : inactiveElementScale;
    auto& tr = elements[i]->transform();
    const engine::Vector3 from = tr.localScale();
    // Covers the fraction t of what is left, like the view: from 1 towards 1.5 with t 0.2 gives
    // 1.1.
    tr.setLocalScale(from + (engine::Vector3{s, s, s} - from) * t);
  }
}

void PagedScrollSnap::update() {
  if (!scroll) return;
  // At snapSpeed 10 and a 0.02 s frame t is 0.2, a fifth of the remaining way. The clamp keeps a
  // long frame, such as 0.2 s giving 2, from overshooting the target.
  const float t = std::clamp(snapSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  if (LerpH) {
    const float h = scroll->horizontalNormalizedPosition();
    const float next = h + (targetH - h) * t;
    scroll->setHorizontalNormalizedPosition(next);
    easeScales(t);
    // An axis the view does not scroll can never reach its target.
    if (std::fabs(next - targetH) < 0.001f || !scroll->horizontal) LerpH = false;
  }
  if (LerpV) {
    const float v = scroll->verticalNormalizedPosition();
    const float next = v + (targetV - v) * t;
    scroll->setVerticalNormalizedPosition(next);
    easeScales(t);
    if (std::fabs(next - targetV) < 0.001f || !scroll->vertical) LerpV = false;
  }
}

void PagedScrollSnap::OnBeginDrag(const engine::PointerEventData&) {}

void PagedScrollSnap::OnDrag(const engine::PointerEventData&) {
  if (dragInit) {
    // Runs on the first drag event only; the page noted here lets OnEndDrag tell a flick from a
    // drag that already reached another page.
    dragStartNearest = FindNearest(scroll ? scroll->horizontalNormalizedPosition() : 0.0f, points);
    dragInit = false;
  }
  // The drag takes over: an ease still running would pull against it.
  LerpH = false;
  LerpV = false;
}

void PagedScrollSnap::OnEndDrag(const engine::PointerEventData&) {
  if (!scroll || points.empty()) {
    dragInit = true;
    return;
  }
  currentElement = FindNearest(scroll->horizontalNormalizedPosition(), points);
  const engine::Vector2 v = scroll->velocity();
  // Compares squares to spare a square root. From page 2, with page 2 still nearest at release,
  // velocity (-300, 0) gives 90000 against 40000 and turns to page 3; a slower release stays on
  // page 2.
  if (currentElement == dragStartNearest &&
      v.x * v.x + v.y * v.y > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
    // Content moving left shows the next page.
    if (v.x < 0) currentElement += 1;
    else if (v.x > 0) currentElement -= 1;
    // A flick past the first or last page stays on it.
    currentElement = std::clamp(currentElement, 0, static_cast<int>(points.size()) - 1);
  }
  const float target = points[static_cast<size_t>(currentElement)];
  if (scroll->horizontal && snapInH) {
    LerpH = true;
    targetH = target;
  }
  if (scroll->vertical && snapInV) {
    LerpV = true;
    targetV = target;
  }
  // There can be fewer buttons than points when a page has none.
  if (currentElement < static_cast<int>(elements.size()) && elements[static_cast<size_t>(currentElement)])
    elements[static_cast<size_t>(currentElement)]->SetSelected();
  CheckPages();
  if (!LerpH && !LerpV) RescaleElements();
  dragInit = true;
}

}  // namespace game
