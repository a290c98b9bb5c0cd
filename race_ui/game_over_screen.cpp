/*
 * Turns the end of a run into a paid and animated results screen. RaceSession::resultsDue leads to
 * displayGameOverScreen(), which has prepareValues() calculate and credit the rewards, picks the
 * buttons by mode and sets the time window in which update() counts the rows up. The counting is
 * display only, since the coins are paid before it starts. rewards_ remembers whether the run on
 * show was credited and doubled, which guards against paying twice, and showing_ ties an advert's
 * answer to the showing that asked for it.
 */
#include "race_ui/game_over_screen.h"

#include <algorithm>
#include <cmath>

#include "core/game_root.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/race_session.h"
#include "race/race_sound_manager.h"
#include "race/run_rewards.h"
#include "race_ui/online_race_hud.h"
#include "race_ui/race_controls.h"
#include "race_ui/result_formats.h"
#include "race_ui/rival_race_controller.h"
#include "services/ad_manager.h"
#include "services/analytics_sink.h"
#include "services/games_service_manager.h"
#include "ui_kit/shared_screens.h"

namespace game {

using engine::Localization;

namespace {
// The run was won: an online race by its own display, a race against rivals by theirs.
bool runWon() {
  return RaceSession::gameMode == GameMode::Multiplayer ? OnlineRaceHud::isWin : RivalRaceController::isWin;
}
// Set by awake() and start(), or by the first instance() call that finds a screen; onDestroy()
// clears it if it still points to that screen.
GameOverScreen* instance_ = nullptr;
const bool registered = engine::ProcessState::add("GameOverScreen", [] { instance_ = nullptr; });

const engine::Color kGrey{0.7294118f, 0.7294118f, 0.7294118f, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};

void setText(engine::Text* t, const std::string& s) {
  if (t) t->setText(s);
}
void setActive(engine::GameObject* g, bool on) {
  if (g) g->setActive(on);
}
bool watchAndMultiplyEnabled() {
  auto* root = GameRoot::instance();
  return root ? root->syncedData.isWatchAndMultiplyEnable : SyncedSettings{}.isWatchAndMultiplyEnable;
}
int currentMissionId() {
  auto* profile = PlayerProfile::instance();
  // Without a profile the first mission is assumed.
  return profile ? profile->currentMissionId() : 1;
}
bool hasCurrentMission() { return missionRemains(MissionCatalog::instance(), currentMissionId()); }
std::string missionTitle(int id) {
  if (auto* missions = MissionCatalog::instance())
    if (auto* m = missions->GetMissionById(id)) return m->title;
  return {};
}
}  // namespace

GameOverScreen* GameOverScreen::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<GameOverScreen>(true);
  return instance_;
}

bool GameOverScreen::isOpen() {
  auto* s = instance();
  // Goes by the container and not by the component, which can be enabled with the results hidden.
  // A screen without a container counts as closed.
  return s && s->container && s->container->activeInHierarchy();
}

void GameOverScreen::awake() {
  (void)registered;
  instance_ = this;
  // These links last until onDestroy(), unlike subscriptions_, which onDisable() clears: the
  // results must also reach a disabled screen, since displayGameOverScreen() is what activates its
  // object.
  raceLinks_ += RaceSession::resultsDue.subscribe([this](bool completed) { displayGameOverScreen(completed); });
  raceLinks_ += RaceSession::gameRestarted.subscribe([this] { hideGameOverScreen(); });
}

void GameOverScreen::onDestroy() {
  raceLinks_.clear();
  if (instance_ == this) instance_ = nullptr;
}

void GameOverScreen::start() {
  instance_ = this;
  updateCustomModePrice();
}

void GameOverScreen::onEnable() {
  // Purchases and price changes are followed only while the screen is enabled; start() fills in
  // the first price.
  subscriptions_ += StoreScreenLink::customModePurchased.subscribe([this] { customModePurchased(); });
  subscriptions_ += GameRoot::pricesChanged.subscribe([this] { updateCustomModePrice(); });
}

void GameOverScreen::onDisable() { subscriptions_.clear(); }

