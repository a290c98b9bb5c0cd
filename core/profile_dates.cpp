/*
 * Writes dates as zero-padded text and reads them back by matching each character against a
 * pattern, then asking DateTime whether the numbers form a real date. Both parsers fill a local
 * value first and assign `out` only on success.
 */
#include "core/profile_dates.h"

#include <fmt/format.h>

#include <cctype>

namespace game::profile_dates {

namespace {

// Matches text against a pattern of '9' (one digit) and literal characters.
bool scan(const std::string& text, const char* pattern, int* fields) {
  size_t n = 0;
  int field = -1;
  bool inNumber = false;
  for (; pattern[n]; ++n) {
    if (n >= text.size()) return false;
    char p = pattern[n], c = text[n];
    if (p == '9') {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
      // The first digit after a literal opens a new field, so the caller's array needs one slot
      // per run of digits: 3 for a day, 6 for a date-time.
      if (!inNumber) fields[++field] = 0;
      inNumber = true;
      fields[field] = fields[field] * 10 + (c - '0');
    } else {
      if (c != p) return false;
      inNumber = false;
    }
  }
  // Text left over is a mismatch too, so a date-time does not pass as a plain date.
  return n == text.size();
}

}  // namespace

std::string formatDate(const engine::DateTime& d) { return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day); }

std::string formatDateTime(const engine::DateTime& d) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", d.year, d.month, d.day, d.hour, d.minute, d.second);
}

bool parseDate(const std::string& text, engine::DateTime& out) {
  int f[3];
  if (!scan(text, "9999-99-99", f)) return false;
  engine::DateTime d{f[0], f[1], f[2], 0, 0, 0};
  if (!d.valid()) return false;
  out = d;
  return true;
}

bool parseDateTime(const std::string& text, engine::DateTime& out) {
  int f[6];
  if (!scan(text, "9999-99-99T99:99:99", f)) return false;
  engine::DateTime d{f[0], f[1], f[2], f[3], f[4], f[5]};
  if (!d.valid()) return false;
  out = d;
  return true;
}

}  // namespace game::profile_dates
