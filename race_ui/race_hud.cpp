/*
 * Shows a race in two ways: update polls RaceSession and the bike and writes their figures into
 * labels, while events subscribed in awake start routines for the countdown, the near-pass popups
 * and the cracked glass. A routine's handle is stopped before the same effect starts again, so two
 * runs do not write to one widget. Figures, popups and glass follow Time::time, but the countdown
 * follows real time. Many widgets may be left unlinked, which is why null checks stand before
 * their use.
 */
#include "race_ui/race_hud.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "core/race_definition.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "race/bike_controller.h"
#include "race/race_camera.h"
#include "race/race_profile_reads.h"
#include "race/race_session.h"
#include "race_ui/hud_notification.h"

namespace game {

using engine::Color;
using engine::Time;
using engine::Vector2;
using engine::mathf::clamp01;

// These statics outlive any one HUD, so a process reset has to clear them here, including whoever
// still listens to the countdown events. A new static that carries state between races needs its
// own line.
static const bool registered = engine::ProcessState::add("RaceHud", [] {
  RaceHud::screenTimerBegan.clear();
  RaceHud::screenTimerEnded.clear();
  RaceHud::instance = nullptr;
  RaceHud::currentNearPassIndex = 0;
  RaceHud::nextUIUpdate = 0;
});

namespace {
constexpr float kMiles = 0.6213712f;
constexpr double kEps = 1e-6;
// Where a popup's drop shadow sits against its text.
const Vector2 kShadowOffset{3, -3};

// Colours step in 8-bit channels, as the popups' fade was drawn.
Color lerp32(const Color& a, const Color& b, float t) {
  // Both ends are rounded to 0..255 and the step is cut towards zero. From 255 to 0 at t 0.5 the
  // step is -127.5, cut to -127, which gives 128/255.
  auto ch = [t](float x, float y) {
    int bx = static_cast<int>(std::lround(x * 255)), by = static_cast<int>(std::lround(y * 255));
    return static_cast<float>(bx + static_cast<int>((by - bx) * t)) / 255.0f;
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

CameraMode currentCameraMode() {
  // The live camera's mode wins; the stored setting serves while no race camera exists.
  if (auto* cam = RaceCamera::instance()) return cam->currentCameraSettings.mode;
  return raceCameraMode();
}

void setAnchoredX(engine::GameObject* block, float x) {
  if (!block) return;
  auto* rt = engine::RectTransform::of(block);
  rt->setAnchoredPosition({x, rt->anchoredPosition().y});
}
}  // namespace

RaceHud* RaceHud::getInstance() {
  if (!instance) instance = engine::GameObject::findObjectOfType<RaceHud>(true);
  return instance;
}

void RaceHud::awake() {
  // These links last until onDestroy, not onDisable, so a HUD disabled in between still hears a
  // restart or a countdown request. The lambdas capture this, so they must be dropped before the
  // object goes.
  raceLinks_ += RaceSession::countdownRequested.subscribe([this] { startScreenTimer(); });
  raceLinks_ += RaceSession::nearPassScored.subscribe(
      [this](float direction, int points) { playNearMissAnimation(direction, points); });
  raceLinks_ += RaceSession::gameEnded.subscribe([this] { hideUI(); });
  raceLinks_ += RaceSession::gameRestarted.subscribe([this] { displayUI(); });
  raceLinks_ += BikeController::hardHit.subscribe([this](bool isLeft) { displayBrokenGlass(isLeft); });
}

void RaceHud::onDestroy() {
  raceLinks_.clear();
  // A HUD destroyed after another has taken over the pointer must leave it alone.
  if (instance == this) instance = nullptr;
}

void RaceHud::onEnable() {
  // Runs once per object. The bike may not exist yet, in which case refresh picks it up later.
  // Without a profile the unit falls back to km/h.
  if (firstEnable_) {
    firstEnable_ = false;
    instance = this;
    carController = RaceSession::carController;
    isUIUpdatesLimited = raceQualityLevel() < 2;
    auto* p = PlayerProfile::instance();
    speedUnitChanged(p ? p->speedUnitKMH() : true);
  }
  subscriptions_ += PlayerProfile::speedUnitChanged.subscribe([this](bool kmh) { speedUnitChanged(kmh); });
  // A restart zeroes the run while the countdown holds game time still; the
  // limited refresh would keep the last run's figures on screen until "go".
  subscriptions_ += RaceSession::gameRestarted.subscribe([] { nextUIUpdate = 0; });
}

void RaceHud::onDisable() { subscriptions_.clear(); }

void RaceHud::hideUI() {
  if (container) container->setActive(false);
}
void RaceHud::displayUI() {
  if (container) container->setActive(true);
}
bool RaceHud::isVisible() const { return !container || container->activeSelf(); }

void RaceHud::speedUnitChanged(bool newUnit) {
  speedUnitKMH = newUnit;
  if (speedUnitLabel) speedUnitLabel->setText(newUnit ? "kmh" : "mph");
  if (distanceUnitLabel) distanceUnitLabel->setText(newUnit ? "KM" : "MI");
}

// ---- Refresh ----

std::string RaceHud::speedText(float kmh, bool crashed, bool kmhUnit) {
  if (crashed) return "0";
  // A whole km/h reads as itself; float noise must not round 100 up to 101.
  float v = kmh * (kmhUnit ? 1.0f : kMiles);
  // Rounds up after taking off a small tolerance: 100.00005 becomes 99.99995 and reads 100, while
  // 100 km/h in miles is 62.14 and reads 63. At standstill the result is 0, as the cast drops the
  // sign of a negative zero.
  return fmt::format("{}", static_cast<long long>(std::ceil(v - 1e-4f)));
}

std::string RaceHud::distanceText(float km, float raceDistanceMetres, bool racing, bool kmhUnit) {
  float f = kmhUnit ? 1.0f : kMiles;
  std::string s = fmt::format("{:.2f}", km * f);
  // The distance driven comes in kilometres but the race's length in metres, hence the 0.001. With
  // 1.5 km driven of 5000 m this gives "1.50/5.00", or "0.93/3.11" in miles.
  if (racing && raceDistanceMetres > 0) s += "/" + fmt::format("{:.2f}", raceDistanceMetres * 0.001f * f);
  return s;
}

float RaceHud::raceDistanceMetres() const {
  // Zero means there is no target, and distanceText then leaves out the "/" part.
  if (RaceSession::gameMode != GameMode::Racing) return 0;
  auto* catalog = RaceCatalog::instance();
  auto* race = catalog ? catalog->currentRace() : nullptr;
  return race ? race->distance : 0;
}

void RaceHud::update() { refresh(); }

void RaceHud::refresh() {
  double now = Time::time();
  // A stamp from a longer-lived clock (a restarted process) must not freeze the labels.
  if (nextUIUpdate > now + 0.2 + kEps) nextUIUpdate = now;
  // With limited updates a refresh at 10.0 stamps 10.2, and frames before that return here. The
  // tolerance lets a frame that lands on 10.2 through despite rounding.
  if (isUIUpdatesLimited && nextUIUpdate > now + kEps) return;
  nextUIUpdate = now + 0.2;

  if (!carController) carController = RaceSession::carController;
  auto* bike = carController;
  if (speedValueLabel && bike)
    speedValueLabel->setText(speedText(bike->currentSpeed, bike->carStatus == BikeStatus::CRASHED, speedUnitKMH));
  if (scoreValueLabel)
    scoreValueLabel->setText(fmt::format("{}", static_cast<long long>(std::floor(RaceSession::selfScore))));
  if (distanceValueLabel && bike)
    distanceValueLabel->setText(distanceText(bike->getDistance(), raceDistanceMetres(),
                                             RaceSession::gameMode == GameMode::Racing, speedUnitKMH));

  // A multiplier of 1 changes nothing, so the badge starts above it.
  bool multiplier = RaceSession::selfScoreMultiplier > 1;
  setBadge(multiplier, scoreMultiplierIsActive, scoreRect, multiplierBG);
  if (multiplier) {
    if (multiplierFG) multiplierFG->fillAmount = clamp01(RaceSession::getSelfScoreMultiplierTimeLeftPercent());
    if (multiplierValueLabel) multiplierValueLabel->setText(fmt::format("x{}", RaceSession::selfScoreMultiplier));
  }

  bool high = RaceSession::currentHighSpeedDuration > 0;
  setBadge(high, highSpeedIsActive, speedRect, highSpeedBG);
  if (high && highSpeedValueLabel)
    highSpeedValueLabel->setText(
        fmt::format("{:.1f} {}", RaceSession::currentHighSpeedDuration, engine::Localization::get("seconds")));

  // Other lane types skip this block, so their wrong-way badge keeps the state it has.
  if (RaceSession::laneType == LaneType::Twoway) {
    bool wrong = RaceSession::currentOppositeLaneDuration > 0;
    setBadge(wrong, wrongWayIsActive, distanceRect, wrongLaneBG);
    if (wrong && wrongLaneValueLabel)
      wrongLaneValueLabel->setText(
          fmt::format("{:.1f} {}", RaceSession::currentOppositeLaneDuration, engine::Localization::get("seconds")));
  }
}

// Acts only when the state changes; flag is the member that remembers what was last shown. The
// block moves to x -65 to go with a visible badge and back to 2 without one. Since the flags start
// false, the scene must start with the badges hidden and the blocks at rest, because a first call
// with show false returns at once.
void RaceHud::setBadge(bool show, bool& flag, engine::GameObject* block, engine::Image* bg) {
  if (show == flag) return;
  flag = show;
  setAnchoredX(block, show ? -65.0f : 2.0f);
  if (bg) {
    bg->setColor(show ? greenColor : Color::white());
    bg->gameObject()->setActive(show);
  }
}

// ---- Countdown ----

engine::RoutineHandle RaceHud::startScreenTimer() {
  // Two countdowns at once would both write to timerLabel and raise the events twice.
  timer_.stop();
  timer_ = startRoutine(screenTimer());
  return timer_;
}

engine::Routine RaceHud::screenTimer() {
  screenTimerBegan.raise();
  const Color startColor{0.25882354f, 0.54509807f, 0.21568628f, 1};
  const Color endColor = startColor.withAlpha(0);
  const engine::Vector3 startScale{1, 1, 1}, endScale{0.7f, 0.7f, 0.7f};
  // d3 is how long a text stands before it fades and also the pause used after a fade; d2 is the
  // length of the fade.
  double d3 = 0.2, d2 = 0.1;
  if (RaceSession::gameMode == GameMode::Racing && RaceSession::gameStatus() == GameStatus::STARTING) {
    d3 = 0.3;
    d2 = 0.7;
  }
  const std::string texts[4] = {"3", "2", "1", engine::Localization::get("go")};
  const double t0 = Time::realtimeSinceStartup();
  if (timerLabel) timerLabel->setEnabled(true);
  // Every phase is timed from the countdown's start, so frame lengths add no drift.
  double shownAt = 0;
  for (int i = 0; i < 4; ++i) {
    if (timerLabel) {
      timerLabel->setText(texts[i]);
      timerLabel->setColor(startColor);
      timerLabel->transform().setLocalScale(startScale);
    }
    // The end is announced as "go" appears, not when it has faded, so listeners act while the
    // label is still on screen.
    if (i == 3) {
      engine::log::info("countdown ended: go");
      screenTimerEnded.raise();
    }
    const double fadeStart = shownAt + d3, fadeEnd = fadeStart + d2;
    // By default the texts appear at 0, 0.4, 0.9 and 1.4 s and the label goes off at 1.9 s. For a
    // Racing start they appear at 0, 1.0, 2.3 and 3.6 s and it goes off at 4.9 s.
    const double next = i == 0 ? std::max(fadeStart + d3, fadeEnd) : fadeEnd + d3;
    for (;;) {
      double elapsed = Time::realtimeSinceStartup() - t0;
      // Tested before waiting, so after a stall longer than a whole phase the loop moves on
      // through the texts without spending a frame on each, and the end event is still raised.
      if (elapsed + kEps >= next) break;
      if (timerLabel && elapsed + kEps >= fadeStart) {
        float t = static_cast<float>(std::clamp((elapsed - fadeStart) / d2, 0.0, 1.0));
        timerLabel->setColor(Color::lerp(startColor, endColor, t));
        timerLabel->transform().setLocalScale(engine::Vector3::lerp(startScale, endScale, t));
      }
      co_await engine::NextFrame{};
    }
    shownAt = next;
  }
  if (timerLabel) timerLabel->setEnabled(false);
}

// ---- Near-pass popups ----

Vector2 RaceHud::calculateNearPassPosition(float direction) const {
  float width = nearPassContainer ? engine::RectTransform::of(nearPassContainer)->size().x : 1280.0f;
  // Gives the bike's place across the view as a share of its width, or the middle when there is no
  // bike or main camera.
  auto bikeViewportX = [this] {
    auto* bike = carController ? carController : RaceSession::carController;
    auto* cam = engine::Camera::main();
    if (!bike || !cam) return 0.5f;
    return cam->worldToViewportPoint(bike->getPosition()).x;
  };
  // A front lift overrides the camera mode and puts the popup lower and closer to the bike.
  if (RaceSession::isfrontLiftActive) return {(bikeViewportX() + 0.05f * direction) * width, 120};
  switch (currentCameraMode()) {
    case CameraMode::TOP: return {(bikeViewportX() + 0.1f * direction) * width, 220};
    // The sign of direction picks the side. At width 1280 and direction 1 this gives x 768, and
    // the cockpit views below give 1024.
    case CameraMode::BACK: return {(0.5f + 0.1f * direction) * width, 220};
    case CameraMode::FRONT:
    case CameraMode::HOOD: return {(0.5f + 0.3f * direction) * width, 220};
    default: return {0, 0};
  }
}

void RaceHud::playNearMissAnimation(float direction, int score) {
  lastNearMissDirection = direction;
  lastNearMissPoints = score;
  startPopup(calculateNearPassPosition(direction), score);
}

// An int first argument selects this overload and a float the one above. It leaves
// lastNearMissDirection unchanged, and a lane without a stored position gets the one computed for
// direction 0.
void RaceHud::playNearMissAnimation(int laneIndex, int score) {
  lastNearMissPoints = score;
  Vector2 from = laneIndex >= 0 && laneIndex < static_cast<int>(nearPassPositions.size())
                     ? nearPassPositions[static_cast<size_t>(laneIndex)]
                     : calculateNearPassPosition(0);
  startPopup(from, score);
}

void RaceHud::startPopup(Vector2 from, int score) {
  if (nearPassTexts.empty()) return;
  const int n = static_cast<int>(nearPassTexts.size());
  // The ring may be smaller than in the race that left the index behind.
  int index = ((currentNearPassIndex % n) + n) % n;
  // Moves on before the null check below, since otherwise an unlinked label would hold the ring at
  // its slot for good.
  currentNearPassIndex = (index + 1) % n;
  auto* label = nearPassTexts[static_cast<size_t>(index)];
  if (!label) return;
  label->setText(fmt::format("+{}", score));
  label->setColor(nearPassColor);
  label->setEnabled(true);
  if (popups_.size() < nearPassTexts.size()) popups_.resize(nearPassTexts.size());
  // When passes come faster than popups end, the ring returns to a label still in use; its old
  // routine must stop or both would move it.
  popups_[static_cast<size_t>(index)].stop();
  popups_[static_cast<size_t>(index)] = startRoutine(nearPassRoutine(index, from));
}

// Needs a linked label at index, which startPopup has checked. The shadow is optional and its list
// may be shorter.
engine::Routine RaceHud::nearPassRoutine(int index, Vector2 from) {
  auto* label = nearPassTexts[static_cast<size_t>(index)];
  engine::Text* shadow = static_cast<size_t>(index) < nearPassShadows.size() ? nearPassShadows[static_cast<size_t>(index)] : nullptr;
  auto* rt = engine::RectTransform::of(label->gameObject());
  auto* shadowRt = shadow ? engine::RectTransform::of(shadow->gameObject()) : nullptr;
  if (shadow) {
    shadow->setText(label->text());
    shadow->setEnabled(true);
  }
  const double begin = Time::time();
  const Color clear = nearPassColor.withAlpha(0);
  for (;;) {
    float elapsed = static_cast<float>(Time::time() - begin);
    // The popup rises 60 units in 0.6 s and fades over the second half. At 0.45 s it is 45 units
    // up and half faded.
    float t = clamp01(elapsed / 0.6f);
    const Vector2 at = Vector2::lerp(from, from + Vector2{0, 60}, t);
    rt->setAnchoredPosition(at);
    if (shadowRt) shadowRt->setAnchoredPosition(at + kShadowOffset);
    float fade = clamp01((elapsed - 0.3f) / 0.3f);
    label->setColor(lerp32(nearPassColor, clear, fade));
    if (shadow) shadow->setColor(lerp32(Color::black(), Color(0, 0, 0, 0), fade));
    // Checked after drawing, so the last pass always shows the end position fully faded before the
    // labels are switched off.
    if (elapsed + 1e-5f >= 0.6f) break;
    co_await engine::EndOfFrame{};
  }
  label->setEnabled(false);
  if (shadow) shadow->setEnabled(false);
}

// ---- Broken glass ----

void RaceHud::displayBrokenGlass(bool isLeft) {
  CameraMode mode = currentCameraMode();
  // The cracks belong to the two cockpit views, and the lowest quality level goes without them.
  if ((mode != CameraMode::FRONT && mode != CameraMode::HOOD) || raceQualityLevel() <= 0) return;
  auto* go = isLeft ? brokenGlassLeftGO : brokenGlassRightGO;
  if (!go) return;
  // Each side has its own handle, so a hit on the left does not cut short the cracks on the right.
  auto& handle = glass_[isLeft ? 0 : 1];
  handle.stop();
  handle = startRoutine(brokenGlassRoutine(isLeft));
}

engine::Routine RaceHud::brokenGlassRoutine(bool isLeft) {
  auto* go = isLeft ? brokenGlassLeftGO : brokenGlassRightGO;
  auto material = isLeft ? brokenGlassLeftMaterial : brokenGlassRightMaterial;
  // The lambda holds its own shared pointer, which keeps the material alive for as long as the
  // routine runs.
  auto setAlpha = [go, material](float a) {
    if (material) material->setFloat("_Alpha", a);
    // The interface draws the overlay by its colour (a group fades its cracks too);
    // keep both with the material.
    if (auto* group = go->getComponent<engine::CanvasGroup>()) group->alpha = a;
    else if (auto* g = go->getComponent<engine::Graphic>()) g->setColor(g->color().withAlpha(a));
  };
  // The previous run left the alpha at 0, so it is raised before the overlay is shown.
  setAlpha(1);
  go->setActive(true);
  co_await engine::WaitSeconds{1};
  const double begin = Time::time();
  for (;;) {
    float elapsed = static_cast<float>(Time::time() - begin);
    if (elapsed + 1e-5f >= 2.0f) break;
    // After one second at full strength the cracks fade evenly over two: 0.75 after half a second,
    // 0.5 after one.
    setAlpha(1 - 0.5f * elapsed);
    co_await engine::NextFrame{};
  }
  setAlpha(0);
  go->setActive(false);
}

void RaceHud::disableNotification(HudNotification* notificationWidget) {
  if (!notificationWidget) return;
  // Switches off the two graphics but leaves the widget's own object active.
  if (notificationWidget->notificationLabel) notificationWidget->notificationLabel->setEnabled(false);
  if (notificationWidget->notificationBG) notificationWidget->notificationBG->setEnabled(false);
}

}  // namespace game
