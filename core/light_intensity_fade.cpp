/*
 * Keeps a light off for the delay, then ramps its intensity from the value read in start to the
 * final one. onEnable rewinds both timers but leaves baseIntensity alone.
 */
#include "core/light_intensity_fade.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/light.h"

namespace game {

void LightIntensityFade::start() {
  if (auto* light = getComponent<engine::Light>()) baseIntensity = light->intensity;
}

void LightIntensityFade::onEnable() {
  p_lifetime = 0;
  p_delay = delay;
  if (delay > 0)
    if (auto* light = getComponent<engine::Light>()) light->setEnabled(false);
}

void LightIntensityFade::update() {
  auto* light = getComponent<engine::Light>();
  const float dt = engine::Time::deltaTime();
  if (p_delay > 0) {
    p_delay -= dt;
    if (p_delay <= 0 && light) light->setEnabled(true);  // the ramp begins next frame
    return;
  }
  // A ramp of no length lands on the final intensity at once.
  const float progress = duration > 0 ? p_lifetime / duration : 1.0f;
  if (progress < 1) {
    // From 0 to 2 over 4 s, one second in gives 0.25 * 2 = 0.5.
    if (light) light->intensity = baseIntensity + std::clamp(progress, 0.0f, 1.0f) * (finalIntensity - baseIntensity);
    p_lifetime += dt;
  } else if (duration <= 0 && light && light->intensity != finalIntensity) {
    // Uses up this frame, so an object with autodestruct shows the final intensity before a later
    // update removes it.
    light->intensity = finalIntensity;
  } else if (autodestruct) {
    engine::GameObject::destroy(gameObject());
  }
}

}  // namespace game