void GameOverScreen::displayGameOverScreen(bool missionCompleted) {
  // A second call for the same run shows the screen again but pays nothing more.
  if (rewards_ && rewards_->credited && rewards_->runStart == RaceSession::gameStartTime) {
    // The same run means the same start time with the credit already made. A run whose rewards
    // were not credited does not end here but is calculated again.
    engine::log::warn("results already shown for this run; coins not credited again");
    gameObject()->setActive(true);
    setActive(container, true);
    return;
  }
  // From here on, an advert answer asked for by an earlier showing no longer matches.
  ++showing_;
  isMissionCompleted = missionCompleted;
  const GameMode mode = RaceSession::gameMode;

  setActive(wrongLaneRowGO, RaceSession::laneType == LaneType::Twoway);
  setActive(eliminateRowGO, mode == GameMode::Police);
  setActive(prizeGO, mode == GameMode::Racing);
  setActive(cupGO, mode != GameMode::Racing);
  gameObject()->setActive(true);
  // These three start hidden and are switched on later by prepareValues() or stampRoutine(), so
  // hiding them has to come before prepareValues().
  setActive(raceBonusGO, false);
  setActive(newHighScoreGO, false);
  setActive(gainMultiplierGO, false);

  // Fills rewards_ and totalCoins, which the lines below rely on.
  prepareValues();

  setActive(nextMissionTitle ? nextMissionTitle->gameObject() : nullptr, false);
  // A neutral heading first; applyButtonsByMode() replaces it and its colour for missions, so it
  // must run later.
  setText(title, Localization::get("gameover"));
  if (title) title->setColor(kGrey);
  // prepareValues() left "+0C" in this label. The total is shown whole from the start and does not
  // count up with the rows.
  setText(totalCoinsLabel, ResultFormats::coins(totalCoins));

  // The promotion follows every run but a won race, and every fourth won race in a row.
  if (auto* root = GameRoot::instance()) {
    // Three wins raise the count from 0 to 3, and the fourth finds 3 and opens the popup. While no
    // popup is available the count is kept, so the next run that finds one opens it.
    if (runWon() && root->ShowPromotionTimes < 3) {
      root->ShowPromotionTimes += 1;
    } else if (PromotionPopupLink::available()) {
      PromotionPopupLink::open();
      root->ShowPromotionTimes = 0;
    }
  }

  auto* ads = AdManager::Instance();
  // Offered only if an advert is already loaded, so a press does not have to wait for one.
  setActive(watchAndMultiplyButton, ads && ads->IsRewardLoaded() && watchAndMultiplyEnabled());

  applyButtonsByMode();

  coinAnimationStartTime = float(engine::Time::time());
  coinAnimationEndTime = coinAnimationStartTime + coinAnimationSeconds;
  // Arms the closing showCounts() in update(), which writes the full amounts once.
  countsFinal_ = false;
  setActive(container, true);

  if (auto* sound = RaceSoundManager::instance()) sound->playFromPool(SoundEffectId::COIN_COUNTING);
  AnalyticsSink::LogEvent("levelCompleted");
  // rewards_ can be read without a test because prepareValues() has just filled it on this path.
  if (rewards_->credited && rewards_->highscore && newHighScoreGO) startRoutine(stampRoutine(newHighScoreGO, true));
  // Comes after prepareValues(), so the run's rewards have been credited before the save is asked
  // for.
  if (auto* games = GamesServiceManager::Instance()) games->SaveToCloud();
}

void GameOverScreen::applyButtonsByMode() {
  const GameMode mode = RaceSession::gameMode;
  const bool won = runWon();
  // A customized game follows its own button rule whatever the mode, so it returns before the
  // switch.
  if (RaceSession::customizedGame) {
    setActive(nextButton, true);
    setActive(restartButton, false);
    setActive(upgradeCarGO, !won);
    setActive(buyButton, false);
    return;
  }
  switch (mode) {
    case GameMode::Racing: {
      auto* catalog = RaceCatalog::instance();
      bool daily = catalog && catalog->currentRacingType == RacingType::DailyRacing;
      // A won daily race shows neither next nor restart: there is no following race to lead to and
      // nothing to repeat.
      setActive(nextButton, won && !daily);
      setActive(restartButton, !won);
      setActive(upgradeCarGO, !won);
      setActive(buyButton, false);
      break;
    }
    case GameMode::Missions: {
      // "(.)" stands for the mission's number in both titles.
      const bool any = hasCurrentMission();
      const int id = currentMissionId();
      if (isMissionCompleted) {
        setActive(nextButton, any);
        setActive(restartButton, false);
        setActive(upgradeCarGO, false);
        // The number is taken as if the profile had already moved on to the next mission: with
        // current mission 8 the title names 7. When no mission remains it shows 100.
        setText(title, ResultFormats::replaceAll(Localization::get("missionCompleted"), "(.)",
                                                 std::to_string(any ? id - 1 : 100)));
        if (title) title->setColor(kGreen);
        AnalyticsSink::LogEvent("missionCompleted");
        if (any && nextMissionTitle) {
          nextMissionTitle->setText(Localization::get("next") + " " + Localization::get("mission") + " : " +
                                    missionTitle(id));
          nextMissionTitle->gameObject()->setActive(true);
        }
      } else {
        setActive(nextButton, false);
        setActive(restartButton, true);
        setActive(upgradeCarGO, true);
        // A failed mission is still the current one, so its id is used without subtracting 1.
        setText(title, ResultFormats::replaceAll(Localization::get("missionFailed"), "(.)",
                                                 std::to_string(any ? id : 100)));
        if (title) title->setColor(kRed);
        AnalyticsSink::LogEvent("missionFailed");
      }
      break;
    }
    case GameMode::Multiplayer:
      // An online race is not ridden again in place: the way on is the menu.
      setActive(nextButton, false);
      setActive(restartButton, false);
      setActive(buyButton, false);
      break;
    default:  // Police, FreeRide
      setActive(nextButton, false);
      setActive(restartButton, true);
      setActive(buyButton, false);
      break;
  }
}

