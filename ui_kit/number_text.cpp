/*
 * Splits seconds by division and remainder: 3725 gives 01:02:05, negatives 00:00:00.
 */
#include "ui_kit/number_text.h"

#include <fmt/format.h>

namespace game {

std::string NumberText::countdown(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace game
