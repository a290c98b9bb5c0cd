/*
 * Runs the on-screen side of a two-racer race, from creating the widgets to handing over the
 * result. A ready run enters through takeRace, which builds the widgets once and later resets
 * them; update then recomputes progress, places and cursors. racerReachedFinish records a finish,
 * the player's own goes on to endRacing, and displayRaceEnd fills the result cards and queues the
 * saving. The end can be reached from update, from session events or from public calls, so ended_,
 * resultShown_ and raceEnded stop a stage from running twice in one race.
 */
#include "race_ui/online_race_hud.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "core/racer_profile.h"
#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/i18n/localization.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"
#include "race/bike_controller.h"
#include "race/opponent_finder.h"
#include "race/opponent_recording.h"
#include "race/race_session.h"
#include "race/traffic_manager.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Localization;
using engine::RectTransform;
using engine::Vector2;

namespace {
OnlineRaceHud* instance_ = nullptr;
const bool registered = engine::ProcessState::add("OnlineRaceHud", [] {
  instance_ = nullptr;
  OnlineRaceHud::isWin = false;
});

void setActive(GameObject* g, bool on) {
  if (g) g->setActive(on);
}
// A null parent gives a null child, which the helpers around it skip, so a scene that lacks a
// widget needs no checks at the call sites.
GameObject* child(GameObject* g, const std::string& path) { return g ? g->find(path) : nullptr; }
void setText(GameObject* g, const std::string& path, const std::string& value) {
  if (auto* go = child(g, path))
    if (auto* t = go->getComponent<engine::Text>()) t->setText(value);
}
void tint(GameObject* g, const std::string& path, const Color& color) {
  auto* go = child(g, path);
  if (!go) return;
  if (auto* t = go->getComponent<engine::Text>()) t->setColor(color);
  else if (auto* i = go->getComponent<engine::Image>()) i->setColor(color);
}
void setSprite(GameObject* g, const std::string& path, const std::string& sprite, bool nativeSize = false) {
  auto* go = child(g, path);
  auto* image = go ? go->getComponent<engine::Image>() : nullptr;
  // A picture the game does not have leaves the place as it was.
  const engine::Sprite* found = image && !sprite.empty() ? engine::SpriteRegistry::find(sprite) : nullptr;
  if (!found) return;
  image->setSprite(found);
  if (image->color().a == 0) image->setColor(Color::white());  // a picture's place waiting for one
  if (nativeSize) image->setNativeSize();
}
// Folds an angle into -180 to 180, so 350 becomes -10 and -190 becomes 170.
float signedAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}
std::string levelText(int level) { return Localization::get("Level") + " " + std::to_string(level); }
// The bike's catalogue name as a caption: "yamaha_mt07" -> "YAMAHA MT07".
std::string bikeCaption(const std::string& model) {
  std::string out = model;
  // The cast matters: std::toupper is undefined for negative char values, which bytes outside
  // ASCII can have.
  for (auto& c : out) c = c == '_' ? ' ' : char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}
// The bike's paint, for the bike's card.
Color paintOf(const BikeSnapshot& car) {
  if (const BikeModel* bike = GameRoot::getCarWithModel(car.CarModel))
    if (car.ColorID >= 0 && size_t(car.ColorID) < bike->availableColors.size())
      return bike->availableColors[size_t(car.ColorID)].mainColor;
  return Color::fromBytes(90, 96, 120);
}
}  // namespace

OnlineRaceHud* OnlineRaceHud::instance() {
  (void)registered;
  if (!instance_) instance_ = GameObject::findObjectOfType<OnlineRaceHud>(true);
  return instance_;
}

bool OnlineRaceHud::isOpen() {
  auto* hud = instance();
  return hud && hud->raceEndContainer && hud->raceEndContainer->activeSelf();
}

bool OnlineRaceHud::inOnlineRace() const { return GameRoot::currentGameType == GameMode::Multiplayer; }

void OnlineRaceHud::awake() {
  instance_ = this;
  // The session builds the bikes after this display starts: it takes them
  // when the run is ready, and hears the finish and the race's end.
  raceLinks_ += RaceSession::runReady.subscribe([this] {
    if (inOnlineRace()) takeRace();
  });
  raceLinks_ += RaceSession::onlineFinished.subscribe([this] {
    if (!built_) {
      endRacing(RaceOutcome::None);
      return;
    }
    // Refreshes distances and places first. This may already record the player's finish, in which
    // case the check below has nothing left to do.
    UpdateRacerCursors();
    // The session saw the finish first: the display's own check follows it.
    if (!racerCursors[0].raceEnded) racerReachedFinish(racerCursors[0]);
  });
  raceLinks_ += RaceSession::onlineRaceEnded.subscribe([this] { displayRaceEnd(); });
}

