/*
 * Builds the leaderboard screen and fills its two tabs from the games service. Opening it reports
 * the player's own records and requests both boards; each answer brings scores, then the users
 * behind them, and is drawn if its tab is still selected and the screen open. Each board keeps its
 * ids and values as lists matched by position, with the best rank first, while user profiles are
 * matched by id. Rows are created as needed, then hidden and reused. The builder at the end must
 * wire the nodes before the screen is switched on, as waking up uses them.
 */
#include "services/leader_board.h"

#include <algorithm>
#include <cmath>

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/i18n/localized_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_painter.h"
#include "services/game_play_data.h"
#include "services/games_service_manager.h"
#include "services/leader_board_item.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;
using platform::LeaderboardScore;
using platform::UserProfile;

namespace {

LeaderBoard* g_instance = nullptr;
const bool g_registered = engine::ProcessState::add("LeaderBoard", [] { g_instance = nullptr; });

// Fetched anew at each use and tested for null where no sign-in check has gone before.
platform::GamesService* service() { return platform::GamesService::current(); }

int ownHighScore() {
  auto* profile = PlayerProfile::instance();
  return profile ? profile->highscore() : 0;
}

// Uses the same conversion as the snapshot, so a best of 12.7 km is reported and shown as 12000.
int ownHighDistance() {
  auto* profile = PlayerProfile::instance();
  return profile ? GamePlayData::distanceForBoard(profile->highscoreForMaxDistance()) : 0;
}

}  // namespace

LeaderBoard* LeaderBoard::Instance() {
  (void)g_registered;
  // Falls back to a search when no board has stored itself, for instance before awake has run.
  if (!g_instance) g_instance = GameObject::findObjectOfType<LeaderBoard>(true);
  return g_instance;
}

// Goes by the container, since the object itself stays active while hide() switches only the
// container off.
bool LeaderBoard::isOpen() {
  auto* board = Instance();
  return board && board->container && board->container->activeSelf();
}

bool LeaderBoard::signedIn() const {
  auto* manager = GamesServiceManager::Instance();
  return manager && manager->Authenticated();
}

// Callers clear and fill the lists through the returned Board and keep the addresses of its
// members, so it has to refer to this object's lists and not hold copies. Any type other than
// HighScore gets the distance lists.
LeaderBoard::Board LeaderBoard::board(LeaderBoardType type) {
  if (type == LeaderBoardType::HighScore) return {_leaderBoardHighScoreInfoList, _topScoreUserID, _topScoreUserScore};
  return {_leaderBoardHighDistanceInfoList, _topDistanceUserID, _topDistanceUserScore};
}

// ---------------------------------------------------------------- life cycle

void LeaderBoard::awake() {
  g_instance = this;
  // Pairs each text with its translation term. A text that already carries a LocalizedText keeps
  // it, so it is not given a second one.
  const std::pair<Text*, const char*> captions[] = {
      {_highScoreText, "highScoreText"}, {_highDistanceText, "highDistanceText"}, {_noDataText, "noDataText"},
      {_rankText, "rankText"},           {_nameText, "nameText"},                 {_amountText, "amountText"}};
  for (auto& [text, term] : captions)
    if (text && !text->getComponent<engine::LocalizedText>()) text->gameObject()->addComponent<engine::LocalizedText>(term);
  if (_nullLeaderboardTips) _nullLeaderboardTips->setActive(false);
  if (_downLoadLeaderBoardTips) _downLoadLeaderBoardTips->setActive(false);
}

void LeaderBoard::onEnable() {
  // Stays hidden until ShowSelfRank has filled it, so no stale rank shows.
  if (_selfRankItem) _selfRankItem->setActive(false);
}

void LeaderBoard::onDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

// ---------------------------------------------------------------- opening and tabs

void LeaderBoard::display() {
  // Comes first because profilesArrived draws only into an active container.
  if (container) container->setActive(true);
  if (_selfRankItem) _selfRankItem->setActive(false);
  // Requested before the tab is chosen. Should the answers already be in, selectBoard finds the
  // lists filled; otherwise it shows the loading notice until they come.
  DataRefreshAndUpdate();
  selectBoard(LeaderBoardType::HighDistance);
}

