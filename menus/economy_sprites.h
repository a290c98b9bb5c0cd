// The pictures of the store, the case reel, the bonuses and the offers, drawn
// by the game (it ships no art): coin piles and ticket stacks of growing size,
// the three cases, a bike, the reel's flap, a gift, a crown, the social pages'
// marks and the bits of confetti and raining coins.
#pragma once

#include <string>

namespace game {

struct EconomySprites {
  // Registers every picture once (again after a reset of the sprite registry); both scenes with a store call it.
  static void registerAll();
  // 1 (a coin) to 6 (a chest of them).
  static std::string coins(int size) { return "Economy/coins" + std::to_string(size); }
  // 1 to 3 tickets.
  static std::string tickets(int size) { return "Economy/tickets" + std::to_string(size); }
  static constexpr const char* standardCase = "Economy/case_standard";
  static constexpr const char* premiumCase = "Economy/case_premium";
  static constexpr const char* videoCase = "Economy/case_video";
  static constexpr const char* flap = "Economy/flap";        // points down from its top edge
  static constexpr const char* flapUp = "Economy/flap_up";   // the same pointing up from its bottom edge
  static constexpr const char* gift = "Economy/gift";
  static constexpr const char* crown = "Economy/crown";
  static constexpr const char* pageLike = "Economy/page_like";
  static constexpr const char* pageNews = "Economy/page_news";
  static constexpr const char* confetti = "Economy/confetti";
  static constexpr const char* coin = "Economy/coin";
  static constexpr const char* ribbon = "Economy/ribbon";
  static constexpr const char* glow = "Economy/glow";
};

}  // namespace game
