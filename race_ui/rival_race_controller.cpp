/*
 * Runs a race against rivals, from the reset of a run to the results panel. The first runReset
 * event builds one RacerCursor per racer, and later resets reuse them; lateUpdate then ranks the
 * racers by distance, moves their widgets and runs the race and bonus timers. Finishing,
 * elimination, lost time or a crash all lead to endRacing, which settles the remaining places, the
 * win and the bonus and books them in the profile. The rivalRaceEnded event afterwards fills and
 * opens the panel. The methods share racerCursors, where the player is index 0 and a place once
 * recorded stays until resetRace.
 */
#include "race_ui/rival_race_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "core/bike_model.h"
#include "core/daily_bonus_rules.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"
#include "race/ai_vehicle_controller.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race/rival_race_rules.h"
#include "race/traffic_manager.h"
#include "race_ui/race_controls.h"
#include "race_ui/race_loading_screen.h"
#include "services/analytics_sink.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Localization;

namespace {
// Set by awake or by the lookup in instance(), and cleared in onDestroy and by the ProcessState
// callback below.
RivalRaceController* g_instance = nullptr;
// The callback puts the static state back to its starting values, because statics are not tied to
// the life of a scene object.
const bool registered = engine::ProcessState::add("RivalRaceController", [] {
  g_instance = nullptr;
  RivalRaceController::isWin = RivalRaceController::isBonusWin = false;
  RivalRaceController::isOpen = false;
});

// Accepts null, so callers can pass the result of a find directly, and leaves an object alone that
// is already in the wanted state.
void setActive(GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->setActive(on);
}
engine::Text* textAt(GameObject* root, const std::string& path) {
  GameObject* go = root ? root->find(path) : nullptr;
  return go ? go->getComponent<engine::Text>() : nullptr;
}
engine::Image* imageAt(GameObject* root, const std::string& path) {
  GameObject* go = root ? root->find(path) : nullptr;
  return go ? go->getComponent<engine::Image>() : nullptr;
}
void setText(engine::Text* t, const std::string& s) {
  if (t) t->setText(s);
}
// A picture by resource name; without one of that name the builder's stand-in stays.
bool setPicture(engine::Image* image, const std::string& name, bool nativeSize = false) {
  // The result tells setPhoto whether a picture was really set; on false the image has not been
  // touched.
  if (!image || name.empty() || !engine::SpriteRegistry::findOptional(name)) return false;
  image->setSprite(name);
  if (nativeSize) image->setNativeSize();
  return true;
}
// A racer's photo: the picture, else a disc in the racer's colour with the initial.
void setPhoto(GameObject* photo, const std::string& picture, const RacerAvatar* avatar, const std::string& name) {
  auto* image = photo ? photo->getComponent<engine::Image>() : nullptr;
  if (setPicture(image, picture)) {
    setActive(photo->find("initial"), false);
    return;
  }
  // Colour and initial are independent: without an avatar the disc keeps its colour, but the
  // initial is still shown.
  if (image && avatar) image->setColor(avatar->color);
  if (auto* initial = textAt(photo, "initial")) {
    initial->setText(name.empty() ? "?" : name.substr(0, 1));
    setActive(initial->gameObject(), true);
  }
}
std::string lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::string replaceAll(std::string s, const std::string& what, const std::string& with) {
  // Continues behind the inserted text, so the replacement is not searched again. `what` must not
  // be empty; the call in this file passes "%1".
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
  return s;
}
std::string bonusSeconds(float seconds) {
  // Whole values lose their decimals: 30 gives "30", while 12.5 gives "12.5".
  return seconds == std::floor(seconds) ? std::to_string(static_cast<int>(seconds)) : fmt::format("{:.1f}", seconds);
}
bool inGame() { return RaceSession::gameStatus() == GameStatus::INGAME; }
}  // namespace

RivalRaceController* RivalRaceController::instance() {
  (void)registered;
  // Covers calls that come before awake has set the pointer; a failed search is repeated on the
  // next call.
  if (!g_instance) g_instance = GameObject::findObjectOfType<RivalRaceController>(true);
  return g_instance;
}

std::string RivalRaceController::timeToString(float time) { return RivalRaceRules::timeToString(time); }

void RivalRaceController::awake() {
  g_instance = this;
  isOpen = false;
  // A run is reset once the race is built (the mode is known then) and on every restart.
  raceLinks_ += RaceSession::runReset.subscribe([this] {
    // The controller switches itself off in other game modes, so setUp does not run and isSetUp
    // keeps its other methods idle.
    if (RaceSession::gameMode != GameMode::Racing) {
      setEnabled(false);
      return;
    }
    // The widgets are instantiated once; building again on every restart would add a second set of
    // rows, cursors and points.
    if (!isSetUp) setUp();
    else resetRace();
  });
  raceLinks_ += RaceSession::rivalRaceEnded.subscribe([this](bool skipRace) { displayRaceEnd(skipRace); });
  raceLinks_ += RaceSession::raceBonusLost.subscribe([this] { setRaceBonus(false); });
  // The loss follows one second after the crash. The call goes through invoke, so cancelInvokes in
  // resetRace drops it if the run restarts first.
  raceLinks_ += RaceSession::crashLostRace.subscribe([this] { invoke([this] { lostRacingDelayed(); }, 1.0f); });
  raceLinks_ += RaceSession::gameRestarted.subscribe([this] {
    // The panel and the results screen's fade of it go; the run is reset with the race.
    setActive(raceEndContainer, false);
    isOpen = false;
    if (raceEndContainer) {
      // Undoes what buttonContinueClicked did to the panel, which would otherwise open invisible
      // and without its click area in the next run.
      if (auto* group = raceEndContainer->find("racers") ? raceEndContainer->find("racers")->getComponent<engine::CanvasGroup>() : nullptr)
        group->alpha = 1;
      setActive(raceEndContainer->find("clickArea"), true);
    }
  });
  // The hook looks the controller up when called instead of capturing `this`, so it holds no
  // pointer to a destroyed object.
  RaceControls::rivalContinue = [] {
    if (auto* c = instance()) c->buttonContinueClicked();
  };
}