void LeaderBoard::hide() {
  // The spinner's tween loops without end and has to be stopped by hand. Lists and rows are kept
  // for the next opening.
  if (_loadingTweener) engine::Tweens::killAll(_loadingTweener);
  if (container) container->setActive(false);
}

void LeaderBoard::OnClickBackBtn() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
}

void LeaderBoard::OnClickHighScoreBtn() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  selectBoard(LeaderBoardType::HighScore);
}

void LeaderBoard::OnClickHighDistanceBtn() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  selectBoard(LeaderBoardType::HighDistance);
}

void LeaderBoard::OnClickOriginalLeaderBtn() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  if (auto* manager = GamesServiceManager::Instance()) manager->ShowNativeLeaderboardUI();
}

void LeaderBoard::selectBoard(LeaderBoardType type) {
  if (_selfRankItem) _selfRankItem->setActive(false);
  _currentLeaderBoardType = type;
  UpdateLeaderTypeBtnState();
  ClearItemInfo();
  // The lists stay: a board loaded once shows at once, without asking the service again.
  if (signedIn() && !board(type).profiles.empty()) {
    showBoard(type);
    return;
  }
  // No request starts here. Rows appear through profilesArrived when the request made by display()
  // is answered; until then, or while signed out, the loading notice stands.
  if (_nullLeaderboardTips) _nullLeaderboardTips->setActive(false);
  if (_downLoadLeaderBoardTips) _downLoadLeaderBoardTips->setActive(true);
  ShowLoadingAnimation();
}

// Relies on the child order that tab() builds: child 1 is the selection mark and the last child
// the caption. Inserting a node elsewhere would switch or colour the wrong one.
void LeaderBoard::UpdateLeaderTypeBtnState() {
  auto mark = [](engine::Button* tab, bool selected) {
    if (!tab || tab->gameObject()->childCount() < 2) return;
    tab->gameObject()->child(1)->setActive(selected);
    if (auto* caption = tab->gameObject()->child(tab->gameObject()->childCount() - 1)->getComponent<Text>())
      caption->setColor(selected ? UiPalette::popupButtonYellow : Color::white());
  };
  mark(_highScoreBtn, _currentLeaderBoardType == LeaderBoardType::HighScore);
  mark(_highDistanceBtn, _currentLeaderBoardType == LeaderBoardType::HighDistance);
}

void LeaderBoard::ShowLoadingAnimation() {
  if (!_loadingTweener) return;
  _loadingTweener->setActive(true);
  // Changing tabs comes through here again; without the kill a second endless loop would run on
  // the same spinner.
  engine::Tweens::killAll(_loadingTweener);
  _loadingTweener->transform().setLocalEulerAngles({0, 0, 0});
  // A whole turn per loop (a rotate tween would take the shortest way: none at all).
  GameObject* spinner = _loadingTweener;
  // Linear from 0 to -360 degrees, so the end of a loop looks like its start and no jump or
  // slowing shows. The spinner passed last ties the tween to the object killAll is given.
  engine::Tweens::value(
      0, -360, 1.2f, [spinner](float z) { spinner->transform().setLocalEulerAngles({0, 0, z}); }, spinner)
      .setEase(engine::Ease::Linear)
      .setLoops(-1)
      .setRealTime();
}

// ---------------------------------------------------------------- loading

void LeaderBoard::DataRefreshAndUpdate() {
  auto* manager = GamesServiceManager::Instance();
  // Signed out, nothing is reported or requested, and the lists keep what they held.
  if (!manager || !manager->Authenticated() || !service()) return;
  const int highScore = ownHighScore(), highDistance = ownHighDistance();
  engine::log::info("ReportRank{}/{}", highScore, highDistance);
  // Reported before the boards are requested, so that the answers can take the new records in; the
  // reports' own answers are not waited for.
  manager->ReportTotalHighScore(highScore);
  manager->ReportTotalHighDistance(highDistance);
  // The two requests run independently and may be answered in either order, which is why each has
  // its own handler and lists.
  service()->loadScores(manager->highScoreBoardId, lifetime(),
                        [this](const std::vector<LeaderboardScore>& s) { OnRefreshLeaderBoardHighScoreSuccess(s); });
  service()->loadScores(manager->highDistanceBoardId, lifetime(),
                        [this](const std::vector<LeaderboardScore>& s) { OnRefreshLeaderBoardHighDistanceSuccess(s); });
}

