// Contacts between an AI vehicle and the player's bike, in the road plane
// (x across the road, z along it).
#pragma once

namespace game {

// The side of the player's bike that a vehicle touches; stored as one byte in
// crash records, so the values are fixed.
enum class CollisionSide { LEFT = 0, RIGHT = 1, FRONT = 2, BACK = 3, NONE = 4 };

// An axis-aligned footprint: x, z of its left-near corner and its size.
struct RoadRect {
  float x = 0, z = 0, width = 0, length = 0;

  static RoadRect centred(float cx, float cz, float halfWidth, float halfLength) {
    return {cx - halfWidth, cz - halfLength, 2 * halfWidth, 2 * halfLength};
  }
  float left() const { return x; }
  float right() const { return x + width; }
  float back() const { return z; }
  float front() const { return z + length; }
  float centreX() const { return x + width * 0.5f; }
  float centreZ() const { return z + length * 0.5f; }
  // Touching edges do not count: a contact needs area.
  bool overlaps(const RoadRect& o) const {
    return left() < o.right() && o.left() < right() && back() < o.front() && o.back() < front();
  }
};

// Which side of the bike a vehicle touches at the first frame of an overlap:
// along the road when the overlap there is the smaller one, else across it.
CollisionSide contactSide(const RoadRect& vehicle, const RoadRect& bike);

}  // namespace game