void RivalRaceController::onDestroy() {
  raceLinks_.clear();
  // Only the current instance clears the shared state; an older one destroyed after a newer one's
  // awake must not remove the newer one's hook.
  if (g_instance == this) {
    g_instance = nullptr;
    isOpen = false;
    RaceControls::rivalContinue = nullptr;
  }
}

// ---- Setting up ----

void RivalRaceController::setUp() {
  RaceCatalog* catalog = RaceCatalog::instance();
  RaceDefinition* race = catalog ? catalog->currentRace() : nullptr;
  // isSetUp stays false on this path, which makes lateUpdate, resetRace, endRacing and
  // displayRaceEnd return at once.
  if (!race) {
    engine::log::error("race against rivals without a current race in the catalogue; no rivals shown");
    setEnabled(false);
    return;
  }
  isSetUp = true;
  mainCamera = engine::Camera::main();
  carController = RaceSession::carController;
  // Copied by value, so moving the catalogue on to the next race after a win does not change the
  // settings this controller still reads.
  currentRace = *race;
  setActive(racingContainer, true);
  buildRacers();

  // Career races count from their place on the map; the others carry their own number.
  int number = currentRace.id;
  // The map counts from zero, so a currentRaceId of 4 is titled "5. ". Without a current map the
  // race's own id is kept.
  if (currentRace.racingType == RacingType::NormalRacing)
    if (MapRaceList* map = catalog->currentMap()) number = map->currentRaceId + 1;
  // The text key is "race_opt_" plus the lower-cased enum name, so a new race mode needs a text
  // under the matching key.
  setText(titleLabel, std::to_string(number) + ". " + Localization::get("race_opt_" + lower(enumName(currentRace.raceMode))));
  setActive(racingProgress, true);
  setActive(progressEnd, true);
  const bool hasBonus = currentRace.bonusType != RaceBonusCondition::None;
  setActive(bonusContainer, hasBonus);
  // Must follow buildRacers and the setting of isSetUp: it fills the state of the racers built
  // there and returns early while the flag is false.
  resetRace();
  AnalyticsSink::LogEvent("levelStarted");
}

void RivalRaceController::buildRacers() {
  RaceCatalog* catalog = RaceCatalog::instance();
  // A rival missing from the roster has no row, no point and no cursor.
  std::vector<RacerLabel> labels{RacerLabel::Player};
  // Leaving a label out here keeps the ids gapless, and every later use relies on a racer's id
  // being its index in racerCursors.
  for (RacerLabel label : currentRace.racers) {
    if (catalog && catalog->getRacerDataFromName(label)) labels.push_back(label);
    else engine::log::warn("rival race: racer '{}' is not on the roster and is left out", enumName(label));
  }
  const int count = static_cast<int>(labels.size());
  // Sized in full before the loop, so the references taken below are not invalidated by the vector
  // growing.
  racerCursors.assign(static_cast<size_t>(count), RacerCursor{});
  // Runs from the last racer down to 0, so the player's row, cursor and point are the last to be
  // created.
  for (int index = count - 1; index >= 0; --index) {
    RacerCursor& r = racerCursors[static_cast<size_t>(index)];
    r.id = index;
    r.label = labels[static_cast<size_t>(index)];
    GameObject* row = listItem ? listItem->instantiate(listParent) : nullptr;
    GameObject* cursor = racerCursor ? racerCursor->instantiate(cursorParent) : nullptr;
    GameObject* point = progressPoint ? progressPoint->instantiate(progressParent) : nullptr;
    // Any of the three can be null when its template is absent; the code below tests each one
    // again before using it.
    for (GameObject* go : {row, cursor, point}) {
      if (!go) continue;
      go->transform().setLocalScale({1, 1, 1});
      setActive(go, true);
    }
    if (point) engine::RectTransform::of(point)->setAnchoredPosition({0, 0});
    const RacerProfile* profile = catalog ? catalog->getRacerDataFromName(r.label) : nullptr;
    r.name = profile ? profile->avatar.name : std::string();
    setPhoto(row ? row->find("photo") : nullptr, profile ? profile->avatar.photo : "", profile ? &profile->avatar : nullptr,
             r.name);
    if (r.isPlayer()) {
      for (const char* part : {"name", "position", "left_bg", "right_bg"})
        if (auto* g = row ? row->find(part) : nullptr)
          if (auto* graphic = g->getComponent<engine::Graphic>()) graphic->setColor(UiPalette::racePlayerColor);
      if (row) {
        auto* rt = engine::RectTransform::of(row);
        // Only the width is changed to set the player's row apart; the height of the template is
        // kept.
        rt->setSizeDelta({350, rt->sizeDelta().y});
      }
      if (auto* image = point ? point->getComponent<engine::Image>() : nullptr) {
        setPicture(image, playerPointer, true);
        image->setColor(UiPalette::racePlayerColor);
      }
    } else {
      // A placeholder until updateCursor writes the real place during the game.
      setText(textAt(cursor, "rank"), "1");
      if (profile)
        if (auto* image = point ? point->getComponent<engine::Image>() : nullptr) image->setColor(profile->avatar.color);
      setText(textAt(cursor, "name"), r.name);
    }
    setText(textAt(row, "name"), r.name);
    r.cursorGroup = cursor ? cursor->getComponent<engine::CanvasGroup>() : nullptr;
    r.cursorRect = cursor ? engine::RectTransform::of(cursor) : nullptr;
    r.listRect = row;
    r.listFlag = row ? row->find("flag") : nullptr;
    r.listCross = row ? row->find("cross") : nullptr;
    r.listPos = textAt(row, "position");
    // The starting numbers run against the index: with three racers, index 2 shows "1" and the
    // player at index 0 shows "3".
    setText(r.listPos, std::to_string(count - index));
    r.racerPos = textAt(cursor, "rank");
    r.progressPoint = point ? engine::RectTransform::of(point) : nullptr;
    r.rowTinted.clear();
    // Collected once so that tintRow can recolour the row on elimination and on reset without
    // searching for the parts again.
    for (const char* part : {"name", "position", "left_bg", "right_bg"})
      if (auto* g = row ? row->find(part) : nullptr)
        if (auto* graphic = g->getComponent<engine::Graphic>()) r.rowTinted.push_back(graphic);
  }
}

