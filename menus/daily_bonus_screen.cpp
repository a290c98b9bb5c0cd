/*
 * Shows the daily race series in a row of cells and hands the start of the race to DailyRacePopup.
 * What is due comes from DailyBonusRules::raceBonus; calculateBonus keeps its answer in
 * nextBonusDayNumber and canClaim, and the drawing methods read those two fields. updateDays
 * therefore recalculates before it fills the cells, then passes on to updateWaitTimeLeft for the
 * title or countdown. While the play-now screen is up, update repeats only that last step, about
 * once a second.
 */
#include "menus/daily_bonus_screen.h"

#include <algorithm>

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/text.h"
#include "menus/daily_race_popup.h"
#include "menus/main_menu_controller.h"
#include "ui_kit/number_text.h"

namespace game {

using engine::Localization;

// With a panel in the scene its own fields are refreshed as well, so they agree with the answer
// given; without one the rules are asked directly. No profile means no claim on the direct path,
// while the panel keeps its last known state.
bool DailyBonusScreen::canClaimBonus() {
  if (auto* screen = instance()) {
    screen->calculateBonus();
    return screen->canClaim;
  }
  auto* p = PlayerProfile::instance();
  return p && DailyBonusRules::raceBonus(*p, RaceCatalog::instance()).canClaim;
}

void DailyBonusScreen::awake() {
  MenuPanel::awake();
  updateDays();
}

void DailyBonusScreen::onEnable() {
  // The callback captures this, so the subscription is held only while the screen is enabled;
  // onDisable clears it.
  subscriptions_ += Localization::languageChanged.subscribe([this](const std::string&) { OnLocalize(); });
}

void DailyBonusScreen::onDisable() { subscriptions_.clear(); }

void DailyBonusScreen::OnLocalize() {
  updateDays();
  updateWaitTimeLeft();
}

void DailyBonusScreen::display() {
  if (auto* screen = instance()) screen->startRoutine(screen->displayDelayed());
}

engine::Routine DailyBonusScreen::displayDelayed() {
  // The panel opens at the end of the frame, so it is not yet open when display() returns.
  co_await engine::EndOfFrame{};
  setOpen(true);
}

void DailyBonusScreen::hide() {
  setOpen(false);
  MainMenuController::executeNextStartupAction();
}

void DailyBonusScreen::calculateBonus() {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  const auto s = DailyBonusRules::raceBonus(*p, RaceCatalog::instance());
  nextBonusDayNumber = s.nextBonusDayNumber;
  canClaim = s.canClaim;
}

DailyBonusDayCell* DailyBonusScreen::bonusForDay(int daynumber) {
  // Indexes count from 0: with six cells, 9 gives cell 5, and a negative index gives null.
  if (dailyBonuses.empty() || daynumber < 0) return nullptr;
  return &dailyBonuses[std::min(static_cast<size_t>(daynumber), dailyBonuses.size() - 1)];
}

void DailyBonusScreen::updateDays() {
  calculateBonus();
  auto* catalog = RaceCatalog::instance();
  const int races = catalog ? static_cast<int>(catalog->dailyRaces.size()) : 0;
  // Only as many cells as there are races and ticket entries to show.
  const int shown = std::min({static_cast<int>(dailyBonuses.size()), races, static_cast<int>(dailyBonusTickets.size())});
  const int n = nextBonusDayNumber;
  for (int i = 0; i < static_cast<int>(dailyBonuses.size()); ++i) {
    DailyBonusDayCell& cell = dailyBonuses[static_cast<size_t>(i)];
    // The cell's root is taken to be the direct parent of its coin label. A cell without that
    // label has no root to switch and stays as it is.
    engine::GameObject* root = cell.coinLabel ? cell.coinLabel->gameObject()->parent() : nullptr;
    if (root) root->setActive(i < shown);
    // Without a catalogue races is 0, so shown is 0 and each cell is skipped here. The catalog
    // dereference below depends on this.
    if (i >= shown) continue;
    // The last cell stands for every day from its own on: the current day's race once past it.
    int r = i == static_cast<int>(dailyBonuses.size()) - 1 ? std::max(n - 1, i) : i;
    // With six cells and day 9 next, the last cell asks for index 8; a catalogue of seven races
    // brings that down to 6.
    r = std::min(r, races - 1);
    if (cell.coinLabel) cell.coinLabel->setText(NumberText::coins(catalog->dailyRaces[static_cast<size_t>(r)].prizeCoin));
    if (cell.ticketLabel) cell.ticketLabel->setText("+" + NumberText::tickets(dailyBonusTickets[static_cast<size_t>(i)]));
    // The mark stays within the visible cells: day 0 marks the first one, and day 9 with six shown
    // marks the last.
    if (cell.selection) cell.selection->setActive(i == std::min(std::max(n - 1, 0), shown - 1));
    if (cell.dayLabel) {
      std::string text = Localization::get("days");
      const auto at = text.find("{0}");
      cell.dayLabel->setText(at == std::string::npos ? text : text.replace(at, 3, std::to_string(i + 1)));
    }
  }
  if (raceButton) raceButton->setActive(canClaim);
  if (waitObj) waitObj->setActive(!canClaim);
  updateWaitTimeLeft();
}

void DailyBonusScreen::updateWaitTimeLeft() {
  if (canClaim) {
    if (dailyBonusLabel) dailyBonusLabel->setText(Localization::get("modedailyracetitle"));
    return;
  }
  auto* p = PlayerProfile::instance();
  if (!p) return;
  const int64_t left = DailyBonusRules::secondsUntilDay(engine::Clock::nowLocal(), p->nextBonusDate());
  const std::string text = NumberText::countdown(left);
  if (timerLabel) timerLabel->setText(text);
  if (dailyBonusLabel) dailyBonusLabel->setText(text);
  if (left <= 0) updateDays();
}

void DailyBonusScreen::buttonRaceClicked() {
  auto* popup = DailyRacePopup::instance();
  if (!popup) return;
  popup->gotoDailyRace();
}

void DailyBonusScreen::update() {
  if (MainMenuController::menuState != MenuState::PLAYNOWSCREEN) return;
  const double now = engine::Time::time();
  // Limits the label refresh to once in more than a second of game time.
  if (now - lastUpdate <= 1) return;
  lastUpdate = now;
  updateWaitTimeLeft();
}

}  // namespace game
