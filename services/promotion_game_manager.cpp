/*
 * Turns a JSON text into a list of apps to promote and hands its entries out one at a time. Waking
 * sets the shared instance pointer, reads the shipped configuration and passes its text to the
 * parsing step, which registers the pictures, matches each entry to one by name and keeps the
 * entries that pass. The list and the turn counter are reset together, so a new text restarts the
 * rotation. A configuration that cannot be read arrives as empty text, which fails to parse and
 * leaves the list empty.
 */
#include "services/promotion_game_manager.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/app/data_folder.h"
#include "engine/core/asset_paths.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_registry.h"
#include "services/promotion_icon_art.h"

namespace game {

namespace {
PromotionGameManager* instance_ = nullptr;
// The callback drops the cached pointer, after which instance() searches the scene again.
const bool registered = engine::ProcessState::add("PromotionGameManager", [] { instance_ = nullptr; });
constexpr const char* kConfigurationFile = "promotion/highly_promotion.json";
}  // namespace

PromotionGameManager::PromotionGameManager() : ownPackageId(engine::Application::identifier()) {}

PromotionGameManager* PromotionGameManager::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<PromotionGameManager>(true);
  return instance_;
}

std::string PromotionGameManager::builtInConfiguration() {
  std::ifstream in(engine::AssetPaths::path(kConfigurationFile));
  if (!in) {
    engine::log::error("promotion: cannot read {}", engine::AssetPaths::path(kConfigurationFile));
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string PromotionGameManager::CachePath() { return engine::DataFolder::path() + "/Cache"; }

void PromotionGameManager::awake() {
  (void)registered;
  instance_ = this;
  // Built on waking, so that the icon of the same scene finds the list when it wakes.
  DealHighlyPromotionMessages(builtInConfiguration());
}

void PromotionGameManager::onDestroy() {
  // A manager that woke later has already replaced the pointer, and destroying the older one must
  // not clear it.
  if (instance_ == this) instance_ = nullptr;
}

int PromotionGameManager::LocalTextureIndex(const std::vector<const engine::Sprite*>& list,
                                            const std::string& textureName) {
  // The image name's last four characters are its extension (".jpg").
  if (textureName.size() < 4) return -1;
  // "dune_rally.jpg" has 14 characters, so the first 10 are kept: "dune_rally". A five-character
  // extension such as ".jpeg" would leave its dot behind and miss the picture.
  const std::string wanted = textureName.substr(0, textureName.size() - 4);
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string& name = list[i]->name;
    const auto slash = name.rfind('/');
    // Sprite names carry their folder, so only the part after the last slash is compared:
    // "HighlyPromotionIcon/dune_rally" matches "dune_rally".
    if ((slash == std::string::npos ? name : name.substr(slash + 1)) == wanted) return static_cast<int>(i);
  }
  return -1;
}

void PromotionGameManager::DealHighlyPromotionMessages(const std::string& message) {
  // The pictures must be registered before the folder is listed; otherwise the lookup below finds
  // none of them and every entry is dropped.
  registerPromotionIcons();
  _highlyLocalTexture2d = engine::SpriteRegistry::folder(kPromotionIconFolder);
  _highlyPromotionGameList.clear();
  adsIconIndex = 0;
  nlohmann::json config;
  try {
    config = nlohmann::json::parse(message);
  } catch (const std::exception& e) {
    engine::log::error("promotion: the configuration does not parse ({}); nothing is promoted", e.what());
    return;
  }
  // Set as soon as the text is valid JSON, so true does not mean that the list has entries.
  isHighlyRecommentedDataAlreadyDownload = true;
  if (!config.is_object() || !config.contains("AdContent") || !config["AdContent"].is_array()) {
    engine::log::error("promotion: the configuration has no \"AdContent\" list; nothing is promoted");
    return;
  }
  for (const auto& entry : config["AdContent"]) {
    HighlyPromotionGameInfo info;
    // A missing key or a value of the wrong type throws here, which costs only this entry; the
    // loop goes on with the next.
    try {
      info.gameName = entry.at("GameName").get<std::string>();
      info.highlyGamePackageId = entry.at("GamePackageId").get<std::string>();
      info.textureName = entry.at("GameTextureName").get<std::string>();
      info.showWeight = entry.at("DisplayWeight").get<int>();
    } catch (const std::exception& e) {
      engine::log::warn("promotion: an entry is skipped ({})", e.what());
      continue;
    }
    int picture = LocalTextureIndex(_highlyLocalTexture2d, info.textureName);
    // The -1 for "no picture" has to be caught before the cast to size_t below, which would turn
    // it into a huge index.
    if (picture < 0) continue;
    info.highlyGameIconTexture = _highlyLocalTexture2d[static_cast<size_t>(picture)];
    engine::log::info("local highly Textrue download success");
    if (info.highlyGamePackageId != ownPackageId) _highlyPromotionGameList.push_back(std::move(info));
  }
}

// Filters by the own id again because ownPackageId is public and may have changed since the list
// was built. The result is a fresh copy.
std::vector<HighlyPromotionGameInfo> PromotionGameManager::GetMoreGameIconListWithOutSelf() const {
  std::vector<HighlyPromotionGameInfo> out;
  for (const auto& info : _highlyPromotionGameList)
    if (info.highlyGamePackageId != ownPackageId) out.push_back(info);
  return out;
}

std::optional<HighlyPromotionGameInfo> PromotionGameManager::GetIconAdsMessageItem() {
  auto list = GetMoreGameIconListWithOutSelf();
  // Wraps before reading: with three entries the calls use 0, 1 and 2, then the counter stands at
  // 3 and goes back to 0. This also covers a list that has become shorter.
  if (adsIconIndex >= list.size()) adsIconIndex = 0;
  if (list.empty()) return std::nullopt;
  return list[adsIconIndex++];
}

}  // namespace game