void OnlineRaceHud::onDestroy() {
  raceLinks_.clear();
  if (instance_ == this) instance_ = nullptr;
}

void OnlineRaceHud::start() {
  instance_ = this;
  if (!inOnlineRace()) {
    setActive(racingContainer, false);
    setActive(raceEndContainer, false);
    setEnabled(false);
  }
}

void OnlineRaceHud::takeRace() {
  // The bikes and the camera are fetched for each ready run, while the widgets are built for the
  // first one and reused later.
  carController = RaceSession::carController;
  opponentController = RaceSession::opponentController;
  mainCamera = engine::Camera::main();
  setActive(racingContainer, true);
  if (!built_) SetPlayers();
  else resetRace();
}

void OnlineRaceHud::SetPlayers() {
  for (int index : {1, 0}) {
    RacerCursor& r = racerCursors[size_t(index)];
    r = RacerCursor{};
    r.id = index;
    GameObject* row = makeListItem ? makeListItem(listParent) : nullptr;
    GameObject* cursor = makeRacerCursor ? makeRacerCursor(cursorParent) : nullptr;
    GameObject* point = makeProgressPoint ? makeProgressPoint(pointParent) : nullptr;
    for (GameObject* g : {row, cursor, point}) {
      if (!g) continue;
      g->transform().setLocalScale({1, 1, 1});
      g->setActive(true);
    }
    r.listRect = row;
    r.listFlag = child(row, "flag");
    r.listCross = child(row, "cross");
    if (auto* pos = child(row, "position")) r.listPos = pos->getComponent<engine::Text>();
    if (cursor) {
      r.cursorGroup = cursor->getComponent<engine::CanvasGroup>();
      // The cursor is shown and hidden through this group's alpha, so a cursor made without one
      // gets it added.
      if (!r.cursorGroup) r.cursorGroup = cursor->addComponent<engine::CanvasGroup>();
      r.cursorRect = RectTransform::of(cursor);
    }
    if (point) {
      r.progressPoint = RectTransform::of(point);
      r.progressPoint->setAnchoredPosition({0, 0});
    }
    if (index == 1) {
      r.label = RacerLabel::Racer1;
      r.name = OpponentFinder::GameData ? OpponentFinder::GameData->Opponent.Name : std::string();
      setText(cursor, "tag/name", r.name);
    } else {
      r.label = RacerLabel::Player;
      const RacerProfile* me = RaceCatalog::instance() ? RaceCatalog::instance()->getPlayerData() : nullptr;
      auto* profile = PlayerProfile::instance();
      // The profile's name wins if it is set, then the catalog's racer name, then an empty string,
      // which shows as "?" in the initial.
      r.name = profile && !profile->playerName().empty() ? profile->playerName() : (me ? me->avatar.name : "");
      for (const char* part : {"name", "position", "left_bg", "right_bg"}) tint(row, part, UiPalette::racePlayerColor);
      if (me) setSprite(row, "photo", me->avatar.photo);
      if (row) RectTransform::of(row)->setSizeDelta({350, RectTransform::of(row)->sizeDelta().y});
      if (auto* image = point ? point->getComponent<engine::Image>() : nullptr) {
        if (!playerPointer.empty()) image->setSprite(playerPointer);
        image->setColor(UiPalette::racePlayerColor);
        point->setAsLastSibling();  // over the opponent's where both stand
      }
    }
    setText(row, "name", r.name);
    setText(row, "photoBg/initial", r.name.empty() ? "?" : r.name.substr(0, 1));
    if (r.listPos) r.listPos->setText(index == 1 ? "1" : "2");
  }
  if (titleLabel) titleLabel->setText(Localization::get("multiplayer"));
  setActive(racingProgress, true);
  if (progressBar) progressBar->setAnchoredPosition({0, 180});
  built_ = true;
  resetRace();
}

