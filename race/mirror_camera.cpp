/*
 * Gives the camera a square render texture and shows it on child renderers whose object name
 * contains "glass"; disabling undoes both. The first texture comes from start(), and onEnable()
 * makes one only after that, when onDisable() has dropped the old one.
 */
#include "race/mirror_camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"

namespace game {

void MirrorCamera::start() {
  started_ = true;
  instanceNumber_ = ++instances_;
  makeTexture();
}

void MirrorCamera::onEnable() {
  if (started_ && !m_ReflectionTexture) makeTexture();
}

void MirrorCamera::makeTexture() {
  // A zero or negative size still yields a one-pixel texture.
  const int size = std::max(1, m_TextureSize);
  m_ReflectionTexture = std::make_shared<engine::RenderTexture>(size, size);
  (void)instanceNumber_;  // "__MirrorReflection<n>": the engine's textures carry no names
  if (cam) {
    cam->targetTexture = m_ReflectionTexture;
    // The camera renders into its texture every frame the mirror is on; it is
    // never the main camera.
    cam->gameObject()->setTag("Untagged");
    cam->setEnabled(true);
  }
  if (paintGlass)
    for (auto* r : gameObject()->getComponentsInChildren<engine::MeshRenderer>(true))
      if (r->gameObject()->name().find("glass") != std::string::npos) r->material()->setMainTexture(m_ReflectionTexture);
}

void MirrorCamera::onDisable() {
  if (cam) {
    cam->targetTexture.reset();
    cam->setEnabled(false);
  }
  // Must run before the reset below, since the comparison needs the old texture; glass that shows
  // something else by now is left alone.
  if (paintGlass)
    for (auto* r : gameObject()->getComponentsInChildren<engine::MeshRenderer>(true))
      if (r->hasOwnMaterial() && r->material()->mainTexture() == m_ReflectionTexture) r->material()->setMainTexture(nullptr);
  m_ReflectionTexture.reset();
}

}  // namespace game
