/*
 * Handles what a bike shows and sounds like: paint, opacity, mirrors and lights, outlet effects,
 * engine sound and the rider. awake() gathers named parts, and prepareForGame() builds the
 * effects, starts the player's sound, applies the quality level and seats the rider. Paint goes
 * through material properties that applyPaint() turns into the visible texture and colour. The
 * player's paint uses the shared body and tire materials held here, while the opponent's is
 * applied renderer by renderer. The rider is kept out of the renderer list and handled through its
 * own controller.
 */
#include "race/bike_presentation.h"

#include <string>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ik/two_bone_ik.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "race/bike_controller.h"
#include "race/exhaust_flame.h"
#include "race/race_session.h"
#include "race/race_sound_manager.h"
#include "race/rider_body.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Transform;

namespace {
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Accepts a null root and returns null for a missing part, so callers can chain lookups and check
// once.
Transform* findUnder(const GameObject* root, const char* name) {
  if (!root) return nullptr;
  auto* g = root->findDeep(name);
  return g ? &g->transform() : nullptr;
}

// Outlet effects when the scene has no "Effects/" templates of its own.
engine::ParticleSystem* outletParticles(GameObject* parent, const char* name, bool flame) {
  auto* g = GameObject::create(name, parent);
  g->transform().setLocalEulerAngles({0, 180, 0});  // outlets blow backwards
  auto* ps = g->addComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  if (flame) {
    ps->emissionRate = 60;
    ps->startLifetime = 0.18f;
    ps->startSpeed = 6;
    ps->startSize = 0.22f;
    ps->endSize = 0.05f;
    ps->startColor = Color(0.4f, 0.6f, 1.0f, 1);
    ps->endColor = Color(1.0f, 0.45f, 0.1f, 0);
    ps->coneAngle = 8;
  } else {
    // A short burst for each play(): 120 per second over 0.08 s is about ten particles.
    ps->looping = false;
    ps->duration = 0.08f;
    ps->emissionRate = 120;
    ps->startLifetime = 0.08f;
    ps->startSpeed = 3;
    ps->startSize = 0.18f;
    ps->startColor = Color(1.0f, 0.8f, 0.3f, 1);
    ps->endColor = Color(1.0f, 0.3f, 0.0f, 0);
  }
  ps->stop(true);
  return ps;
}
}  // namespace

void BikePresentation::awake() {
  if (!bike) bike = getComponent<BikeController>();
  findParts();
}

void BikePresentation::onEnable() {
  // The callback captures this, so the subscription must not outlive the component's enabled time;
  // onDisable() drops it.
  subscriptions_ += PlayerProfile::qualityChanged.subscribe([this](int level) { qualityChanged(level); });
}

void BikePresentation::onDisable() { subscriptions_.clear(); }

void BikePresentation::findParts() {
  auto* go = gameObject();
  if (!headlight) headlight = go->findDeep("headlight");
  if (!mirrors) mirrors = go->findDeep("mirrors");
  if (!dashboardTransform) dashboardTransform = findUnder(go, "dashboard");
  if (!camPivot) camPivot = findUnder(go, "camPivot");
  if (!headPivot) headPivot = findUnder(go, "headPivot");
  // Used only when the template lists no outlets. Each name found becomes one outlet with its own
  // flash and flame.
  if (muzzleContainers.empty())
    for (const char* n : {"muzzle_left", "muzzle_right", "muzzle"})
      if (auto* t = findUnder(go, n)) muzzleContainers.push_back(t);
}

// The material holds two looks: a pattern texture tinted by _MainColor, or no texture and plain
// _PatternColor. Which one shows depends only on whether a pattern is set, so this must run after
// any change to these properties.
void BikePresentation::applyPaint(Material& m) {
  if (auto tex = m.getTexture("_PatternTex")) {
    m.setMainTexture(tex);
    m.setColor(m.getColor("_MainColor", Color::white()));
  } else {
    m.setMainTexture(nullptr);
    m.setColor(m.getColor("_PatternColor", m.color()));
  }
}

void BikePresentation::setColor(const ColorItem& item) {
  if (!bodyColorMat) return;
  // Writes the colour into the property that the current look reads. The result therefore depends
  // on whether a decal is already set.
  if (bodyColorMat->getTexture("_PatternTex")) bodyColorMat->setColor("_MainColor", item.mainColor);
  else bodyColorMat->setColor("_PatternColor", item.mainColor);
  applyPaint(*bodyColorMat);
}

