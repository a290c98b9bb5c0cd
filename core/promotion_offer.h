// One promoted bike of the promotion pop-up.
#pragma once

#include <optional>
#include <string>

#include "core/json_reader.h"

namespace game {

struct PromotionOffer {
  std::string id;
  std::string imageURL;  // address of the promotion's picture; the picture itself is never cached
  std::string carModel;  // model key of the promoted bike
  bool noAD = false;
  std::string SKU;       // store product id
  std::string oldMoney;  // old price label
  std::string newMoney;  // new price label
  std::string marketURL; // store link; empty for a bike sold in the game
  bool isPromoted = false;  // shown by the pop-up in this run

  Json toJson() const;
  static std::optional<PromotionOffer> fromJson(const Json& data, const std::string& context);
  bool operator==(const PromotionOffer&) const = default;
};

}  // namespace game