void RivalRaceController::resetRace() {
  if (!isSetUp) return;
  // Calls left waiting from the last run (a crash's loss, a win after the last
  // elimination) belong to it, not to this one.
  cancelInvokes();
  // Stopping the routine also stops it from clearing the text later, so the text is cleared here
  // at once.
  message_.stop();
  hideMessage();
  setActive(raceEndContainer, false);
  isOpen = false;
  carController = RaceSession::carController;
  mainCamera = engine::Camera::main();
  setText(playerPosition, "0");
  if (currentRace.raceMode == RaceMode::Elimination) {
    // Elimination has no finish line. raceTime keeps the length of one period, and raceTimer
    // counts it down and is refilled from it.
    totalRaceDistance = 0;
    raceTime = raceTimer = currentRace.time;
    setActive(position, true);
    setActive(progressEnd, false);
    setActive(timerContainer, true);
    setText(timerLabel, timeToString(raceTime));
  } else {
    totalRaceDistance = currentRace.distance;
    setActive(progressEnd, true);
    if (currentRace.raceMode == RaceMode::Timed) {
      raceTime = raceTimer = currentRace.time;
      setActive(position, false);
      setActive(timerContainer, true);
      setText(timerLabel, timeToString(raceTimer));
    } else {
      setActive(position, true);
      setActive(timerContainer, false);
    }
  }
  playerDistance = 0;
  for (RacerCursor& r : racerCursors) {
    // Clearing both flags and finalPos puts the racer back into the ranking; a leftover place
    // would count as already given.
    r.eliminated = r.raceEnded = false;
    r.finalTime = 0;
    r.finalPos = 0;
    // Parks the cursor far below the screen until updateCursor places it for a rival close ahead.
    if (r.cursorRect) r.cursorRect->setAnchoredPosition({0, -5000});
    setActive(r.listCross, false);
    setActive(r.listFlag, false);
    // Elimination hides the point and endRecord hides the cursor object, so both are switched on
    // again for the new run.
    if (r.progressPoint) setActive(r.progressPoint->gameObject(), true);
    if (r.cursorRect) setActive(r.cursorRect->gameObject(), true);
    if (r.cursorGroup) r.cursorGroup->alpha = 0;
    // Takes back the eliminated colour a row may carry from the previous run.
    tintRow(r, r.isPlayer() ? UiPalette::racePlayerColor : Color::white());
  }
  const RaceBonusCondition bonus = currentRace.bonusType;
  if (bonus != RaceBonusCondition::None) {
    setText(bonusCommentLabel, replaceAll(Localization::get("race_bonus_" + lower(enumName(bonus))), "%1",
                                          bonusSeconds(currentRace.bonusTime)));
    if (bonus == RaceBonusCondition::WhenFinishInTime) {
      // While the time bonus is still open the countdown stands in for the icon, which
      // setRaceBonus brings back once the bonus is decided.
      if (bonusStateIcon) setActive(bonusStateIcon->gameObject(), false);
      bonusTime = bonusTimer = currentRace.bonusTime;
      setText(bonusTimeLabel, bonusSeconds(bonusTime));
    } else {
      setText(bonusTimeLabel, "");
      // The other conditions have no countdown, so the icon shows from the start what has to be
      // avoided: nitro or a crash.
      if (bonusStateIcon) {
        setActive(bonusStateIcon->gameObject(), true);
        setPicture(bonusStateIcon, bonus == RaceBonusCondition::WhenNotUseNitro ? bonusNoNitroSprite : bonusNoCrashSprite,
                   true);
      }
    }
  }
  isBonusWin = false;
  // Lets updateBonusTimer report the lapse of the bonus time again, once for this run.
  bonusTimeOut_ = false;
}

