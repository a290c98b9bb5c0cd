/*
 * Writes the configured number once, at start, as a float property of the material; without a
 * renderer or material nothing happens.
 */
#include "core/render_queue_setter.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void RenderQueueSetter::start() {
  auto* renderer = getComponent<engine::MeshRenderer>();
  if (!renderer) return;
  if (auto material = renderer->sharedMaterial()) material->setFloat(kProperty, static_cast<float>(renderQueue));
}

}  // namespace game
