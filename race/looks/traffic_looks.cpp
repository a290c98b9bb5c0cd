// Meshes of the traffic: cars, sport cars, buses, trucks, police cars with a
// light bar and the racers' bikes, each kind distinct in shape and colour.
#include <functional>

#include "engine/render/light.h"
#include "race/ai_vehicle_controller.h"
#include "race/looks/bike_templates.h"
#include "race/looks/look_parts.h"
#include "race/traffic_catalog.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace looks;

namespace {

// A plain, case-sensitive substring test: "minivan" counts as a van, while "Taxi" does not match
// "taxi".
bool has(const std::string& s, const char* p) { return s.find(p) != std::string::npos; }

// The taxi test comes first, so the name wins even over the police kind. Other vehicles get a
// paint from the hash of their name, so vehicles with the same name share a colour throughout a
// run, though another standard library may pick differently.
Color paintFor(const TrafficVehicleData& d) {
  if (has(d.name, "taxi")) return {0.95f, 0.78f, 0.1f};
  if (d.kind == TrafficVehicleKind::POLICE) return {0.95f, 0.95f, 0.97f};
  const Color palette[] = {{0.7f, 0.72f, 0.75f}, {0.15f, 0.2f, 0.45f}, {0.5f, 0.08f, 0.08f}, {0.2f, 0.35f, 0.25f},
                           {0.85f, 0.85f, 0.8f}, {0.25f, 0.25f, 0.28f}, {0.9f, 0.4f, 0.1f}, {0.1f, 0.5f, 0.75f}};
  // The 8 must stay equal to the number of palette rows; a larger value would index past the end.
  return palette[std::hash<std::string>{}(d.name) % 8];
}

// Raises each wheel to its radius so the tyre rests at height 0 of its parent, and keeps the x and
// z it already had. The hub is 0.02 wider than the tyre, or it would be hidden inside: a 0.34 by
// 0.24 tyre gets a 0.187 by 0.26 hub.
void wheels(AiVehicleController* ai, float radius, float width, std::shared_ptr<engine::Material> tyre,
            std::shared_ptr<engine::Material> rim) {
  for (auto* g : ai->tireTransforms) {
    auto& t = g->transform();
    t.setLocalPosition({t.localPosition().x, radius, t.localPosition().z});
    disc("tyre", g, {}, radius, width, tyre, 12);
    disc("hub", g, {}, radius * 0.55f, width + 0.02f, rim, 8);
  }
}

// Accepts null, so a vehicle without a given lamp object simply gets no lamp box.
void lamp(GameObject* g, const Vector3& size, const Color& c) {
  if (g) box("lamp", g, {}, size, material("lamp", c, c * 0.9f));
}

// Stacks the car from 0.2 up to d.height, with +z as the front. At height 1.5 an ordinary car has
// its lower body from 0.2 to 0.95 and its cabin from there to 1.5; a sport car's lower body stops
// at 0.83.
void car(GameObject* body, const TrafficVehicleData& d, Color paint, bool sport) {
  const float w = 2 * d.halfWidth, l = 2 * d.halfLength, h = d.height;
  auto paintMat = material("car_paint", paint);
  auto glass = material("car_glass", Color(0.12f, 0.16f, 0.22f));
  auto trim = material("car_trim", Color(0.08f, 0.08f, 0.08f));
  const float lower = sport ? h * 0.42f : h * 0.5f;
  const bool pickup = has(d.name, "pickup"), van = has(d.name, "van"), wagon = has(d.name, "wagon"),
             hatch = has(d.name, "hatch");
  box("lower_body", body, {0, 0.2f + lower / 2, 0}, {w, lower, l}, paintMat);
  box("bumper_front", body, {0, 0.3f, l / 2}, {w * 0.96f, 0.16f, 0.12f}, trim);
  box("bumper_rear", body, {0, 0.3f, -l / 2}, {w * 0.96f, 0.16f, 0.12f}, trim);
  float cabinLen = sport ? l * 0.42f : (van ? l * 0.85f : (wagon ? l * 0.68f : (hatch ? l * 0.6f : l * 0.5f)));
  float cabinZ = sport ? -l * 0.05f : (van ? -l * 0.05f : (pickup ? l * 0.08f : (wagon || hatch ? -l * 0.12f : -l * 0.04f)));
  // Replaces the length chosen above. A pickup 5 long has its cabin from -0.5 to 1.3 and its bed
  // from -2.4 to -0.4, so the two meet without a gap.
  if (pickup) cabinLen = l * 0.36f;
  const float cabinH = h - lower - 0.2f;
  box("cabin", body, {0, 0.2f + lower + cabinH / 2, cabinZ}, {w * 0.86f, cabinH, cabinLen}, paintMat,
      {sport ? 4.0f : 0.0f, 0, 0});
  // Slightly wider than the cabin, so the glass shows on both sides.
  box("windows", body, {0, 0.2f + lower + cabinH * 0.55f, cabinZ}, {w * 0.88f, cabinH * 0.5f, cabinLen * 0.9f}, glass);
  box("windscreen", body, {0, 0.2f + lower + cabinH * 0.5f, cabinZ + cabinLen / 2}, {w * 0.8f, cabinH * 0.75f, 0.05f},
      glass, {-25, 0, 0});
  if (pickup) box("bed", body, {0, 0.2f + lower + 0.12f, -l * 0.28f}, {w * 0.9f, 0.24f, l * 0.4f}, trim);
  if (sport) box("spoiler", body, {0, 0.2f + lower + 0.15f, -l / 2 + 0.2f}, {w * 0.9f, 0.05f, 0.25f}, trim);
  if (has(d.name, "taxi")) box("taxi_sign", body, {0, h + 0.08f, cabinZ}, {0.4f, 0.15f, 0.2f}, material("sign", Color(1, 1, 0.9f), Color(0.6f, 0.6f, 0.4f)));
  if (d.kind == TrafficVehicleKind::POLICE) {
    auto black = material("police_black", Color(0.05f, 0.05f, 0.08f));
    // Stands out 0.01 on each side, so the band and the paint do not share a plane and flicker.
    box("door_band", body, {0, 0.2f + lower * 0.55f, 0}, {w + 0.02f, lower * 0.45f, l * 0.45f}, black);
    box("hood_black", body, {0, 0.2f + lower + 0.01f, l * 0.36f}, {w * 0.98f, 0.03f, l * 0.26f}, black);
    // Reaches from the roof to 0.06 above it. The coloured lamps that addTrafficLooks() places at
    // height + 0.1 begin at 0.05, so they sit on this base without a gap.
    box("lightbar_base", body, {0, h + 0.03f, cabinZ}, {w * 0.7f, 0.06f, 0.22f}, trim);
  }
}

void bus(GameObject* body, const TrafficVehicleData& d, Color paint) {
  const float w = 2 * d.halfWidth, l = 2 * d.halfLength, h = d.height;
  auto paintMat = material("bus_paint", paint);
  auto glass = material("bus_glass", Color(0.1f, 0.14f, 0.2f));
  // The hull runs from 0.35 to d.height. The window band and the stripe are wider than it by 0.02
  // and 0.03, which keeps them visible on its sides.
  box("hull", body, {0, 0.35f + (h - 0.35f) / 2, 0}, {w, h - 0.35f, l}, paintMat);
  box("window_band", body, {0, h * 0.68f, 0.1f}, {w + 0.02f, h * 0.3f, l * 0.88f}, glass);
  box("windscreen", body, {0, h * 0.6f, l / 2}, {w * 0.9f, h * 0.5f, 0.04f}, glass);
  box("stripe", body, {0, h * 0.35f, 0}, {w + 0.03f, 0.2f, l * 0.96f}, material("bus_stripe", Color(0.95f, 0.95f, 0.95f)));
}

void truck(GameObject* body, const TrafficVehicleData& d, Color paint) {
  const float w = 2 * d.halfWidth, l = 2 * d.halfLength, h = d.height;
  auto cabMat = material("truck_cab", paint);
  auto glass = material("truck_glass", Color(0.1f, 0.14f, 0.2f));
  auto steel = material("truck_steel", Color(0.35f, 0.35f, 0.38f));
  const bool boxTruck = has(d.name, "box");
  const float cabLen = boxTruck ? 1.8f : 2.2f;
  const float cabZ = l / 2 - cabLen / 2;
  box("cab", body, {0, 0.5f + (h * 0.78f - 0.5f) / 2, cabZ}, {w * 0.96f, h * 0.78f - 0.5f, cabLen}, cabMat);
  box("cab_windscreen", body, {0, h * 0.6f, l / 2}, {w * 0.86f, h * 0.22f, 0.04f}, glass);
  box("chassis", body, {0, 0.45f, -cabLen / 2}, {w * 0.7f, 0.2f, l - cabLen}, steel);
  // The cargo ends flush with the rear and stays 0.2 short of the cab. For a truck 12 long with
  // the 2.2 cab, the cab spans 3.8 to 6 and the cargo -6 to 3.6.
  const float cargoLen = l - cabLen - 0.2f, cargoZ = -l / 2 + cargoLen / 2;
  if (has(d.name, "tanker")) {
    // The radius is half of height - 0.6, so the tank reaches from 0.55 to 0.05 below d.height.
    tube("tank", body, {0, 0.55f + (h - 0.6f) / 2, cargoZ}, (h - 0.6f) / 2, cargoLen, material("tank", Color(0.82f, 0.84f, 0.86f)), 14);
  } else {
    auto cargo = material("trailer", boxTruck ? Color(0.92f, 0.92f, 0.9f) : Color(0.75f, 0.2f, 0.15f));
    box("trailer", body, {0, 0.6f + (h - 0.6f) / 2, cargoZ}, {w, h - 0.6f, cargoLen}, cargo);
    box("trailer_stripe", body, {0, 0.75f, cargoZ}, {w + 0.02f, 0.12f, cargoLen}, material("reflector", Color(1, 0.8f, 0.1f)));
  }
}

// Only the length comes from the data, to place the fairing and the tail; the other measures are
// fixed, so d.height and d.halfWidth have no effect on the shape.
void racerBike(GameObject* body, const TrafficVehicleData& d, Color paint) {
  auto paintMat = material("racer_paint", paint);
  auto dark = material("racer_dark", Color(0.1f, 0.1f, 0.12f));
  // Rotating the paint's channels gives the rider a colour that differs from the bike: orange 0.9,
  // 0.4, 0.1 turns into violet 0.4, 0.1, 0.9. Near-grey paints stay near grey.
  auto suitMat = material("racer_suit", Color(paint.g, paint.b, paint.r));
  auto helmet = material("racer_helmet", Color(0.95f, 0.95f, 0.95f));
  const float l = 2 * d.halfLength;
  box("fairing", body, {0, 0.72f, l * 0.18f}, {0.4f, 0.42f, 0.6f}, paintMat, {-15, 0, 0});
  box("tank_tail", body, {0, 0.88f, -l * 0.15f}, {0.3f, 0.2f, 0.8f}, paintMat);
  box("engine", body, {0, 0.45f, 0}, {0.3f, 0.3f, 0.45f}, dark);
  // A crouched rider.
  box("rider_torso", body, {0, 1.2f, -0.05f}, {0.36f, 0.5f, 0.24f}, suitMat, {55, 0, 0});
  ball("rider_helmet", body, {0, 1.42f, 0.22f}, 0.15f, helmet);
  box("rider_arms", body, {0, 1.05f, 0.3f}, {0.5f, 0.1f, 0.35f}, suitMat, {30, 0, 0});
  box("rider_legs", body, {0, 0.78f, -0.25f}, {0.44f, 0.2f, 0.45f}, suitMat);
}

}  // namespace