void BikePresentation::setDecal(const DecalItem& item) {
  if (!bodyColorMat) return;
  if (!item.hasSkin()) {
    bodyColorMat->setTexture("_PatternTex", nullptr);
  } else {
    auto tex = engine::Resources::get<engine::Texture>(item.skinTexture());
    if (!tex) engine::log::warn("decal texture {} is missing", item.skinTexture());
    // A missing texture is stored as null, so applyPaint() falls back to the plain colour.
    bodyColorMat->setTexture("_PatternTex", tex);
    bodyColorMat->setColor("_MainColor", item.color);
  }
  applyPaint(*bodyColorMat);
}

void BikePresentation::setTires(const TireItem& item) {
  if (tireColorMat) tireColorMat->setColor(item.mainColor);
}

// Colour comes before decal: a decal with a skin then has the last word on _MainColor, and one
// without leaves the chosen colour showing. The entry is used only if its model name matches, so
// another bike's paint is not applied.
void BikePresentation::paintWithLastChoices() {
  const BikeModel* entry = bike ? GameRoot::getCarWithModel(bike->model) : nullptr;
  if (!entry || entry->model != bike->model) return;
  if (!entry->availableColors.empty()) setColor(entry->lastSelectedColor());
  if (!entry->availableDecals.empty()) setDecal(entry->lastSelectedDecal());
  if (!entry->availableTires.empty()) setTires(entry->lastSelectedTire());
}

void BikePresentation::paintOpponent(int colorID, int decalID, int tireID) {
  const BikeModel* entry = bike ? GameRoot::getCarWithModel(bike->model) : nullptr;
  if (!entry || entry->model != bike->model) return;
  // Stricter than the check in InstantiateOpponent(): an empty list rejects even id 0. All three
  // ids must pass before anything is painted.
  auto in = [](int id, size_t n) { return id >= 0 && static_cast<size_t>(id) < n; };
  if (!in(colorID, entry->availableColors.size()) || !in(decalID, entry->availableDecals.size()) ||
      !in(tireID, entry->availableTires.size()))
    return;
  SetOpponentShaders(entry->availableColors[static_cast<size_t>(colorID)],
                     entry->availableDecals[static_cast<size_t>(decalID)],
                     entry->availableTires[static_cast<size_t>(tireID)]);
}

void BikePresentation::setOpacity(float opacity) {
  for (auto* r : gameObject()->getComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!r->sharedMaterial() && !r->hasOwnMaterial()) continue;
    // The ghost's opacity is set on every replay frame, so renderers whose own material already
    // has the value are skipped.
    if (r->hasOwnMaterial() && r->material()->getFloat("_Alpha", 1.0f) == opacity) continue;
    r->material()->setFloat("_Alpha", opacity);
  }
}

// Finds the parts to paint by pieces of the material name, so new bike models must keep color_ and
// tire_ in theirs. The lamps are left out whatever their material is called. With a skin, the
// pattern is tinted by the paint colour, where setDecal() uses the decal's own.
void BikePresentation::SetOpponentShaders(const ColorItem& color, const DecalItem& decal, const TireItem& tire) {
  auto tex = decal.hasSkin() ? engine::Resources::get<engine::Texture>(decal.skinTexture()) : nullptr;
  for (auto* r : gameObject()->getComponentsInChildren<engine::MeshRenderer>(true)) {
    const auto& n = r->gameObject()->name();
    if (n == "headlight" || n == "stoplight" || !r->sharedMaterial()) continue;
    const std::string matName = r->sharedMaterial()->name();
    if (contains(matName, "color_")) {
      Material* m = r->material();
      if (!decal.hasSkin()) {
        m->setColor("_PatternColor", color.mainColor);
        m->setTexture("_PatternTex", nullptr);
      } else {
        m->setTexture("_PatternTex", tex);
        m->setColor("_MainColor", color.mainColor);
      }
      applyPaint(*m);
    } else if (contains(matName, "tire_")) {
      r->material()->setColor(tire.mainColor);
    }
  }
}

void BikePresentation::SetMirrors(bool on) {
  if (mirrors) mirrors->setActive(on);
}

