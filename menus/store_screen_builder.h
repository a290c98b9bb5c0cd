// Builds the store screen under a canvas object: a dimmed cover with the store's
// box, its coin and ticket tabs, the rows of the open tab (filled on display), a
// status line for the purchase under way and a close button. The race scene builds it for its
// dialogs; the menus will build theirs with it.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class StoreScreen;

StoreScreen* buildStoreScreen(engine::GameObject* parent);

}  // namespace game
