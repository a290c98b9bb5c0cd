// One piece of road of a level: its ground meshes give its length, and it
// names the tiles that may follow it (positions in the level's tile list).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class MeshRenderer;
class Prefab;
}  // namespace engine

namespace game {

class RoadTile : public engine::Component {
 public:
  std::vector<engine::GameObject*> forHighQuality;  // shown only above quality 1
  std::vector<engine::MeshRenderer*> tileGround;
  int tileType = 0;
  int repeat = 0;
  std::vector<int> nextTileTypes;
  int currentNextTileId = 0;
  // Builds a fresh copy of this tile; the layout lays copies from it.
  const engine::Prefab* tileTemplate = nullptr;
  // Set when the tile object itself has been moved into the road.
  bool placed = false;
  // A copy laid by the level's layout, not a tile of the chain.
  bool isCopy = false;

  // Sum over tileGround of each ground mesh's extent along z (scaled).
  float tileLength() const;
  void qualityChanged(int level);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
