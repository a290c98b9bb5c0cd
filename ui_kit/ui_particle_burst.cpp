#include "ui_kit/ui_particle_burst.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

void UiParticleBurst::start() {
  if (!collected_) collect();
}

void UiParticleBurst::collect() {
  collected_ = true;
  pieces_.clear();
  int i = 0;
  for (auto& child : gameObject()->children()) {
    auto* image = child->getComponent<engine::Image>();
    auto* rt = child->getComponent<engine::RectTransform>();
    if (!image || !rt) continue;
    // Alternate sides so the pieces fan out.
    float drift = static_cast<float>((i % 2 == 0 ? 1 : -1) * (8 + 10 * (i / 2)));
    pieces_.push_back({image, rt->anchoredPosition(), drift});
    child->setActive(false);
    ++i;
  }
}

void UiParticleBurst::play() {
  if (!collected_) collect();
  ++plays;
  elapsed_ = 0;
  for (auto& p : pieces_) p.image->gameObject()->setActive(true);
  place(0);
}

void UiParticleBurst::update() {
  if (elapsed_ < 0) return;
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ >= duration) {
    elapsed_ = -1;
    for (auto& p : pieces_) p.image->gameObject()->setActive(false);
    return;
  }
  place(elapsed_ / duration);
}

void UiParticleBurst::place(float t) {
  for (auto& p : pieces_) {
    engine::RectTransform::of(p.image->gameObject())->setAnchoredPosition(p.start + engine::Vector2{p.drift * t, rise * t});
    engine::Color c = p.image->color();
    c.a = 1 - t;
    p.image->setColor(c);
  }
}

}  // namespace game
