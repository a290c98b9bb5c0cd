// "Cars/<model>": every bike of the catalogue built from boxes and cylinders in
// one of four silhouettes (sport, naked, cruiser, supermoto), with the anchors
// the rider and the camera use, lights, mirrors and exhaust outlets.
#include "race/looks/bike_templates.h"

#include <cmath>
#include <functional>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/looks/look_parts.h"
#include "race/mirror_camera.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace looks;

namespace {

enum class Style { Sport, Naked, Cruiser, Supermoto };

// The measurements that differ between silhouettes. Heights count from the root's origin, the
// level the tyres stand on.
struct Shape {
  Style style;
  float wheelBase, wheelRadius, tyreWidth, seatHeight, barHeight, barWidth;
  Vector3 spineAnchor;  // where the rider's shoulders lean to
};

Shape shapeFor(Style s) {
  switch (s) {
    case Style::Sport: return {s, 1.42f, 0.31f, 0.17f, 0.86f, 1.04f, 0.56f, {0, 1.34f, 0.18f}};
    case Style::Naked: return {s, 1.40f, 0.31f, 0.16f, 0.84f, 1.05f, 0.72f, {0, 1.45f, 0.02f}};
    case Style::Cruiser: return {s, 1.62f, 0.33f, 0.22f, 0.70f, 1.10f, 0.86f, {0, 1.38f, 0.0f}};
    case Style::Supermoto: return {s, 1.46f, 0.30f, 0.12f, 0.94f, 1.12f, 0.78f, {0, 1.55f, 0.04f}};
  }
  // Reached only by a value outside the enum; the Naked case returns, so the recursion ends after
  // one step.
  return shapeFor(Style::Naked);
}

// Picks the silhouette from lower-case fragments of the model name. The first match wins, so a
// name holding both "cruiser" and "sport" becomes a Cruiser, and a name that matches nothing is
// Naked.
Style styleFor(const std::string& model) {
  auto has = [&](const char* p) { return model.find(p) != std::string::npos; };
  if (has("harley") || has("fat_boy") || has("bobber") || has("cruiser")) return Style::Cruiser;
  if (has("sm") && has("aprilia")) return Style::Supermoto;
  if (has("rr") || has("ninja") || has("panigale") || has("rsv") || has("gsx") || has("sport")) return Style::Sport;
  return Style::Naked;
}

// Builds one bike as root, then pivotOrbit, then body, with most parts below the body. What hangs
// directly from the root (shadow, spineIK, lookIK) does not follow when the pivot or the body is
// turned.
GameObject* buildBike(const std::string& model, Color paint, GameObject* parent) {
  const Shape sh = shapeFor(styleFor(model));
  auto* root = GameObject::create("Cars/" + model, parent, false);
  auto* bike = root->addComponent<BikeController>();
  bike->model = model;
  auto* look = root->addComponent<BikePresentation>();
  look->bike = bike;
  bike->presentation = look;

  auto bodyMat = material("color_body", paint);
  // The pattern colour starts out equal to the paint.
  bodyMat->setColor("_PatternColor", paint);
  auto tyreMat = material("tire_rubber", Color(0.07f, 0.07f, 0.07f));
  auto metal = material("metal", Color(0.55f, 0.56f, 0.6f));
  auto dark = material("frame", Color(0.12f, 0.12f, 0.14f));
  auto seatMat = material("seat", Color(0.05f, 0.05f, 0.05f));
  auto chrome = material("chrome", Color(0.8f, 0.8f, 0.85f));
  look->bodyColorMat = bodyMat;
  look->tireColorMat = tyreMat;

  auto* pivot = node("pivotOrbit", root, {});
  auto* body = node("body", pivot, {});
  // The origin lies midway between the hubs and +z is forward: a wheel base of 1.42 puts the front
  // hub at 0.71 and the rear one at -0.71.
  const float zf = sh.wheelBase / 2, zr = -sh.wheelBase / 2, r = sh.wheelRadius;

  // Wheels: the drive model spins "tire_front" and "tire_rear" about x.
  auto wheel = [&](const char* name, float z) {
    // The hub sits one radius up, so the tyre just touches y = 0.
    auto* w = node(name, body, {0, r, z});
    disc("tyre", w, {}, r, sh.tyreWidth, tyreMat);
    // Rim and spokes are a little wider than the tyre so that they show at its sides instead of
    // vanishing inside it. The spokes reach 0.65 r from the hub, just within the rim's 0.68 r, and
    // make the turning of a round wheel visible.
    disc("rim", w, {}, r * 0.68f, sh.tyreWidth + 0.01f, metal);
    box("spoke", w, {}, {sh.tyreWidth + 0.03f, r * 1.3f, 0.05f}, dark);
    box("spoke", w, {}, {sh.tyreWidth + 0.03f, 0.05f, r * 1.3f}, dark);
    return w;
  };
  auto* front = wheel("tire_front", zf);
  auto* rear = wheel("tire_rear", zr);

  // Frame, engine and swing arm.
  box("engine", body, {0, 0.45f, -0.02f}, {0.32f, 0.32f, 0.46f}, dark);
  box("cylinders", body, {0, 0.62f, 0.12f}, {0.36f, 0.16f, 0.2f}, metal, {-20, 0, 0});
  box("frame_rail", body, {0, 0.72f, 0.05f}, {0.1f, 0.08f, sh.wheelBase * 0.6f}, dark, {12, 0, 0});
  // Centred at half of zr and half a wheel base long, each arm runs from the middle of the bike to
  // the rear hub, whatever the silhouette.
  box("swingarm", body, {0.1f, r + 0.04f, zr / 2}, {0.05f, 0.06f, sh.wheelBase / 2}, metal);
  box("swingarm", body, {-0.1f, r + 0.04f, zr / 2}, {0.05f, 0.06f, sh.wheelBase / 2}, metal);

  // Painted panels, by silhouette.
  switch (sh.style) {
    // Within these braces front names the bodywork group and hides the wheel node of the same
    // name, which the other cases and the tires list below refer to.
    case Style::Sport: {
      // Up to the screen above the clip-on bars: the hood view's cockpit rig stands in for it.
      auto* front = node("front_bodywork", body, {});
      box("fairing", front, {0, 0.72f, zf - 0.32f}, {0.44f, 0.46f, 0.62f}, bodyMat, {-18, 0, 0});
      box("fairing_nose", front, {0, 0.86f, zf - 0.04f}, {0.34f, 0.24f, 0.26f}, bodyMat, {-30, 0, 0});
      box("windscreen", front, {0, 1.05f, zf - 0.22f}, {0.3f, 0.2f, 0.03f}, material("glass", Color(0.2f, 0.25f, 0.3f)),
          {-50, 0, 0});
      box("belly_pan", body, {0, 0.36f, 0.1f}, {0.36f, 0.14f, 0.5f}, bodyMat);
      box("tank", body, {0, 0.92f, 0.08f}, {0.36f, 0.2f, 0.46f}, bodyMat, {-6, 0, 0});
      box("tail", body, {0, 0.93f, zr + 0.22f}, {0.24f, 0.14f, 0.5f}, bodyMat, {10, 0, 0});
      break;
    }
    case Style::Naked:
      box("tank", body, {0, 0.92f, 0.1f}, {0.4f, 0.24f, 0.5f}, bodyMat, {-8, 0, 0});
      box("side_cover", body, {0, 0.8f, -0.28f}, {0.3f, 0.16f, 0.3f}, bodyMat);
      box("tail", body, {0, 0.9f, zr + 0.25f}, {0.2f, 0.1f, 0.4f}, bodyMat, {14, 0, 0});
      box("front_fender", front, {0, r + 0.04f, 0}, {0.14f, 0.03f, 0.4f}, bodyMat);
      break;
    case Style::Cruiser:
      tube("tank", body, {0, 0.88f, 0.2f}, 0.2f, 0.56f, bodyMat);
      box("rear_fender", rear, {0, r + 0.06f, -0.05f}, {0.28f, 0.05f, 0.62f}, bodyMat, {-10, 0, 0});
      box("front_fender", front, {0, r + 0.05f, 0}, {0.26f, 0.05f, 0.5f}, bodyMat);
      box("headlight_nacelle", body, {0, 0.98f, zf - 0.1f}, {0.26f, 0.2f, 0.2f}, chrome);
      break;
    case Style::Supermoto:
      box("tank", body, {0, 0.98f, 0.05f}, {0.3f, 0.2f, 0.42f}, bodyMat, {-10, 0, 0});
      box("number_plate", body, {0, 1.0f, zf - 0.05f}, {0.3f, 0.28f, 0.05f}, bodyMat, {-20, 0, 0});
      box("side_panel", body, {0, 0.92f, -0.4f}, {0.24f, 0.18f, 0.55f}, bodyMat, {12, 0, 0});
      box("front_fender", front, {0, r + 0.1f, 0.05f}, {0.14f, 0.03f, 0.5f}, bodyMat, {-8, 0, 0});
      break;
  }
  // The cushion is 0.08 thick and centred 0.02 over seatHeight, so its top is about 0.06 above
  // that height; pelvisPos depends on this.
  box("seat", body, {0, sh.seatHeight + 0.02f, -0.26f}, {0.3f, 0.08f, 0.44f}, seatMat, {4, 0, 0});

  // Handlebar and fork turn with "steering".
  auto* steering = node("steering", body, {0, sh.barHeight, zf - 0.34f});
  // The bar and grips as one group: the hood view's cockpit rig stands in for them.
  auto* bars = node("bars", steering, {});
  box("handlebar", bars, {0, 0, 0}, {sh.barWidth, 0.04f, 0.04f}, dark);
  box("grip_l", bars, {-sh.barWidth / 2, 0, 0}, {0.1f, 0.05f, 0.05f}, seatMat);
  box("grip_r", bars, {sh.barWidth / 2, 0, 0}, {0.1f, 0.05f, 0.05f}, seatMat);
  // The drop from the bar to 0.05 below the front hub. Sport: 1.04 - 0.31 + 0.05 = 0.78.
  const float forkLen = sh.barHeight - r + 0.05f;
  // The steering node stands 0.34 behind the front hub, so each leg is centred half that far
  // forward and tilted to bring its lower end under the hub. For Sport atan2(0.34, 0.78) is about
  // 23.5 degrees; 57.3 converts from radians. Changing 0.34 means changing it here, in the
  // steering node and in camPivot.
  for (float x : {-0.09f, 0.09f})
    box("fork", steering, {x, -forkLen / 2, 0.34f / 2}, {0.05f, forkLen + 0.1f, 0.05f}, chrome,
        {-std::atan2(0.34f, forkLen) * 57.3f, 0, 0});
  // The hand anchors belong to the steering node, so the hands follow the bar as it turns. They
  // sit 0.04 inside the centres of the grips.
  node("rightHandIK", steering, {sh.barWidth / 2 - 0.04f, 0.02f, -0.02f});
  node("leftHandIK", steering, {-sh.barWidth / 2 + 0.04f, 0.02f, -0.02f});
  auto* dash = node("dashboard", steering, {0, 0.09f, 0.05f}, {-30, 0, 0});
  box("dash_panel", dash, {}, {0.22f, 0.1f, 0.04f}, material("dash", Color(0.1f, 0.1f, 0.1f), Color(0.05f, 0.25f, 0.35f)));
  dash->setActive(false);  // shown in the first-person views only

  // Mirrors: a camera looking back renders into the glass.
  auto* mirrors = node("mirrors", steering, {0, 0.16f, -0.02f});
  for (float x : {-sh.barWidth / 2 + 0.06f, sh.barWidth / 2 - 0.06f}) {
    box("mirror_stalk", mirrors, {x * 0.9f, -0.06f, 0}, {0.02f, 0.14f, 0.02f}, dark);
    box("mirror_glass", mirrors, {x, 0.02f, 0}, {0.12f, 0.07f, 0.015f}, material("mirror", Color(0.7f, 0.75f, 0.8f)));
  }
  // Turned half round about y to look backward.
  auto* mirrorCam = node("mirrorCamera", mirrors, {0, 0.1f, -0.1f}, {0, 180, 0});
  auto* cam = mirrorCam->addComponent<engine::Camera>();
  cam->fieldOfView = 40;
  cam->farClipPlane = 150;
  // Camera and mirrors group both start switched off, so a newly built bike does not render a rear
  // view.
  cam->setEnabled(false);
  auto* mc = mirrors->addComponent<MirrorCamera>();
  mc->cam = cam;
  mirrors->setActive(false);

  // Lights.
  auto* headlight = node("headlight", body, {0, sh.style == Style::Sport ? 0.84f : 1.0f, zf - 0.02f});
  ball("lens", headlight, {}, 0.08f, material("lamp", Color(1, 1, 0.9f), Color(0.9f, 0.9f, 0.75f)));
  auto* lamp = headlight->addComponent<engine::Light>();
  lamp->type = engine::LightType::Point;
  lamp->color = Color(1, 0.95f, 0.8f);
  lamp->intensity = 1.5f;
  lamp->range = 25;
  lamp->setEnabled(false);
  auto* stop = node("stoplight", body, {0, 0.96f, zr + 0.0f});
  box("stop_lamp", stop, {}, {0.14f, 0.06f, 0.04f}, material("stop", Color(1, 0.1f, 0.1f), Color(0.9f, 0.05f, 0.05f)));
  // Only the brake lamp starts hidden; the tail lamp below is a separate box that stays visible.
  stop->setActive(false);
  box("tail_lamp", body, {0, 0.93f, zr - 0.01f}, {0.12f, 0.04f, 0.03f}, material("tail", Color(0.5f, 0.05f, 0.05f)));

  // Exhaust: pipes with an outlet at the back end.
  const bool twin = sh.style == Style::Cruiser;
  // A Cruiser gets a pipe on each side, right one first, and the others a single right one. The
  // code that reads muzzleContainers therefore has to cope with one entry or two.
  for (float x : twin ? std::vector<float>{0.2f, -0.2f} : std::vector<float>{0.18f}) {
    tube("exhaust_pipe", body, {x, 0.42f, zr + 0.35f}, 0.06f, 0.6f, chrome);
    // The pipe is 0.6 long and centred at zr + 0.35, so it ends at zr + 0.05; the outlet lies 0.01
    // behind that, clear of the metal.
    auto* outlet = node(x > 0 ? "muzzle_right" : "muzzle_left", body, {x, 0.42f, zr + 0.04f});
    look->muzzleContainers.push_back(&outlet->transform());
  }

  // Anchors of the rider and camera.
  node("pelvisPos", body, {0, sh.seatHeight + 0.12f, -0.24f});
  node("spineIK", root, sh.spineAnchor);
  node("rightFootIK", body, {0.2f, 0.46f, -0.12f});
  node("leftFootIK", body, {-0.2f, 0.46f, -0.12f});
  node("lookIK", root, {0, 1.2f, 12});
  // The hood view looks from behind the bars, over the tank, down at the cockpit
  // rig (bars, hands, dials and mirrors) and out along the road.
  auto* camPivot = node("camPivot", body, {0, sh.barHeight + 0.34f, zf - 0.34f - 0.6f}, {10, 0, 0});
  auto* headPivot = node("headPivot", body, {0, 1.62f, sh.spineAnchor.z});
  look->camPivot = &camPivot->transform();
  look->headPivot = &headPivot->transform();

  auto shadowMat = material("shadow", Color(0, 0, 0));
  shadowMat->setUnlit(true);
  shadowMat->setFloat("_Alpha", 0.45f);
  // Hung from the root so that it stays flat while the bike leans, and raised 0.01 to keep it off
  // the ground plane.
  auto* shadow = node("shadow", root, {0, 0.01f, 0});
  box("shadow_quad", shadow, {}, {0.5f, 0.01f, sh.wheelBase + 0.6f}, shadowMat);

  // The template hands the drive model its parts before anything wakes.
  bike->pivotOrbit = &pivot->transform();
  bike->bodyTransform = &body->transform();
  bike->steeringTransform = &steering->transform();
  bike->shadowGameTransform = &shadow->transform();
  bike->stoplight = stop;
  // Front first, then rear.
  bike->tires = {&front->transform(), &rear->transform()};
  // Equals the height at which the wheel nodes were placed, so the two must change together.
  bike->originalTireHeight = r;
  look->headlight = headlight;
  look->mirrors = mirrors;
  look->dashboardTransform = &dash->transform();
  // Has to stay the last step: the components would otherwise wake with parts still unset.
  // Dashboard, mirrors and brake lamp keep their own inactive state.
  root->setActive(true);
  return root;
}

// Decal skins: a light pattern the decal colour tints over the body.
std::shared_ptr<engine::Texture> skinTexture(const std::string& folder) {
  const int n = 32;
  std::vector<uint8_t> px(static_cast<size_t>(n * n * 4));
  // Only the fallback pattern uses the hash, to shift its bands by 0 to 6 texels. std::hash may
  // give other values with another standard library, so the shift is not fixed across builds.
  const size_t h = std::hash<std::string>{}(folder);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      bool on;
      // A wavy edge with a sawtooth repeating every 8 columns: at x = 0 the light part starts
      // above y = 16, at x = 7 above 16 - 4 - 7 = 5.
      if (folder == "flames") on = y > n / 2 + static_cast<int>(5 * std::sin(x * 0.6f)) - (x % 8);
      else if (folder == "stripes") on = (x / 4) % 3 == 1;
      else on = ((x + y + static_cast<int>(h % 7)) / 5) % 2 == 0;
      // The dark parts are grey rather than black, so a tint keeps about 59 percent of its
      // strength there (150 / 255).
      uint8_t v = on ? 255 : 150;
      size_t i = static_cast<size_t>((y * n + x) * 4);
      px[i] = px[i + 1] = px[i + 2] = v;
      px[i + 3] = 255;
    }
  return std::make_shared<engine::Texture>(n, n, std::move(px));
}

}  // namespace

