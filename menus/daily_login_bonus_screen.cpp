/*
 * Runs the login calendar: works out which day is due, fills the day cells, pays the reward and
 * counts down to the next one. The profile holds the lasting state, the next date and the last
 * claimed day; calculateBonus turns it into nextBonusDayNumber and canClaim, which the rest of the
 * class reads. A claim writes the profile first, recalculates, pays, redraws and closes. While the
 * panel is open, update calls UpdateTime about once a second, which redraws the cells when a
 * reward can be claimed.
 */
#include "menus/daily_login_bonus_screen.h"

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/case_opening_screen.h"
#include "menus/main_menu_controller.h"
#include "services/analytics_sink.h"
#include "ui_kit/number_text.h"
#include "ui_kit/ui_lookup.h"

namespace game {

namespace {

// Scene references may be unset; a null object is passed over.
void setActive(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}

}  // namespace

bool DailyLoginBonusScreen::canClaimBonus() {
  auto* screen = instance();
  if (!screen) return false;
  screen->calculateBonus();
  return screen->canClaim;
}

void DailyLoginBonusScreen::calculateBonus() {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  const engine::DateTime today = engine::Clock::today();
  const auto s = DailyBonusRules::login(today, p->nextLoginBonusDate(), p->lastClaimedDailyLoginBonusDayNumber(),
                                        nextBonusDayNumber);
  // A restart is written back as if the day before the new one had just been claimed: with day 8
  // next, the last claimed day becomes 7 and the due date today. Merely asking through
  // canClaimBonus can therefore change the profile.
  if (s.restarted) {
    AnalyticsSink::LogEvent("DailyLoginBonus");
    p->setNextLoginBonusDate(today);
    p->setLastClaimedDailyLoginBonusDayNumber(s.nextBonusDayNumber - 1);
    engine::log::info("login calendar: a day was missed; day {} is next", s.nextBonusDayNumber);
  }
  nextBonusDayNumber = s.nextBonusDayNumber;
  canClaim = s.canClaim;
}

void DailyLoginBonusScreen::display() {
  if (auto* screen = instance()) screen->startRoutine(screen->displayDelayed());
}

engine::Routine DailyLoginBonusScreen::displayDelayed() {
  co_await engine::EndOfFrame{};
  // The cells and the countdown are filled once the panel is open, and the shade, which is
  // separate from the panel, is switched on last.
  setOpen(true);
  updateDays();
  UpdateTime();
  if (background) background->setEnabled(true);
}

void DailyLoginBonusScreen::hide() {
  if (background) background->setEnabled(false);
  setOpen(false);
  // The button is hidden along with the panel; updateDays decides again on the next display
  // whether it shows.
  setActive(collectButton, false);
  MainMenuController::executeNextStartupAction();
}

void DailyLoginBonusScreen::buttonCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  hide();
}

void DailyLoginBonusScreen::buttonClaimNowClicked() {
  if (!canClaim) return;
  auto* p = PlayerProfile::instance();
  if (!p) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  // The day is copied because calculateBonus below overwrites nextBonusDayNumber, while the reward
  // and the log still need the day being claimed.
  const int day = nextBonusDayNumber;
  p->setLastClaimedDailyLoginBonusDayNumber(day);
  p->setNextLoginBonusDate(engine::Clock::today().addDays(1));
  // Days count from 1 and rewards from 0, so day 1 reads index 0.
  const DailyBonusDay reward = bonusForDay(day - 1);
  // Runs after both profile writes, so canClaim reflects this claim before anything is paid out.
  calculateBonus();
  engine::log::info("login calendar: day {} collected ({} of kind {})", day, reward.rewardAmount,
                    static_cast<int>(reward.rewardType));
  // The small, medium and big kinds share a branch because the amount is carried by the reward
  // itself. The gold kinds are paid as tickets.
  switch (reward.rewardType) {
    case LoginRewardKind::DT_SMALLCOIN:
    case LoginRewardKind::DT_MEDIUMCOIN:
    case LoginRewardKind::DT_BIGCOIN: p->addCoins(reward.rewardAmount, CoinTransactionReason::DAILYBONUS); break;
    case LoginRewardKind::DT_SMALLGOLD:
    case LoginRewardKind::DT_MEDIUMGOLD:
    case LoginRewardKind::DT_BIGGOLD: p->setTickets(p->tickets() + reward.rewardAmount); break;
    case LoginRewardKind::DT_SILVERCASE:
      // The case screen is displayed first and then told which case to open.
      CaseOpeningScreen::display();
      if (auto* reel = CaseOpeningScreen::instance()) reel->openFremiumCaseFromDailyLoginBonus();
      break;
    case LoginRewardKind::DT_GOLDCASE:
      CaseOpeningScreen::display();
      if (auto* reel = CaseOpeningScreen::instance()) reel->openPremiumCaseFromDailyLoginBonus();
      break;
  }
  AnalyticsSink::LogEvent("DailyLoginBonus");
  updateDays();
  hide();
}

