// A texture cameras render into (an SDL target texture on the device's
// renderer) and that can be read back or drawn by a material.
#pragma once

#include <string>

#include "engine/render/texture.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  // Sizes below 1 are logged and raised to 1.
  RenderTexture(int width, int height);

  // Makes the target texture on the device's renderer; false (logged) when SDL refuses.
  bool create(GraphicsDevice& device);
  bool isCreated() const;
  SDL_Texture* bind(GraphicsDevice& device) override;

  // Makes this texture the device's drawing target until the scope ends.
  class Scope {
   public:
    Scope(RenderTexture& texture, GraphicsDevice& device);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    bool ok() const { return ok_; }

   private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* previous_ = nullptr;
    bool ok_ = false;
  };

  // RGBA bytes row by row from the top; empty (logged) when not created or the device is gone.
  std::vector<uint8_t> readPixels() const;
  // What was last rendered into it: the copy the scene renderer kept, else read back
  // once after each render.
  const std::vector<uint8_t>& currentPixels() const override;
  bool opaque() const override { return false; }  // whatever its camera drew
  const std::vector<TextureLevel>& smallerLevels() const override {
    static const std::vector<TextureLevel> none;
    return none;
  }
  // The scene renderer's copy of what it just drew into the texture, `pitch` bytes a row.
  void keepPixels(const uint8_t* rows, int pitch);
  Color pixel(int x, int y) const;
  bool savePng(const std::string& path) const;

 private:
  uint64_t drawn_ = 0;  // counts the scopes that drew into it
  mutable uint64_t copied_ = ~uint64_t{0};
  mutable std::vector<uint8_t> copy_;
};

}  // namespace engine
