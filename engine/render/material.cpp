/*
 * Resolves a material's named properties and prepares the texture it is drawn with. Float, colour
 * and texture lookups fall back to the global shader values, while drawTexture turns the sampling
 * offset into a shifted copy of the pixels and caches it.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

Material::Material(std::string name, const Color& color) : name_(std::move(name)), color_(color) {}

// Property values are copied, but textures stay shared with the original through their pointers.
std::shared_ptr<Material> Material::clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name_ = name_ + " (Instance)";
  return copy;
}

std::shared_ptr<Texture> Material::drawTexture() const {
  if (!texture_) return nullptr;
  const int w = texture_->width(), h = texture_->height();
  auto texels = [](float offset, int size) {
    if (!std::isfinite(offset)) return 0;
    // Subtracting the floor wraps negative offsets too: -0.25 on 256 texels becomes 0.75, or 192.
    const int n = static_cast<int>(std::lround(static_cast<double>(offset - std::floor(offset)) * size));
    // Rounding can reach the full size, as 0.999 of 256 does; the remainder makes that 0.
    return n % size;
  };
  const int dx = texels(offset_.x, w), dy = texels(offset_.y, h);
  if (dx == 0 && dy == 0) return texture_;
  // Holds one copy, reused until the texture or the whole-texel shift changes, so an offset moving
  // by less than a texel builds nothing new.
  if (shifted_.texture && shifted_.source == texture_ && shifted_.dx == dx && shifted_.dy == dy)
    return shifted_.texture;
  // Texel (x, y) of the copy shows the main texture at (x + dx, y + dy), wrapped.
  const std::vector<uint8_t>& from = texture_->pixels();
  const size_t row = static_cast<size_t>(w) * 4;
  if (from.size() != row * static_cast<size_t>(h)) return texture_;  // drawn on the device, not kept in memory
  std::vector<uint8_t> to(from.size());
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = from.data() + static_cast<size_t>((y + dy) % h) * row;
    uint8_t* dst = to.data() + static_cast<size_t>(y) * row;
    // Each row is copied in two parts: with w = 4 and dx = 1, texels 1, 2, 3 come first and texel
    // 0 follows at head.
    const size_t head = static_cast<size_t>(w - dx) * 4;
    std::copy(src + static_cast<size_t>(dx) * 4, src + row, dst);
    std::copy(src, src + static_cast<size_t>(dx) * 4, dst + head);
  }
  shifted_ = {std::make_shared<Texture>(w, h, std::move(to)), texture_, dx, dy};
  return shifted_.texture;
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
  // A null texture stored under the name still counts as found and hides the global one.
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  return Shader::globalTexture(name);
}

Vector4 Material::getVector(const std::string& name, const Vector4& fallback) const {
  // Vectors have no global lookup; a missing name goes straight to the fallback.
  auto it = vectors_.find(name);
  return it != vectors_.end() ? it->second : fallback;
}

bool Material::hasProperty(const std::string& name) const {
  // Looks at this material's own values only, so getFloat can return a global value for a name
  // that this reports as absent.
  return floats_.count(name) || colors_.count(name) || textures_.count(name) || vectors_.count(name);
}

}  // namespace engine