void LeaderBoard::OnRefreshLeaderBoardHighScoreSuccess(const std::vector<LeaderboardScore>& scores) {
  engine::log::info("{}HighScoreleaderboardBack", scores.size());
  scoresArrived(LeaderBoardType::HighScore, scores);
}

void LeaderBoard::OnRefreshLeaderBoardHighDistanceSuccess(const std::vector<LeaderboardScore>& scores) {
  engine::log::info("{}HighDistanceleaderboardBack", scores.size());
  scoresArrived(LeaderBoardType::HighDistance, scores);
}

// First half of an answer: replaces a board's ids and values, then asks for the users. The earlier
// profiles stay until that second answer, so a row drawn in between may find none for its id and
// gets a bare one.
void LeaderBoard::scoresArrived(LeaderBoardType type, const std::vector<LeaderboardScore>& scores) {
  Board b = board(type);
  // Emptied first, or a reload would append to the old scores. Both lists grow together below, so
  // entry i of one belongs to entry i of the other.
  b.ids.clear();
  b.values.clear();
  for (auto& s : scores) {
    engine::log::info("ID:{} Value:{}", s.userId, s.value);
    b.ids.push_back(s.userId);
    b.values.push_back(s.value);
  }
  if (b.ids.empty()) {
    b.profiles.clear();  // nothing to show: the tab keeps its loading notice
    return;
  }
  if (!service()) return;
  if (type == LeaderBoardType::HighScore)
    service()->loadUsers(b.ids, lifetime(), [this](const std::vector<UserProfile>& p) { GetTopScoreUserInfo(p); });
  else
    service()->loadUsers(b.ids, lifetime(), [this](const std::vector<UserProfile>& p) { GetTopDistanceUserInfo(p); });
}

void LeaderBoard::GetTopScoreUserInfo(const std::vector<UserProfile>& profiles) {
  profilesArrived(LeaderBoardType::HighScore, profiles);
}

void LeaderBoard::GetTopDistanceUserInfo(const std::vector<UserProfile>& profiles) {
  profilesArrived(LeaderBoardType::HighDistance, profiles);
}

// Second half of an answer: stores the users and draws the board if it is the one on view.
// Otherwise the lists simply wait for selectBoard.
void LeaderBoard::profilesArrived(LeaderBoardType type, const std::vector<UserProfile>& profiles) {
  Board b = board(type);
  b.profiles = profiles;
  // Without users the ids and values go as well, so the board counts as not loaded and its tab
  // keeps the loading notice.
  if (profiles.empty()) {
    b.ids.clear();
    b.values.clear();
    return;
  }
  // Drawn only under its own tab: the other board's answer never shows under this one.
  if (_currentLeaderBoardType == type && container && container->activeSelf()) showBoard(type);
}

// ---------------------------------------------------------------- showing a board

void LeaderBoard::UpdateGlobalHighScoreLeaderBoard() { showBoard(LeaderBoardType::HighScore); }

void LeaderBoard::UpdateGlobalHighDistanceLeaderBoard() { showBoard(LeaderBoardType::HighDistance); }

// Points the row code at one board's lists and draws it. Also used directly by selectBoard for a
// board that is already loaded.
void LeaderBoard::showBoard(LeaderBoardType type) {
  ShowSelfRank(type);
  Board b = board(type);
  // These are the addresses of the board's own lists, so they stay good after `b` is gone, and a
  // reload changes the same lists in place.
  _leaderBoardInfoList = &b.profiles;
  _leaderBoardInfoValue = &b.values;
  _leaderBoardInfoID = &b.ids;
  UpdateLeaderBoardType(b.profiles.empty());
}

// Ends the loading state either way, then shows rows or, with isNull, the no-data notice in their
// place.
void LeaderBoard::UpdateLeaderBoardType(bool isNull) {
  if (_loadingTweener) {
    engine::Tweens::killAll(_loadingTweener);
    _loadingTweener->setActive(false);
  }
  if (_downLoadLeaderBoardTips) _downLoadLeaderBoardTips->setActive(false);
  if (_nullLeaderboardTips) _nullLeaderboardTips->setActive(isNull);
  if (isNull) ClearItemInfo();
  else UpdateLeaderItemInfo();
}

