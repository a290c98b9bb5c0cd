// Pictures of bikes for the interface's cards (the case reel's prize, the
// offers, the versus card before a race): the bike is built under an anchor in
// front of an orthographic camera, painted, drawn into an off-screen target
// cleared to transparent, read back into a texture the caller owns, and taken
// away again.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
class UiTexture;
}  // namespace engine

namespace game {

class BikeController;
class BikeModel;
class BikePresentation;
class BikeSnapshot;

class BikePortraitRenderer : public engine::Component {
 public:
  static constexpr int loadoutWidth = 600, loadoutHeight = 570;
  static constexpr int modelWidth = 360, modelHeight = 340;

  // The scene's renderer, stored when it wakes, else searched for and kept.
  static BikePortraitRenderer* instance();

  engine::Transform* carPosTransform = nullptr;  // where the bike stands before the camera
  engine::GameObject* carGO = nullptr;
  BikeController* carController = nullptr;
  engine::Camera* camOrtho = nullptr;  // aimed at the anchor; drawn only on demand

  // 600 x 570: the bike of a loadout in its colour, decal and tyre.
  std::shared_ptr<engine::UiTexture> getCarTexture(const BikeSnapshot& carData);
  // 360 x 340: the model in its first colour, decal and tyre.
  std::shared_ptr<engine::UiTexture> getCarTexture(const std::string& carModel);

  // Paints a bike with a loadout's items; an id outside the bike's arrays paints
  // its first item of that kind, with a line in the log.
  static void paintLoadout(BikePresentation& look, const BikeModel& bike, int colorId, int decalId, int tireId);

  void awake() override;
  void onDestroy() override;

 private:
  std::shared_ptr<engine::UiTexture> render(const std::string& model, int colorId, int decalId, int tireId, int width,
                                            int height);
};

}  // namespace game
