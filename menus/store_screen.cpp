#include "menus/store_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/text.h"

namespace game {

namespace {
StoreScreen* instance_ = nullptr;
const bool registered = engine::ProcessState::add("StoreScreen", [] {
  instance_ = nullptr;
  StoreScreen::ticketPurchased.clear();
  StoreScreen::customModePurchased.clear();
  StoreScreen::offersChanged.clear();
});
const char* tabTerm(StoreTab tab) {
  switch (tab) {
    case StoreTab::Ticket: return "tickets";
    case StoreTab::Vip: return "vip";
    default: return "coins";
  }
}
}  // namespace

StoreScreen* StoreScreen::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<StoreScreen>(true);
  return instance_;
}

bool StoreScreen::isOpen() {
  auto* s = instance();
  return s && s->container && s->container->activeInHierarchy();
}

// Screens of other folders (the race's dialogs) open the store through its link.
void StoreScreen::awake() {
  (void)registered;
  instance_ = this;
  StoreScreenLink::display = [this](StoreTab tab) { display(tab); };
  StoreScreenLink::hide = [this](bool force) { hide(force); };
  StoreScreenLink::isOpen = [] { return isOpen(); };
}

void StoreScreen::onDestroy() {
  if (instance_ != this) return;
  instance_ = nullptr;
  StoreScreenLink::display = nullptr;
  StoreScreenLink::hide = nullptr;
  StoreScreenLink::isOpen = nullptr;
}

void StoreScreen::display(StoreTab tab) {
  currentTab = tab;
  if (tabTitle) tabTitle->setText(engine::Localization::get(tabTerm(tab)));
  if (container) container->setActive(true);
  engine::log::info("store opened on the {} tab", tabTerm(tab));
}

void StoreScreen::hide(bool /*force*/) {
  if (container) container->setActive(false);
  engine::Time::setTimeScale(1);
}

}  // namespace game