void RivalRaceController::tintRow(RacerCursor& racer, const Color& color) {
  for (auto* g : racer.rowTinted) g->setColor(color);
}

// ---- Every frame ----

AiVehicleController* RivalRaceController::vehicleOf(RacerCursor& racer) {
  if (racer.isPlayer()) return nullptr;
  // The search is repeated on each call until it finds a vehicle; after that the stored handle is
  // used. Callers must expect null until then.
  if (!racer.aiController) {
    // The traffic places the rivals when its run starts, which may come after ours.
    RaceCatalog* catalog = RaceCatalog::instance();
    TrafficManager* traffic = TrafficManager::instance();
    if (catalog && traffic)
      racer.aiController = catalog->getAiControllerForRacer(racer.label, RaceSession::customizedGame, traffic->activeAI);
  }
  return racer.aiController.get();
}

float RivalRaceController::distanceOf(RacerCursor& racer) {
  // Without a controller or vehicle the distance is 0, so the racer is ranked as if still at the
  // start.
  if (racer.isPlayer()) return carController ? carController->getDistance() : 0.0f;
  auto* vehicle = vehicleOf(racer);
  return vehicle ? vehicle->getDistance() : 0.0f;
}

int RivalRaceController::getRacePosition(int racerIndex) {
  // The standings are built in the order of racerCursors, so racerIndex is the racer's id.
  // Recorded places and eliminations go in with the distances, letting the rules take places
  // already given into account.
  std::vector<RivalRaceRules::Standing> standings;
  standings.reserve(racerCursors.size());
  for (RacerCursor& r : racerCursors) standings.push_back({distanceOf(r), r.eliminated, r.finalPos});
  return RivalRaceRules::racePosition(standings, racerIndex);
}

int RivalRaceController::activeRacers() const {
  return static_cast<int>(std::count_if(racerCursors.begin(), racerCursors.end(), [](const RacerCursor& r) { return r.racing(); }));
}

void RivalRaceController::lateUpdate() {
  if (!isSetUp || racerCursors.empty()) return;
  // The bike may not have been there when the run was reset, so it is fetched as soon as the
  // session has one.
  if (!carController) carController = RaceSession::carController;
  // Once the player has finished or dropped out, the label keeps its last text.
  if (racerCursors.front().racing()) setText(playerPosition, std::to_string(getRacePosition(0)));
  // The order matters: the player at index 0 is updated first and stores playerDistance, which the
  // rivals then compare with in the same frame. A racer that finishes in this loop already has its
  // place when the next one is ranked.
  for (RacerCursor& r : racerCursors)
    if (r.racing()) updateCursor(r, getRacePosition(r.id));
  // Points and cursors follow the vehicles outside the running game too, but the two timers
  // advance only while it is INGAME.
  if (!inGame()) return;
  const float dt = engine::Time::deltaTime();
  if (currentRace.raceMode == RaceMode::Elimination || currentRace.raceMode == RaceMode::Timed) updateRaceTimer(dt);
  if (currentRace.bonusType == RaceBonusCondition::WhenFinishInTime) updateBonusTimer(dt);
}

