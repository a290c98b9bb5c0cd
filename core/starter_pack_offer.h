// The starter pack offered for a while after install.
#pragma once

#include <optional>
#include <string>

#include "core/json_reader.h"

namespace game {

struct StarterPackOffer {
  int duration = 0;  // seconds the offer stays open
  int coins = 0;
  int tickets = 0;
  std::string carModel;
  std::string price;
  std::string oldPrice;

  Json toJson() const;
  static std::optional<StarterPackOffer> fromJson(const Json& data, const std::string& context);
  bool operator==(const StarterPackOffer&) const = default;
};

}  // namespace game
