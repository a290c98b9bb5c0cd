// Width and height from a PNG file's header, to check pictures the game wrote.
#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <utility>

namespace testing_support {

inline std::optional<std::pair<int, int>> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != signature[i]) return std::nullopt;
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return std::make_pair(be(16), be(20));
}

}  // namespace testing_support
