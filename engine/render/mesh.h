// Triangles in an object's local space. Front faces wind clockwise as seen from
// outside, so their normal is cross(b - a, c - a) in the left-handed world.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;     // one per vertex, or empty
  std::vector<int> triangles;   // three vertex indices per triangle

  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  // Indices in range, whole triangles, uvs matching; the renderer skips a mesh that is not.
  bool isValid() const;

  // Centred on the origin.
  static std::shared_ptr<Mesh> box(const Vector3& size = Vector3::one());
  // In the x-y plane facing -z (towards a camera at the default pose looking along +z).
  static std::shared_ptr<Mesh> quad(float width = 1.0f, float height = 1.0f);
  // Along y, centred on the origin, capped.
  static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
  static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 16, int rings = 8);
  // Logs and returns an empty mesh when the triangles do not fit the vertices.
  static std::shared_ptr<Mesh> custom(std::vector<Vector3> vertices, std::vector<int> triangles,
                                      std::vector<Vector2> uvs = {});
};

}  // namespace engine
