/*
 * Draws the win track of GameRoot's current map and pays out its rewards.
 * SetMultiplayerInformation rebuilds the whole view from the profile, and both a season reset and
 * a reward collection end by calling it, so the widgets follow the stored wins and marks.
 * updateResetTimeLeft drives the countdown and checks for the season's end on each call. Rewards
 * are found by map and position in multiplayerRewards, while the mark that one is collected lives
 * in the profile under a text key.
 */
#include "menus/online_win_track.h"

#include <string>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/i18n/localization.h"
#include "menus/case_opening_screen.h"
#include "menus/menu_rules.h"
#include "menus/online_lobby_rules.h"
#include "menus/online_win_rules.h"
#include "ui_kit/number_text.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Localization;

namespace {

// Null when the object, the child or its image is missing; setAlpha and the other callers accept
// that.
engine::Image* imageOf(engine::GameObject* go, const char* child) {
  engine::GameObject* at = go ? go->find(child) : nullptr;
  return at ? at->getComponent<engine::Image>() : nullptr;
}

void setAlpha(engine::Image* image, float alpha) {
  if (image) image->setColor(image->color().withAlpha(alpha));
}

}  // namespace

// Only stores the values. The labels and the bar change at the next showPointLabels and
// SetMultiplayerInformation.
void OnlineWinTrack::setRewards(const OnlineRewardTable& table) {
  multiplayerRewards = table.multiplayerRewards;
  firstRewardCount = table.firstRewardCount;
  secondRewardCount = table.secondRewardCount;
  thirdRewardCount = table.thirdRewardCount;
}

void OnlineWinTrack::showPointLabels() {
  const auto counts = thresholds();
  const auto all = points();
  for (size_t i = 0; i < all.size(); ++i) {
    // The text lies under "active", whose image alone is switched off for an unreached point, so
    // the object itself stays active.
    engine::GameObject* label = all[i] ? all[i]->gameObject()->find("active/Text") : nullptr;
    if (auto* text = label ? label->getComponent<engine::Text>() : nullptr) text->setText(std::to_string(counts[i]));
  }
}

// Cheap to call every frame: it returns at once without a profile or before the recorded date has
// passed.
void OnlineWinTrack::calculateReset() {
  PlayerProfile* p = PlayerProfile::instance();
  if (!p || !OnlineWinRules::seasonOver(engine::Clock::nowLocal(), p->multiplayerLastParticipateDate())) return;
  p->setMultiplayerMap1WonCount(0);
  p->setMultiplayerMap2WonCount(0);
  p->setMultiplayerMap3WonCount(0);
  p->setMultiplayerMap4WonCount(0);
  currentMapWinCount = 0;
  for (int map = 0; map < OnlineWinRules::kTrackMaps; ++map)
    for (int reward = 0; reward < 3; ++reward)
      p->SetMultiPlayerRewardCollected(OnlineWinRules::rewardKey(map, reward), false);
  // Moves the recorded date on to the profile's reset date. While that date lies ahead, the check
  // at the top fails and the new season's wins are not cleared again.
  p->setMultiplayerLastParticipateDate(p->multiplayerResetDate());
  engine::log::info("online season over: wins and collected rewards cleared until {}",
                    p->GetMultiplayerStartDay());
  // Redrawn last, so it reads the cleared counters and marks.
  SetMultiplayerInformation();
}

void OnlineWinTrack::updateResetTimeLeft() {
  if (auto* p = PlayerProfile::instance(); p && remainingTimeText)
    remainingTimeText->setText(OnlineWinRules::countdownText(engine::Clock::nowLocal(), p->multiplayerResetDate()));
  // Runs even when there is no countdown text, so the season still ends on a screen without one.
  calculateReset();
}

