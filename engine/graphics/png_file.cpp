/*
 * Checks that the buffer fits the stated size, wraps it in a temporary SDL surface without copying
 * and has SDL_image save that; every failure is logged and returned as false.
 */
#include "engine/graphics/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine {

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels, int channels) {
  // A 2 x 2 picture of 4 channels needs exactly 16 bytes. Widening to size_t first keeps the
  // product from overflowing int.
  if (width < 1 || height < 1 || (channels != 3 && channels != 4) ||
      pixels.size() != static_cast<size_t>(width) * height * channels) {
    log::error("Cannot write {}: {} bytes do not make a {}x{} picture of {} channels", path, pixels.size(), width,
               height, channels);
    return false;
  }
  // Both formats name the order of bytes in memory, so the result does not depend on the machine's
  // endianness.
  const Uint32 format = channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
  // SDL only reads from the buffer here; the surface never outlives this call.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height,
                                                      channels * 8, width * channels, format);
  if (!s) {
    log::error("Cannot write {}: {}", path, SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log::error("Cannot write {}: {}", path, IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
