// Builds the store screen under a canvas object: a dimmed cover with the store's
// box, the tab's title and a close button. The race scene builds it for its
// dialogs; the menus will build theirs with it.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class StoreScreen;

StoreScreen* buildStoreScreen(engine::GameObject* parent);

}  // namespace game
