// Shader values shared by every material: a material that does not set a
// property reads the global one of the same name.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Texture;

class Shader {
 public:
  static void setGlobalFloat(const std::string& name, float value);
  static void setGlobalColor(const std::string& name, const Color& value);
  static void setGlobalTexture(const std::string& name, std::shared_ptr<Texture> value);
  static std::optional<float> globalFloat(const std::string& name);
  static std::optional<Color> globalColor(const std::string& name);
  static std::shared_ptr<Texture> globalTexture(const std::string& name);
  static void clearGlobals();
};

}  // namespace engine
