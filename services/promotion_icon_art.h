// The pictures of the promoted apps, drawn by the game (it ships no art) into
// the resource folder "HighlyPromotionIcon/" under the configuration's image
// names without their extension.
#pragma once

namespace game {

constexpr const char* kPromotionIconFolder = "HighlyPromotionIcon/";

// Registers the pictures (again after a reset); cheap when they are there.
void registerPromotionIcons();

}  // namespace game
