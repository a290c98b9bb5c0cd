// The records of the cross-promotion list: one promoted app each.
#pragma once

#include <string>

namespace engine {
struct Sprite;
}

namespace game {

enum class PromotionTextureFrom { Local = 0, Backend = 1, Internet = 2 };
enum class PromotionType { Common = 0, Highly = 1 };

struct HighlyPromotionGameInfo {
  const engine::Sprite* highlyGameIconTexture = nullptr;
  std::string gameName;
  std::string highlyGamePackageId;  // the app's store package id
  PromotionTextureFrom iconTexturefrom = PromotionTextureFrom::Local;
  std::string textureName;
  int showWeight = 0;
};

// The same shape for the common list, which nothing fills.
struct CommonPromotionGameInfo {
  const engine::Sprite* commonGameIconTexture = nullptr;
  std::string gameName;
  std::string commonGamePackageId;
  PromotionTextureFrom iconTexturefrom = PromotionTextureFrom::Local;
  std::string textureName;
  int showWeight = 0;
};

}  // namespace game
