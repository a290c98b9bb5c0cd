/*
 * Keeps lights in the current world's registry from enabling until disabling or destruction, for
 * all() to return.
 */
#include "engine/render/light.h"

#include "engine/core/world.h"

namespace engine {

Light::~Light() { World::current().delist(this); }
const std::vector<Light*>& Light::all() { return World::current().registry<Light>(); }
void Light::onEnable() { World::current().enlist(this); }
void Light::onDisable() { World::current().delist(this); }

}  // namespace engine