// The rank is the place in the id list: found at index 2 gives 3, and not found gives 0, which
// ShowSelfRank prints as "--".
int LeaderBoard::GetSelfHighScoreRank() const {
  const std::string self = service() ? service()->localUserId() : std::string{};
  auto it = std::find(_topScoreUserID.begin(), _topScoreUserID.end(), self);
  // An empty own id, as without a service, is ruled out separately, since it could match an entry
  // whose id is empty too.
  return self.empty() || it == _topScoreUserID.end() ? 0 : static_cast<int>(it - _topScoreUserID.begin()) + 1;
}

int LeaderBoard::GetSelfHighDistanceRank() const {
  const std::string self = service() ? service()->localUserId() : std::string{};
  auto it = std::find(_topDistanceUserID.begin(), _topDistanceUserID.end(), self);
  return self.empty() || it == _topDistanceUserID.end() ? 0 : static_cast<int>(it - _topDistanceUserID.begin()) + 1;
}

void LeaderBoard::ShowSelfRank(LeaderBoardType type) {
  if (_selfRankItem) _selfRankItem->setActive(true);
  // A value outside the two boards leaves the row visible with its earlier texts.
  if (type != LeaderBoardType::HighScore && type != LeaderBoardType::HighDistance) return;
  const bool score = type == LeaderBoardType::HighScore;
  const int rank = score ? GetSelfHighScoreRank() : GetSelfHighDistanceRank();
  if (_rankNumTxt) _rankNumTxt->setText(rank > 0 ? std::to_string(rank) : "--");
  auto* profile = PlayerProfile::instance();
  if (_playerNameTxt) _playerNameTxt->setText(profile ? profile->playerName() : std::string{});
  // Comes from the local profile, not from the board's answer, so it can differ from the player's
  // row in the list until a report has been taken in.
  if (_rankItemCountTxt) _rankItemCountTxt->setText(std::to_string(score ? ownHighScore() : ownHighDistance()));
  LeaderBoardItem::showPicture(_selfCountryImg, LeaderBoardItem::ownFlag());
}

// ---------------------------------------------------------------- rows

void LeaderBoard::CreateLeaderBoardItem(int num) {
  // Needs both the row factory and the parent, which the builder sets. A `num` of 0 or less
  // creates nothing.
  if (!_leaderBoardItem || !_leaderBoardItemParent) return;
  for (int i = 0; i < num; ++i) {
    LeaderBoardItem* item = _leaderBoardItem(_leaderBoardItemParent);
    // Stops at the first row that cannot be made; UpdateLeaderItemInfo then fills just the rows
    // there are.
    if (!item) return;
    GameObject* row = item->gameObject();
    row->setActive(true);
    row->transform().setLocalScale({1, 1, 1});
    row->transform().setLocalEulerAngles({0, 0, 0});
    // Rows are added to this list and not taken out again, so it grows to the longest board shown.
    _allLeaderBoardItemList.push_back(item);
  }
}

// Hides the rows instead of destroying them, ready for the next board.
void LeaderBoard::ClearItemInfo() {
  for (auto* item : _allLeaderBoardItemList) {
    item->Clear();
    item->gameObject()->setActive(false);
  }
}

