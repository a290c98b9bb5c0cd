// SDL textures made for one graphics device, by key. When drawing moves to
// another device the old textures are forgotten (and freed while their device
// lives: a dead device took them with it).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace engine {

class GraphicsDevice;

class DeviceTextures {
 public:
  DeviceTextures() = default;
  ~DeviceTextures();
  DeviceTextures(const DeviceTextures&) = delete;
  DeviceTextures& operator=(const DeviceTextures&) = delete;

  void use(GraphicsDevice& device);
  SDL_Texture* find(const std::string& key) const;
  void put(const std::string& key, SDL_Texture* texture);
  size_t size() const { return textures_.size(); }
  // Frees every texture (when the device still lives).
  void clear();

 private:
  const GraphicsDevice* device_ = nullptr;
  std::weak_ptr<const void> life_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace engine
