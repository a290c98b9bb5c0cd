// Builds the race scene's interface: the canvas root "RaceUI" (found or made,
// so other panels can add themselves to it in any order), the controls with one
// on-screen layout per pair of control and acceleration modes, the head-up
// display, the pause's statistics panel, the mission bar, the police display
// and a race notification.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// The canvas root of the race interface, created with its Canvas when missing.
engine::GameObject* raceUiRoot();
// Adds the controls, HUD and HUD pieces to the root; returns the root.
engine::GameObject* buildRaceUi();

// Small builders shared by the race scene's panels.
// An object placed at `pos` from `anchor` with `size`, turning about `pivot`.
engine::GameObject* uiNode(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 pos, engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f},
                           bool active = true);
// An object filling its parent.
engine::GameObject* uiStretched(const std::string& name, engine::GameObject* parent, bool active = true);
// A sprite image on `go`, tinted `color`.
engine::Image* uiImage(engine::GameObject* go, const std::string& sprite,
                       engine::Color color = engine::Color::white());

}  // namespace game
