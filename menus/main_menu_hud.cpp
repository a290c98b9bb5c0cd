/*
 * Keeps the figures on the menu's top bar in step with the player profile. Starting the bar fills
 * the labels at once and remembers the coins, tickets and level shown. While the bar is enabled,
 * profile events either redraw a part directly (name, picture, badge) or start a routine that runs
 * from the remembered figure to the new one. Such a routine stores the figure it ends on, which
 * becomes the starting point of the next.
 */
#include "menus/main_menu_hud.h"

#include <algorithm>
#include <cmath>

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/map_mode_screen.h"
#include "menus/store_screen.h"
#include "race/opponent_finder.h"
#include "ui_kit/number_text.h"
#include "ui_kit/ui_palette.h"
#include "ui_kit/ui_particle_burst.h"

namespace game {

using engine::Color;

namespace {

MainMenuHud* g_instance = nullptr;
// The reset covers the state held outside any single bar: the stored pointer and the three static
// durations, which go back to one second.
const bool g_registered = engine::ProcessState::add("MainMenuHud", [] {
  g_instance = nullptr;
  MainMenuHud::coinChangeAnimationDuration = 1.0f;
  MainMenuHud::ticketChangeAnimationDuration = 1.0f;
  MainMenuHud::levelChangeAnimationDuration = 1.0f;
});

// Panels not assigned in the scene are skipped, so the show and hide methods below need no checks
// of their own.
void setActive(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}

Color lerp(const Color& a, const Color& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Base colour to flash colour in the first half of each second, and back in the second.
Color flash(const Color& base, const Color& to, double sinceBegin) {
  // At 0.25 s the colour is halfway to the flash colour, at 0.5 s fully there, and at 0.75 s
  // halfway back.
  float p = static_cast<float>(std::fmod(sinceBegin, 1.0));
  return p < 0.5f ? lerp(base, to, 2 * p) : lerp(to, base, 2 * (p - 0.5f));
}

}  // namespace

MainMenuHud* MainMenuHud::instance() {
  (void)g_registered;
  // If the search finds nothing, the pointer stays null: the caller gets null and the next call
  // searches again.
  if (!g_instance) g_instance = engine::GameObject::findObjectOfType<MainMenuHud>(true);
  return g_instance;
}

void MainMenuHud::onDestroy() {
  // Only the stored bar clears the pointer, so destroying another one does not lose the current
  // bar.
  if (g_instance == this) g_instance = nullptr;
}

float MainMenuHud::levelBarFill(float fraction) { return std::clamp(fraction * 0.84f + 0.08f, 0.0f, 1.0f); }

void MainMenuHud::start() {
  g_instance = this;
  auto* p = PlayerProfile::instance();
  if (!p) return;
  // The remembered figures start at -1; without this step the first change would count up from
  // there.
  oldCoins = p->coins();
  if (coinsLabel) coinsLabel->setText(NumberText::grouped(oldCoins));
  oldTickets = p->tickets();
  if (ticketsLabel) ticketsLabel->setText(NumberText::grouped(oldTickets));
  // The fraction of level() is the progress within the level: 7.25 with a player level of 7 shows
  // "7" and a quarter of the bar.
  oldLevel = p->level();
  if (levelLabel) levelLabel->setText(NumberText::grouped(p->playerLevel()));
  // On entering the plain fraction; the animations use the bar's span.
  if (levelBar) levelBar->fillAmount = std::clamp(oldLevel - static_cast<float>(p->playerLevel()), 0.0f, 1.0f);
  updateVipLevel();
  updateUserInfo();
}

void MainMenuHud::onEnable() {
  subscriptions_ += PlayerProfile::coinsChanged.subscribe([this] { updateCoins(); });
  subscriptions_ += PlayerProfile::ticketsChanged.subscribe([this] { updateTickets(); });
  subscriptions_ += PlayerProfile::levelChanged.subscribe([this] { updateLevel(); });
  subscriptions_ += PlayerProfile::vipLevelChanged.subscribe([this] { updateVipLevel(); });
  subscriptions_ += PlayerProfile::playerNameChanged.subscribe([this] { updateUserInfo(); });
  subscriptions_ += PlayerProfile::playerAvatarChanged.subscribe([this] { updateUserInfo(); });
}

// The callbacks hold a pointer to this bar, and enabling adds all six again, so they must be
// dropped here or each change would be handled twice.
void MainMenuHud::onDisable() { subscriptions_.clear(); }

void MainMenuHud::display() { setActive(containerGO, true); }
void MainMenuHud::hide() { setActive(containerGO, false); }

void MainMenuHud::updateVipLevel() {
  auto* p = PlayerProfile::instance();
  if (!vipLevel || !p) return;
  // Levels outside the table take the nearest badge: 9 shows entry 5, and -1 shows entry 0.
  const int index = std::clamp(p->playerVipLevel(), 0, static_cast<int>(vipIcons.size()) - 1);
  vipLevel->setSprite(vipIcons[static_cast<size_t>(index)]);
}

void MainMenuHud::updateUserInfo() {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  if (usernameLabel) usernameLabel->setText(p->playerName());
  auto* catalog = RaceCatalog::instance();
  const RacerProfile* me = catalog ? catalog->getPlayerData() : nullptr;
  if (userPicture && me) userPicture->setSprite(me->avatar.photo);
}

void MainMenuHud::updateCoins() {
  // An inactive bar starts no animation and leaves oldCoins as it was, so the next count starts
  // from that older figure.
  if (gameObject()->activeInHierarchy()) startRoutine(countAnimation(Figure::Coins));
}

void MainMenuHud::updateTickets() {
  if (gameObject()->activeInHierarchy()) startRoutine(countAnimation(Figure::Tickets));
}

void MainMenuHud::updateLevel() {
  if (gameObject()->activeInHierarchy()) startRoutine(levelAnimation());
}

engine::Routine MainMenuHud::countAnimation(Figure figure) {
  auto* p = PlayerProfile::instance();
  if (!p) co_return;
  const bool coins = figure == Figure::Coins;
  engine::Text* label = coins ? coinsLabel : ticketsLabel;
  // A reference, so that the assignment at the end updates the member for the chosen figure.
  int& old = coins ? oldCoins : oldTickets;
  const float duration = coins ? coinChangeAnimationDuration : ticketChangeAnimationDuration;
  const double begin = engine::Time::time();
  // The target is fixed here. A change during the count does not redirect it but starts a routine
  // of its own.
  const int target = coins ? p->coins() : p->tickets();
  const int from = old;
  const Color base = coins ? UiPalette::coinColor : UiPalette::ticketColor;
  if (label) label->setColor(base);
  Color to = UiPalette::valueIncreaseColor;
  // An unchanged figure takes the increase branch too. Only coins have a counting sound, while
  // both figures have a burst.
  if (target < from) {
    to = UiPalette::valueDecreaseColor;
  } else {
    if (coins) MenuSoundManager::play(SoundEffectId::COIN_COUNTING);
    if (UiParticleBurst* burst = coins ? coinParticles : ticketParticles) burst->play();
  }
  // With a duration of zero the loop is skipped, so the division by it never happens, and the
  // final figure is set at once.
  while (engine::Time::time() < begin + duration) {
    const double since = engine::Time::time() - begin;
    const double share = std::clamp(since / duration, 0.0, 1.0);
    if (label) {
      label->setColor(flash(base, to, since));
      // From 1000 to 1500 over one second, the label reads 1125 after 0.25 s. The difference is
      // taken in double, so it cannot overflow an int.
      label->setText(NumberText::grouped(from + share * (static_cast<double>(target) - from)));
    }
    co_await engine::EndOfFrame{};
  }
  // The balance as it stands now: a later change may have ended before this one.
  const int now = coins ? p->coins() : p->tickets();
  if (label) {
    label->setText(NumberText::grouped(now));
    label->setColor(base);
  }
  old = now;
}

engine::Routine MainMenuHud::levelAnimation() {
  auto* p = PlayerProfile::instance();
  if (!p) co_return;
  const double begin = engine::Time::time();
  const float target = p->level();
  const float from = oldLevel;
  const float duration = levelChangeAnimationDuration;
  int gained = 0;
  const Color glow = levelGlow ? levelGlow->color() : Color::white();
  while (engine::Time::time() < begin + duration) {
    const double since = engine::Time::time() - begin;
    const float share = static_cast<float>(std::clamp(since / duration, 0.0, 1.0));
    // Progress measured from the bottom of the starting level. From 3.8 to 4.2 it runs from 0.8 to
    // 1.2; on reaching 1 the label changes to 4 and the bar starts again near its low end,
    // finishing at 0.2 of the level, a fill of 0.248.
    const float a = from + share * (target - from) - std::floor(from);
    // At most one level is added per frame; until the count catches up, levelBarFill holds the bar
    // at full.
    if (a - static_cast<float>(gained) >= 1) {
      ++gained;
      if (levelLabel) levelLabel->setText(NumberText::grouped(std::floor(std::floor(from) + static_cast<float>(gained))));
    }
    if (levelBar) levelBar->fillAmount = levelBarFill(a - static_cast<float>(gained));
    if (levelGlow) {
      const float pulse = static_cast<float>(std::fmod(since, 1.0));
      Color c = levelGlow->color();
      // The step starts from the alpha the previous frame left, so the steps add up: at pulse
      // 0.25, an alpha of 0.2 moves to 0.3.
      const float alpha = pulse < 0.5f ? c.a + (0.6f - c.a) * std::clamp(pulse, 0.0f, 1.0f)
                                       : c.a + (0.0f - c.a) * std::clamp(pulse - 0.5f, 0.0f, 1.0f);
      levelGlow->setColor({glow.r, glow.g, glow.b, alpha});
    }
    co_await engine::EndOfFrame{};
  }
  const float now = p->level();
  if (levelLabel) levelLabel->setText(NumberText::grouped(p->playerLevel()));
  if (levelBar) levelBar->fillAmount = levelBarFill(now - static_cast<float>(p->playerLevel()));
  // The glow keeps its own colour and ends fully transparent, whatever the pulse had reached.
  if (levelGlow) levelGlow->setColor({glow.r, glow.g, glow.b, 0});
  oldLevel = now;
}

void MainMenuHud::openStore(StoreTab tab) {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  if (auto* store = StoreScreen::instance()) store->display(tab);
  // Opening the store also cancels an opponent search in progress, through the map screen.
  if (OpponentFinder::isSearching)
    if (auto* map = MapModeScreen::instance()) map->buttonCancelSearchClicked();
}

void MainMenuHud::buttonCoinClicked() { openStore(StoreTab::Coin); }
void MainMenuHud::buttonTicketClicked() { openStore(StoreTab::Ticket); }
void MainMenuHud::buttonVipLevelClicked() { openStore(StoreTab::Vip); }

void MainMenuHud::HideMainMenu() { setActive(mainMenu, false); }
void MainMenuHud::DisplayMainMenu() { setActive(mainMenu, true); }
void MainMenuHud::HideMaps() { setActive(maps, false); }
void MainMenuHud::DisplayMaps() { setActive(maps, true); }
void MainMenuHud::HideGangsMenu() { setActive(gangsMenu, false); }
void MainMenuHud::DisplayGangsMenu() { setActive(gangsMenu, true); }
void MainMenuHud::HideFreeRideMenu() { setActive(freeRideMenu, false); }
void MainMenuHud::DisplayFreeRideMenu() { setActive(freeRideMenu, true); }
void MainMenuHud::HideOnlineRacesMenu() { setActive(onlineRacesMenu, false); }
void MainMenuHud::DisplayOnlineRacesMenu() { setActive(onlineRacesMenu, true); }
void MainMenuHud::HidePoliceModeMenu() { setActive(policeModeMenu, false); }
void MainMenuHud::DisplayPoliceModeMenu() { setActive(policeModeMenu, true); }
void MainMenuHud::hideCarArea() { setActive(carArea, false); }
void MainMenuHud::displayCarArea() { setActive(carArea, true); }

void MainMenuHud::ShowCenterUI() {
  // Switches off all six central panels; the car area is left as it is.
  for (auto* go : {mainMenu, gangsMenu, freeRideMenu, onlineRacesMenu, policeModeMenu, maps}) setActive(go, false);
}

}  // namespace game
