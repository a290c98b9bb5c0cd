// Builds the race scene's interface: the canvas root "RaceUI" (found or made,
// so other panels can add themselves to it in any order), the controls with one
// on-screen layout per pair of control and acceleration modes, the head-up
// display, the pause's statistics panel, the mission bar, the police display
// and a race notification.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The canvas root of the race interface, created with its Canvas when missing.
engine::GameObject* raceUiRoot();
// Adds the controls, HUD and HUD pieces to the root; returns the root.
engine::GameObject* buildRaceUi();

}  // namespace game
