// Procedural flags, drawn through the sprite registry from a few plain designs
// (stripes, bands, crosses, a disc, a canton): the ten the leaderboard gives
// other users, and one "Flags/<code>" per country of the country table.
#pragma once

#include <string>
#include <vector>

#include "core/scene_records.h"
#include "engine/core/math.h"

namespace engine {
class UiPainter;
struct UiRect;
}  // namespace engine

namespace game {

enum class FlagLayout {
  Vertical,     // `colors` as stripes, left to right
  Horizontal,   // `colors` as stripes, top to bottom
  Band,         // colors[0] above and below a middle band of colors[1] half the height
  NordicCross,  // field colors[0], an off-centre cross colors[1], an inner cross colors[2] if given
  Cross,        // field colors[0], a centred cross colors[1]
  Disc,         // field colors[0], a centred disc colors[1]
  Canton,       // `stripes` stripes alternating colors[0] and colors[1], a canton colors[2] top left
};

struct FlagDesign {
  FlagLayout layout = FlagLayout::Horizontal;
  std::vector<engine::Color> colors;
  int stripes = 0;  // Canton only
};

// How many colours a layout needs (at least, at most).
std::pair<size_t, size_t> flagColorCount(FlagLayout layout);

// One row of assets/countries.json: the country and the design of its flag.
struct CountryEntry {
  CountryInfo info;  // its `flag` is filled when the pictures are registered
  FlagDesign flag;
};

struct FlagPictures {
  // Registers the pictures (again after a process reset) and returns their names, "Flags/<code>".
  static std::vector<std::string> leaderBoardCountries();
  // Registers "Flags/<code>" for every country and returns the table with those picture names.
  static std::vector<CountryInfo> countryTable(const std::vector<CountryEntry>& countries);
  // Draws the design 3:2 in the middle of `r`.
  static void draw(const FlagDesign& design, engine::UiPainter& p, const engine::UiRect& r, const engine::Color& tint);
};

}  // namespace game
