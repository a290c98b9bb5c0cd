/*
 * Converts between screen pixels and canvas units, lists the root canvases in drawing order and
 * drives the event system. The conversions all rest on scaleFactor(), which is computed afresh
 * from the current screen size, so a resize needs no notification. Enabled canvases enlist in the
 * world's registry, which roots() reads. A frame number shared by all canvases lets just the first
 * update of a frame process pointers.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {
int64_t g_steppedFrame = -1;
const bool registered = ProcessState::add("Canvas", [] { g_steppedFrame = -1; });
}  // namespace

int Canvas::screenWidth() { return Screen::width(); }
int Canvas::screenHeight() { return Screen::height(); }

float Canvas::scaleFor(Vector2 screen) const {
  float rw = std::max(1.0f, referenceResolution.x), rh = std::max(1.0f, referenceResolution.y);
  // Blends in log space so that doubling and halving cancel out: at match 0.5, a screen twice as
  // wide and half as high as the reference gives logs 1 and -1, hence scale 1, where a plain
  // average would give 1.25. The lower bounds of 1 keep zero sizes out of the division and the
  // logarithm.
  float lw = std::log2(std::max(1.0f, screen.x) / rw), lh = std::log2(std::max(1.0f, screen.y) / rh);
  return std::pow(2.0f, mathf::lerp(lw, lh, matchWidthOrHeight));
}

Vector2 Canvas::size() const {
  float s = scaleFactor();
  return {static_cast<float>(screenWidth()) / s, static_cast<float>(screenHeight()) / s};
}

Vector2 Canvas::screenToCanvas(Vector2 p) const {
  float s = scaleFactor();
  // Flips y before scaling: on a 1920x1080 screen with scale 1.5, the top edge y = 0 becomes 1080
  // / 1.5 = 720.
  return {p.x / s, (static_cast<float>(screenHeight()) - p.y) / s};
}

Vector2 Canvas::canvasToScreen(Vector2 p) const {
  float s = scaleFactor();
  return {p.x * s, static_cast<float>(screenHeight()) - p.y * s};
}

Vector2 Canvas::screenCanvasSize() {
  // A temporary canvas, used only for its default reference resolution and match value.
  Canvas reference;
  return reference.size();
}

std::vector<Canvas*> Canvas::roots() {
  std::vector<Canvas*> out;
  for (Canvas* c : World::current().registry<Canvas>()) {
    bool nested = false;
    // A canvas below another at any depth is not a root, even if the outer one is disabled.
    for (GameObject* p = c->gameObject()->parent(); p && !nested; p = p->parent()) nested = p->getComponent<Canvas>();
    if (!nested && c->isActiveAndEnabled()) out.push_back(c);
  }
  // Stable, so canvases with equal sortingOrder keep their registry order.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void Canvas::awake() { RectTransform::of(gameObject()); }

void Canvas::onEnable() {
  World::current().enlist(this);
  UiRenderer::install();
}

void Canvas::onDisable() { World::current().delist(this); }

void Canvas::update() {
  if (g_steppedFrame == Time::frameCount()) return;
  // Marked before processing, so an update reached from an event handler cannot process the same
  // frame again.
  g_steppedFrame = Time::frameCount();
  EventSystem::current().process();
}

}  // namespace engine
