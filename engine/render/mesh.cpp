/*
 * Builds the basic shapes and checks meshes supplied from outside. Box, quad, cylinder sides and
 * sphere all go through addQuad, which fixes the winding and the uv layout, so corner order
 * decides which way a face looks. Custom data is accepted only if isValid passes.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

bool Mesh::isValid() const {
  if (triangles.size() % 3 != 0) return false;
  // Uvs are optional, but once present they are looked up by vertex index and so must match one to
  // one.
  if (!uvs.empty() && uvs.size() != vertices.size()) return false;
  int n = static_cast<int>(vertices.size());
  return std::all_of(triangles.begin(), triangles.end(), [n](int i) { return i >= 0 && i < n; });
}

namespace {
// Adds a quad a-b-c-d given clockwise as seen from its front.
void addQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  // Taken before the insert, so indices point at this quad's own corners: the second quad in a
  // mesh has base 4 and adds 4, 5, 6 and 4, 6, 7.
  int base = static_cast<int>(m.vertices.size());
  m.vertices.insert(m.vertices.end(), {a, b, c, d});
  m.uvs.insert(m.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

// Each face has its own four corners, 24 vertices and 12 triangles in all, so every face carries
// the full 0..1 uv square.
std::shared_ptr<Mesh> Mesh::box(const Vector3& size) {
  auto m = std::make_shared<Mesh>();
  float x = size.x * 0.5f, y = size.y * 0.5f, z = size.z * 0.5f;
  addQuad(*m, {-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z});  // front (-z)
  addQuad(*m, {x, -y, z}, {x, y, z}, {-x, y, z}, {-x, -y, z});      // back (+z)
  addQuad(*m, {-x, -y, z}, {-x, y, z}, {-x, y, -z}, {-x, -y, -z});  // left
  addQuad(*m, {x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z});      // right
  addQuad(*m, {-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z});      // top
  addQuad(*m, {-x, -y, z}, {-x, -y, -z}, {x, -y, -z}, {x, -y, z});  // bottom
  return m;
}

std::shared_ptr<Mesh> Mesh::quad(float width, float height) {
  auto m = std::make_shared<Mesh>();
  float x = width * 0.5f, y = height * 0.5f;
  addQuad(*m, {-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0});
  return m;
}

std::shared_ptr<Mesh> Mesh::cylinder(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  // Fewer than three sides would enclose no volume.
  segments = std::max(3, segments);
  float h = height * 0.5f;
  auto ring = [&](int i) {
    float a = 2.0f * mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    return Vector2{std::cos(a) * radius, std::sin(a) * radius};
  };
  for (int i = 0; i < segments; ++i) {
    // The last segment asks for ring(segments), a full turn, which closes the side on the first
    // point.
    Vector2 p = ring(i), q = ring(i + 1);
    // The ring runs counter-clockwise seen from above (+x towards +z).
    addQuad(*m, {p.x, -h, p.y}, {p.x, h, p.y}, {q.x, h, q.y}, {q.x, -h, q.y});
    int base = static_cast<int>(m->vertices.size());
    // One wedge of each cap. The top takes q before p and the bottom p before q, because they face
    // opposite ways and both must wind clockwise from outside.
    m->vertices.insert(m->vertices.end(), {{0, h, 0}, {q.x, h, q.y}, {p.x, h, p.y}});
    m->vertices.insert(m->vertices.end(), {{0, -h, 0}, {p.x, -h, p.y}, {q.x, -h, q.y}});
    m->uvs.insert(m->uvs.end(), {{0.5f, 0.5f}, {1, 0}, {0, 0}, {0.5f, 0.5f}, {0, 1}, {1, 1}});
    m->triangles.insert(m->triangles.end(), {base, base + 1, base + 2, base + 3, base + 4, base + 5});
  }
  return m;
}

std::shared_ptr<Mesh> Mesh::sphere(float radius, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  auto point = [&](int s, int r) {
    // Latitude runs from -90 degrees at r = 0 to +90 at r = rings; with 8 rings, r = 2 is -45
    // degrees.
    float lat = mathf::PI * (static_cast<float>(r) / static_cast<float>(rings) - 0.5f);
    float lon = 2.0f * mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    return Vector3{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)} * radius;
  };
  // In the first and last ring two corners of each quad meet at the pole, so one of its two
  // triangles has no area.
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s)
      addQuad(*m, point(s, r), point(s, r + 1), point(s + 1, r + 1), point(s + 1, r));
  return m;
}

std::shared_ptr<Mesh> Mesh::custom(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector2> uvs) {
  auto m = std::make_shared<Mesh>();
  m->vertices = std::move(vertices);
  m->triangles = std::move(triangles);
  m->uvs = std::move(uvs);
  // Checked after the moves, so the log must read its counts from the mesh and not from the
  // emptied parameters.
  if (!m->isValid()) {
    log::error("Mesh of {} vertices with {} indices and {} uvs does not fit together; left empty", m->vertices.size(),
               m->triangles.size(), m->uvs.size());
    // The caller gets a mesh that passes isValid and has nothing to draw, not a null pointer.
    return std::make_shared<Mesh>();
  }
  return m;
}

}  // namespace engine
