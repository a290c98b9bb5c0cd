// The frame-rate label of `--show-fps`: a small canvas over every screen, in
// the top left corner, that lives for the whole run.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Made once; later calls return the same overlay.
engine::GameObject* addFpsOverlay();

}  // namespace game
