#include "race/race_launch_options.h"

#include <type_traits>

#include "core/game_root.h"
#include "engine/app/launch_options.h"
#include "engine/core/log.h"

namespace game {

void applyRaceLaunchOptions() {
  auto apply = [](const char* name, auto& field) {
    using E = std::decay_t<decltype(field)>;
    auto text = engine::LaunchOptions::get(name);
    if (!text) return;
    if (auto v = parseEnum<E>(*text, true)) field = *v;
    else engine::log::warn("--{} {}: unknown value, kept {}", name, *text, enumName(field));
  };
  apply("mode", GameRoot::currentGameType);
  apply("map", GameRoot::currentLevelType);
  apply("weather", GameRoot::currentWeatherType);
  apply("lane", GameRoot::currentLaneType);
}

}  // namespace game
