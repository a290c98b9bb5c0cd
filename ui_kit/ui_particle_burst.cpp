/*
 * Collects the child images once, hides them, and on each play moves them up and outwards from
 * their scene positions while they fade. An elapsed_ below zero means idle; play sets it to zero
 * and update advances it until duration hides the pieces again.
 */
#include "ui_kit/ui_particle_burst.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

void UiParticleBurst::start() {
  // play() may come before start(); collecting again here would hide pieces already in flight.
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
    // Alternate sides so the pieces fan out, each a little after the one before.
    float drift = static_cast<float>((i % 2 == 0 ? 1 : -1) * (24 + 24 * (i / 2)));
    // Pieces 0 to 3 get drifts 24, -24, 48, -48 and delays 0, 0.08, 0.16, 0.24. The start position
    // is stored because place() offsets from it, so repeated bursts do not wander.
    pieces_.push_back({image, rt->anchoredPosition(), drift, 0.08f * static_cast<float>(i)});
    child->setActive(false);
    ++i;
  }
}

void UiParticleBurst::play() {
  if (!collected_) collect();
  ++plays;
  // A play during a burst restarts it from the beginning.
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
    // Each piece's own share of the burst, after its delay.
    const float k = p.delay >= 1 ? 1 : std::clamp((t - p.delay) / (1 - p.delay), 0.0f, 1.0f);
    engine::RectTransform::of(p.image->gameObject())->setAnchoredPosition(p.start + engine::Vector2{p.drift * k, rise * k});
    engine::Color c = p.image->color();
    // With a delay of 0.2 and t at 0.6, k is 0.5: half the climb done and half faded.
    c.a = t < p.delay ? 0 : 1 - k;
    p.image->setColor(c);
  }
}

}  // namespace game
