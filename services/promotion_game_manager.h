// The maker's other apps that the game promotes: built from the configuration
// text that ships in assets/ ("AdContent" entries with a name, a package id,
// an image name and a weight), each with its picture from the resource folder
// "HighlyPromotionIcon/". Entries without a picture and the game's own app are
// left out; the promotion icon takes the entries in turn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "services/highly_promotion_game_info.h"

namespace game {

struct PromotionGameConfig {
  static constexpr const char* gameStore = "market://details?id=";
};

class PromotionGameManager : public engine::Component {
 public:
  // The manager set when it woke, else the first one in the scene (or none).
  static PromotionGameManager* instance();
  // The configuration that ships with the game.
  static std::string builtInConfiguration();

  bool isHighlyRecommentedDataAlreadyDownload = false;
  int showInterval = 4;  // kept from the configuration's shape; nothing reads it
  std::string ownPackageId;  // the game's own id, left out of the list

  const std::vector<HighlyPromotionGameInfo>& HighlyPromotionGameInfoList() const { return _highlyPromotionGameList; }
  const std::vector<CommonPromotionGameInfo>& CommonPromotionGameInfoList() const { return _commonPromotionGameList; }
  // The persistent data folder's "Cache".
  static std::string CachePath();

  // Rebuilds the list from a configuration text; one that does not parse leaves it empty.
  void DealHighlyPromotionMessages(const std::string& message);
  // The first picture named `textureName` without its last four characters, or -1.
  static int LocalTextureIndex(const std::vector<const engine::Sprite*>& list, const std::string& textureName);
  std::vector<HighlyPromotionGameInfo> GetMoreGameIconListWithOutSelf() const;
  // The next entry in turn, starting over after the last; none for an empty list.
  std::optional<HighlyPromotionGameInfo> GetIconAdsMessageItem();

  PromotionGameManager();
  void awake() override;
  void onDestroy() override;

 private:
  std::vector<const engine::Sprite*> _highlyLocalTexture2d;
  std::vector<HighlyPromotionGameInfo> _highlyPromotionGameList;
  std::vector<CommonPromotionGameInfo> _commonPromotionGameList;
  size_t adsIconIndex = 0;
};

}  // namespace game