// The run's rewards, paid at once (leaving straight away loses nothing), then the rows.
void GameOverScreen::prepareValues() {
  const GameMode mode = RaceSession::gameMode;
  const bool custom = RaceSession::customizedGame;
  auto* profile = PlayerProfile::instance();
  // This only calculates; the payment is the separate creditRunRewards() call below, which needs a
  // profile.
  rewards_ = calculateRunRewards(
      RunResult::ofSession(isMissionCompleted, runWon(), RivalRaceController::isBonusWin),
      RaceCatalog::instance(), MissionCatalog::instance(), profile);
  // A reference into rewards_, not a copy, so rewards_ must not be assigned again while r is in
  // use.
  const RunRewards& r = *rewards_;
  // showCounts() reads these members on later frames, as the targets the rows count up to.
  scoreCoins = r.scoreCoins;
  distanceCoins = r.distanceCoins;
  nearpassCoins = r.nearpassCoins;
  highspeedCoins = r.highspeedCoins;
  frontliftCoins = r.frontliftCoins;
  wronglaneCoins = r.wronglaneCoins;
  eliminateCoins = r.eliminateCoins;
  raceBonusCoins = r.raceBonusCoins;
  totalCoins = r.totalCoins;
  earnedXP = r.earnedXP;
  gainMultiplier = r.gainMultiplier;
  if (profile) {
    creditRunRewards(*rewards_, *profile);
    creditedCoins = totalCoins;
  } else {
    engine::log::error("results: no player profile, {} coins not credited", totalCoins);
    // The rows still show the calculated amounts; only this field tells that nothing was paid.
    creditedCoins = 0;
  }

  // For these modes the first row is headed as a race prize instead of showing the score.
  const bool prizeRow = mode == GameMode::Multiplayer || custom || mode == GameMode::Racing;
  setText(scorePointsLabel, prizeRow ? Localization::get("race_prize") : ResultFormats::points(RaceSession::finalScore));
  setText(distancePointsLabel, ResultFormats::oneDecimal(RaceSession::finalDistance) + " KM");
  setText(nearpassPointsLabel, std::to_string(RaceSession::finalNearPassCount));
  const std::string seconds = " " + Localization::get("seconds");
  setText(highspeedPointsLabel, RaceSession::getFinalHighSpeed() + seconds);
  setText(frontliftPointsLabel, RaceSession::getFinalFrontLift() + seconds);
  setText(wronglanePointsLabel, RaceSession::getFinalWrongLane() + seconds);
  setText(eliminatePointsLabel, std::to_string(RaceSession::finalEliminatedPolice));

  if (mode == GameMode::Racing && !custom) {
    // A bonus of at least one coin is a success and gets the tick with the animated stamp;
    // otherwise the cross appears at once beside a zero amount.
    const bool success = raceBonusCoins >= 1;
    setText(raceBonusCoinsLabel, success ? "+" + ResultFormats::coins(raceBonusCoins) : ResultFormats::coins(0));
    if (raceBonusIcon) raceBonusIcon->setSprite(success ? tickIcon : crossIcon);
    if (raceBonusGO) startRoutine(stampRoutine(raceBonusGO, success));
  }

  // Read after creditRunRewards(), so the level and the bar show the profile as the payment left
  // it.
  if (profile) {
    setText(levelLabel, std::to_string(profile->playerLevel()));
    if (levelBar) levelBar->fillAmount = profile->xpPercent();
  }
  // Placeholders for the first frame, because update() starts counting only when time has moved
  // past the start.
  setText(levelXPLabel, "+0C");
  for (auto* label : {scoreCoinsLabel, distanceCoinsLabel, nearpassCoinsLabel, highspeedCoinsLabel,
                      frontliftCoinsLabel, wronglaneCoinsLabel, eliminateCoinsLabel, totalCoinsLabel})
    setText(label, "+0C");

  // A multiplier of exactly 1 changes nothing, so its label stays hidden.
  if (gainMultiplier != 1) {
    setActive(gainMultiplierGO, true);
    const int pct = r.gainPercent();
    // The plus sign is added by hand, while a negative number brings its own minus: 5 reads "+05%"
    // and -12 reads "-12%".
    setText(gainMultiplierLabel, (pct > 0 ? "+" : "") + fmt::format("{:02d}", pct) + "%");
  }
}

