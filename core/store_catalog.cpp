/*
 * Finds coin and ticket packs through one shared search; a small function per pack type tells it
 * which field holds the id.
 */
#include "core/store_catalog.h"

#include "core/catalog_profile_link.h"

namespace game {

namespace {

template <typename Pack, typename Id>
Pack* findPack(std::vector<Pack>& packs, const std::string& id, Id idOf) {
  for (auto& pack : packs)
    if (idOf(pack) == id) {
      std::string storePrice = profile_link::getPriceOf(id);
      // Written into the catalogue's own pack, so the label keeps the store price after this call.
      if (!storePrice.empty()) pack.price = storePrice;
      return &pack;
    }
  return nullptr;
}

}  // namespace

CoinPack* StoreCatalog::getCoinPackWithID(const std::string& id) {
  return findPack(coinPacks, id, [](const CoinPack& p) -> const std::string& { return p.sku; });
}

TicketPack* StoreCatalog::getTicketPackWithID(const std::string& id) {
  return findPack(ticketPacks, id, [](const TicketPack& p) -> const std::string& { return p.id; });
}

}  // namespace game
