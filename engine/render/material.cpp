#include "engine/render/material.h"

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

Material::Material(std::string name, const Color& color) : name_(std::move(name)), color_(color) {}

std::shared_ptr<Material> Material::clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name_ = name_ + " (Instance)";
  return copy;
}

float Material::getFloat(const std::string& name, float fallback) const {
  if (auto it = floats_.find(name); it != floats_.end()) return it->second;
  return Shader::globalFloat(name).value_or(fallback);
}

Color Material::getColor(const std::string& name, const Color& fallback) const {
  if (auto it = colors_.find(name); it != colors_.end()) return it->second;
  return Shader::globalColor(name).value_or(fallback);
}

std::shared_ptr<Texture> Material::getTexture(const std::string& name) const {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  return Shader::globalTexture(name);
}

bool Material::hasProperty(const std::string& name) const {
  return floats_.count(name) || colors_.count(name) || textures_.count(name);
}

}  // namespace engine
