// The coin mark "©" and the ticket mark "®" that amounts carry ("225©", "1®"),
// drawn as small pictures instead of the font's copyright and registered
// signs. Like a rendered line of text they are white, with grey for their
// details, so a text's colour tints them along with its digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MarkPictures {
 public:
  static constexpr uint32_t kCoin = 0x00A9;
  static constexpr uint32_t kTicket = 0x00AE;

  // Whether the UTF-8 text holds either mark.
  static bool anyIn(std::string_view utf8);

  // The text cut into runs of plain text (mark 0) and single marks.
  struct Run {
    std::string text;
    uint32_t mark = 0;
  };
  static std::vector<Run> split(std::string_view utf8);

  // Pixels the mark takes along a line of text at font size px.
  static int advance(uint32_t mark, int px);
  // Draws the mark into 32-bit ARGB pixels (`pitch` pixels a row, `height`
  // rows), its advance starting at column x, on a line whose baseline is row
  // `baseline`; what falls outside is left out.
  static void draw(uint32_t mark, int px, int baseline, uint32_t* pixels, int pitch, int width, int height, int x);
};

}  // namespace engine