void GameOverScreen::update() {
  const float now = float(engine::Time::time());
  // A long frame can jump over the end of the window, say from 1.7 s to 1.9 s, and leave rows
  // short of their amounts. The second branch then writes them in full, once.
  if (now > coinAnimationStartTime && now < coinAnimationEndTime) {
    showCounts(now - coinAnimationStartTime);
  } else if (!countsFinal_ && now >= coinAnimationEndTime) {
    // However the frames fell, the rows end on the amounts paid.
    showCounts(coinAnimationSeconds);
    countsFinal_ = true;
  }
}

void GameOverScreen::showCounts(float e) {
  // Each row runs for half a second after its delay. At e = 0.65 the row with delay 0.4 is at 2 *
  // 0.25 = 0.5. The last row, delay 1.2, is full at 1.7 s, within the 1.8 s window; a delay above
  // 1.3 would never reach its full amount.
  auto part = [e](float delay) { return std::clamp(2 * (e - delay), 0.0f, 1.0f); };
  setText(levelXPLabel, "+" + std::to_string(int(part(0) * float(earnedXP))) + "C");
  if (auto* profile = PlayerProfile::instance()) {
    setText(levelLabel, std::to_string(profile->playerLevel()));
    if (levelBar) levelBar->fillAmount = profile->xpPercent();
  }
  auto row = [&](engine::Text* label, int value, float delay, bool plus) {
    // Rounded down, so a row does not show its full amount early: 7 coins at half way read 3.
    setText(label, (plus ? "+" : "") + ResultFormats::coins(std::floor(part(delay) * float(value))));
  };
  row(scoreCoinsLabel, scoreCoins, 0.0f, false);
  row(eliminateCoinsLabel, eliminateCoins, 0.2f, true);
  row(distanceCoinsLabel, distanceCoins, 0.4f, true);
  row(nearpassCoinsLabel, nearpassCoins, 0.6f, true);
  row(highspeedCoinsLabel, highspeedCoins, 0.8f, true);
  row(frontliftCoinsLabel, frontliftCoins, 1.0f, true);
  row(wronglaneCoinsLabel, wronglaneCoins, 1.2f, true);
  // Asks doubled() each time, so a count still running does not overwrite the doubled total that
  // rewardedCompleted() wrote.
  setText(totalCoinsLabel, ResultFormats::coins(doubled() ? 2 * totalCoins : totalCoins));
}

