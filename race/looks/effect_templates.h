// The race's particle effects and the camera's weather overlays: "Effects/Rain",
// "Effects/Snow", "Effects/Lightning", "Effects/CrashSparks", and a bike
// outlet's flame and backfire ("Effects/exhaust", "Effects/muzzle").
#pragma once

namespace engine {
class GameObject;
}

namespace game {

void registerEffectTemplates();

// Screen overlays under a camera, hidden until the weather shows them.
engine::GameObject* buildWaterDropsOverlay(engine::GameObject* camera);
engine::GameObject* buildSnowDropsOverlay(engine::GameObject* camera);
engine::GameObject* buildLightningOverlay(engine::GameObject* camera);

}  // namespace game