// Clears what belongs to one run and keeps the widgets, so the first build and a restart share the
// same path.
void OnlineRaceHud::resetRace() {
  if (playerPosition) playerPosition->setText("0");
  const OnlineRoomType& room = OpponentFinder::SelectedRoomType;
  // Distance takes precedence: a room with 5 km and 800 points is a distance room with a total of
  // 5. With 0 km and 800 points it is a score room with a total of 800. With neither the total is
  // 0, and UpdateCursor then detects no finish.
  scoreRoom_ = room.TargetDistance <= 0 && room.TargetPoint > 0;
  totalRaceDistance = scoreRoom_ ? float(room.TargetPoint) : float(room.TargetDistance);
  playerDistance = 0;
  // Clearing both flags lets endRacing and displayRaceEnd run again for the new race.
  ended_ = resultShown_ = false;
  for (RacerCursor& r : racerCursors) {
    r.eliminated = r.raceEnded = false;
    r.finalTime = 0;
    r.finalPos = 0;
    if (r.cursorRect) r.cursorRect->setAnchoredPosition({0, -5000});
    setActive(r.listCross, false);
    setActive(r.listFlag, false);
    // Alone there is no opponent's row, point or cursor to show.
    const bool shown = r.id == 0 || opponentController;
    setActive(r.listRect, shown);
    if (r.progressPoint) r.progressPoint->gameObject()->setActive(shown);
    if (r.cursorGroup) r.cursorGroup->gameObject()->setActive(shown);
    const Color c = r.id == 0 ? UiPalette::racePlayerColor : Color::white();
    for (const char* part : {"name", "position", "left_bg", "right_bg"}) tint(r.listRect, part, c);
  }
  setActive(raceEndContainer, false);
}

float OnlineRaceHud::racerProgress(int racerIndex) const {
  if (scoreRoom_) return racerIndex == 0 ? RaceSession::selfScore : RaceSession::opponentScore;
  const BikeController* bike = racerIndex == 0 ? carController : opponentController;
  return bike ? bike->getDistance() : 0.0f;
}

// A place is one plus the number of racers strictly ahead, so equal progress gives both the same
// place while they are still running. At 3.2 km against 3.5 km the player is second.
int OnlineRaceHud::getRacePosition(int racerIndex) const {
  const float mine = racerProgress(racerIndex);
  int position = 1;
  for (const RacerCursor& r : racerCursors)
    if (r.id != racerIndex && racerProgress(r.id) > mine) ++position;
  // A finished racer keeps the place it took.
  for (bool held = true; held;) {
    // Places held by finished racers are skipped. If the opponent finished first and the player
    // rides past its distance, the count gives 1, finds it taken and moves to 2. The scan repeats
    // because the next place may be taken too; a running racer's finalPos of 0 never matches.
    held = false;
    for (const RacerCursor& r : racerCursors)
      if (r.id != racerIndex && r.finalPos == position) {
        ++position;
        held = true;
      }
  }
  return position;
}

RacerCursor* OnlineRaceHud::getRacerCursorForFinalPosition(int position) {
  for (RacerCursor& r : racerCursors)
    if (r.finalPos == position) return &r;
  return nullptr;
}

int OnlineRaceHud::getActiveRacerCount() const {
  return int(std::count_if(racerCursors.begin(), racerCursors.end(), [](const RacerCursor& r) { return !r.raceEnded; }));
}

void OnlineRaceHud::update() {
  if (!built_) return;
  UpdateRacerCursors();
}

void OnlineRaceHud::UpdateRacerCursors() {
  if (!racerCursors[0].raceEnded && playerPosition) playerPosition->setText(std::to_string(getRacePosition(0)));
  // The player has index 0 and is updated first, so playerDistance is current when the opponent's
  // gap is worked out. If that update ends the race, endRacing marks the opponent as ended too and
  // the loop skips it.
  for (RacerCursor& r : racerCursors)
    if (!r.raceEnded) UpdateCursor(r, getRacePosition(r.id));
}

// With a target the point shows the share covered: 2 of 5 km gives 0.4 × 254 = 101.6, and
// overshooting stays at 254. Without one the bar is a window one km wide around the player, where
// a gap of 0 lands at 127 and 0.25 at 190.5.
float OnlineRaceHud::barPointX(float progress, float gap) const {
  if (totalRaceDistance > 0) return std::clamp(progress / totalRaceDistance, 0.0f, 1.0f) * progressBarSize;
  return (gap + 0.5f) * progressBarSize;
}

