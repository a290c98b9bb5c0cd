// "Cockpit/rig": the first-person cockpit of the view from the hood, and
// "Driver/cockpitHands", the gloved hands and forearms on its bar. Sizes are
// metres about the bike's handlebar; the bar and the needles turn as the rig's
// component sets them (the bar faces the rider: its local z points back at him).
#include <cmath>
#include <vector>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "race/cockpit_rig.h"
#include "race/looks/bike_templates.h"
#include "race/looks/look_parts.h"
#include "race/mirror_camera.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace looks;

namespace {

constexpr float kBarHalf = 0.33f;
constexpr float kGripAt = 0.29f;

// The dials and their needles face the rider, tilted back as the needles are set.
const Vector3 kFace{321, 180, 0};

// A dial's face as a picture: a coloured rim, a dark face and ticks from the
// needle's rest round 240 degrees clockwise, the last ones red on the RPM dial.
std::shared_ptr<engine::Texture> dialTexture(const Color& rim, bool redline) {
  constexpr int n = 96;
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4, 0);
  auto put = [&](int x, int y, const Color& c) {
    uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
    p[0] = static_cast<uint8_t>(c.r * 255), p[1] = static_cast<uint8_t>(c.g * 255), p[2] = static_cast<uint8_t>(c.b * 255);
    p[3] = 255;
  };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r > 1) continue;
      if (r > 0.88f) {
        put(x, y, rim);
        continue;
      }
      // Degrees clockwise from the needle's rest, 60 past straight down.
      const float clockwise = std::atan2(-dx, dy) * 180.0f / 3.14159265f;
      const float from = std::fmod(clockwise - 60.0f + 720.0f, 360.0f);
      const bool onTick = from <= 242 && std::fmod(from + 2.0f, 30.0f) < 4.0f && r > 0.62f && r < 0.82f;
      const bool red = redline && from >= 180 && from <= 242 && r > 0.78f && r < 0.86f;
      put(x, y, onTick ? (redline && from > 178 ? Color(0.95f, 0.2f, 0.15f) : Color(0.92f, 0.92f, 0.92f))
                : red  ? Color(0.85f, 0.15f, 0.1f)
                       : Color(0.04f, 0.04f, 0.05f));
    }
  return std::make_shared<engine::Texture>(n, n, std::move(px));
}

// A flat panel facing +z, w by h, cut in n by n pieces: faces a few millimetres
// apart sort right only when none of them is large. Its picture reads the right
// way round from +z, whose view has +x on its left.
std::shared_ptr<engine::Mesh> panel(float w, float h, int n) {
  std::vector<Vector3> v;
  std::vector<engine::Vector2> uv;
  std::vector<int> t;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float u = static_cast<float>(i) / n, s = static_cast<float>(j) / n;
      v.push_back({(0.5f - u) * w, (0.5f - s) * h, 0});
      uv.push_back({u, s});
    }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
      t.insert(t.end(), {a, b, d, a, d, c});
    }
  return engine::Mesh::custom(std::move(v), std::move(t), std::move(uv));
}

// A dial face in a frame facing the rider (local z toward him).
void dial(GameObject* face, const std::string& name, const Vector3& at, const Color& rim, bool redline) {
  auto mat = material(name, Color::white());
  mat->setMainTexture(dialTexture(rim, redline));
  mat->setUnlit(true);  // lit from within, readable at night too
  mesh(name, face, at, panel(0.1f, 0.1f, 4), mat);
}

// A needle turning about the dial's centre; at rest it points to the first tick.
// The needles hang from a mirrored frame, so that the falling angles the rig
// sets turn them clockwise as the rider sees them.
GameObject* needle(GameObject* parent, const std::string& name, const Vector3& at) {
  auto* pin = node(name, parent, at, kFace);
  auto* arm = node("needle_arm", pin, {}, {0, 0, -60});
  box("needle", arm, {0, -0.017f, 0.01f}, {0.004f, 0.036f, 0.002f},
      material("needle", Color(1, 0.35f, 0.1f), Color(0.8f, 0.25f, 0.05f)));
  box("needle_hub", pin, {0, 0, 0.014f}, {0.01f, 0.01f, 0.003f}, material("needle_hub", Color(0.2f, 0.2f, 0.2f)));
  return pin;
}

// A mirror glass facing the rider, showing its camera's picture the other way round.
std::shared_ptr<engine::Mesh> glass(float w, float h) {
  const float x = w / 2, y = h / 2;
  return engine::Mesh::custom({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}}, {0, 1, 2, 0, 2, 3},
                              {{1, 1}, {1, 0}, {0, 0}, {0, 1}});
}