void LeaderBoard::UpdateLeaderItemInfo() {
  // The three pointers are set by showBoard; before its first call there is nothing to draw.
  if (!_leaderBoardInfoID || !_leaderBoardInfoValue || !_leaderBoardInfoList) return;
  const auto& ids = *_leaderBoardInfoID;
  const auto& values = *_leaderBoardInfoValue;
  const auto& profiles = *_leaderBoardInfoList;
  // One row per score; a list the service answered longer is never read past its pair.
  const size_t rows = std::min(ids.size(), values.size());
  // Worked out in signed numbers: 3 scores with 10 rows at hand give -7 and create nothing, where
  // size_t would wrap to a huge count.
  const int missing = static_cast<int>(rows) - static_cast<int>(_allLeaderBoardItemList.size());
  if (missing > 0) CreateLeaderBoardItem(missing);
  // Hides all rows before the needed ones are switched on again, so the surplus of a longer board
  // does not stay below a shorter one.
  ClearItemInfo();
  for (size_t i = 0; i < rows && i < _allLeaderBoardItemList.size(); ++i) {
    LeaderBoardItem* item = _allLeaderBoardItemList[i];
    item->gameObject()->setActive(true);
    // Rows hang from the top of the content: row 0 at 0, row 1 at -rowHeight, row 2 at twice that.
    RectTransform::of(item->gameObject())->setAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
    // Searched by id because the users may come in another order than the scores, or not all of
    // them. A missing one is replaced by a profile with its id and an empty name, so the score
    // still gets its row.
    auto it = std::find_if(profiles.begin(), profiles.end(), [&](const UserProfile& p) { return p.id == ids[i]; });
    item->Init(it != profiles.end() ? *it : UserProfile{ids[i], ""}, static_cast<int>(i) + 1, values[i]);
  }
  auto* content = RectTransform::of(_leaderBoardItemParent);
  // The scroll range follows from the content's height, one rowHeight per score; the width is left
  // as it is.
  content->setSizeDelta({content->sizeDelta().x, rowHeight * static_cast<float>(rows)});
  // Back to the top, or a board opened after scrolling the other would start halfway down.
  content->setAnchoredPosition({content->anchoredPosition().x, 0});
}

// ---------------------------------------------------------------- the screen

