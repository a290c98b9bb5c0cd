#include "race/texture_scroller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void TextureScroller::update() {
  auto* r = getComponent<engine::MeshRenderer>();
  engine::Material* m = r ? r->material() : nullptr;
  if (!m) return;
  // Only the fraction of the offset shows; the clock's double keeps it exact for long runs.
  const double t = engine::Time::time();
  auto frac = [](double v) { return static_cast<float>(v - std::floor(v)); };
  m->setMainTextureOffset({frac(t * scrollSpeed_X), frac(t * scrollSpeed_Y)});
}

}  // namespace game
