// Fixed links of the game: its page in the store (the new-version reminder),
// the store's review page for the game's own identifier (the rating offers),
// and the maker's two social pages, each as an app link and a web address.
#pragma once

namespace game {

struct GameConstants {
  static constexpr const char* applicationId = "net.redline.game";
  static constexpr const char* marketURL = "https://store.redline.example/apps/net.redline.game";
  static constexpr const char* storePageURL = "https://store.redline.example/apps/net.redline.game/review";
  static constexpr const char* likePageAppLink = "social://page/redline.game";
  static constexpr const char* likePageURL = "https://social.redline.example/redline.game";
  static constexpr const char* newsPageAppLink = "news://user?screen_name=redlinegame";
  static constexpr const char* newsPageURL = "https://news.redline.example/redlinegame";
  // What a shared photo links to.
  static constexpr const char* shareLink = marketURL;
};

}  // namespace game
