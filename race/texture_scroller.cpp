#include "race/texture_scroller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void TextureScroller::update() {
  auto* r = getComponent<engine::MeshRenderer>();
  if (!r) return;
  auto* m = r->material();
  if (!m) return;
  const auto t = static_cast<float>(engine::Time::time());
  m->setFloat("_MainTexOffsetX", t * scrollSpeed_X);
  m->setFloat("_MainTexOffsetY", t * scrollSpeed_Y);
}

}  // namespace game
