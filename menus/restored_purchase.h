// What a restored purchase gives back: the entitlements it stands for, never
// the coins, tickets or VIP points paid out when it was first bought (those
// stayed with the player, or went with a reset). The starter pack gives its
// bike and ends its offer; a promotion gives its bike, and ad-free play when it
// came with it; a VIP plan is held again.
#pragma once

#include <string>

namespace game {

class PlayerProfile;
class SyncedSettings;

struct RestoredPurchase {
  // Grants what `productId` entitles to; false when it entitles to nothing.
  static bool grant(const std::string& productId, PlayerProfile& profile, const SyncedSettings& synced);
};

}  // namespace game