void BikePresentation::SetLights(bool on) {
  if (!headlight) return;
  if (auto* l = headlight->getComponentInChildren<engine::Light>(true)) l->setEnabled(on);
  if (auto* beam = headlight->findDeep("beam")) beam->setActive(on);
}

void BikePresentation::qualityChanged(int level) {
  if (!RaceSession::instance()) return;  // still models of the menus keep their look
  // The opponent's bike gets no mirrors at any level, and its lights are left as they are.
  if (!bike || bike->carType == BikeRole::OPPONENT) {
    SetMirrors(false);
    return;
  }
  // Mirrors need level 2 or higher; the headlight needs that and a night race.
  SetMirrors(level > 1);
  SetLights(level > 1 && GameRoot::currentWeatherType == WeatherType::Night);
}

// Without a profile the level counts as 2, which is enough for mirrors and muzzle flashes.
int BikePresentation::currentQuality() const {
  auto* profile = PlayerProfile::instance();
  return profile ? profile->qualityLevel() : 2;
}

void BikePresentation::playMuzzle() {
  if (currentQuality() <= 0) return;
  for (auto* ps : muzzleParticleSystems)
    if (ps) ps->play();
}

void BikePresentation::turnExhaustOn() {
  for (auto* e : exhaustControllers)
    if (e) e->TurnOn();
}

void BikePresentation::turnExhaustOff() {
  for (auto* e : exhaustControllers)
    if (e) e->TurnOff();
}

// May be called again: the renderer list is rebuilt, the outlet effects are kept and the rider is
// replaced.
void BikePresentation::prepareForGame() {
  if (!bike) bike = getComponent<BikeController>();
  renderers.clear();
  for (auto* r : gameObject()->getComponentsInChildren<engine::MeshRenderer>(true)) {
    // The rider's parts stay out of the list because SetRider() destroys the old rider below,
    // which would leave pointers to dead objects behind.
    if (riderController && r->gameObject()->isChildOf(riderController->gameObject())) continue;
    renderers.push_back(r->gameObject());
  }
  if (muzzleParticleSystems.empty()) {
    for (auto* outlet : muzzleContainers) {
      auto* og = outlet->gameObject();
      // Places an effect template at the outlet's origin, or gives null when the project has none.
      auto make = [og](const char* path) -> GameObject* {
        if (!engine::Resources::exists(path)) return nullptr;
        auto* g = engine::Resources::instantiate(path, og);
        if (g) {
          g->transform().setLocalPosition({0, 0, 0});
          g->transform().setLocalRotation(engine::Quaternion::identity());
        }
        return g;
      };
      auto* muzzle = make("Effects/muzzle");
      auto* mps = muzzle ? muzzle->getComponentInChildren<engine::ParticleSystem>(true) : nullptr;
      if (!mps) mps = outletParticles(og, "muzzleFlash", false);
      muzzleParticleSystems.push_back(mps);
      auto* exhaust = make("Effects/exhaust");
      auto* flame = exhaust ? exhaust->getComponentInChildren<ExhaustFlame>(true) : nullptr;
      // Falls back in steps: a flame controller from the template, else a new one driving the
      // template's particles, else one driving particles built here.
      if (!flame) {
        flame = og->addComponent<ExhaustFlame>();
        flame->fire = exhaust ? exhaust->getComponentInChildren<engine::ParticleSystem>(true) : nullptr;
        if (!flame->fire) flame->fire = outletParticles(og, "exhaustFlame", true);
      }
      exhaustControllers.push_back(flame);
    }
  }
  // Only the player's bike touches the engine sound, so preparing an opponent does not replace it.
  if (bike && bike->carType == BikeRole::PLAYER) {
    if (auto* sound = RaceSoundManager::instance()) {
      sound->setCarEngineSound(bike->carData().engineSoundID, &bike->transform());
      sound->startCarEngineSound();
      sound->fadeInCarEngineVolume();
    }
  }
  // Applies the present level at once instead of waiting for the next change.
  qualityChanged(currentQuality());
  SetRider();
}

