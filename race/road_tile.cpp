/*
 * Measures a road tile along z from its ground meshes and switches its high-quality objects with
 * the quality level, read once on awake and then followed through a profile event while enabled.
 */
#include "race/road_tile.h"

#include <algorithm>
#include <limits>

#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "race/race_profile_reads.h"

namespace game {

float RoadTile::tileLength() const {
  float total = 0;
  for (const engine::MeshRenderer* r : tileGround) {
    if (!r || !r->mesh() || r->mesh()->vertices.empty()) continue;
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const auto& v : r->mesh()->vertices) {
      lo = std::min(lo, v.z);
      hi = std::max(hi, v.z);
    }
    // Vertices from z -5 to 20 at scale 2 add 50; the absolute value keeps a mirrored tile's
    // length positive.
    total += (hi - lo) * std::abs(r->transform().lossyScale().z);
  }
  return total;
}

void RoadTile::qualityChanged(int level) {
  for (auto* o : forHighQuality)
    if (o) o->setActive(level > 1);
}

void RoadTile::awake() { qualityChanged(raceQualityLevel()); }

void RoadTile::onEnable() {
  subscriptions_ += PlayerProfile::qualityChanged.subscribe([this](int level) { qualityChanged(level); });
}

// The handler captures this, so it is held only while the component is enabled.
void RoadTile::onDisable() { subscriptions_.clear(); }

}  // namespace game
