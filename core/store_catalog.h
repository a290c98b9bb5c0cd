// The store's packs and the VIP points of the premium case, held by the root, and
// the products the platform's store reports.
#pragma once

#include <string>
#include <vector>

#include "core/scene_records.h"

namespace game {

// A product as the platform's store reports it, with its price.
struct StoreItem {
  std::string name;
  std::string sku;
  double price = 0.0;
  std::string currencyCode;
};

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
