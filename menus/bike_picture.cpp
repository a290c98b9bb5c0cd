/*
 * Tints one shared sprite with a model's first paint and turns model ids into display names.
 */
#include "menus/bike_picture.h"

#include <cctype>

#include "core/bike_model.h"
#include "core/game_root.h"
#include "engine/ui/image.h"

namespace game {

void BikePicture::show(engine::Image& image, const std::string& model) {
  image.setSprite(sprite);
  engine::Color paint = engine::Color::fromBytes(150, 156, 170);
  // The loop has no early exit, so of several entries with this model the last one with colours
  // decides.
  if (auto* root = GameRoot::instance())
    for (const auto& bike : root->cars)
      if (bike.model == model && !bike.availableColors.empty()) paint = bike.availableColors.front().mainColor;
  paint.a = 1;
  // A paint too dark to read on the dark cards is lifted towards grey.
  const float light = 0.3f * paint.r + 0.59f * paint.g + 0.11f * paint.b;
  // Black has light 0 and becomes roughly (82, 86, 94), 55% of the way to the grey.
  if (light < 0.3f) paint = engine::Color::lerp(paint, engine::Color::fromBytes(150, 156, 170), 0.55f);
  image.setColor(paint);
  image.preserveAspect = true;
}

std::string BikePicture::name(const std::string& model) {
  std::string out;
  bool wordStart = true;
  for (char ch : model) {
    if (ch == '_') {
      out += ' ';
      wordStart = true;
      continue;
    }
    // toupper() needs a non-negative value, hence the unsigned char cast.
    out += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
    wordStart = false;
  }
  return out;
}

}  // namespace game
