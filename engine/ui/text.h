// A UI text in DejaVu Sans (or Bold): font size in canvas units, colour,
// alignment in its rect, word wrapping, <color=#RRGGBB> spans, line spacing and
// a count of visible characters for typing it out.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(const std::string& text) { text_ = text; }
  int fontSize = 28;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       // wrap at the rect's width; off lets lines overflow
  bool richText = true;
  float lineSpacing = 1.0f;
  // Characters shown from the start (tags not counted); -1 shows all.
  int visibleCharacters = -1;

  // The text without tags, and its length in characters.
  std::string plainText() const;
  int characterCount() const;
  // The index-th character (UTF-8), empty past the end.
  std::string characterAt(int index) const;
  // Size of the text unwrapped, or wrapped at `width` canvas units.
  Vector2 preferredSize(float width = -1) const;
  Vector2 nativeSize() const override { return preferredSize(); }
  void draw(UiPainter& painter) override;

  struct Piece {
    std::string text;
    bool hasColor = false;
    Color color;
    float x = 0;  // pixels from the line's start
    float width = 0;
    int characters = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
  };
  // Lines at a pixel font size, wrapped at maxWidthPx (<= 0: no wrapping).
  std::vector<Line> layout(int px, float maxWidthPx) const;

 private:
  std::string text_;
  struct Cache {
    std::string text;
    int px = -1;
    float maxWidth = 0;
    bool bold = false, rich = true;
    std::vector<Line> lines;
  };
  mutable Cache cache_;
};

}  // namespace engine
