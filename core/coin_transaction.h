// One entry of the coin log kept under "cointransactions": why the coins
// changed, when (UTC), and the signed change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

  // The whole log as stored (no white space), and the entries of a stored text
  // that can be read, skipping the others; nothing when the text is no list.
  static std::string listToText(const std::vector<CoinTransaction>& list);
  static std::optional<std::vector<CoinTransaction>> listFromText(const std::string& text);

  // The stored log with `entry` appended and the oldest entries dropped past
  // `limit`. Entries it cannot read are kept as they stand, so no credit ever
  // loses what came before; only a text that is no list starts afresh. Both
  // are logged.
  static std::string appendToLog(const std::string& text, const CoinTransaction& entry, size_t limit);
};

}  // namespace game
