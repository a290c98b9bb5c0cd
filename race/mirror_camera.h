// A mirror: a camera that renders into a small square texture the mirror glass
// shows. The texture goes when the mirror is disabled and is made again when
// it is enabled again.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game {

class MirrorCamera : public engine::Component {
 public:
  int m_TextureSize = 256;
  engine::Camera* cam = nullptr;
  std::shared_ptr<engine::RenderTexture> m_ReflectionTexture;
  // Renderers under this object that show the reflection.
  bool paintGlass = true;

  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void makeTexture();
  bool started_ = false;
  static inline int instances_ = 0;
  int instanceNumber_ = 0;
};

}  // namespace game