// Seats a new rider under the bike's body, so that the rider leans and pitches with it. Any
// earlier rider is destroyed first. Returns null when the model or its RiderBody is absent.
RiderBody* BikePresentation::SetRider() {
  if (!bike) bike = getComponent<BikeController>();
  Transform* body = bike && bike->bodyTransform ? bike->bodyTransform : &transform();
  const BikeModel* entry = bike ? GameRoot::getCarWithModel(bike->model) : nullptr;
  const std::string path = "Driver/" + enumName(entry ? entry->rider : RiderModel::Biker);
  if (riderController) GameObject::destroy(riderController->gameObject());
  riderController = nullptr;
  GameObject* rider = engine::Resources::instantiate(path, body->gameObject());
  if (!rider) return nullptr;
  rider->transform().setLocalScale({1, 1, 1});
  rider->transform().setLocalPosition({0, 0, 0});
  rider->transform().setLocalRotation(engine::Quaternion::identity());

  GameObject* bikeRoot = gameObject();
  // Hand targets are searched for under the steering part so that the hands follow the bars;
  // without that part the whole bike is searched.
  GameObject* steering = bike && bike->steeringTransform ? bike->steeringTransform->gameObject() : bikeRoot;
  Transform* spine = findUnder(bikeRoot, "spineIK");
  Transform* look = findUnder(bikeRoot, "lookIK");
  Transform* rightFoot = findUnder(body->gameObject(), "rightFootIK");
  Transform* leftFoot = findUnder(body->gameObject(), "leftFootIK");
  // Each limb is recognised by the name of its end bone. Limbs without an end bone are left alone,
  // and a target the bike lacks becomes null.
  for (auto* ik : rider->getComponentsInChildren<engine::TwoBoneIk>(true)) {
    if (!ik->end) continue;
    const auto& n = ik->end->gameObject()->name();
    if (n == "Biped_RightHand") ik->target = findUnder(steering, "rightHandIK");
    else if (n == "Biped_LeftHand") ik->target = findUnder(steering, "leftHandIK");
    else if (n == "Biped_RightFoot") ik->target = rightFoot;
    else if (n == "Biped_LeftFoot") ik->target = leftFoot;
    ik->weight = 1;
  }
  auto* rb = rider->getComponent<RiderBody>();
  if (!rb) return nullptr;
  rb->carController = bike;
  rb->pelvisPivot = findUnder(body->gameObject(), "pelvisPos");
  rb->spinePivot = spine;
  rb->leftFootPivot = leftFoot;
  rb->rightFootPivot = rightFoot;
  rb->lookatPivot = look;
  rb->camPivot = camPivot;
  // The bike's factor applies first and the catalogue entry's replaces it when there is one; with
  // neither, the rider keeps its own.
  rb->xRotationFactor = bike ? bike->xRotationFactor : rb->xRotationFactor;
  if (entry) {
    rb->xRotationFactor = entry->xRotationFactor;
    rb->riderFoldFactor = entry->riderFoldFactor;
    rb->suitIndex = entry->suitIndex;
  }
  riderController = rb;
  return rb;
}

// Rider and dashboard are opposites here: hiding one shows the other.
void BikePresentation::hideRider(bool hide) {
  if (riderController) riderController->HideRider(hide);
  if (dashboardTransform) dashboardTransform->gameObject()->setActive(hide);
}

// The rig replaces the bike's own front parts, rider, dashboard and mirrors, so all of them are
// turned off with it. Leaving the rig restores the parts, the rider and the mirrors but not the
// dashboard, which hideRider(true) turns on.
void BikePresentation::useCockpitRig(bool rig) {
  for (const char* part : {"bars", "front_bodywork"})
    if (auto* t = findUnder(gameObject(), part)) t->gameObject()->setActive(!rig);
  if (riderController) riderController->gameObject()->setActive(!rig);
  if (rig) {
    if (dashboardTransform) dashboardTransform->gameObject()->setActive(false);
    SetMirrors(false);
  } else {
    qualityChanged(currentQuality());  // the mirrors as the quality has them
  }
}

// Flips each object's own state, so two calls cancel out. Only the player's rider flips along.
void BikePresentation::toggleRenderers() {
  for (auto* g : renderers)
    if (g) g->setActive(!g->activeSelf());
  if (riderController && bike && bike->carType == BikeRole::PLAYER) riderController->ToggleRenderers();
}

// Sets everything visible outright, so it gives the same result after an odd or even number of
// toggles.
void BikePresentation::showRenderers() {
  for (auto* g : renderers)
    if (g) g->setActive(true);
  if (riderController) riderController->RestoreVisibility();
}

}  // namespace game
