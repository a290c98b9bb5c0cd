/*
 * Caches textures by key and owns them for as long as their device lives. Call use() with the
 * current device before find() or put(): the weak lifetime token it stores decides whether
 * textures may be returned or destroyed.
 */
#include "engine/ui/device_textures.h"

#include <SDL.h>

#include "engine/graphics/graphics_device.h"

namespace engine {

DeviceTextures::~DeviceTextures() { clear(); }

void DeviceTextures::use(GraphicsDevice& device) {
  // The address alone is not enough, as a new device can be allocated where a dead one stood.
  if (device_ == &device && !life_.expired()) return;
  clear();
  device_ = &device;
  life_ = device.lifetime();
}

SDL_Texture* DeviceTextures::find(const std::string& key) const {
  if (life_.expired()) return nullptr;
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second;
}

void DeviceTextures::put(const std::string& key, SDL_Texture* texture) {
  // Replacing a key frees its old texture, but putting the same pointer again must not destroy it.
  if (auto it = textures_.find(key); it != textures_.end() && it->second != texture && !life_.expired())
    SDL_DestroyTexture(it->second);
  textures_[key] = texture;
}

void DeviceTextures::clear() {
  // Textures of a dead device are already gone; destroying them again would be a double free.
  if (!life_.expired())
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t);
  textures_.clear();
  device_ = nullptr;
  life_.reset();
}

}  // namespace engine
