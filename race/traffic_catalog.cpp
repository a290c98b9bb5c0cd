/*
 * Turns one static table of vehicle data into prefab factories and traffic lists. Registration
 * stores a closure for each row, and the vehicle is built when the prefab is instantiated. The
 * roster's names are registered last, because they borrow the racer rows and skip names that
 * already have a template. The lists hold names, counts and kinds, which the traffic manager later
 * resolves through the same "Traffic/" prefix.
 */
#include "race/traffic_catalog.h"

#include <algorithm>

#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "race/ai_vehicle_controller.h"
#include "race/looks/bike_templates.h"
#include "race/online_traffic_controller.h"

namespace game {

namespace {
using K = TrafficVehicleKind;
using S = SoundEffectId;

// Speeds are the vehicles' own figures before the run's traffic speed factor.
const std::vector<TrafficVehicleData> kVehicles = {
    // name                 kind       lvl  min  max  acc   brake hw    hl    h     horn
    {"sedan_arno",          K::NORMAL, 1,  70, 150, 0.5f, 1.0f, 0.90f, 2.25f, 1.45f, S::SMALL_HORN},
    {"hatch_pica",          K::NORMAL, 1,  60, 140, 0.5f, 1.0f, 0.85f, 1.95f, 1.45f, S::SMALL_HORN},
    {"wagon_lumo",          K::NORMAL, 2,  70, 150, 0.5f, 1.0f, 0.90f, 2.35f, 1.50f, S::SMALL_HORN},
    {"pickup_korva",        K::NORMAL, 2,  60, 140, 0.4f, 0.9f, 0.95f, 2.60f, 1.80f, S::MEDIUM_HORN},
    {"taxi_mira",           K::NORMAL, 3,  70, 160, 0.6f, 1.0f, 0.90f, 2.30f, 1.50f, S::SMALL_HORN},
    {"van_trenta",          K::NORMAL, 3,  60, 130, 0.4f, 0.9f, 1.00f, 2.60f, 2.10f, S::MEDIUM_HORN},
    {"sport_vexa",          K::SPORT,  3, 120, 240, 0.9f, 1.2f, 0.95f, 2.25f, 1.20f, S::SMALL_HORN},
    {"sport_rondo",         K::SPORT,  3, 130, 260, 1.0f, 1.2f, 0.95f, 2.20f, 1.15f, S::SMALL_HORN},
    {"vdl_bus_citea",       K::LONG,   3,  50, 110, 0.3f, 0.7f, 1.25f, 6.00f, 3.20f, S::BIG_HORN},
    {"daf_xf_hauler",       K::LONG,   3,  50, 120, 0.3f, 0.7f, 1.25f, 7.50f, 3.60f, S::BIG_HORN},
    {"daf_xf_2_tanker",     K::LONG,   3,  50, 115, 0.3f, 0.7f, 1.25f, 7.00f, 3.60f, S::BIG_HORN},
    {"box_truck_morra",     K::LONG,   2,  50, 120, 0.3f, 0.8f, 1.15f, 4.50f, 3.00f, S::BIG_HORN},
    {"police_patrol_1",     K::POLICE, 1,  80, 200, 0.6f, 1.0f, 0.95f, 2.40f, 1.55f, S::MEDIUM_HORN},
    {"police_interceptor_2",K::POLICE, 2,  90, 240, 0.8f, 1.1f, 0.95f, 2.40f, 1.45f, S::MEDIUM_HORN},
    {"police_pursuit_3",    K::POLICE, 3, 100, 280, 1.0f, 1.2f, 1.00f, 2.50f, 1.50f, S::MEDIUM_HORN},
    {"racer_moto_kestrel",  K::RACER,  3, 120, 260, 0.8f, 1.0f, 0.40f, 1.00f, 1.20f, S::SMALL_HORN, 12},
    {"racer_moto_ardent",   K::RACER,  3, 130, 280, 0.9f, 1.0f, 0.40f, 1.00f, 1.20f, S::SMALL_HORN, 12},
    {"racer_car_solano",    K::RACER,  3, 120, 250, 0.8f, 1.1f, 0.95f, 2.25f, 1.20f, S::SMALL_HORN, 8},
    {"racer_car_veltro",    K::RACER,  3, 130, 270, 0.9f, 1.1f, 0.95f, 2.20f, 1.15f, S::SMALL_HORN, 8},
    {"racer_car_brisa",     K::RACER,  3, 140, 290, 1.0f, 1.2f, 0.95f, 2.20f, 1.15f, S::SMALL_HORN, 8},
};

// Position is local to the parent. Lights are made with active false, so they stay dark until
// something switches them on.
engine::GameObject* part(const char* name, engine::GameObject* parent, engine::Vector3 at, bool active = true) {
  auto* g = engine::GameObject::create(name, parent);
  g->transform().setLocalPosition(at);
  if (!active) g->setActive(false);
  return g;
}

// Wires up one vehicle: the table's figures go into the AI component, then the child objects are
// made and handed to it by pointer. The root is switched on last, when the parts and looks are in
// place.
engine::GameObject* build(const TrafficVehicleData& d, engine::GameObject* parent) {
  auto* root = engine::GameObject::create(d.name, parent, false);
  auto* ai = root->addComponent<AiVehicleController>();
  ai->type = d.kind;
  ai->level = d.level;
  ai->minSpeed = d.minSpeed;
  ai->maxSpeed = d.maxSpeed;
  ai->accelerationRate = d.accelerationRate;
  ai->brakeRate = d.brakeRate;
  ai->halfWidth = d.halfWidth;
  ai->halfLength = d.halfLength;
  ai->hornType = d.hornType;
  // Rows that end at the horn leave this at the struct's default of 5; the racer rows give 12 or
  // 8.
  ai->skidAngle = d.skidAngle;

  auto* body = part("body", root, {0, 0, 0});  // its meshes come from addTrafficLooks
  ai->bodyObjs = {body};
  ai->renderers = {body};
  ai->shadowTransform = part("shadow", root, {0, 0.01f, 0});
  // Pulls the wheels in from the corners of the box: half sizes 0.90 and 2.25 put them at x 0.72
  // and z 1.69 from the centre. The side stop lights reuse w.
  const float w = d.halfWidth * 0.8f, l = d.halfLength * 0.75f;
  // Order is front left, front right, rear left, rear right, with +z as the front.
  for (auto [x, z] : {std::pair{-w, l}, std::pair{w, l}, std::pair{-w, -l}, std::pair{w, -l}})
    ai->tireTransforms.push_back(part("tire", root, {x, 0.3f, z}));
  ai->blinkerLeft = part("blinker_left", root, {-d.halfWidth, 0.7f, -d.halfLength}, false);
  ai->blinkerRight = part("blinker_right", root, {d.halfWidth, 0.7f, -d.halfLength}, false);
  ai->stopLights = {part("stop_middle", root, {0, 0.8f, -d.halfLength}, false),
                    part("stop_left", root, {-w, 0.7f, -d.halfLength}, false),
                    part("stop_right", root, {w, 0.7f, -d.halfLength}, false)};
  ai->farLights = {part("far_lights", root, {0, 0.6f, d.halfLength}, false)};
  ai->farFlares = {part("far_flare", root, {0, 0.6f, d.halfLength + 0.1f}, false)};
  // The traffic manager tests this pointer before it touches siren sound, so it is set for police
  // alone.
  if (d.kind == K::POLICE) ai->sirenLights = part("siren", root, {0, d.height, 0}, false);
  addTrafficLooks(root, body, d, ai);
  root->setActive(true);
  return root;
}
}  // namespace

const std::vector<TrafficVehicleData>& TrafficCatalog::vehicles() { return kVehicles; }

// Exact, case-sensitive match. The pointer refers into the static table, so callers need not free
// it; an unknown name gives null.
const TrafficVehicleData* TrafficCatalog::find(const std::string& name) {
  for (const auto& v : kVehicles)
    if (v.name == name) return &v;
  return nullptr;
}

void TrafficCatalog::registerTrafficTemplates() {
  for (const auto& v : kVehicles) {
    // The closure captures its own copy of the row, so building does not depend on the loop
    // variable.
    const TrafficVehicleData data = v;
    engine::Resources::registerPrefab("Traffic/" + v.name,
                                      [data](engine::GameObject* parent) { return build(data, parent); });
  }
  // The race's traffic manager with the default list.
  engine::Resources::registerPrefab("General/TrafficController", [](engine::GameObject* parent) {
    auto* object = engine::GameObject::create("TrafficController", parent);
    object->addComponent<TrafficManager>()->trafficCars = defaultTrafficList();
    return object;
  });
  // The online race's seeded traffic: one vehicle per row of its own list.
  engine::Resources::registerPrefab("General/MultiPlayerTrafficController", [](engine::GameObject* parent) {
    auto* object = engine::GameObject::create("MultiPlayerTrafficController", parent);
    object->addComponent<OnlineTrafficController>()->trafficCars = onlineTrafficList();
    return object;
  });
  // Must follow the loop above: a roster name equal to a table name then finds its template and is
  // left alone.
  registerRosterTemplates();
}

void TrafficCatalog::registerRosterTemplates() {
  const RaceCatalog* catalog = RaceCatalog::instance();
  // Without a catalogue there are no roster names to register, and the table's own templates still
  // stand.
  if (!catalog) return;
  std::vector<const TrafficVehicleData*> all, motos;
  for (const auto& v : kVehicles)
    if (v.kind == K::RACER) {
      all.push_back(&v);
      // Bikes are told apart by "moto" in the name, so renaming a racer row can move it between
      // the two lists.
      if (v.name.find("moto") != std::string::npos) motos.push_back(&v);
    }
  // This and the fallback below keep both lists non-empty, which the modulo by their size relies
  // on.
  if (all.empty()) return;
  if (motos.empty()) motos = all;
  for (const RacerProfile& racer : catalog->racers) {
    // Ids count from 1, and lower ones also pick the first model. With five racer models and two
    // bikes, id 7 gives 6: 6 % 5 = 1 is racer_moto_ardent for the career name, 6 % 2 = 0 is
    // racer_moto_kestrel for the moto name.
    const size_t pick = static_cast<size_t>(std::max(racer.id - 1, 0));
    // Each profile can yield two templates. Empty names are skipped, and so are names that already
    // have one, so the first profile to use a name decides its model.
    for (auto [name, models] : {std::pair{racer.vehicleName, &all}, std::pair{racer.motoName, &motos}}) {
      if (name.empty() || engine::Resources::exists("Traffic/" + name)) continue;
      // The model's own data, so the rival looks like its model; only the object takes the roster's name.
      const TrafficVehicleData data = *(*models)[pick % models->size()];
      // A copy to capture: clang before 16 cannot capture a structured binding.
      const std::string rosterName = name;
      // build() names the object after the model, so the roster's name has to be set afterwards.
      engine::Resources::registerPrefab("Traffic/" + name, [data, rosterName](engine::GameObject* parent) {
        auto* object = build(data, parent);
        object->setName(rosterName);
        return object;
      });
    }
  }
}

std::vector<TrafficCarEntry> TrafficCatalog::onlineTrafficList() {
  // Recorded runs name their vehicles by place in this list and meet them where
  // the seed puts them: a change here means remaking the shipped runs.
  static const char* const rows[] = {
      "sedan_arno",   "hatch_pica",      "wagon_lumo",      "pickup_korva",  "taxi_mira",      "van_trenta",
      "sedan_arno",   "vdl_bus_citea",   "hatch_pica",      "sport_vexa",    "wagon_lumo",     "box_truck_morra",
      "taxi_mira",    "sedan_arno",      "daf_xf_hauler",   "pickup_korva",  "hatch_pica",     "van_trenta",
      "sport_rondo",  "sedan_arno",      "daf_xf_2_tanker", "wagon_lumo",    "taxi_mira",      "hatch_pica"};
  std::vector<TrafficCarEntry> list;
  // Repeated names are intended: each row becomes its own entry with a count of 1. A name that is
  // not in the table is left out, which moves later entries up one place.
  for (const char* name : rows)
    if (const TrafficVehicleData* v = find(name)) list.push_back({v->name, 1, v->kind});
  return list;
}

std::vector<TrafficCarEntry> TrafficCatalog::defaultTrafficList() {
  std::vector<TrafficCarEntry> list;
  // Counts are vehicles per model: six normal models at 5, four long at 2, two sport at 3 and
  // three police at 3 make 53 pooled vehicles.
  for (const auto& v : kVehicles) {
    switch (v.kind) {
      case K::NORMAL: list.push_back({v.name, 5, v.kind}); break;
      case K::LONG: list.push_back({v.name, 2, v.kind}); break;
      case K::SPORT: list.push_back({v.name, 3, v.kind}); break;
      case K::POLICE: list.push_back({v.name, 3, v.kind}); break;
      case K::RACER: break;  // rivals come from the career race
    }
  }
  return list;
}

std::vector<std::string> TrafficCatalog::racerNames() {
  std::vector<std::string> out;
  // Returns the table's own racer models in table order; names added from the roster are not among
  // them.
  for (const auto& v : kVehicles)
    if (v.kind == K::RACER) out.push_back(v.name);
  return out;
}

}  // namespace game