void RivalRaceController::updateCursor(RacerCursor& racer, int place) {
  if (inGame()) {
    setText(racer.listPos, std::to_string(place));
    // Places count from 1 and sibling indices from 0, so first place goes to the top of the list.
    if (racer.listRect) racer.listRect->setSiblingIndex(place - 1);
    setText(racer.racerPos, std::to_string(place));
  }
  const float d = distanceOf(racer);
  if (racer.isPlayer()) playerDistance = d;
  const bool elimination = currentRace.raceMode == RaceMode::Elimination;
  // Vehicle distance times 1000 is in the unit of the race distance: 2.5 reaches a finish at 2500.
  // Elimination must be excluded because its total is 0, which every racer would reach at once.
  if (!elimination && racer.racing() && d * 1000 >= totalRaceDistance) racerReachedFinish(racer);

  if (racer.progressPoint) {
    auto* point = racer.progressPoint;
    if (!elimination) {
      // The share of the track covered, scaled to the bar: 1.25 of a 2500 race gives 1250 / 2500,
      // the middle of the bar. A total of 0 gives 0 instead of a division by zero.
      const float x = totalRaceDistance > 0 ? d * 1000 / totalRaceDistance * progressBarSize : 0.0f;
      point->setAnchoredPosition({std::clamp(x, 0.0f, progressBarSize), point->anchoredPosition().y});
    } else if (racer.isPlayer()) {
      // With no finish to measure against, the bar becomes a window around the player, who stays
      // in the middle.
      point->setAnchoredPosition({progressBarSize / 2, point->anchoredPosition().y});
    } else if (std::fabs(d - playerDistance) < 0.5f) {
      setActive(point->gameObject(), true);
      // The window reaches 0.5 to either side of the player: a rival 0.25 ahead stands at 0.75 of
      // the bar. Those further away are hidden by the branch below.
      point->setAnchoredPosition({(d - playerDistance + 0.5f) * progressBarSize, point->anchoredPosition().y});
    } else {
      setActive(point->gameObject(), false);
    }
  }

  if (racer.isPlayer() || !racer.cursorRect) return;
  const float ahead = d - playerDistance;
  auto* vehicle = vehicleOf(racer);
  // The cursor marks only rivals from level with the player up to 0.15 ahead. It is hidden through
  // alpha, so the object stays active and can reappear in a later frame.
  if (ahead > 0.15f || ahead < 0 || !vehicle || !mainCamera) {
    if (racer.cursorGroup) racer.cursorGroup->alpha = 0;
    return;
  }
  // Aims two units above the vehicle's position, so the cursor sits over it and not on it.
  engine::Vector3 v = mainCamera->worldToViewportPoint(vehicle->transform().position() + engine::Vector3{0, 2, 0});
  // Only x is clamped, which holds the cursor at the screen's side edge when the vehicle is beyond
  // it; y follows the vehicle freely.
  const engine::Vector2 anchor{engine::mathf::clamp01(v.x), v.y};
  racer.cursorRect->setAnchors(anchor, anchor);
  // Fades with depth: up to 15 units away it is 1, at 30 it is 0.5. A point behind the camera or
  // at depth 0 gives 0, which also avoids dividing by zero.
  const float c = v.z > 0 ? engine::mathf::clamp01(15 / v.z) : 0.0f;
  // The cap applies to the size only; the alpha below still uses the full value.
  const float scale = std::min(c, 0.9f);
  racer.cursorRect->gameObject()->transform().setLocalScale({scale, scale, 1});
  if (racer.cursorGroup) racer.cursorGroup->alpha = c;
  float a = racer.cursorRect->gameObject()->transform().localEulerAngles().z;
  // Brings the angle into -180 to 180, so that fabs measures the tilt from upright: 270 becomes
  // 450, then 90, then -90. fmod keeps the sign of its input, hence the added 360 for negative
  // results.
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  a -= 180.0f;
  // No lift up to a tilt of 45 degrees, then it grows with the sine of the excess: at 90 degrees
  // it is 45 * sin(45°), about 32.
  const float lift = 45 * std::sin(std::max(std::fabs(a) - 45, 0.0f) * engine::mathf::Deg2Rad);
  racer.cursorRect->setAnchoredPosition({0, lift});
}

void RivalRaceController::updateRaceTimer(float dt) {
  raceTimer -= dt;
  if (currentRace.raceMode == RaceMode::Timed) {
    if (raceTimer < 0) {
      raceTimer = 0;
      RacerCursor& player = racerCursors.front();
      // endRecord sets raceEnded, so later frames with the timer at zero do not record the player
      // or schedule the loss again.
      if (player.racing()) {
        // Out of time: the player takes the place the distance gives among those not yet given.
        endRecord(player, getRacePosition(0), RaceSession::gameTime());
        invoke([this] { lostRacingDelayed(); }, 0.5f);
      }
    }
  } else if (raceTimer <= 0) {
    // Each period starts again at its full length; what the timer overshot below zero is not
    // carried over.
    raceTimer = raceTime;
    // One racer per period: the last one still in.
    if (activeRacers() > 1) eliminateLastRacer();
  }
  setText(timerLabel, timeToString(raceTimer));
}

void RivalRaceController::updateBonusTimer(float dt) {
  bonusTimer -= dt;
  if (bonusTimer <= 0) {
    setText(bonusTimeLabel, "");
    // The timer keeps falling below zero, so the flag is what limits the report to once per run.
    if (inGame() && !bonusTimeOut_) {
      bonusTimeOut_ = true;
      setRaceBonus(false);
    }
  } else {
    // Shows whole seconds rounded down: 9.7 reads "9", and the last second reads "0".
    setText(bonusTimeLabel, std::to_string(static_cast<int>(std::floor(bonusTimer))));
  }
}

// ---- Finish, elimination, outcome ----

void RivalRaceController::endRecord(RacerCursor& racer, int place, float time) {
  // Fixes the racer's result for this run; from here on racing() is false and lateUpdate leaves
  // the racer alone. The place must count from 1 and be worked out before this call, since the
  // racer then enters the ranking with a place already given.
  racer.finalTime = time;
  racer.finalPos = place;
  racer.raceEnded = true;
  // The list shows the place given, whatever the last frame's standing.
  setText(racer.listPos, std::to_string(place));
  if (racer.listRect) racer.listRect->setSiblingIndex(place - 1);
  setActive(racer.listFlag, true);
  if (racer.cursorGroup) racer.cursorGroup->alpha = 0;
  if (racer.cursorRect) setActive(racer.cursorRect->gameObject(), false);
}

