// The picture of a bike on the economy's cards (the reel's bike prize, the
// offers, the VIP plans) and the name it goes by there. Until the garage's
// portraits reach these screens the picture is the game's drawn bike in the
// model's first paint colour.
#pragma once

#include <string>

namespace engine {
class Image;
}

namespace game {

struct BikePicture {
  static constexpr const char* sprite = "Economy/bike";
  // Shows the bike of that model on the image; an unknown model shows the drawn bike in grey.
  static void show(engine::Image& image, const std::string& model);
  // "ducati_panigale_v4" -> "Ducati Panigale V4".
  static std::string name(const std::string& model);
};

}  // namespace game
