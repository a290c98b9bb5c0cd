// Writes raw pixels as a PNG file, for pictures the game makes itself
// (screenshots, captured frames) rather than reads back from a device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Pixels row by row from the top, `channels` bytes each: 3 (RGB) or 4 (RGBA).
// False, with the reason in the log, on a size mismatch or a write failure.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels, int channels = 4);

}  // namespace engine
