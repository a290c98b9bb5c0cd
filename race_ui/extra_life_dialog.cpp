#include "race_ui/extra_life_dialog.h"

#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "race/race_core_bridge.h"
#include "race/race_session.h"

namespace game {

static const bool registered = engine::ProcessState::add("ExtraLifeDialog", [] {
  ExtraLifeDialog::instance = nullptr;
  ExtraLifeDialog::isOpen = false;
});

void ExtraLifeDialog::awake() { instance = this; }
void ExtraLifeDialog::onDestroy() {
  if (instance == this) { instance = nullptr; isOpen = false; }
}

void ExtraLifeDialog::display(bool skipRace) {
  skipRace_ = skipRace;
  isOpen = true;
  cancelInvokes();
  invoke([this] { timeOut(); }, showSeconds);
}

void ExtraLifeDialog::hide() {
  isOpen = false;
  cancelInvokes();
  engine::Time::setTimeScale(1);
}

void ExtraLifeDialog::ticketButtonClicked() {
  if (!isOpen) return;
  int price = skipRace_ ? 5 : 1;
  if (RaceCoreBridge::tickets < price) return;  // the ticket store opens here once it exists
  hide();
  if (auto* s = RaceSession::instance()) s->playerContinuesWithTicket(skipRace_);
}

void ExtraLifeDialog::cancelButtonClicked() { timeOut(); }

void ExtraLifeDialog::timeOut() {
  if (!isOpen) return;
  hide();
  auto* s = RaceSession::instance();
  if (!s) return;
  if (skipRace_) s->displayRaceEnd(false);
  else s->endGame();
}

}  // namespace game
