// How a bike looks and what it shows: paint, decal and tyre colour from the
// garage items (the opponent paints copies so the two bikes never share), the
// mirrors and headlight by quality, the stop light, muzzle flashes and exhaust
// flames, and the rider it mounts. Lives beside the BikeController on every
// bike template; the menus call it on their still models too.
#pragma once

#include <memory>
#include <vector>

#include "core/garage_item.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class BikeController;
class ExhaustFlame;
class RiderBody;

class BikePresentation : public engine::Component {
 public:
  BikeController* bike = nullptr;
  std::shared_ptr<engine::Material> bodyColorMat;
  std::shared_ptr<engine::Material> tireColorMat;
  engine::GameObject* headlight = nullptr;
  engine::GameObject* mirrors = nullptr;
  engine::Transform* dashboardTransform = nullptr;
  engine::Transform* camPivot = nullptr;
  engine::Transform* headPivot = nullptr;
  std::vector<engine::Transform*> muzzleContainers;
  std::vector<engine::ParticleSystem*> muzzleParticleSystems;
  std::vector<ExhaustFlame*> exhaustControllers;
  std::vector<engine::GameObject*> renderers;  // the bike's drawn parts (blinking)
  RiderBody* riderController = nullptr;

  void setColor(const ColorItem& item);
  void setDecal(const DecalItem& item);
  void setTires(const TireItem& item);
  // The profile's last colour, decal and tyre of this model (player set-up).
  void paintWithLastChoices();
  // Catalogue entries by position (a recorded run's ids); out of range: left as built.
  void paintOpponent(int colorID, int decalID, int tireID);
  void SetOpponentShaders(const ColorItem& color, const DecalItem& decal, const TireItem& tire);
  // The ghost's see-through look: every part of the bike and its rider drawn
  // at this opacity (own material copies; the player's bike never calls it).
  void setOpacity(float opacity);
  void SetMirrors(bool on);
  void SetLights(bool on);
  void qualityChanged(int level);
  void playMuzzle();
  void turnExhaustOn();
  void turnExhaustOff();
  RiderBody* SetRider();
  void hideRider(bool hide);
  // The view from the hood shows the cockpit rig: the bike's own bar, dashboard,
  // mirrors, the bodywork up to the screen and the rider give way to it; false
  // brings them back.
  void useCockpitRig(bool rig);

  // The race-time part of the bike's preparation: renderers, outlet effects,
  // engine sound (player), mirrors and lights, the rider.
  void prepareForGame();
  // Blinking: the bike's parts and the player's rider switch state.
  void toggleRenderers();
  // End of blinking and a new run: every part shown, the rider as it was hidden.
  void showRenderers();

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void findParts();
  static void applyPaint(engine::Material& m);
  int currentQuality() const;
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