namespace {

const Color kBackdrop = Color::fromBytes(16, 18, 24);
const Color kPanel = Color::fromBytes(34, 38, 50, 235);
const Color kRow = Color::fromBytes(46, 50, 64);
const Color kOwnRow = Color::fromBytes(86, 70, 24);
const Color kTab = Color::fromBytes(58, 62, 78);
const Color kCaption{1, 1, 1, 0.6f};

// Anchor and pivot are fractions of the parent's and the node's own size, with {0, 1} at the top
// left, so a negative y moves down from the top edge. The default pivot places a node by its
// centre.
GameObject* node(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                 Vector2 pivot = {0.5f, 0.5f}) {
  return uiNode(name, parent, anchor, pos, size, pivot);
}

// Only the images that should take presses do (rows and buttons); the rest let them through.
Image* image(GameObject* go, const std::string& sprite, Color color = Color::white(), bool blocks = false) {
  auto* img = uiImage(go, sprite, color);
  img->raycastTarget = blocks;
  return img;
}

// One line, filled later.
Text* text(GameObject* go, int size, TextAnchor align, bool bold = false, Color color = Color::white()) {
  auto* t = uiText(go, "", size, align, color, bold);
  t->wrap = false;
  return t;
}

// The member pointer lets one helper serve different handlers. The subscription goes into the
// screen's own bindings, as the handler holds a bare pointer to that screen.
engine::Button* button(GameObject* go, LeaderBoard* screen, void (LeaderBoard::*onClick)()) {
  auto* b = go->addComponent<engine::Button>();
  screen->bindings += b->onClick.subscribe([screen, onClick] { (screen->*onClick)(); });
  return b;
}

// Gold, silver and bronze discs for the first three rows, and the loading spinner.
void registerPictures() {
  const Color medals[] = {Color::fromBytes(246, 196, 48), Color::fromBytes(200, 206, 216),
                          Color::fromBytes(206, 130, 62)};
  for (int rank = 1; rank <= 3; ++rank) {
    // Copied for the painter to capture by value, since it is kept in the registry and the array
    // is gone when this function returns.
    Color face = medals[rank - 1];
    engine::SpriteRegistry::add({LeaderBoardItem::GetLeaderBoardRankIMg(rank), {44, 44}, Color::white(),
                                 [face](engine::UiPainter& p, const engine::UiRect& r, const Color& c) {
                                   float radius = std::min(r.width, r.height) / 2;
                                   // A disc at 70 % brightness with the face at 84 % of its radius
                                   // on top leaves a darker rim. At 44 by 44 the radius is 22 and
                                   // the face about 18.5. Painted the other way round, the face
                                   // would be covered.
                                   p.circle(r.center(), radius, face * Color(0.7f, 0.7f, 0.7f, 1) * c);
                                   p.circle(r.center(), radius * 0.84f, face * c);
                                 }});
  }
  engine::SpriteRegistry::add({"LeaderBoard/Loading", {56, 56}, Color::white(),
                               [](engine::UiPainter& p, const engine::UiRect& r, const Color& c) {
                                 float radius = std::min(r.width, r.height) / 2;
                                 for (int i = 0; i < 8; ++i) {
                                   // A step of a quarter of pi, 45 degrees, so the eight dots
                                   // close the ring.
                                   float a = static_cast<float>(i) * 0.785398f;
                                   Vector2 at{r.center().x + std::cos(a) * radius * 0.72f,
                                              r.center().y + std::sin(a) * radius * 0.72f};
                                   // Opacity climbs from 0.25 for the first dot to 0.88 for the
                                   // last; with equal dots the turning would be hard to see.
                                   p.circle(at, radius * 0.16f, Color(1, 1, 1, 0.25f + 0.09f * static_cast<float>(i)) * c);
                                 }
                               }});
}

// The menu's layout: its top bar's height and the margin at the screen's edges.
constexpr float kTopBar = 80;
constexpr float kEdge = 32;
// 1280 less 32 at either side is 1216; the rows take 1176 of that, 20 in from each edge of the
// panel.
constexpr float kBoardWidth = 1280 - 2 * kEdge;
constexpr float kRowWidth = kBoardWidth - 40;
constexpr float kTabWidth = 260;

// The columns of a row and of the own-rank row: rank (with its medal), flag, name, value.
struct RowParts {
  // Plain pointers to parts of the row's own nodes, passed on to a list item or to the screen.
  Text* rank;
  Image* medal;
  Image* flag;
  Text* name;
  Text* value;
};

// Rank number and medal share the centre at 48, so one is meant to stand in for the other. The
// flag covers 100 to 148, the name starts at 168 and may run to 728, and in a row 1176 wide the
// value starts at 892, so the columns stay clear of each other.
RowParts rowParts(GameObject* row, float height) {
  RowParts parts{};
  auto* medal = node("rankImg", row, {0, 0.5f}, {48, 0}, {height - 10, height - 10});
  parts.medal = image(medal, "LeaderBoard/Rank/Rank1");
  // Medal and flag start switched off, so the sprites named at creation do not show until a row is
  // given its own.
  medal->setActive(false);
  parts.rank = text(node("rankNum", row, {0, 0.5f}, {48, 0}, {72, height}), 24, TextAnchor::MiddleCenter, true);
  auto* flag = node("flag", row, {0, 0.5f}, {124, 0}, {48, 32});
  parts.flag = image(flag, "Flags/it");
  flag->setActive(false);
  parts.name = text(node("name", row, {0, 0.5f}, {168, 0}, {560, height}, {0, 0.5f}), 24, TextAnchor::MiddleLeft);
  parts.value = text(node("value", row, {1, 0.5f}, {-24, 0}, {260, height}, {1, 0.5f}), 24, TextAnchor::MiddleRight,
                     true, UiPalette::coinColor);
  return parts;
}

// `height` is the distance from one row to the next; the row itself is 4 less, which leaves the
// gap. It is created at the top, and UpdateLeaderItemInfo moves it to its place.
LeaderBoardItem* buildRow(GameObject* parent, float height) {
  auto* row = node("item" + std::to_string(parent->childCount() + 1), parent, {0.5f, 1}, {0, 0}, {kRowWidth, height - 4}, {0.5f, 1});
  auto* item = row->addComponent<LeaderBoardItem>();
  image(row, "button", kRow, true);  // drags on a row scroll the list
  // Made before the columns so that the highlight lies behind their texts.
  auto* mark = node("own", row, {0.5f, 0.5f}, {0, 0}, {kRowWidth, height - 4});
  item->_ownMark = image(mark, "button", kOwnRow);
  mark->setActive(false);
  RowParts parts = rowParts(row, height - 4);
  item->_rankNumTxt = parts.rank;
  item->_rankImg = parts.medal;
  item->_flagImg = parts.flag;
  item->_playerNameTxt = parts.name;
  item->_rankItemCountTxt = parts.value;
  return item;
}

// A tab placed from the top right; child 1 is its selection mark.
GameObject* tab(const std::string& name, GameObject* parent, float x, float y, Text*& caption) {
  // `caption` is a reference to the screen's own pointer, which is set here before the button is
  // added. The nodes below must keep their order, since UpdateLeaderTypeBtnState finds them by
  // position.
  const Vector2 size{kTabWidth, 56};
  auto* go = node(name, parent, {1, 1}, {x, y}, size);
  image(node("background", go, {0.5f, 0.5f}, {0, 0}, size), "button", kTab, true);
  image(node("selected", go, {0.5f, 0.5f}, {0, 0}, size), "button_yellow", Color::white(), true)
      ->gameObject()
      ->setActive(false);
  caption = text(node("caption", go, {0.5f, 0.5f}, {0, 0}, {kTabWidth - 16, 56}), 26, TextAnchor::MiddleCenter, true);
  return go;
}

}  // namespace

