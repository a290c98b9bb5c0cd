/*
 * Breaks a string into lines of coloured pieces and draws each piece with one texture from
 * FontCache. Both preferredSize and draw go through layout, which parses the tags, packs words
 * greedily and remembers only its latest result. preferredSize lays out at the canvas font size,
 * draw at that size times the painter's scale, so calls with differing sizes replace each other's
 * cached lines. Widths and offsets in a layout are pixels; draw divides by the scale to get back
 * to canvas units.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/font_cache.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_painter.h"

namespace engine {

std::string Text::plainText() const { return richText ? RichText::strip(text_) : text_; }
int Text::characterCount() const { return RichText::codepoints(plainText()); }

std::string Text::characterAt(int index) const {
  std::string plain = plainText();
  // Byte offsets of this character and the next bound the slice: in "aé", index 1 spans bytes 1 to
  // 3 and gives both bytes of "é".
  size_t a = RichText::offsetOf(plain, index), b = RichText::offsetOf(plain, index + 1);
  return index < 0 || a >= plain.size() ? std::string() : plain.substr(a, b - a);
}

std::vector<Text::Line> Text::layout(int px, float maxWidth) const {
  // The key holds every input that shapes the lines, so the public fields can change without a
  // dirty flag. A new field that affects wrapping or measuring must join it; alignment and
  // lineSpacing are applied by the callers.
  if (cache_.px == px && cache_.maxWidth == maxWidth && cache_.text == text_ && cache_.bold == bold &&
      cache_.rich == richText)
    return cache_.lines;
  FontCache& fonts = FontCache::instance();
  std::vector<RichRun> runs = richText ? RichText::parse(text_) : std::vector<RichRun>{{text_, false, {}}};
  std::vector<Line> lines(1);
  auto place = [&](const std::string& word, const RichRun& run) {
    Line& line = lines.back();
    float w = static_cast<float>(fonts.measure(bold, px, word));
    // Trailing spaces may hang past the edge; only the word itself must fit.
    std::string trimmed = word.substr(0, word.find_last_not_of(' ') + 1);
    float wTrim = trimmed.size() == word.size() ? w : static_cast<float>(fonts.measure(bold, px, trimmed));
    // An empty line accepts any word, so one wider than maxWidth overflows instead of leaving a
    // blank line. With maxWidth 100 and 60 used, a word of 45 pixels, 40 without its space, still
    // fits; the line then stands at 105 and the next word wraps.
    if (maxWidth > 0 && !line.pieces.empty() && line.width + wTrim > maxWidth + 0.5f) lines.emplace_back();
    // Fetched again because emplace_back may reallocate the vector and leave `line` dangling.
    Line& target = lines.back();
    Piece* last = target.pieces.empty() ? nullptr : &target.pieces.back();
    // Neighbouring words of one colour share a piece, which saves draw a texture per word.
    if (last && last->hasColor == run.hasColor && (!run.hasColor || last->color == run.color)) {
      last->text += word;
      last->width += w;
      last->characters += RichText::codepoints(word);
    } else {
      target.pieces.push_back({word, run.hasColor, run.color, target.width, w, RichText::codepoints(word)});
    }
    target.width += w;
  };
  for (const RichRun& run : runs) {
    std::string word;
    // Going byte by byte is fine in UTF-8: the bytes for space and newline never occur inside a
    // longer character.
    for (char c : run.text) {
      if (c == '\n') {
        if (!word.empty()) place(word, run);
        word.clear();
        lines.emplace_back();
        continue;
      }
      // A word keeps the spaces that follow it: "a  bc" is placed as "a  " and "bc".
      if (c != ' ' && !word.empty() && word.back() == ' ') {
        place(word, run);
        word.clear();
      }
      word += c;
    }
    // The end of a run ends the word too, as a piece has one colour; a line can therefore wrap at
    // a tag inside a word.
    if (!word.empty()) place(word, run);
  }
  // Line widths without the trailing spaces, for alignment.
  for (Line& line : lines) {
    if (line.pieces.empty()) continue;
    Piece& p = line.pieces.back();
    size_t end = p.text.find_last_not_of(' ');
    std::string trimmed = end == std::string::npos ? std::string() : p.text.substr(0, end + 1);
    line.width = p.x + static_cast<float>(fonts.measure(bold, px, trimmed));
  }
  cache_ = {text_, px, maxWidth, bold, richText, lines};
  return lines;
}

// Empty text still measures one line high, since layout starts with one line.
Vector2 Text::preferredSize(float width) const {
  auto lines = layout(fontSize, width);
  float w = 0;
  for (auto& l : lines) w = std::max(w, l.width);
  float lineH = static_cast<float>(FontCache::instance().lineHeight(bold, fontSize)) * lineSpacing;
  return {w, lineH * static_cast<float>(lines.size())};
}

void Text::draw(UiPainter& painter) {
  if (text_.empty() || visibleCharacters == 0) return;
  FontCache& fonts = FontCache::instance();
  int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * painter.scale())));
  UiRect r = rectTransform()->canvasRect();
  float s = painter.scale();
  // Laid out from the full text even while typing, so words don't jump between lines as they
  // appear. A width of 0 turns wrapping off.
  auto lines = layout(px, wrap ? r.width * s : 0.0f);
  float lineH = static_cast<float>(fonts.lineHeight(bold, px)) * lineSpacing;
  float total = lineH * static_cast<float>(lines.size());
  int a = static_cast<int>(alignment);
  // Relies on TextAnchor listing three columns per row: MiddleRight is 5, so column 2, row 1.
  int col = a % 3, row = a / 3;
  // Pixels from the rect's top-left.
  float top = row == 0 ? 0.0f : row == 1 ? (r.height * s - total) / 2 : r.height * s - total;
  Color base = tinted();
  int left = visibleCharacters < 0 ? 1 << 30 : visibleCharacters;
  for (size_t i = 0; i < lines.size() && left > 0; ++i) {
    const Line& line = lines[i];
    float x0 = col == 0 ? 0.0f : col == 1 ? (r.width * s - line.width) / 2 : r.width * s - line.width;
    float y = top + lineH * static_cast<float>(i);
    for (const Piece& p : line.pieces) {
      if (left <= 0) break;
      std::string shown = p.characters <= left ? p.text : p.text.substr(0, RichText::offsetOf(p.text, left));
      // Subtracts the whole piece even when it was cut: with 3 left and 5 characters, 3 show and
      // left becomes -2, which ends both loops.
      left -= p.characters;
      // For a piece of spaces alone, npos + 1 wraps to 0, so trimmed is empty and the piece is
      // skipped.
      std::string trimmed = shown.substr(0, shown.find_last_not_of(' ') + 1);
      if (trimmed.empty() || trimmed.find_first_not_of(' ') == std::string::npos) continue;
      FontCache::Line tex = fonts.line(painter.device(), bold, px, trimmed);
      if (!tex.texture) continue;
      // A span sets the hue; the text's own alpha still fades it.
      Color c = p.hasColor ? Color(p.color.r, p.color.g, p.color.b, p.color.a * color_.a) * stateTint : base;
      // Canvas y grows upwards while y here counts down from the rect's top, hence the subtraction
      // from yMax.
      Vector2 topLeft{r.x + (x0 + p.x) / s, r.yMax() - y / s};
      painter.texturePixels(tex.texture, topLeft, tex.width, tex.height, c);
    }
  }
}

}  // namespace engine
