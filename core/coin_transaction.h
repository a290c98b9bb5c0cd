// One entry of the coin log kept under "cointransactions": why the coins
// changed, when (UTC), and the signed change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/game_types.h"
#include "engine/core/clock.h"

namespace game {

struct CoinTransaction {
  CoinTransactionReason transactionType = CoinTransactionReason::UPGRADE;
  engine::DateTime date;  // UTC
  int32_t dateTicks = 0;  // fraction of the second, in 100 ns units (0..9999999)
  int coins = 0;

  // {"transactionType":7,"date":"2024-03-05T14:07:09.1234567Z","coins":350}
  nlohmann::ordered_json toJson() const;
  // Nothing when a member is missing, of the wrong kind or out of range.
  static std::optional<CoinTransaction> fromJson(const nlohmann::json& j);

  // "yyyy-MM-ddTHH:mm:ss[.f{1,7}]Z", trailing zeros of the fraction dropped.
  static std::string formatDate(const engine::DateTime& utc, int32_t ticks);
  static bool parseDate(const std::string& text, engine::DateTime& utc, int32_t& ticks);

  // The whole log as stored (no white space), and back; nothing when the text
  // is not a list of valid entries.
  static std::string listToText(const std::vector<CoinTransaction>& list);
  static std::optional<std::vector<CoinTransaction>> listFromText(const std::string& text);
};

}  // namespace game
