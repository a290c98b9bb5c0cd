/*
 * Fills one leaderboard row from a user's profile, rank and value. Init stores the three and
 * redraws through UpdateUserInfo, which picks the medal, name and flag depending on whether the
 * row belongs to the local user. Pictures go through showPicture, so an empty path hides the
 * image, and text and image links may be null.
 */
#include "services/leader_board_item.h"

#include <algorithm>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

namespace {
const engine::Color kRankOnMedal = engine::Color::fromBytes(40, 30, 10);

std::string localUserId() {
  auto* s = platform::GamesService::current();
  return s ? s->localUserId() : std::string{};
}
}  // namespace

void LeaderBoardItem::Init(const platform::UserProfile& profile, int rank, int64_t value) {
  _userProfile = profile;
  _itemRank = rank;
  _rankValue = value;
  UpdateUserInfo();
}

// Resets only what is drawn: the stored profile, rank and value stay, as does the own-row mark, so
// UpdateUserInfo would bring the old user back.
void LeaderBoardItem::Clear() {
  for (auto* t : {_rankNumTxt, _playerNameTxt, _rankItemCountTxt})
    if (t) t->setText("");
  showPicture(_rankImg, "");
  showPicture(_flagImg, "");
}

std::string LeaderBoardItem::GetLeaderBoardRankIMg(int rank) {
  return "LeaderBoard/Rank/Rank" + std::to_string(std::clamp(rank, 1, 3));
}

void LeaderBoardItem::showPicture(engine::Image* image, const std::string& picture) {
  if (!image) return;
  if (!picture.empty()) image->setSprite(picture);
  image->gameObject()->setActive(!picture.empty());
}

void LeaderBoardItem::UpdateUserInfo() {
  const bool medal = _itemRank >= 1 && _itemRank <= 3;
  showPicture(_rankImg, medal ? GetLeaderBoardRankIMg(_itemRank) : "");
  // With no games service localUserId is empty, so without the first test a profile lacking an id
  // would count as the player's own.
  const bool own = !_userProfile.id.empty() && _userProfile.id == localUserId();
  auto* profile = PlayerProfile::instance();
  std::string name = own && profile ? profile->playerName() : _userProfile.userName;
  if (name.empty()) name = _userProfile.id;  // a user the service has no profile for
  if (_rankNumTxt) {
    _rankNumTxt->setText(std::to_string(_itemRank));
    _rankNumTxt->setColor(medal ? kRankOnMedal : engine::Color::white());
  }
  if (_playerNameTxt) _playerNameTxt->setText(name);
  if (_rankItemCountTxt) _rankItemCountTxt->setText(std::to_string(_rankValue));
  if (_ownMark) _ownMark->gameObject()->setActive(own);
  if (own) showPicture(_flagImg, ownFlag());
  else UpdateHeadSprite(_userProfile.id);
}

int LeaderBoardItem::flagIndexFor(const std::string& playerId, size_t pictureCount) {
  if (playerId.empty() || pictureCount < 2) return -1;
  // Unsigned, since a negative char would pass the ASCII test below and spoil the index.
  const unsigned char last = static_cast<unsigned char>(playerId.back());
  // With 5 pictures, an id ending in '7' gives 7 % 5 = 2; one ending in 'A' gives 65 % 5 = 0,
  // returned as 1.
  int n = last >= '0' && last <= '9' ? last - '0' : last < 0x80 ? last : '?';
  int index = static_cast<int>(static_cast<size_t>(n) % pictureCount);
  return index == 0 ? 1 : index;
}

void LeaderBoardItem::UpdateHeadSprite(const std::string& playerId) {
  auto* root = GameRoot::instance();
  int index = root ? flagIndexFor(playerId, root->leaderBoardCountries.size()) : -1;
  // A non-negative index implies root is not null.
  showPicture(_flagImg, index < 0 ? "" : root->leaderBoardCountries[static_cast<size_t>(index)]);
}

std::string LeaderBoardItem::ownFlag() {
  auto* root = GameRoot::instance();
  auto* profile = PlayerProfile::instance();
  if (!root || !profile) return {};
  const CountryInfo* country = root->getCountryFromCode(profile->playerCountry());
  return country ? country->flag : std::string{};
}

}  // namespace game