void OnlineRaceHud::UpdateCursor(RacerCursor& record, int racePos) {
  if (record.id == 1 && !opponentController) return;  // alone
  // Rows move while the race is in progress and then keep their last order. With 56 per row, place
  // 1 sits at 0 and place 2 at -56.
  if (RaceSession::gameStatus() == GameStatus::INGAME) {
    if (record.listPos) record.listPos->setText(std::to_string(racePos));
    if (record.listRect)
      RectTransform::of(record.listRect)->setAnchoredPosition({0, -float(racePos - 1) * listRowHeight});
  }
  const float distance = racerProgress(record.id);
  if (record.id == 0) playerDistance = distance;
  // The target must be positive, otherwise a run without one would end at distance 0.
  if (!record.raceEnded && totalRaceDistance > 0 && distance >= totalRaceDistance) racerReachedFinish(record);
  const float gap = distance - playerDistance;
  if (record.progressPoint) {
    auto p = record.progressPoint->anchoredPosition();
    if (totalRaceDistance > 0 || record.id == 0) {
      p.x = totalRaceDistance > 0 ? barPointX(distance, gap) : progressBarSize / 2;
      record.progressPoint->gameObject()->setActive(true);
    } else {
      // This branch is reached without a target, where progress is in km. The point is shown while
      // the opponent is within half a km either way, limits that match the two ends of the bar.
      const bool near = gap > -0.5f && gap < 0.5f;
      if (near) p.x = barPointX(distance, gap);
      record.progressPoint->gameObject()->setActive(near);
    }
    record.progressPoint->setAnchoredPosition(p);
  }
  // The cursor follows how far ahead the opponent rides, in km, in any room.
  const float gapKm = (opponentController ? opponentController->getDistance() : 0.0f) -
                      (carController ? carController->getDistance() : 0.0f);
  // Skipped once the racer has finished, since placing the cursor could undo the alpha of 0 set by
  // racerReachedFinish.
  if (!record.raceEnded) placeWorldCursor(record, gapKm);
}

void OnlineRaceHud::placeWorldCursor(RacerCursor& record, float gapKm) {
  if (!record.cursorGroup || !record.cursorRect) return;
  // The player has no cursor, and the opponent's shows from 0 to 0.15 km ahead. Hiding goes
  // through alpha and leaves the object active.
  if (record.id == 0 || gapKm > cursorRange || gapKm < 0 || !mainCamera || !opponentController) {
    record.cursorGroup->alpha = 0;
    return;
  }
  const engine::Vector3 v = mainCamera->worldToViewportPoint(opponentController->getPosition() + engine::Vector3{0, 2, 0});
  // Equal minimum and maximum anchors pin the cursor to one viewport point. Its x is held within
  // the screen, its y is not.
  record.cursorRect->setAnchors({std::clamp(v.x, 0.0f, 1.0f), v.y}, {std::clamp(v.x, 0.0f, 1.0f), v.y});
  // Depth drives both fade and size: up to 30 units away gives alpha 1 and scale 0.9, 60 units
  // gives 0.5 for both, and a bike behind the camera gives 0.
  const float c = v.z > 0 ? std::clamp(30 / v.z, 0.0f, 1.0f) : 0.0f;
  const float scale = std::min(c, 0.9f);
  record.cursorRect->gameObject()->transform().setLocalScale({scale, scale, scale});
  record.cursorGroup->alpha = c;
  const float a = signedAngle(record.cursorRect->gameObject()->transform().localEulerAngles().z);
  // Tilt up to 45 degrees adds no lift; at 90 degrees the remaining 45 give 45 × sin 45°, about 32
  // units.
  const float lift = std::max(std::fabs(a) - 45, 0.0f) * engine::mathf::Deg2Rad;
  record.cursorRect->setAnchoredPosition({0, 45 * std::sin(lift)});
}

void OnlineRaceHud::racerReachedFinish(RacerCursor& record) {
  if (record.raceEnded) return;
  record.finalTime = RaceSession::gameTime();
  record.finalPos = getRacePosition(record.id);
  record.raceEnded = true;
  setActive(record.listFlag, true);
  if (record.cursorGroup) record.cursorGroup->alpha = 0;
  // The opponent's finish fixes its own place and time and lets the race go on; the player's
  // finish ends it for both.
  if (record.id == 0) endRacing(RaceOutcome::None);
}

