// The look of one time of day on one map: sky, fog, ambient and the player's light.
#pragma once

#include <memory>
#include <string>

#include "core/game_types.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

struct WeatherSettings {
  std::string name;
  WeatherType weatherType = WeatherType::Day;
  engine::GameObject* skyLight = nullptr;        // sun or moon; the camera carries it
  std::shared_ptr<engine::Material> skybox;      // drawn by the camera's sky-box object
  bool isFog = false;
  engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};   // also the camera's background
  int fogMode = 1;                               // 1 linear, 2 exponential, 3 exponential squared
  float fogDensity = 0.015f;
  engine::Color ambientColor{0, 0, 0, 1};
  engine::Color lightPlayerColor{0, 0, 0, 0};
  bool isLightsOpen = true;
};

}  // namespace game
