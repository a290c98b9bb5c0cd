// How a surface looks: base colour, emission, a texture and named properties
// ("_Alpha", "_PatternColor", ...). Renderers share one material until one asks
// for its own copy.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Texture;

class Material {
 public:
  explicit Material(std::string name = "Material", const Color& color = Color::white());
  std::shared_ptr<Material> clone() const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  Color color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  Color emission() const { return emission_; }
  void setEmission(const Color& c) { emission_ = c; }
  std::shared_ptr<Texture> mainTexture() const { return texture_; }
  void setMainTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  // Where the main texture is sampled from, in texture widths and heights (u to
  // the right, v down the rows); the texture repeats, so only the fraction counts.
  Vector2 mainTextureOffset() const { return offset_; }
  void setMainTextureOffset(const Vector2& offset) { offset_ = offset; }
  // What the renderer draws with: the main texture, or with an offset a wrapped
  // copy shifted by whole texels (SDL refuses coordinates outside 0..1, so the
  // pixels move instead of the coordinates). Null without a main texture.
  std::shared_ptr<Texture> drawTexture() const;
  // Unlit surfaces ignore lights and fog (sky cards, glowing signs).
  bool unlit() const { return unlit_; }
  void setUnlit(bool unlit) { unlit_ = unlit; }
  // Drawn from both sides (flat cards, foliage); otherwise back faces are culled.
  bool doubleSided() const { return doubleSided_; }
  void setDoubleSided(bool on) { doubleSided_ = on; }

  void setFloat(const std::string& name, float value) { floats_[name] = value; }
  void setColor(const std::string& name, const Color& value) { colors_[name] = value; }
  void setTexture(const std::string& name, std::shared_ptr<Texture> value) { textures_[name] = std::move(value); }
  void setVector(const std::string& name, const Vector4& value) { vectors_[name] = value; }
  // The material's value, else the global shader value of that name, else the fallback.
  float getFloat(const std::string& name, float fallback = 0.0f) const;
  Color getColor(const std::string& name, const Color& fallback = Color::white()) const;
  std::shared_ptr<Texture> getTexture(const std::string& name) const;
  Vector4 getVector(const std::string& name, const Vector4& fallback = {}) const;
  bool hasProperty(const std::string& name) const;

 private:
  std::string name_;
  Color color_;
  Color emission_ = Color::black();
  std::shared_ptr<Texture> texture_;
  bool unlit_ = false;
  bool doubleSided_ = false;
  Vector2 offset_{0, 0};
  struct Shifted {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> source;
    int dx = 0, dy = 0;
  };
  mutable Shifted shifted_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, Vector4> vectors_;
};

}  // namespace engine
