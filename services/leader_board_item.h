// One row of the leaderboard screen: rank (with a medal for the first three),
// flag, name and value of one user of a board.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "platform/games_service.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LeaderBoardItem : public engine::Component {
 public:
  engine::Text* _rankNumTxt = nullptr;
  engine::Text* _playerNameTxt = nullptr;
  engine::Text* _rankItemCountTxt = nullptr;
  engine::Image* _rankImg = nullptr;
  engine::Image* _flagImg = nullptr;
  engine::Image* _ownMark = nullptr;  // the highlight of the local user's own row
  int _itemRank = 1;
  int64_t _rankValue = 0;
  platform::UserProfile _userProfile;

  void Init(const platform::UserProfile& profile, int rank, int64_t value);
  // Empty texts, no medal, no flag.
  void Clear();
  void UpdateUserInfo();
  // The medal picture of the first three ranks (others are clamped to them).
  static std::string GetLeaderBoardRankIMg(int rank);
  void UpdateHeadSprite(const std::string& playerId);

  // The picture of GameRoot::leaderBoardCountries an id gets: its last character's
  // digit, else its ASCII code ('?' outside ASCII), modulo the count; 0 becomes 1.
  // -1 (no flag) for an empty id or fewer than two pictures.
  static int flagIndexFor(const std::string& playerId, size_t pictureCount);
  // The flag of the player's own country in the country table; empty when it has none.
  static std::string ownFlag();
  // Shows `picture` on `image`, or hides the image when there is none.
  static void showPicture(engine::Image* image, const std::string& picture);
};

}  // namespace game
