// Small helpers of the race scene: list shuffle, object search by name,
// next weekday, JSON object to dictionary.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"

namespace engine {
class GameObject;
}

namespace game {

struct SceneUtils {
  // In place; draws from the game's generator so a seeded run repeats itself.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n >= 2; --n) {
      const int k = engine::Random::range(0, static_cast<int>(n));
      std::swap(list[static_cast<size_t>(k)], list[n - 1]);
    }
  }
  // Depth-first, the object itself first: the first whose name contains name, ignoring case.
  static engine::GameObject* Search(engine::GameObject* target, const std::string& name);
  // The next dayOfWeek after from's own weekday; the same weekday gives a week ahead.
  static std::chrono::sys_days Next(std::chrono::sys_days from, std::chrono::weekday dayOfWeek);
  // A JSON object as a dictionary; anything else gives an empty one and a warning.
  static std::map<std::string, nlohmann::json> dictionaryFromJson(const std::string& text);
};

}  // namespace game
