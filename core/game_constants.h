// Fixed links of the game: its page in the store (the new-version reminder) and
// the store's review page for the game's own identifier (the rating offers).
#pragma once

namespace game {

struct GameConstants {
  static constexpr const char* applicationId = "net.redline.game";
  static constexpr const char* marketURL = "https://store.redline.example/apps/net.redline.game";
  static constexpr const char* storePageURL = "https://store.redline.example/apps/net.redline.game/review";
  // What a shared photo links to.
  static constexpr const char* shareLink = marketURL;
};

}  // namespace game
