/*
 * Shows today's daily race and starts it. Both refresh and gotoDailyRace first ask
 * DailyBonusScreen::canClaimBonus and then read the catalogue's currentBonusDay, in that order
 * because the question is what works the day out. A start sets the shared race settings, passes
 * through AdsShowContainer, opens the loading screen and loads the game scene after a short delay.
 */
#include "menus/daily_race_popup.h"

#include "core/daily_bonus_rules.h"
#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/text.h"
#include "menus/daily_bonus_screen.h"
#include "menus/mode_screen_flow.h"
#include "services/ads_show_container.h"
#include "ui_kit/number_text.h"
#include "ui_kit/shared_screens.h"

namespace game {

void DailyRacePopup::display() {
  auto* popup = instance();
  if (!popup) return;
  popup->setOpen(true);
  popup->refresh();
}

void DailyRacePopup::hide() { setOpen(false); }

void DailyRacePopup::OnButtonClose() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
}

void DailyRacePopup::refresh() {
  const bool open = DailyBonusScreen::canClaimBonus();
  auto* catalog = RaceCatalog::instance();
  const int day = catalog ? catalog->currentBonusDay : 0;
  // currentBonusDay counts from 1, so day 3 reads dailyRaces[2]. Day 0 or a day past the list
  // leaves race null, which empties the prize and hides the race button.
  const RaceDefinition* race =
      catalog && day >= 1 && day <= static_cast<int>(catalog->dailyRaces.size()) ? &catalog->dailyRaces[size_t(day - 1)]
                                                                               : nullptr;
  if (dayLabel) {
    std::string text = engine::Localization::get("days");
    const auto at = text.find("{0}");
    dayLabel->setText(at == std::string::npos ? text : text.replace(at, 3, std::to_string(day)));
  }
  if (prizeLabel) prizeLabel->setText(race ? NumberText::coins(race->prizeCoin) : "");
  if (ticketLabel) ticketLabel->setText("+" + NumberText::tickets(DailyBonusRules::ticketsForDay(day)));
  if (raceButton) raceButton->setActive(open && race);
  if (waitObj) waitObj->setActive(!open);
  if (!open && timerLabel)
    if (auto* p = PlayerProfile::instance())
      timerLabel->setText(
          NumberText::countdown(DailyBonusRules::secondsUntilDay(engine::Clock::nowLocal(), p->nextBonusDate())));
}

void DailyRacePopup::update() {
  if (!isOpen()) return;
  const double now = engine::Time::time();
  // Once in more than a second is enough for a countdown in seconds, and refresh also brings the
  // race button back when a new day opens.
  if (now - lastUpdate <= 1) return;
  lastUpdate = now;
  refresh();
}

void DailyRacePopup::gotoDailyRace() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  // The claim is checked again here because DailyBonusScreen calls this directly, possibly with
  // the pop-up closed; in that case display() opens it to show the wait.
  if (!DailyBonusScreen::canClaimBonus()) {
    engine::log::info("daily race: today's was won already; the next one starts tomorrow");
    if (isOpen()) refresh();
    else display();
    return;
  }
  auto* catalog = RaceCatalog::instance();
  const int day = catalog ? catalog->currentBonusDay : 0;
  // This last refusal comes before the menu is left and before any shared setting is changed, so a
  // bad day leaves everything as it was.
  if (!catalog || day < 1 || day > static_cast<int>(catalog->dailyRaces.size())) {
    engine::log::warn("daily race: no daily race for bonus day {}; nothing started", day);
    return;
  }
  ModeScreenFlow::leaveMenuForRace();
  hide();
  MenuSoundManager::stopMenuMusic();
  // The racing type is set before currentRace() is asked for the weather below.
  catalog->currentRacingType = RacingType::DailyRacing;
  GameRoot::currentGameType = GameMode::Racing;
  if (auto* p = PlayerProfile::instance()) p->setSelectedGameType(GameMode::Racing);
  // The range gives 0 to 3, the upper bound being excluded; a number with no matching map falls
  // back to City.
  GameRoot::currentLevelType = enumFromInt<MapType>(engine::Random::range(0, 4)).value_or(MapType::City);
  const RaceDefinition* race = catalog->currentRace();
  GameRoot::currentWeatherType = race ? race->weatherType : WeatherType::Day;
  GameRoot::currentLaneType = LaneType::Oneway;
  engine::log::info("daily race of day {} on {}", day, enumName(GameRoot::currentLevelType));
  // The callbacks may run after the pop-up is gone, so they hold a weak reference and each one
  // checks it again before use.
  engine::Weak<DailyRacePopup> self(this);
  AdsShowContainer::show([self] {
    auto* popup = self.get();
    if (!popup) return;
    LoadingScreenLink::open(true, false);
    // The delay comes after the loading screen is opened, leaving it time to appear before the
    // scene load starts.
    popup->invoke([self] {
      if (auto* p = self.get()) p->loadSceneDelayed();
    }, ModeScreenFlow::kSceneLoadDelay);
  });
}

void DailyRacePopup::loadSceneDelayed() { engine::SceneManager::loadScene("game"); }

}  // namespace game