// Needs a controller that already holds its wheel, lamp and siren objects, because their meshes
// are hung on those objects. The shell goes under body, and the fixed lamp glass under root.
void addTrafficLooks(GameObject* root, GameObject* body, const TrafficVehicleData& d, AiVehicleController* ai) {
  const Color paint = paintFor(d);
  const bool moto = d.kind == TrafficVehicleKind::RACER && has(d.name, "moto");
  auto tyre = material("tyre", Color(0.06f, 0.06f, 0.06f));
  auto rim = material("rim", Color(0.6f, 0.6f, 0.62f));
  if (moto) {
    racerBike(body, d, paint);
    // Two wheels in line.
    for (size_t i = 0; i < ai->tireTransforms.size(); ++i) {
      auto* g = ai->tireTransforms[i];
      auto& t = g->transform();
      // Drops the sideways offset and keeps only the sign of z: a wheel at z 1.2 moves to 0.7, one
      // at -1.1 to -0.7. Entries after the second are moved too but get no discs.
      t.setLocalPosition({0, 0.31f, t.localPosition().z > 0 ? 0.7f : -0.7f});
      if (i < 2) {
        disc("tyre", g, {}, 0.31f, 0.16f, tyre, 12);
        disc("hub", g, {}, 0.2f, 0.18f, rim, 8);
      }
    }
  } else {
    switch (d.kind) {
      case TrafficVehicleKind::LONG:
        if (has(d.name, "bus")) bus(body, d, paint);
        else truck(body, d, paint);
        wheels(ai, 0.5f, 0.35f, tyre, rim);
        break;
      case TrafficVehicleKind::SPORT:
      // Racers whose name lacks "moto" land here and share the sport car's shape, with a stripe
      // added.
      case TrafficVehicleKind::RACER:
        car(body, d, paint, true);
        if (d.kind == TrafficVehicleKind::RACER)
          box("race_stripe", body, {0, d.height * 0.5f + 0.05f, 0}, {0.35f, 0.02f, 2 * d.halfLength + 0.02f},
              material("stripe", Color(0.95f, 0.95f, 0.95f)));
        wheels(ai, 0.33f, 0.25f, tyre, rim);
        break;
      // Police cars take this path as well; car() adds their black panels and light bar base from
      // the kind.
      default:
        car(body, d, paint, false);
        wheels(ai, 0.34f, 0.24f, tyre, rim);
        break;
    }
  }
  const Color red(1, 0.08f, 0.05f), amber(1, 0.6f, 0.05f), white(1, 1, 0.85f);
  for (auto* s : ai->stopLights) lamp(s, {0.3f, 0.12f, 0.05f}, red);
  lamp(ai->blinkerLeft, {0.16f, 0.1f, 0.05f}, amber);
  lamp(ai->blinkerRight, {0.16f, 0.1f, 0.05f}, amber);
  for (auto* f : ai->farLights) lamp(f, {2 * d.halfWidth * 0.8f, 0.12f, 0.05f}, white);
  // Always-on lamp glass, so the front and back read even with the lights off.
  if (!moto) {
    // Set 0.01 beyond the body's end, so the glass is not buried in the paint.
    box("tail_glass", root, {0, 0.75f, -d.halfLength - 0.01f}, {2 * d.halfWidth * 0.85f, 0.1f, 0.03f},
        material("tail_glass", Color(0.45f, 0.05f, 0.05f)));
    box("head_glass", root, {0, 0.6f, d.halfLength + 0.01f}, {2 * d.halfWidth * 0.8f, 0.1f, 0.03f},
        material("head_glass", Color(0.85f, 0.85f, 0.75f)));
  }
  if (ai->sirenLights) {
    auto* siren = ai->sirenLights;
    // Height follows the vehicle and x is centred, but z stays as the siren object had it.
    siren->transform().setLocalPosition({0, d.height + 0.1f, siren->transform().localPosition().z});
    box("siren_red", siren, {-0.3f, 0, 0}, {0.5f, 0.1f, 0.2f}, material("siren_red", red, red));
    box("siren_blue", siren, {0.3f, 0, 0}, {0.5f, 0.1f, 0.2f}, material("siren_blue", Color(0.1f, 0.3f, 1), Color(0.1f, 0.3f, 1)));
    auto* l = siren->addComponent<engine::Light>();
    l->type = engine::LightType::Point;
    l->color = Color(0.3f, 0.4f, 1);
    l->range = 12;
  }
}

}  // namespace game
