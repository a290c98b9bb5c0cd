// Builds the settings screen under a canvas: the menu's and the race's
// ("Canvas/SettingsScreen" and "RaceUI/SettingsScreen", the panel's parts in
// container/box/body).
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class SettingsScreen;

SettingsScreen* buildSettingsScreen(engine::GameObject* canvas);

}  // namespace game