void DailyLoginBonusScreen::updateDays() {
  calculateBonus();
  for (int i = 0; i < DailyBonusRules::kLoginDays; ++i) {
    engine::GameObject* cell = dayCells && i < dayCells->childCount() ? dayCells->child(i) : nullptr;
    // Cells are taken in child order, and the first missing one ends the filling.
    if (!cell) break;
    const int day = i + 1;
    const DailyBonusDay reward = bonusForDay(i);
    // Parts are looked up by name, so each cell needs children called exactly as in these calls.
    UiLookup::Text(cell, "day")->setText(std::to_string(day));
    UiLookup::Text(cell, "reward")->setText("X" + std::to_string(reward.rewardAmount));
    engine::Image* icon = UiLookup::Image(cell, "rewardIcon");
    // The table is indexed by the reward kind's number, so its entries must follow the order of
    // LoginRewardKind.
    const RewardIcon& look = bonusRewardSprites[static_cast<size_t>(reward.rewardType)];
    icon->setSprite(look.icon);
    icon->setNativeSize();
    icon->transform().setLocalScale({look.scale, look.scale, look.scale});

    // Each cell gets one of three states. With day 5 next and claimable, days 1 to 4 are
    // collected, 5 is current and 6 onwards are still to come; with day 6 next and not claimable,
    // days 1 to 5 are collected and 6 waits with the rest.
    const bool collectable = day == nextBonusDayNumber && canClaim;
    const bool collected = !collectable && day < nextBonusDayNumber;
    UiLookup::Object(cell, "next_day")->setActive(!collectable && !collected);
    UiLookup::Object(cell, "current_day")->setActive(collectable);
    UiLookup::Object(cell, "past_day")->setActive(collected);
    UiLookup::Object(cell, "completedIcon")->setActive(collected);
    // A cell that shows as collected hides its figures; any other shows them again.
    for (const char* part : {"day", "reward", "rewardIcon"}) UiLookup::Object(cell, part)->setActive(!collected);
  }
  setActive(collectDescription ? collectDescription->gameObject() : nullptr, canClaim);
  setActive(collectButton, canClaim);
  setActive(waitTimeLeftLabel ? waitTimeLeftLabel->gameObject() : nullptr, !canClaim);
}

void DailyLoginBonusScreen::UpdateTime() {
  // Asking recalculates the state, so a panel left open switches from the countdown to the collect
  // button once a reward becomes due.
  if (canClaimBonus()) {
    updateDays();
    return;
  }
  auto* p = PlayerProfile::instance();
  if (!p || !waitTimeLeftLabel) return;
  waitTimeLeftLabel->setText(
      NumberText::countdown(DailyBonusRules::secondsUntilDay(engine::Clock::nowLocal(), p->nextLoginBonusDate())));
}

void DailyLoginBonusScreen::update() {
  if (!isOpen()) return;
  const double now = engine::Time::time();
  if (now - lastUpdate <= 1) return;
  lastUpdate = now;
  UpdateTime();
}

}  // namespace game
