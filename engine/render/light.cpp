#include "engine/render/light.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Light*>& registry() {
  static std::vector<Light*> r;
  return r;
}
void remove(Light* l) {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), l), r.end());
}
}  // namespace

Light::~Light() { remove(this); }
const std::vector<Light*>& Light::all() { return registry(); }
void Light::onEnable() {
  remove(this);
  registry().push_back(this);
}
void Light::onDisable() { remove(this); }

}  // namespace engine
