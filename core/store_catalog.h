// The store's packs and the VIP points of the premium case, held by the root.
#pragma once

#include <string>
#include <vector>

#include "core/scene_records.h"

namespace game {

struct StoreCatalog {
  int premiumCaseVipPoint = 0;
  std::vector<CoinPack> coinPacks;
  std::vector<TicketPack> ticketPacks;

  // The first pack with that id, or none. A store price the profile knows
  // replaces the pack's price label first.
  CoinPack* getCoinPackWithID(const std::string& id);
  TicketPack* getTicketPackWithID(const std::string& id);
};

}  // namespace game
