/*
 * Keeps no state between calls: the search lowers the wanted name once and then walks the object
 * tree, the date helper is plain weekday arithmetic, and the JSON helper parses without
 * exceptions.
 */
#include "race/scene_utils.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

namespace {
std::string lower(std::string s) {
  // std::tolower is undefined for negative values, so each character goes through unsigned char
  // first.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

engine::GameObject* searchLowered(engine::GameObject* target, const std::string& needle) {
  if (!target) return nullptr;
  // An empty needle is found at position 0, so an empty name returns the target itself.
  if (lower(target->name()).find(needle) != std::string::npos) return target;
  for (const auto& child : target->children())
    if (auto* hit = searchLowered(child.get(), needle)) return hit;
  return nullptr;
}
}  // namespace

engine::GameObject* SceneUtils::Search(engine::GameObject* target, const std::string& name) {
  return searchLowered(target, lower(name));
}

std::chrono::sys_days SceneUtils::Next(std::chrono::sys_days from, std::chrono::weekday dayOfWeek) {
  const std::chrono::weekday fromDay{from};
  int days = static_cast<int>(dayOfWeek.c_encoding()) - static_cast<int>(fromDay.c_encoding());
  // Friday (5) to Monday (1) gives -4, so 3 days; equal weekdays give 0, so 7.
  if (days <= 0) days += 7;
  return from + std::chrono::days{days};
}

std::map<std::string, nlohmann::json> SceneUtils::dictionaryFromJson(const std::string& text) {
  std::map<std::string, nlohmann::json> out;
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    engine::log::warn("Not a JSON object: '{}'", text.substr(0, 80));
    return out;
  }
  for (auto it = parsed.begin(); it != parsed.end(); ++it) out.emplace(it.key(), it.value());
  return out;
}

}  // namespace game
