// The text form of the dates the profile stores: ISO "yyyy-MM-dd" for days and
// "yyyy-MM-ddTHH:mm:ss" for local date-times, independent of the desktop's
// locale so that a change of language never makes them unreadable. "-" (or any
// text that does not parse) means not set.
#pragma once

#include <string>

#include "engine/core/clock.h"

namespace game::profile_dates {

std::string formatDate(const engine::DateTime& d);
std::string formatDateTime(const engine::DateTime& d);
// False (and `out` untouched) for "-" and for anything that is not a real date.
bool parseDate(const std::string& text, engine::DateTime& out);
bool parseDateTime(const std::string& text, engine::DateTime& out);

}  // namespace game::profile_dates