engine::Routine GameOverScreen::stampRoutine(engine::GameObject* target, bool success) {
  // The target can be destroyed during any of the waits, so the weak handle is tested again after
  // them before it is used.
  engine::Weak<engine::GameObject> stamp(target);
  const engine::Vector3 endAngles{0, 0, 30};
  // A failure needs no show: the mark takes its final pose at once, without delay or sound.
  if (!success) {
    target->setActive(true);
    target->transform().setLocalScale({1, 1, 1});
    target->transform().setLocalEulerAngles(endAngles);
    co_return;
  }
  co_await engine::WaitSeconds{0.5};
  if (!stamp) co_return;
  stamp->setActive(true);
  if (auto* sound = RaceSoundManager::instance()) sound->playFromPool(SoundEffectId::UI_HIGHSCORE);
  constexpr float duration = 0.15f;
  for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
    if (!stamp) co_return;
    // Scale runs from 4 down to 1 and the angle from 60 to 30 degrees. Half way, at t = 0.075, k
    // is 0.5, which gives scale 2.5 and 45 degrees.
    const float k = t / duration;
    const float s = 4 + (1 - 4) * k;
    stamp->transform().setLocalScale({s, s, 1});
    stamp->transform().setLocalEulerAngles({0, 0, 60 + (30 - 60) * k});
    co_await engine::EndOfFrame{};
    if (engine::Time::deltaTime() <= 0) co_await engine::NextFrame{};  // paused: wait for time to move
  }
  if (!stamp) co_return;
  // The loop stops before k reaches 1 can be drawn, so the exact end pose is set here.
  stamp->transform().setLocalScale({1, 1, 1});
  stamp->transform().setLocalEulerAngles(endAngles);
}

void GameOverScreen::hideGameOverScreen() {
  setActive(container, false);
  // Cancels the closing count that update() would otherwise still write after the screen was
  // hidden.
  countsFinal_ = true;
  // Moves the number on at closing too, so an advert that answers between two showings is ignored.
  ++showing_;
  if (auto* session = RaceSession::instance()) session->hideFlagAnimation();
}

void GameOverScreen::watchRewardedVideo() {
  // One run can be doubled once, and only while its results are on show.
  if (!isOpen() || doubled()) return;
  auto* ads = AdManager::Instance();
  // A second press while the advert plays would find none ready and close the offer.
  if (ads && ads->isShowingReward()) return;
  AnalyticsSink::LogEvent("GameOverDoubleCoin");
  AnalyticsSink::LogEvent("Rewarded_Ad_Show");
  engine::Weak<GameOverScreen> self(this);
  const int showing = showing_;
  auto answer = [self, showing](bool completed) {
    auto* screen = self.get();
    // An answer for an earlier showing (restart, scene left) changes nothing.
    if (!screen || screen->showing_ != showing) return;
    screen->OnRewardedAdFinished(completed);
  };
  // With no advert manager the same callback runs as a refusal, which takes the button away.
  if (ads) ads->ShowRewardAd(answer);
  else answer(false);
}

void GameOverScreen::OnRewardedAdFinished(bool isCompleted) {
  if (isCompleted) rewardedCompleted();
  else rewardedClosed();
}

void GameOverScreen::rewardedCompleted() {
  setActive(watchAndMultiplyButton, false);
  if (!rewards_ || rewards_->doubled) return;  // a second reward for the same run pays nothing
  // creditedCoins grows only if the second payment was really made: a run of 300 coins then stands
  // at 600.
  if (auto* profile = PlayerProfile::instance(); profile && creditDoubledCoins(*rewards_, *profile))
    creditedCoins += totalCoins;
  rewards_->doubled = true;  // shown doubled even where there was no profile to pay into
  setText(totalCoinsLabel, ResultFormats::coins(2 * totalCoins));
  AnalyticsSink::LogEvent("Rewarded_Ad_Completed");
}

void GameOverScreen::rewardedClosed() {
  // The offer is not repeated for this showing; only a full displayGameOverScreen() can bring the
  // button back.
  setActive(watchAndMultiplyButton, false);
  AnalyticsSink::LogEvent("Rewarded_Ad_Closed");
}

void GameOverScreen::CloseWatchAndMultiply() {
  setActive(watchAndMultiplyButton, false);
  // 0 means no time is stored yet. A stamp that exists is kept, so repeated calls do not move it
  // forward.
  if (engine::Prefs::getInt("interstitialTimeStamp", 0) == 0)
    engine::Prefs::setInt("interstitialTimeStamp", PlayerProfile::currentTimestamp());
}

void GameOverScreen::updateCustomModePrice() {
  std::optional<std::string> price;
  if (auto* profile = PlayerProfile::instance()) price = profile->getPriceOf("zkp.customizable_mode");
  // A price that is missing or empty leaves the plain word for buying on the button.
  if (price && !price->empty()) setText(buyPriceLabel, Localization::get("buy") + " " + *price);
  else setText(buyPriceLabel, Localization::get("buy"));
}

void GameOverScreen::customModePurchased() {
  // Leaves for the menu by the controls' own home action, or by raising the home event directly if
  // there are no controls.
  if (auto* controls = RaceControls::getInstance()) controls->homeClicked();
  else RaceControls::homePressed.raise();
}

}  // namespace game
