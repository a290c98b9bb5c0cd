/*
 * Restarts on every enable, moves the children by formulas of the elapsed time alone, and switches
 * its object off at the end; enabling the object again replays it.
 */
#include "ui_kit/ui_rain.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace game {

void UiRain::onEnable() {
  if (drops_.empty()) collect();
  elapsed_ = 0;
  place();
}

void UiRain::collect() {
  const float width = engine::RectTransform::of(gameObject())->size().x;
  int i = 0;
  for (auto& child : gameObject()->children()) {
    // A fixed scatter: the same rain every time, spread over the width.
    const float k = static_cast<float>((i * 37) % 101) / 101.0f;
    // Child 1, for example, has k of about 0.366: x is -0.134 of the width, phase 0.546, pace 1.22
    // and sway about 14.6.
    drops_.push_back({child.get(), (k - 0.5f) * width, static_cast<float>((i * 53) % 97) / 97.0f, 1 + 0.6f * k,
                      12 + 18 * static_cast<float>((i * 29) % 7) / 7.0f});
    ++i;
  }
}

void UiRain::update() {
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ >= duration) {
    gameObject()->setActive(false);
    return;
  }
  place();
}

void UiRain::place() {
  const float height = engine::RectTransform::of(gameObject())->size().y;
  if (height <= 0) return;
  for (const Drop& d : drops_) {
    // From above the top edge to below the bottom, then round again.
    const float span = height + 80;
    // At height 400 the span is 480. A drop with phase 0 and pace 1 has covered 840 after 2
    // seconds at speed 420, which wraps to 360 and puts y at -120.
    const float fallen = std::fmod(d.phase * span + elapsed_ * speed * d.pace, span);
    const float y = height / 2 + 40 - fallen;
    const float x = d.x + d.sway * std::sin(elapsed_ * 3 + d.phase * 6.28f);
    engine::RectTransform::of(d.go)->setAnchoredPosition({x, y});
    d.go->transform().setLocalEulerAngles({0, 0, std::fmod(elapsed_ * 90 * d.pace + d.phase * 360, 360.0f)});
  }
}

}  // namespace game
