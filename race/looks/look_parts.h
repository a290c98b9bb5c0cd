// Small builders for the procedural models: named mesh parts under a parent.
#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game::looks {

// Makes a new material on each call, so parts that should share one have to be given the same
// pointer. Emission defaults to black, which adds no glow.
inline std::shared_ptr<engine::Material> material(const std::string& name, const engine::Color& c,
                                                  const engine::Color& emission = engine::Color::black()) {
  auto m = std::make_shared<engine::Material>(name, c);
  m->setEmission(emission);
  return m;
}

// Position and rotation are relative to the parent, so a whole model moves with its root node. The
// part builders below all end here, by way of mesh.
inline engine::GameObject* node(const std::string& name, engine::GameObject* parent, const engine::Vector3& at,
                                const engine::Vector3& euler = {}) {
  auto* g = engine::GameObject::create(name, parent);
  g->transform().setLocalPosition(at);
  g->transform().setLocalEulerAngles(euler);
  return g;
}

// Attaches a renderer to a new node. The mesh and material pointers are taken by value and moved
// on, so a caller that keeps its own copy can use it for several parts.
inline engine::GameObject* mesh(const std::string& name, engine::GameObject* parent, const engine::Vector3& at,
                                std::shared_ptr<engine::Mesh> m, std::shared_ptr<engine::Material> mat,
                                const engine::Vector3& euler = {}) {
  auto* g = node(name, parent, at, euler);
  g->addComponent<engine::MeshRenderer>(std::move(m), std::move(mat));
  return g;
}

inline engine::GameObject* box(const std::string& name, engine::GameObject* parent, const engine::Vector3& at,
                               const engine::Vector3& size, std::shared_ptr<engine::Material> mat,
                               const engine::Vector3& euler = {}) {
  return mesh(name, parent, at, engine::Mesh::box(size), std::move(mat), euler);
}

// A wheel-like cylinder whose axis runs along x.
inline engine::GameObject* disc(const std::string& name, engine::GameObject* parent, const engine::Vector3& at,
                                float radius, float width, std::shared_ptr<engine::Material> mat, int segments = 14) {
  // The quarter turn about z lays the cylinder's own y axis along x. It occupies the node's
  // rotation, so setting new angles on the returned node would lose it; put the disc under a
  // turned node instead.
  return mesh(name, parent, at, engine::Mesh::cylinder(radius, width, segments), std::move(mat), {0, 0, 90});
}

// A cylinder along z (pipes, tanks).
inline engine::GameObject* tube(const std::string& name, engine::GameObject* parent, const engine::Vector3& at,
                                float radius, float length, std::shared_ptr<engine::Material> mat, int segments = 10) {
  return mesh(name, parent, at, engine::Mesh::cylinder(radius, length, segments), std::move(mat), {90, 0, 0});
}

inline engine::GameObject* ball(const std::string& name, engine::GameObject* parent, const engine::Vector3& at,
                                float radius, std::shared_ptr<engine::Material> mat) {
  return mesh(name, parent, at, engine::Mesh::sphere(radius, 10, 6), std::move(mat));
}

}  // namespace game::looks