// Creates the whole screen and returns its root switched on, with the container still off, so
// nothing is seen before display(). The pictures are registered first because the nodes below name
// them.
GameObject* buildLeaderBoardScreen(GameObject* parent) {
  registerPictures();
  // Left inactive while it is being built; see the last step.
  auto* root = GameObject::create("LeaderBoard", parent, false);
  RectTransform::of(root)->stretch();
  auto* screen = root->addComponent<LeaderBoard>();

  // Below the menu's top bar, which stays in sight and in use as on every menu screen.
  auto* container = GameObject::create("container", root, false);
  RectTransform::of(container)->stretch();
  // Pulls the top edge down by the bar's 80 while the other edges stay on the parent's.
  RectTransform::of(container)->setOffsets({0, 0}, {0, -kTopBar});
  screen->container = container;
  auto* backdrop = GameObject::create("backdrop", container);
  RectTransform::of(backdrop)->stretch();
  image(backdrop, "square", kBackdrop, true);  // the home screen below takes no clicks

  // The header row: back and the title at the left, the two tabs at the right.
  const float headerY = -(16 + 28);
  // headerY is the centre of the header row: a margin of 16 plus half of the 56 high button puts
  // it 44 below the top.
  screen->_backBtn = UiBuild::iconButton(container, "backBtn", {0, 1}, {kEdge + 28, headerY}, 56, "icon_back");
  UiBuild::onClick(screen->_backBtn, [screen] { screen->OnClickBackBtn(); });
  uiTerm(node("title", container, {0, 1}, {kEdge + 72, headerY}, {420, 56}, {0, 0.5f}), "leaderboards", 44,
         TextAnchor::MiddleLeft, UiPalette::coinColor, true);
  // x is the tab's centre, measured from the right edge. The distance tab sits at -162 and reaches
  // in to 292; this one sits at -438 and ends at 308, which leaves 16 between them.
  screen->_highScoreBtn = button(tab("highScoreBtn", container, -(kEdge + kTabWidth * 1.5f + 16), headerY,
                                     screen->_highScoreText),
                                 screen, &LeaderBoard::OnClickHighScoreBtn);
  screen->_highDistanceBtn = button(tab("highDistanceBtn", container, -(kEdge + kTabWidth / 2), headerY,
                                        screen->_highDistanceText),
                                    screen, &LeaderBoard::OnClickHighDistanceBtn);

  // The header row ends at 72, so a top of 88 leaves 16 before the panel.
  auto* board = node("board", container, {0.5f, 1}, {0, -88}, {kBoardWidth, 456}, {0.5f, 1});
  image(board, "panel", kPanel);
  screen->_rankText = text(node("rankText", board, {0, 1}, {40, -30}, {120, 28}), 18, TextAnchor::MiddleCenter, false,
                           kCaption);
  // 188 is the rows' inset of 20 plus the name column's 168, and -44 below is the same 20 plus the
  // value's 24, so these captions line up with their columns. Moving a column in rowParts means
  // moving them too.
  screen->_nameText = text(node("nameText", board, {0, 1}, {188, -30}, {400, 28}, {0, 0.5f}), 18,
                           TextAnchor::MiddleLeft, false, kCaption);
  screen->_amountText = text(node("amountText", board, {1, 1}, {-44, -30}, {300, 28}, {1, 0.5f}), 18,
                             TextAnchor::MiddleRight, false, kCaption);

  // The player's own rank and records, always above the list.
  auto* self = node("selfRankItem", board, {0.5f, 1}, {0, -52}, {kRowWidth, 64}, {0.5f, 1});
  image(self, "button", kOwnRow);
  image(node("frame", self, {0.5f, 0.5f}, {0, 0}, {kRowWidth, 64}), "frame", UiPalette::coinColor);
  // Shares the list's columns. Its medal is not passed on and stays hidden, so the own rank is
  // given as a number even in the first three places.
  RowParts own = rowParts(self, 64);
  own.rank->fontSize = 28;
  own.name->bold = true;
  own.value->fontSize = 28;
  screen->_rankNumTxt = own.rank;
  screen->_selfCountryImg = own.flag;
  screen->_playerNameTxt = own.name;
  screen->_rankItemCountTxt = own.value;
  screen->_selfRankItem = self;
  self->setActive(false);

  // The own row ends at 116, so the list starts 12 below it and ends at 448 within the panel's
  // 456.
  auto* list = node("list", board, {0.5f, 1}, {0, -128}, {kRowWidth, 320}, {0.5f, 1});
  // Fully transparent but still taking presses, so a drag that starts in the gap between rows
  // scrolls as well.
  image(list, "square", Color(0, 0, 0, 0), true);
  list->addComponent<engine::RectMask2D>();
  auto* scroll = list->addComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  auto* content = GameObject::create("content", list);
  auto* contentRect = RectTransform::of(content);
  // Spans the list's full width from its top edge with the pivot at the top, so added height grows
  // downwards and a position of 0 means scrolled to the start.
  contentRect->setAnchors({0, 1}, {1, 1});
  contentRect->setPivot({0.5f, 1});
  contentRect->setAnchoredPosition({0, 0});
  contentRect->setSizeDelta({0, 0});
  scroll->content = contentRect;
  scroll->viewport = RectTransform::of(list);
  screen->_leaderBoardItemParent = content;
  // Copied when the screen is built, while UpdateLeaderItemInfo reads rowHeight at each drawing. A
  // change made later would move the rows apart without resizing them.
  const float pitch = screen->rowHeight;
  screen->_leaderBoardItem = [pitch](GameObject* p) { return buildRow(p, pitch); };

  auto* loading = node("downLoadLeaderBoardTips", board, {0.5f, 0}, {0, 168}, {600, 140});
  // A child of the notice, so it shows only with both switched on: selectBoard does the notice and
  // ShowLoadingAnimation the spinner.
  screen->_loadingTweener = node("spinner", loading, {0.5f, 1}, {0, -28}, {56, 56});
  image(screen->_loadingTweener, "LeaderBoard/Loading", UiPalette::coinColor);
  text(node("caption", loading, {0.5f, 0}, {0, 24}, {600, 40}), 24, TextAnchor::MiddleCenter, false, kCaption)
      ->gameObject()
      ->addComponent<engine::LocalizedText>("loading");
  screen->_downLoadLeaderBoardTips = loading;
  // Occupies the same place as the loading notice; awake switches both off, and
  // UpdateLeaderBoardType turns the loading one off before it decides on this one.
  auto* empty = node("nullLeaderboardTips", board, {0.5f, 0}, {0, 168}, {800, 60});
  screen->_noDataText = text(empty, 26, TextAnchor::MiddleCenter, false, kCaption);
  screen->_nullLeaderboardTips = empty;

  auto* native = node("orginalLeaderBoardBtn", container, {0.5f, 0}, {0, 24}, {400, 56}, {0.5f, 0});
  image(native, "button_grey", Color::white(), true);
  text(node("caption", native, {0.5f, 0.5f}, {0, 0}, {380, 56}), 28, TextAnchor::MiddleCenter, true)
      ->gameObject()
      ->addComponent<engine::LocalizedText>("leaderboard_all_boards");
  screen->_orginalLeaderBoardBtn = button(native, screen, &LeaderBoard::OnClickOriginalLeaderBtn);

  // Comes last because awake attaches the translations and hides the notices through pointers that
  // have to be set by then.
  root->setActive(true);
  return root;
}

}  // namespace game