GameObject* buildRig(GameObject* parent) {
  auto* root = GameObject::create("Cockpit/rig", parent, false);
  auto* rig = root->addComponent<CockpitRig>();
  rig->driverPrefab = "Driver/cockpitHands";
  rig->_transform = &root->transform();

  auto* cockpit = node("cockpit", root, {0, 1.0f, 0.36f});
  auto dark = material("rig_frame", Color(0.1f, 0.1f, 0.11f));
  auto rubber = material("rig_grip", Color(0.03f, 0.03f, 0.03f));
  auto chrome = material("rig_chrome", Color(0.75f, 0.76f, 0.8f));

  auto* wheel = node("wheel", cockpit, {});
  box("rig_bar", wheel, {}, {2 * kBarHalf, 0.03f, 0.03f}, chrome);
  box("rig_clamp", wheel, {0, 0.01f, 0}, {0.09f, 0.05f, 0.05f}, dark);
  for (float side : {-1.0f, 1.0f}) {
    box("rig_grip", wheel, {side * kGripAt, 0, 0}, {0.12f, 0.04f, 0.04f}, rubber);
    box("rig_lever", wheel, {side * (kGripAt - 0.02f), 0.03f, -0.03f}, {0.14f, 0.008f, 0.018f}, chrome, {0, side * 8, 0});
  }

  auto* dash = node("dash", cockpit, {0, 0.12f, 0.05f});
  box("dash_stem", cockpit, {0, 0.05f, 0.06f}, {0.1f, 0.12f, 0.04f}, dark, {-20, 0, 0});
  auto* face = node("dash_face", dash, {}, kFace);
  // Layers a centimetre apart, so the painter's sort keeps them in order.
  mesh("dash_housing", face, {0, 0, -0.006f}, panel(0.25f, 0.12f, 8), dark);
  dial(face, "speed_dial", {0.06f, 0, 0}, Color(0.75f, 0.76f, 0.8f), false);
  dial(face, "rpm_dial", {-0.06f, 0, 0}, Color(0.85f, 0.2f, 0.15f), true);
  // The face's x runs to the rider's left: the speed dial sits left, the
  // revolutions right; in the needles' mirrored frame left is +x.
  auto* needles = node("needles", dash, {});
  needles->transform().setLocalScale({-1, 1, 1});
  rig->pinForSpeed = &needle(needles, "pinForSpeed", {0.06f, 0, 0})->transform();
  rig->pinForRPM = &needle(needles, "pinForRPM", {-0.06f, 0, 0})->transform();

  // Mirrors on stalks over the bar ends; one camera looking back paints both.
  auto* mirrors = node("rig_mirrors", cockpit, {});
  auto mirrorBack = material("rig_mirror_back", Color(0.08f, 0.08f, 0.09f));
  for (float side : {-1.0f, 1.0f}) {
    box("rig_mirror_stalk", mirrors, {side * 0.3f, 0.1f, 0.01f}, {0.015f, 0.2f, 0.015f}, dark, {0, 0, side * -18});
    auto* m = node("rig_mirror", mirrors, {side * 0.35f, 0.22f, 0.02f}, {0, side * 12, 0});
    box("rig_mirror_case", m, {0, 0, 0.02f}, {0.15f, 0.09f, 0.02f}, mirrorBack);  // a centimetre behind the glass
    auto pane = material("rig_mirror_glass", Color::white());
    pane->setUnlit(true);  // a picture of the road, lit already
    mesh("rig_mirror_glass", m, {0, 0, 0}, glass(0.13f, 0.075f), pane);
  }
  auto* back = node("rig_mirror_camera", mirrors, {0, 0.3f, -0.15f}, {0, 180, 0});
  auto* cam = back->addComponent<engine::Camera>();
  cam->fieldOfView = 40;
  cam->farClipPlane = 150;
  cam->setEnabled(false);
  auto* reflection = mirrors->addComponent<MirrorCamera>();
  reflection->cam = cam;

  rig->wheelTransform = &wheel->transform();
  rig->cockpit = cockpit;
  rig->mirrors = mirrors;
  cockpit->setActive(false);  // until the view from the hood
  mirrors->setActive(false);
  root->setActive(true);
  return root;
}

// Gloved hands round the grips and the forearms back toward the rider.
GameObject* buildHands(GameObject* parent) {
  auto* root = GameObject::create("Driver/cockpitHands", parent, false);
  auto glove = material("rig_glove", Color(0.12f, 0.12f, 0.13f));
  auto sleeve = material("rig_sleeve", Color(0.2f, 0.22f, 0.3f));
  for (float side : {-1.0f, 1.0f}) {
    auto* hand = node(side < 0 ? "rig_left_hand" : "rig_right_hand", root, {side * kGripAt, 0.015f, 0.01f});
    box("rig_glove", hand, {}, {0.1f, 0.065f, 0.1f}, glove);
    box("rig_knuckles", hand, {0, 0.03f, -0.02f}, {0.09f, 0.03f, 0.05f}, glove);
    // The forearm runs back and out to an elbow below the rider's eyes.
    auto* arm = node("rig_forearm", hand, {0, 0, 0.04f}, {30, side * 25, 0});
    box("rig_cuff", arm, {0, 0, 0.03f}, {0.075f, 0.065f, 0.05f}, glove);
    box("rig_sleeve", arm, {0, 0, 0.13f}, {0.07f, 0.07f, 0.17f}, sleeve);
  }
  root->setActive(true);
  return root;
}

}  // namespace

void registerCockpitTemplates() {
  engine::Resources::registerPrefab("Cockpit/rig", [](GameObject* parent) { return buildRig(parent); });
  engine::Resources::registerPrefab("Driver/cockpitHands", [](GameObject* parent) { return buildHands(parent); });
}

}  // namespace game
