// Draws a mesh with a material at its object's transform.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Material;
class Mesh;

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  ~MeshRenderer() override;

  std::shared_ptr<Mesh> mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  // The material as given, possibly shared with other renderers.
  std::shared_ptr<Material> sharedMaterial() const { return shared_; }
  void setSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy, made from the shared one on first call, so changes
  // stay on this renderer.
  Material* material();
  bool hasOwnMaterial() const { return own_ != nullptr; }
  // What is drawn: the own copy, else the shared material, else a magenta
  // stand-in (logged once) so a missing material shows instead of vanishing.
  const Material& drawMaterial() const;

  static const std::vector<MeshRenderer*>& all();
  void onEnable() override;
  void onDisable() override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Material> shared_;
  std::shared_ptr<Material> own_;
  mutable bool warnedNoMaterial_ = false;
};

}  // namespace engine
