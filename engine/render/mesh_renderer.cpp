/*
 * Holds a renderer's mesh and material and lists it in the current world's registry while enabled.
 * The material stays shared until material() is called, which swaps in a private copy.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)), shared_(std::move(material)) {}

MeshRenderer::~MeshRenderer() { World::current().delist(this); }

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
  shared_ = std::move(material);
  // Without this drawMaterial would go on preferring the old private copy over the new material.
  own_.reset();
}

Material* MeshRenderer::material() {
  if (!own_) {
    own_ = shared_ ? shared_->clone() : std::make_shared<Material>();
    // From here sharedMaterial() returns the private copy too, and this renderer lets go of the
    // original.
    shared_ = own_;
  }
  return own_.get();
}

const Material& MeshRenderer::drawMaterial() const {
  if (own_) return *own_;
  if (shared_) return *shared_;
  // Built on first use and shared by every renderer lacking a material.
  static const Material missing = [] {
    Material m("Missing", Color(1, 0, 1, 1));
    m.setUnlit(true);
    return m;
  }();
  if (!warnedNoMaterial_) {
    warnedNoMaterial_ = true;
    log::warn("Mesh renderer on '{}' has no material; drawing it magenta", gameObject() ? gameObject()->name() : "?");
  }
  return missing;
}

const std::vector<MeshRenderer*>& MeshRenderer::all() { return World::current().registry<MeshRenderer>(); }
void MeshRenderer::onEnable() { World::current().enlist(this); }
void MeshRenderer::onDisable() { World::current().delist(this); }

}  // namespace engine
