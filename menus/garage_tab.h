// One tab of the garage's bottom menu: colours, decals, upgrades or tyres.
#pragma once

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

enum class GarageTabKind { Color = 0, Decal = 1, Upgrades = 2, Tires = 3 };

struct GarageTab {
  GarageTabKind type = GarageTabKind::Color;
  engine::GameObject* highlight = nullptr;  // shown while the tab is open
  engine::GameObject* container = nullptr;  // the tab's panel; its first child holds the list entries
  engine::Image* icon = nullptr;            // tinted with the selected or the normal tab colour
  engine::GameObject* button = nullptr;     // hidden while a bike that is not owned is shown
};

}  // namespace game