void RivalRaceController::racerReachedFinish(RacerCursor& racer) {
  // Keeps a second call from overwriting the place and time already recorded.
  if (racer.raceEnded) return;
  endRecord(racer, getRacePosition(racer.id), RaceSession::gameTime());
  engine::log::info("rival race: {} reached the finish in place {} at {}", racer.name, racer.finalPos,
                    timeToString(racer.finalTime));
  // Only the player's finish ends the race; rivals that arrive earlier just take their places.
  // With None, endRacing reads the outcome from the recorded place.
  if (racer.isPlayer()) endRacing(RaceOutcome::None);
}

void RivalRaceController::eliminateLastRacer() {
  RacerCursor* last = nullptr;
  int lastPlace = 0;
  for (RacerCursor& r : racerCursors) {
    if (!r.racing()) continue;
    const int place = getRacePosition(r.id);
    // The highest place number among those still racing marks the last one; on equal places the
    // strict comparison keeps the lower index.
    if (place > lastPlace) {
      last = &r;
      lastPlace = place;
    }
  }
  if (!last) return;
  RacerCursor& r = *last;
  r.finalPos = lastPlace;
  r.finalTime = RaceSession::gameTime();
  // raceEnded is set along with eliminated, so endRacing skips this racer and does not give it
  // another place.
  r.eliminated = r.raceEnded = true;
  if (r.progressPoint) setActive(r.progressPoint->gameObject(), false);
  setActive(r.listCross, true);
  if (r.cursorGroup) r.cursorGroup->alpha = 0;
  showMessage(r.name + " " + Localization::get("eliminated"), 1);
  tintRow(r, UiPalette::raceEliminatedColor);
  engine::log::info("rival race: {} eliminated in place {} at {}", r.name, r.finalPos, timeToString(r.finalTime));
  if (!r.isPlayer()) {
    // The vehicle is switched off only for a rival; the player's elimination leads to the loss
    // below instead.
    if (auto* vehicle = vehicleOf(r)) vehicle->isActive = false;
    // The second of delay is as long as the message above stays on screen, so the elimination can
    // be read before the race ends.
    if (activeRacers() == 1) invoke([this] { winRacingDelayed(); }, 1.0f);
  } else {
    invoke([this] { lostRacingDelayed(); }, 1.0f);
  }
}

void RivalRaceController::setRaceBonus(bool isSuccess) {
  if (currentRace.bonusType == RaceBonusCondition::None) return;
  // A provisional state for the display during the run; endRacing works the value out anew from
  // the rules.
  isBonusWin = isSuccess;
  if (currentRace.bonusType == RaceBonusCondition::WhenFinishInTime) setText(bonusTimeLabel, "");
  if (bonusStateIcon) {
    setActive(bonusStateIcon->gameObject(), true);
    setPicture(bonusStateIcon, isSuccess ? bonusSuccessfulSprite : bonusFailedSprite, true);
  }
}

void RivalRaceController::winRacingDelayed() { endRacing(RaceOutcome::Win); }
void RivalRaceController::lostRacingDelayed() { endRacing(RaceOutcome::Lost); }
void RivalRaceController::endRacingDelayed() { endRacing(RaceOutcome::None); }

void RivalRaceController::endRacing(RaceOutcome state) {
  // Repeated delayed calls end the race once.
  if (!isSetUp || RaceSession::gameStatus() == GameStatus::GAMEOVER || RaceSession::continueOfferOpen) return;
  const float clock = RaceSession::gameTime();
  const bool elimination = currentRace.raceMode == RaceMode::Elimination;
  // Everyone without a result gets one now, the player first. Each place recorded feeds the
  // ranking of the next racer in the loop, so the order is part of the result.
  for (RacerCursor& r : racerCursors) {
    if (r.raceEnded) continue;
    endRecord(r, getRacePosition(r.id), elimination ? clock : 0.0f);
    // A time of 0 marks a rival that was still on the way. It gets an estimate from the clock, its
    // distance and its top speed, and a top speed of 0 is passed if its vehicle is gone.
    if (!r.isPlayer() && r.finalTime == 0) {
      auto* vehicle = vehicleOf(r);
      r.finalTime = RivalRaceRules::projectedTime(clock, currentRace.distance, distanceOf(r), vehicle ? vehicle->topSpeed : 0);
    }
  }
  float winnerTime = 0;
  if (state == RaceOutcome::Win) {
    isWin = true;
  } else if (state == RaceOutcome::None) {
    // The player wins only when holding place 1, so a rival that crossed the line earlier turns
    // this finish into a loss.
    isWin = std::any_of(racerCursors.begin(), racerCursors.end(),
                        [](const RacerCursor& r) { return r.finalPos == 1 && r.isPlayer(); });
    winnerTime = racerCursors.front().finalTime;
  } else {
    isWin = false;
  }
  // Without a profile the outcome still stands and is shown; only payments and counters are
  // skipped.
  PlayerProfile* profile = PlayerProfile::instance();
  if (isWin) {
    isBonusWin = RivalRaceRules::bonusWon(currentRace.bonusType, winnerTime, currentRace.bonusTime,
                                          RaceSession::isNitroUsed, RaceSession::crashCount);
    if (currentRace.racingType == RacingType::DailyRacing && profile) {
      RaceCatalog* catalog = RaceCatalog::instance();
      // Read before paying, so the log names the day that was played whatever the payment changes
      // in the catalogue.
      const int day = catalog ? catalog->currentBonusDay : 1;
      // Once per calendar day: a second win the same day pays nothing.
      const int tickets = DailyBonusRules::payDailyRaceWin(*profile, catalog);
      engine::log::info("rival race: daily race of day {} pays {} tickets", day, tickets);
    }
    if (profile) profile->setWins(profile->wins() + 1);
  } else {
    isBonusWin = false;
    // Counted before getLoseRaceCountForRace is read below, so the loss just suffered already
    // counts towards the offer to skip the race.
    if (currentRace.racingType == RacingType::NormalRacing && profile)
      profile->addLoseRaceForRace(GameRoot::currentLevelType, currentRace.id);
  }
  logStandings(isWin ? "won" : "lost");

  const int loseCount = profile ? profile->getLoseRaceCountForRace(GameRoot::currentLevelType, currentRace.id) : 0;
  RaceSession* session = RaceSession::instance();
  // The offer is made only if something is subscribed to it; otherwise no one would answer it and
  // the race would stop without results.
  if (RivalRaceRules::offersRaceSkip(currentRace.racingType, currentRace.raceMode, !isWin, loseCount) &&
      RaceSession::continueOffered.hasSubscribers()) {
    RaceSession::continueOffered.raise(true);
  } else if (session) {
    session->displayRaceEnd(false);
  }
}