// An explicit Win or Lost decides the result directly, while None leaves it to the places, where
// the player wins by being first.
void OnlineRaceHud::endRacing(RaceOutcome state) {
  if (ended_) return;
  // A race already over for another reason (a lost connection) has no winner to find.
  const bool finished = racerCursors[0].raceEnded || (OpponentFinder::GameData && OpponentFinder::GameData->SelfFinished);
  // Returning before ended_ is set leaves displayRaceEnd free to place the racers itself.
  if (RaceSession::gameStatus() == GameStatus::GAMEOVER && !finished) return;
  ended_ = true;
  for (RacerCursor& r : racerCursors) {
    if (r.raceEnded) continue;
    // Places are given one at a time, so racers level at 3 km still end up apart: the player,
    // handled first, takes 1 and the opponent is moved on to 2.
    r.finalPos = getRacePosition(r.id);
    r.raceEnded = true;
    setActive(r.listFlag, true);
    if (r.cursorGroup) r.cursorGroup->alpha = 0;
    r.finalTime = r.id == 1 ? RaceSession::multiplayerOpponentFinishTime : RaceSession::multiplayerSelfFinishTime;
  }
  // Alone (no run to race) there is nobody to beat: no win.
  isWin = opponentController &&
          (state == RaceOutcome::Win || (state == RaceOutcome::None && racerCursors[0].finalPos == 1));
  const RacerCursor* first = getRacerCursorForFinalPosition(1);
  engine::log::info("online race won by {} ({}), the player {}", first ? first->name : "nobody",
                    first && first->id == 0 ? "the player" : "the opponent", isWin ? "wins" : "loses");
  // With a session the end is routed through it, and awake has subscribed displayRaceEnd to
  // onlineRaceEnded; without one it is called directly.
  if (auto* session = RaceSession::instance()) session->displayRaceEnd(false);
  else displayRaceEnd();
}

void OnlineRaceHud::displayRaceEnd() {
  if (resultShown_) return;
  // Ended from elsewhere (a race skip): the racers are placed as they stand.
  if (!ended_) {
    ended_ = true;
    for (RacerCursor& r : racerCursors)
      if (!r.raceEnded) {
        r.finalPos = getRacePosition(r.id);
        r.raceEnded = true;
      }
    isWin = opponentController && racerCursors[0].finalPos == 1;
  }
  resultShown_ = true;
  // Saving waits half a second, while the call below fills the panel at once in spite of its name.
  invoke([this] { recordMultiDelayed(); }, 0.5f);
  displayRaceEndDelayed();
}

void OnlineRaceHud::displayRaceEndDelayed() {
  if (isWin)
    if (auto* profile = PlayerProfile::instance()) profile->countOnlineWin(GameRoot::currentLevelType);
  for (GameObject* row : raceResults) setActive(row, false);
  for (const RacerCursor& r : racerCursors) fillResultRow(r);
  setActive(vsGO, racerCursors.size() == 2);
  setActive(particles, isWin);
  setActive(winnerLabel, isWin);
  setActive(loserLabel, !isWin);
  // Undoes the alpha of 0 left by buttonContinueClicked after a previous race.
  if (auto* racers = child(raceEndContainer, "racers"))
    if (auto* group = racers->getComponent<engine::CanvasGroup>()) group->alpha = 1;
  setActive(child(raceEndContainer, "clickArea"), true);
  setActive(raceEndContainer, true);
  invoke([this] { enableRaceEndMenus(); }, 0.5f);
}

