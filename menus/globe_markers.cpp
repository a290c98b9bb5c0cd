/*
 * Turns the globe each frame and starts a fade for a marker whose place has come into or passed
 * out of view. GlobeMarkers::update() reads each place's yaw and starts makeVisible() or
 * makeHidden() on its WorldPointData. The two flags there are shared by the routines and update():
 * isAnimating keeps a second fade from starting, and isVisible says which fade comes next.
 */
#include "menus/globe_markers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// One frame of a fade: the marker white at `alpha`, at `scale`.
void showAt(engine::Image* image, float alpha, float scale) {
  if (!image) return;
  image->setColor(engine::Color(1, 1, 1, alpha));
  image->gameObject()->transform().setLocalScale({scale, scale, scale});
}

// The fraction of a fade that has run since `start`, 0..1 (a microsecond early counts as done).
float fadeFraction(double start) {
  const double elapsed = engine::Time::time() - start;
  if (elapsed >= GlobeMarkers::kFadeSeconds - 1e-6) return 1;
  return std::clamp(static_cast<float>(elapsed / GlobeMarkers::kFadeSeconds), 0.0f, 1.0f);
}

}  // namespace

engine::Routine WorldPointData::makeVisible() {
  isVisible = true;
  isAnimating = true;
  const double start = engine::Time::time();
  for (float f = 0; f < 1;) {
    co_await engine::EndOfFrame{};
    f = fadeFraction(start);
    showAt(image, f, GlobeMarkers::kHiddenScale + (GlobeMarkers::kShownScale - GlobeMarkers::kHiddenScale) * f);
  }
  showAt(image, 1, GlobeMarkers::kShownScale);
  isAnimating = false;
}

engine::Routine WorldPointData::makeHidden() {
  isVisible = false;
  isAnimating = true;
  const double start = engine::Time::time();
  for (float f = 0; f < 1;) {
    co_await engine::EndOfFrame{};
    f = fadeFraction(start);
    showAt(image, 1 - f, GlobeMarkers::kShownScale + (GlobeMarkers::kHiddenScale - GlobeMarkers::kShownScale) * f);
  }
  showAt(image, 0, GlobeMarkers::kHiddenScale);
  isAnimating = false;
}

float GlobeMarkers::yawOf(const engine::GameObject* place) {
  if (!place) return 0;
  // fmod keeps the sign, so -30 stays -30 and becomes 330 below.
  float yaw = std::fmod(place->transform().eulerAngles().y, 360.0f);
  if (yaw < 0) yaw += 360;
  return yaw;
}

void GlobeMarkers::onEnable() {
  // Fades cut short by a hide start over from nothing.
  for (WorldPointData& p : points) {
    // A stopped routine never clears isAnimating; left true, it would block both fades in
    // update().
    p.isVisible = p.isAnimating = false;
    if (p.image) p.image->setColor(engine::Color(1, 1, 1, 0));
  }
}

void GlobeMarkers::update() {
  transform().rotate({0, kTurnSpeed * engine::Time::deltaTime(), 0});
  for (WorldPointData& p : points) {
    if (!p.tranform) continue;
    const float yaw = yawOf(p.tranform);
    if (!p.isVisible && !p.isAnimating && inView(yaw)) startRoutine(p.makeVisible());
    else if (p.isVisible && !p.isAnimating && yaw > 230) startRoutine(p.makeHidden());
    // The flags run without an image too; only the placing needs one.
    if (!p.image) continue;
    const engine::Vector3 at = p.tranform->transform().position();
    engine::RectTransform::of(p.image->gameObject())->setAnchoredPosition({at.x, at.y});
    engine::Vector3 local = p.image->gameObject()->transform().localPosition();
    p.image->gameObject()->transform().setLocalPosition({local.x, local.y, 1});
  }
}

}  // namespace game