// The names also decide the shapes: styleFor turns these twelve into one Cruiser, one Supermoto,
// four Sport and six Naked, so renaming a model can change how it looks.
std::vector<std::string> shippedBikeModels() {
  return {"aprilia_sm750",         "honda_cb500f",        "yamaha_mt07",      "suzuki_sv650",
          "ktm_duke_890",          "triumph_street_triple", "harley_fat_boy", "ducati_monster_1200",
          "bmw_s1000rr",           "kawasaki_ninja_zx10r", "ducati_panigale_v4", "kawasaki_ninja_h2r"};
}

// Gathers name and paint for both kinds of bike, then registers one builder per name; a bike is
// built only when its builder is called.
void registerBikeTemplates(const std::vector<BikeModel>& catalogue, const std::vector<std::string>& extraModels) {
  std::vector<std::pair<std::string, Color>> bikes;
  for (const auto& b : catalogue) {
    // A catalogue entry without colours gets a plain red.
    Color paint = b.availableColors.empty() ? Color(0.7f, 0.1f, 0.1f) : b.availableColors.front().mainColor;
    bikes.emplace_back(b.model, paint);
    // A skin that is already registered is left alone, so bikes sharing a decal share its texture.
    // The icon depends on the same test and is added only along with the skin.
    for (const auto& d : b.availableDecals)
      if (d.hasSkin() && !engine::Resources::get<engine::Texture>(d.skinTexture())) {
        engine::Resources::add<engine::Texture>(d.skinTexture(), skinTexture(d.folder));
        engine::Resources::add<engine::Texture>(d.skinIcon(), skinTexture(d.folder));
      }
  }
  const Color palette[] = {{0.75f, 0.08f, 0.1f}, {0.1f, 0.3f, 0.75f}, {0.1f, 0.55f, 0.2f}, {0.9f, 0.55f, 0.05f}};
  int i = 0;
  // Extra models take the four colours in turn, the fifth starting again at the first; the 4 has
  // to match the palette's size.
  for (const auto& m : extraModels) bikes.emplace_back(m, palette[i++ % 4]);
  for (const auto& [model, paint] : bikes) {
    // Plain copies for the lambda to capture by value: it runs after this function has returned
    // and the bikes list is gone, and C++17 does not let a lambda capture structured bindings.
    const std::string name = model;
    const Color c = paint;
    engine::Resources::registerPrefab("Cars/" + name, [name, c](GameObject* parent) { return buildBike(name, c, parent); });
  }
}

}  // namespace game