// Cards belong to racer ids, not places: the player's card stays in its slot, and the place shows
// through number, colour and scale.
void OnlineRaceHud::fillResultRow(const RacerCursor& r) {
  if (size_t(r.id) >= raceResults.size() || !raceResults[size_t(r.id)]) return;
  GameObject* row = raceResults[size_t(r.id)];
  row->setActive(true);
  // Place 2 uses element 1; a place of 0 or one beyond the list leaves the number as it was.
  if (r.finalPos >= 1 && size_t(r.finalPos) <= numberSprites.size())
    setSprite(row, "number", numberSprites[size_t(r.finalPos - 1)], true);
  setText(row, "time", timeToString(r.finalTime, false));
  BikeSnapshot car;
  if (r.id == 1) {
    const OpponentProfile* opponent = OpponentFinder::GameData ? &OpponentFinder::GameData->Opponent : nullptr;
    setText(row, "name", r.name);
    if (opponent) {
      if (auto* root = GameRoot::instance())
        if (const CountryInfo* country = root->getCountryFromCode(opponent->Country))
          setSprite(row, "info/flag", country->flag);
      setText(row, "info/country", opponent->Country);
      setActive(child(row, "info/flag"), !opponent->Country.empty());
      setText(row, "info/level", levelText(opponent->Level));
      setSprite(row, "car", OpponentFinder::OpponentCarPicture);
      setText(row, "pr", std::to_string(opponent->CarData.CarPR));
      car = opponent->CarData;
    }
  } else {
    const RacerProfile* me = RaceCatalog::instance() ? RaceCatalog::instance()->getPlayerData() : nullptr;
    if (me) {
      setSprite(row, "photo", me->avatar.avatar);
      setSprite(row, "info/flag", me->avatar.flag);
    }
    setText(row, "name", r.name);
    setSprite(row, "info/stars", starSprite, true);
    if (auto* profile = PlayerProfile::instance()) {
      setText(row, "info/level", levelText(profile->playerLevel()));
      setText(row, "info/country", profile->playerCountry());
      setActive(child(row, "info/flag"), !profile->playerCountry().empty());
    }
    setSprite(row, "car", GameRoot::playerCarPhoto);
    car = OpponentFinder::playerCarData();
    if (const BikeModel* bike = GameRoot::getCarWithModel(GameRoot::playerCar))
      setText(row, "pr", std::to_string(bike->currentPR()));
    setActive(child(row, "youwin"), isWin);
    setActive(child(row, "youlose"), !isWin);
  }
  setText(row, "car/model", bikeCaption(car.CarModel));
  tint(row, "car", paintOf(car));
  setText(row, "photoBg/initial", r.name.empty() ? "?" : r.name.substr(0, 1));
  const bool first = r.finalPos == 1;
  setActive(child(row, "glow"), first);
  // The winner's card has a frame, and so does the player's when not winning. A player in second
  // place thus sees both cards framed, the own one in the loser colours.
  setActive(child(row, "frame"), first || (r.id == 0 && !isWin));
  const Color c = first ? UiPalette::racerWinnerColors : UiPalette::racerLoserColors;
  tint(row, "frame", c);
  tint(row, "numberbg", c);
  const float scale = first ? 1.1f : 1.0f;
  row->transform().setLocalScale({scale, scale, 1});
}

void OnlineRaceHud::enableRaceEndMenus() {
  if (raceEndAnimator) raceEndAnimator->play("raceEnd");
  TrafficManager::hideTraffic();
  if (carController) carController->stopCar();
}

void OnlineRaceHud::recordMultiDelayed() {
  RaceSession::setGameStatus(GameStatus::GAMEOVER);
  // The result is saved in both cases; without a recording the run data is passed empty. The flag
  // is cleared afterwards because it selects the branch here.
  if (RaceSession::isRecording)
    OpponentFinder::SaveGame(packPositions(RaceSession::multiplayerDataCar),
                             packEvents(RaceSession::multiplayerDataEvents), isWin, true);
  else
    OpponentFinder::SaveGame({}, {}, isWin, true);
  RaceSession::isRecording = false;
}

void OnlineRaceHud::buttonContinueClicked() {
  if (auto* racers = child(raceEndContainer, "racers"))
    if (auto* group = racers->getComponent<engine::CanvasGroup>()) group->alpha = 0;
  setActive(child(raceEndContainer, "clickArea"), false);
  setActive(raceEndContainer, false);
  if (auto* session = RaceSession::instance()) session->displayGameOver();
}

std::string OnlineRaceHud::timeToString(float time, bool showZero) {
  if (time <= 0 && !showZero) return "--:--:--";
  // Rounds to whole milliseconds, then cuts to hundredths: 83.456 s is 83456 ms and prints
  // 01:23:45. Rounding first lets 59.9999 s carry over to 01:00:00. The minutes field wraps after
  // 59.
  const long long ms = std::llround(double(std::max(time, 0.0f)) * 1000.0);
  return fmt::format("{:02d}:{:02d}:{:02d}", (ms / 60000) % 60, (ms / 1000) % 60, (ms % 1000) / 10);
}

}  // namespace game
