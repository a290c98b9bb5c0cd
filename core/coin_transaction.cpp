/*
 * Converts coin log entries to and from JSON and appends new ones to the stored log text. Dates
 * pass through formatDate and parseDate, which agree on one strict UTC form, and fromJson accepts
 * an entry only if its date parses too. listFromText drops entries that fromJson refuses, while
 * appendToLog uses the same test merely to count them and writes them back. Failures are reported
 * through empty optionals or false, not exceptions from the parser.
 */
#include "core/coin_transaction.h"

#include <fmt/format.h>

#include <cctype>

#include "core/json_reader.h"
#include "engine/core/log.h"

namespace game {

namespace {

// A log of entries nests two deep; this is far past anything it could hold.
constexpr size_t kMaxEntryDepth = 64;

// Reads exactly n digits at text[pos].
bool digits(const std::string& text, size_t& pos, size_t n, int& out) {
  // Checking the whole run first keeps the loop inside the text. On failure pos stays where it
  // was, though out may already hold some of the digits.
  if (pos + n > text.size()) return false;
  out = 0;
  for (size_t i = 0; i < n; ++i) {
    char c = text[pos + i];
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // have for bytes above 127.
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = out * 10 + (c - '0');
  }
  pos += n;
  return true;
}

bool literal(const std::string& text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::string CoinTransaction::formatDate(const engine::DateTime& d, int32_t ticks) {
  std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", d.year, d.month, d.day, d.hour, d.minute, d.second);
  // Zero or out-of-range ticks give no fraction at all. Padding to seven digits comes before
  // trimming zeros, so 50 becomes "0000050" and then ".000005", and 1234500 becomes ".12345".
  if (ticks > 0 && ticks < 10000000) {
    std::string frac = fmt::format("{:07}", ticks);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    out += "." + frac;
  }
  return out + "Z";
}

bool CoinTransaction::parseDate(const std::string& text, engine::DateTime& d, int32_t& ticks) {
  size_t p = 0;
  engine::DateTime r;
  if (!(digits(text, p, 4, r.year) && literal(text, p, '-') && digits(text, p, 2, r.month) && literal(text, p, '-') &&
        digits(text, p, 2, r.day) && literal(text, p, 'T') && digits(text, p, 2, r.hour) && literal(text, p, ':') &&
        digits(text, p, 2, r.minute) && literal(text, p, ':') && digits(text, p, 2, r.second)))
    return false;
  int32_t t = 0;
  if (p < text.size() && text[p] == '.') {
    ++p;
    size_t n = 0;
    // At most seven digits are taken. An eighth is left unread, so the check for 'Z' below refuses
    // the text.
    while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])) && n < 7) {
      t = t * 10 + (text[p] - '0');
      ++p;
      ++n;
    }
    if (n == 0) return false;
    // Scales a short fraction up to 100 ns units: ".5" is read as 5 with one digit, and six more
    // steps make it 5000000.
    for (; n < 7; ++n) t *= 10;
  }
  // The outputs are assigned only once the entire text has matched and the date is valid, so a
  // failed parse leaves d and ticks untouched.
  if (!literal(text, p, 'Z') || p != text.size() || !r.valid()) return false;
  d = r;
  ticks = t;
  return true;
}

nlohmann::ordered_json CoinTransaction::toJson() const {
  nlohmann::ordered_json j;
  j["transactionType"] = static_cast<int>(transactionType);
  j["date"] = formatDate(date, dateTicks);
  j["coins"] = coins;
  return j;
}

std::optional<CoinTransaction> CoinTransaction::fromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  auto type = j.find("transactionType");
  auto date = j.find("date");
  auto coins = j.find("coins");
  if (type == j.end() || date == j.end() || coins == j.end()) return std::nullopt;
  if (!type->is_number_integer() || !date->is_string() || !coins->is_number_integer()) return std::nullopt;
  // Reading 64 bits first lets the range be checked before narrowing: 2147483648 coins are refused
  // instead of wrapping to a negative int.
  int64_t typeValue = type->get<int64_t>();
  auto reason = typeValue < 0 || typeValue > INT32_MAX ? std::nullopt
                                                       : enumFromInt<CoinTransactionReason>(static_cast<int>(typeValue));
  int64_t amount = coins->get<int64_t>();
  if (!reason || amount < INT32_MIN || amount > INT32_MAX) return std::nullopt;
  CoinTransaction t;
  t.transactionType = *reason;
  t.coins = static_cast<int>(amount);
  if (!parseDate(date->get<std::string>(), t.date, t.dateTicks)) return std::nullopt;
  return t;
}

std::string CoinTransaction::listToText(const std::vector<CoinTransaction>& list) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (auto& t : list) array.push_back(t.toJson());
  return array.dump();
}

std::optional<std::vector<CoinTransaction>> CoinTransaction::listFromText(const std::string& text) {
  // The false argument turns off parse exceptions; bad text gives a discarded value, tested next.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) return std::nullopt;
  std::vector<CoinTransaction> out;
  for (auto& e : j)
    if (auto t = fromJson(e)) out.push_back(*t);
  return out;
}

std::string CoinTransaction::appendToLog(const std::string& text, const CoinTransaction& entry, size_t limit) {
  using Ordered = nlohmann::ordered_json;
  // The ordered type keeps the members of old entries in their stored order when the log is
  // written back; plain json would sort them by key.
  Ordered log = Ordered::array();
  if (!text.empty()) {
    // Writing a text back recurses on its depth: one nested past all reason is left alone.
    if (jsonNestingDepth(text) > kMaxEntryDepth) {
      engine::log::error("The coin log nests deeper than any entry; kept as it was, without this change of {} coins",
                         entry.coins);
      return text;
    }
    Ordered parsed = Ordered::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
      engine::log::error("The coin log is not a list ({} bytes); it starts afresh", text.size());
    } else {
      log = std::move(parsed);
      size_t unreadable = 0;
      // This pass only counts. Entries that fail stay in log and are written out again below.
      for (const auto& e : log) unreadable += fromJson(e) ? 0 : 1;
      if (unreadable > 0)
        engine::log::warn("The coin log holds {} entr{} it cannot read; kept as they are", unreadable,
                          unreadable == 1 ? "y" : "ies");
    }
  }
  log.push_back(entry.toJson());
  // Trimming follows the append, so the new entry counts towards the limit and the oldest go
  // first: 51 entries with a limit of 50 lose entry 0. Unreadable entries count and can be dropped
  // as well.
  if (log.size() > limit) log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(log.size() - limit));
  return log.dump();
}

}  // namespace game