void RivalRaceController::logStandings(const char* outcome) const {
  // Sorts pointers and leaves racerCursors in its order, since ids are used as indices into it.
  std::vector<const RacerCursor*> byPlace;
  for (const RacerCursor& r : racerCursors) byPlace.push_back(&r);
  std::sort(byPlace.begin(), byPlace.end(), [](auto* a, auto* b) { return a->finalPos < b->finalPos; });
  for (const RacerCursor* r : byPlace)
    engine::log::info("rival race: place {} {}{} {}", r->finalPos, r->name, r->isPlayer() ? " (player)" : "",
                      timeToString(r->finalTime));
  engine::log::info("rival race {}: {}", outcome, isWin ? (isBonusWin ? "won with the bonus" : "won") : "lost");
}

// ---- Results panel ----

void RivalRaceController::displayRaceEnd(bool skipRace) {
  if (!isSetUp) return;
  // A skipped race counts as won, replacing the loss that led to the offer, but it never carries
  // the bonus.
  if (skipRace) {
    isWin = true;
    isBonusWin = false;
  }
  const bool won = isWin;
  // All rows are hidden first, so rows beyond the number of racers, or left from an earlier race,
  // do not show.
  for (GameObject* row : raceResults) setActive(row, false);
  for (const RacerCursor& r : racerCursors) {
    // Result rows are assigned by racer id; fillResultRow later moves them into the order of the
    // places.
    if (r.id >= static_cast<int>(raceResults.size())) {
      engine::log::warn("rival race: no result row for racer {}", r.id + 1);
      continue;
    }
    fillResultRow(raceResults[static_cast<size_t>(r.id)], r, won);
  }
  setActive(vsGO, racerCursors.size() == 2);
  setActive(particles, won);
  setActive(winnerLabel, won);
  setActive(loserLabel, !won);
  setActive(raceEndContainer, true);
  isOpen = true;
  startRoutine(raceEndRoutine());

  RaceCatalog* catalog = RaceCatalog::instance();
  MapRaceList* map = catalog ? catalog->currentMap() : nullptr;
  if (catalog && map) {
    // The results screen pays the prize of the map's newest race: name it by
    // its id, as the screen compares ids (the map counts its races by place).
    const int newest = map->lastRaceId;
    // An index of 2 names the id of the map's third race; an index outside the list gives -1,
    // which stands for no race.
    catalog->lastPlayedRaceID = newest >= 0 && newest < map->raceCount() ? map->races[static_cast<size_t>(newest)].id : -1;
  }
  if (!won) return;
  PlayerProfile* profile = PlayerProfile::instance();
  if (currentRace.racingType == RacingType::Customized && profile) {
    // The online win track's counter of the map, as the track reads it (City in the fourth).
    profile->countOnlineMapWin(GameRoot::currentLevelType);
  } else if (currentRace.racingType == RacingType::NormalRacing && catalog) {
    // Comes after lastPlayedRaceID has been taken from the map, so that value does not depend on
    // the move to the next race.
    catalog->setToNextRace();
  }
}