void OnlineWinTrack::SetMultiplayerInformation() {
  // Everything is first put back to the unreached state, because the last loop only switches
  // things on. Without this, a change to a map with fewer wins would leave points lit and buttons
  // pressable.
  if (rewardLine) rewardLine->fillAmount = 0;
  currentMapWinCount = 0;
  for (engine::Button* button : buttons()) {
    if (!button) continue;
    button->setInteractable(false);
    setAlpha(button->gameObject()->getComponent<engine::Image>(), 1);
    setAlpha(imageOf(button->gameObject(), "icon"), 1);
  }
  for (engine::Image* point : points())
    if (auto* active = imageOf(point ? point->gameObject() : nullptr, "active")) active->setEnabled(false);

  const MapType map = GameRoot::currentLevelType;
  PlayerProfile* p = PlayerProfile::instance();
  if (p) currentMapWinCount = p->onlineWinCount(map);
  engine::log::info("currentMapWinCount : {}", currentMapWinCount);
  if (mapLabel) {
    std::string name = Localization::get("map_" + MenuRules::mapTerm(map));
    mapLabel->setText(OnlineLobbyRules::replaceAll(Localization::get(mapLabelTerm), "{0}",
                                                   name.empty() ? enumName(map) : name) +
                      "  <color=#fac828>" + std::to_string(currentMapWinCount) + "</color>");
  }
  const auto shown = buttons();
  for (int i = 0; i < 3; ++i) {
    // Map value 2 and reward 1 give entry 7. A map beyond the table gets a null reward, which
    // showReward draws as a hidden icon and an empty amount.
    const int index = OnlineWinRules::rewardIndex(static_cast<int>(map), i);
    showReward(shown[static_cast<size_t>(i)], index < static_cast<int>(multiplayerRewards.size())
                                                   ? &multiplayerRewards[static_cast<size_t>(index)]
                                                   : nullptr);
  }
  // With thresholds 10, 25 and 50, 20 wins lie 10/15 into the second segment: 0.273 + 0.667 x
  // 0.267, about 0.451.
  if (rewardLine)
    rewardLine->fillAmount =
        OnlineWinRules::fillAmount(currentMapWinCount, firstRewardCount, secondRewardCount, thirdRewardCount);

  const auto counts = thresholds();
  const auto allPoints = points();
  const auto allButtons = buttons();
  for (int i = 0; i < 3; ++i) {
    // Reaching the threshold exactly is enough: 25 wins light the points for 10 and 25, but not
    // the one for 50.
    if (currentMapWinCount < counts[static_cast<size_t>(i)]) continue;
    engine::Image* point = allPoints[static_cast<size_t>(i)];
    if (auto* active = imageOf(point ? point->gameObject() : nullptr, "active")) active->setEnabled(true);
    engine::Button* button = allButtons[static_cast<size_t>(i)];
    if (!button) continue;
    // A collected reward stays pressable too; CollectReward checks the mark before it grants
    // anything.
    button->setInteractable(true);
    if (p && p->isMultiPlayerRewardCollected(OnlineWinRules::rewardKey(static_cast<int>(map), i))) {
      // Collected: shown half transparent; a press grants nothing more.
      setAlpha(button->gameObject()->getComponent<engine::Image>(), 0.5f);
      setAlpha(imageOf(button->gameObject(), "icon"), 0.5f);
    }
  }
}

// Sets the icon's whole colour, alpha included, so it must run before the collected rewards are
// dimmed.
void OnlineWinTrack::showReward(engine::Button* button, const OnlineRewardEntry* reward) const {
  if (!button) return;
  engine::GameObject* go = button->gameObject();
  if (engine::Image* icon = imageOf(go, "icon")) {
    icon->setEnabled(reward != nullptr);
    if (reward) {
      const bool coins = reward->type == CaseRewardKind::COIN;
      icon->setSprite(coins ? coinIcon : reward->type == CaseRewardKind::GOLD_CASE ? goldCaseIcon : silverCaseIcon);
      icon->setColor(coins ? UiPalette::coinColor : engine::Color::white());
    }
  }
  engine::GameObject* amount = go->find("amount");
  if (auto* text = amount ? amount->getComponent<engine::Text>() : nullptr) {
    if (!reward) text->setText("");
    else if (reward->type == CaseRewardKind::COIN) text->setText(NumberText::grouped(reward->count));
    else text->setText(Localization::get(reward->type == CaseRewardKind::GOLD_CASE ? "goldcase" : "silvercase"));
  }
}

// Does not compare the wins with the thresholds itself; that is left to the buttons, which
// SetMultiplayerInformation makes pressable only once their threshold is reached.
void OnlineWinTrack::CollectReward(int reward) {
  PlayerProfile* p = PlayerProfile::instance();
  if (!p || reward < 0 || reward > 2) return;
  const int map = static_cast<int>(GameRoot::currentLevelType);
  const std::string key = OnlineWinRules::rewardKey(map, reward);
  // For a reward already collected the grant is skipped, and the mark is merely set again and the
  // track redrawn.
  if (!p->isMultiPlayerRewardCollected(key)) {
    const int index = OnlineWinRules::rewardIndex(map, reward);
    if (index >= static_cast<int>(multiplayerRewards.size())) {
      engine::log::warn("online reward {} of map {} is not in the reward table", reward, enumName(GameRoot::currentLevelType));
      return;
    }
    // The mark is set only after a successful grant, so a case screen that fails to open does not
    // cost the player the reward.
    if (!grant(multiplayerRewards[static_cast<size_t>(index)])) {
      engine::log::warn("online reward {} of map {} not granted: it stays to collect", reward,
                        enumName(GameRoot::currentLevelType));
      SetMultiplayerInformation();
      return;
    }
  }
  p->SetMultiPlayerRewardCollected(key, true);
  SetMultiplayerInformation();
}

bool OnlineWinTrack::grant(const OnlineRewardEntry& reward) {
  if (reward.type == CaseRewardKind::COIN) {
    if (auto* p = PlayerProfile::instance()) p->addCoins(reward.count, CoinTransactionReason::MULTIPLAYERBET);
    // False without a profile, so CollectReward does not mark coins that were never added.
    return PlayerProfile::instance() != nullptr;
  }
  return openRewardCase(reward.type);
}

bool OnlineWinTrack::openRewardCase(CaseRewardKind kind) {
  CaseOpeningScreen::display();
  CaseOpeningScreen* screen = CaseOpeningScreen::instance();
  // display() returns nothing to test here, so success is judged by whether the screen exists and
  // is open.
  if (!screen || !CaseOpeningScreen::isOpen()) return false;
  if (kind == CaseRewardKind::GOLD_CASE) screen->openPremiumCaseFromDailyLoginBonus();
  else screen->openFremiumCaseFromDailyLoginBonus();
  return true;
}

}  // namespace game
