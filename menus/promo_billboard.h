// A billboard in the garage's showroom showing the first cross-promoted app of
// the synced settings: its picture and the first 25 characters of its name. A
// tap on it, from the garage and with the camera turned towards it, opens the
// app's link, but only a secure (https) one.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
class MeshRenderer;
class Text;
}  // namespace engine

namespace game {

class PromoBillboard : public engine::Component {
 public:
  // The billboard's tap area: a box in the billboard's own space.
  struct TapArea {
    bool enabled = false;
    engine::Vector3 center;
    engine::Vector3 size{1, 1, 1};
  };
  static constexpr size_t kCaptionLength = 25;

  engine::GameObject* billboard = nullptr;
  TapArea boxCollider;
  engine::MeshRenderer* meshRenderer = nullptr;  // the face that shows the picture
  // The caption, an interface text kept over the billboard's top edge.
  engine::Text* textMesh = nullptr;
  engine::Vector3 captionAnchor{0, 1, 0};  // in the billboard's space

  void updateTexture();
  // What a tap on the billboard does: the first app's link, when everything allows it.
  void tapped();
  // Whether the ray through a screen point (pixels from the bottom-left) meets the tap area.
  bool hitBy(engine::Vector2 screenPoint, const engine::Camera& camera) const;

  // The first 25 characters of a name (letters, not bytes), or all of a shorter one.
  static std::string caption(const std::string& name);
  static bool isSecureLink(const std::string& url) { return url.rfind("https://", 0) == 0; }

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void placeCaption();
  engine::SubscriptionSet subscriptions_;
  engine::Vector2 pressedAt_;
  bool pressed_ = false;
};

}  // namespace game