void RivalRaceController::fillResultRow(GameObject* row, const RacerCursor& r, bool won) {
  if (!row) return;
  setActive(row, true);
  RaceCatalog* catalog = RaceCatalog::instance();
  const RacerProfile* profile = catalog ? catalog->getRacerDataFromName(r.label) : nullptr;
  GameRoot* root = GameRoot::instance();
  // Rivals start at id 1 and the online lists at 0, so rival 1 reads slot 0. The max keeps the
  // player's id 0 from turning into a huge unsigned index.
  const size_t slot = static_cast<size_t>(std::max(r.id - 1, 0));
  if (!r.isPlayer()) {
    // Names, pictures and countries are read at the same slot while only the names are checked for
    // length, so the three lists have to be filled together.
    if (RaceSession::customizedGame && root && slot < root->MultiplayNames.size()) {
      setPhoto(row->find("photo"), root->MultiplayAvaters[slot], profile ? &profile->avatar : nullptr,
               root->MultiplayNames[slot]);
      // An opponent without a name is shown under the roster name of the racer standing in.
      setText(textAt(row, "name"), root->MultiplayNames[slot].empty() ? r.name : root->MultiplayNames[slot]);
      setPicture(imageAt(row, "info/flag"), root->MultiplayCountries[slot]);
    } else {
      setPhoto(row->find("photo"), profile ? profile->avatar.avatar : "", profile ? &profile->avatar : nullptr, r.name);
      setText(textAt(row, "name"), r.name);
      if (profile) setPicture(imageAt(row, "info/flag"), profile->avatar.flag);
    }
    if (profile) setPicture(imageAt(row, "info/stars"), profile->stars);
    setText(textAt(row, "info/level"), "");
    if (profile) setPicture(imageAt(row, "car"), RaceSession::customizedGame ? profile->motoPhoto : profile->vehiclePhoto);
    setText(textAt(row, "pr"), profile ? std::to_string(RaceLoadingScreen::rivalPR(profile->vehiclePR, currentRace.difficulty))
                                       : "");
    setActive(row->find("youwin"), false);
    setActive(row->find("youlose"), false);
  } else {
    setPhoto(row->find("photo"), profile ? profile->avatar.avatar : "", profile ? &profile->avatar : nullptr, r.name);
    setText(textAt(row, "name"), r.name);
    if (profile) setPicture(imageAt(row, "info/flag"), profile->avatar.flag);
    setPicture(imageAt(row, "info/stars"), starSprite);
    PlayerProfile* player = PlayerProfile::instance();
    setText(textAt(row, "info/level"), Localization::get("Level") + " " + std::to_string(player ? player->playerLevel() : 1));
    setPicture(imageAt(row, "car"), GameRoot::playerCarPhoto);
    const BikeModel* bike = GameRoot::getCarWithModel(GameRoot::playerCar);
    setText(textAt(row, "pr"), bike ? std::to_string(bike->currentPR()) : "");
    setActive(row->find("youwin"), won);
    setActive(row->find("youlose"), !won);
  }
  // Place 1 uses the first sprite; a place without a sprite leaves the number picture as it is.
  if (r.finalPos >= 1 && r.finalPos <= static_cast<int>(numberSprites.size()))
    setPicture(imageAt(row, "number"), numberSprites[static_cast<size_t>(r.finalPos - 1)]);
  setText(textAt(row, "time"), timeToString(r.finalTime));

  const bool first = r.finalPos == 1;
  // A lone racer can hold place 1 and still lose, for example on time, so being first earns the
  // glow only together with a win in that case.
  const bool alone = racerCursors.size() == 1;
  setActive(row->find("glow"), first && (!alone || won));
  // Besides the first, a player who lost gets a frame, in the loser colour, to make the own row
  // easy to find; a beaten rival gets none.
  setActive(row->find("frame"), first ? (!alone || won) : (r.isPlayer() && !won));
  const Color colour = first ? UiPalette::racerWinnerColors : UiPalette::racerLoserColors;
  for (const char* part : {"frame", "numberbg"})
    if (auto* image = imageAt(row, part)) image->setColor(colour);
  const float scale = first ? 1.1f : 1.0f;
  row->transform().setLocalScale({scale, scale, 1});
  // The rows stand in the order of the places.
  if (r.finalPos >= 1) row->setSiblingIndex(r.finalPos - 1);
}

engine::Routine RivalRaceController::raceEndRoutine() {
  // The panel is already open during this half second, and traffic and bike go on behind it until
  // the routine resumes.
  co_await engine::WaitSeconds{0.5};
  if (raceEndAnimator) raceEndAnimator->play("raceEnd");
  TrafficManager::hideTraffic();
  if (auto* bike = RaceSession::carController) bike->stopCar();
}

void RivalRaceController::buttonContinueClicked() {
  // isOpen goes false below, so a second press cannot call displayGameOver twice.
  if (!isOpen) return;
  if (raceEndContainer) {
    // The changes to alpha and click area outlast the closing of the panel; the gameRestarted
    // handler takes them back.
    if (GameObject* racers = raceEndContainer->find("racers"))
      if (auto* group = racers->getComponent<engine::CanvasGroup>()) group->alpha = 0;
    setActive(raceEndContainer->find("clickArea"), false);
  }
  setActive(raceEndContainer, false);
  isOpen = false;
  if (auto* session = RaceSession::instance()) session->displayGameOver();
}

// ---- Messages ----

void RivalRaceController::showMessage(const std::string& messageKey, float time) {
  // The text is shown exactly as passed, so callers translate it beforehand, as eliminateLastRacer
  // does.
  setText(messageLabel, messageKey);
  // Without this stop, the routine of an earlier message would clear the new one before its time
  // is up.
  message_.stop();
  message_ = startRoutine(messageRoutine(time));
}

engine::Routine RivalRaceController::messageRoutine(float time) {
  co_await engine::WaitSeconds{time};
  hideMessage();
}

void RivalRaceController::hideMessage() { setText(messageLabel, ""); }

}  // namespace game
