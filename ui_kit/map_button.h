// A map's page on the paged map strip: which map it shows. Selecting it does
// nothing more yet; the strip calls SetSelected when it settles on the page.
#pragma once

#include "core/game_types.h"
#include "engine/core/component.h"

namespace game {

class MapButton : public engine::Component {
 public:
  MapType levelType = MapType::City;
  void SetSelected() {}
};

}  // namespace game
