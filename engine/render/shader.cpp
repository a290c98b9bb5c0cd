/*
 * Keeps process-wide tables of floats, colours and textures, where setting a name again replaces
 * its value. Lookups go through find() and so add no entry: an unset float or colour comes back as
 * an empty optional, distinct from a stored zero.
 */
#include "engine/render/shader.h"

#include <map>

#include "engine/core/process_state.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
struct Globals {
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, std::shared_ptr<Texture>> textures;
};
// Built on the first call, so code run from another file's static initialiser already finds the
// tables in place.
Globals& globals() {
  static Globals g;
  return g;
}
const bool registered = ProcessState::add("Shader", [] { Shader::clearGlobals(); });
}  // namespace

void Shader::setGlobalFloat(const std::string& name, float value) { globals().floats[name] = value; }
void Shader::setGlobalColor(const std::string& name, const Color& value) { globals().colors[name] = value; }
void Shader::setGlobalTexture(const std::string& name, std::shared_ptr<Texture> value) {
  globals().textures[name] = std::move(value);
}

std::optional<float> Shader::globalFloat(const std::string& name) {
  auto it = globals().floats.find(name);
  return it == globals().floats.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Color> Shader::globalColor(const std::string& name) {
  auto it = globals().colors.find(name);
  return it == globals().colors.end() ? std::nullopt : std::optional<Color>(it->second);
}

std::shared_ptr<Texture> Shader::globalTexture(const std::string& name) {
  auto it = globals().textures.find(name);
  return it == globals().textures.end() ? nullptr : it->second;
}

// Also gives up the tables' share of each texture; one held elsewhere lives on.
void Shader::clearGlobals() { globals() = Globals{}; }

}  // namespace engine
