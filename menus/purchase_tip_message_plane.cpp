#include "menus/purchase_tip_message_plane.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/process_state.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/purchase_overlay_link.h"

namespace game {

namespace {
PurchaseTipMessagePlane* instance_ = nullptr;
const bool registered = engine::ProcessState::add("PurchaseTipMessagePlane", [] { instance_ = nullptr; });

void setActive(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}
}  // namespace

PurchaseTipMessagePlane* PurchaseTipMessagePlane::Instance() { return instance_; }

void PurchaseTipMessagePlane::awake() {
  (void)registered;
  instance_ = this;
  if (!mask) mask = gameObject()->getComponentInChildren<engine::Image>(true);
  engine::Weak<PurchaseTipMessagePlane> self(this);
  PurchaseOverlayLink::ShowPlane = [self](int state, const std::string& message) {
    if (auto* o = self.get()) o->ShowPlane(state, message);
  };
  PurchaseOverlayLink::Hide = [self] {
    if (auto* o = self.get()) o->OnClickedCloseBtn();
  };
}

void PurchaseTipMessagePlane::onDestroy() {
  if (instance_ != this) return;
  instance_ = nullptr;
  PurchaseOverlayLink::reset();
}

bool PurchaseTipMessagePlane::isShowing() const {
  for (auto* panel : {process, fail, success})
    if (panel && panel->activeSelf()) return true;
  return false;
}

void PurchaseTipMessagePlane::cancelPendingCloses() { pendingClose_.stop(); }

void PurchaseTipMessagePlane::ShowPlane(int state, const std::string& message) {
  switch (state) {
    case Succeeded: OnClickedCloseBtn(); break;
    case Failed:
      cancelPendingCloses();
      if (mask) mask->gameObject()->setActive(true);
      setActive(fail, true);
      setActive(process, false);
      setActive(success, false);
      if (failText && !message.empty()) failText->setText("Cancelled");
      engine::log::info("purchase overlay: failure \"{}\"", failText ? failText->text() : "");
      pendingClose_ = startRoutine(DelayTimeCallback(showTime, &PurchaseTipMessagePlane::OnClickedCloseBtn));
      break;
    case Waiting:
      cancelPendingCloses();
      if (mask) mask->gameObject()->setActive(true);
      setActive(process, true);
      setActive(fail, false);
      setActive(success, false);
      engine::log::info("purchase overlay: waiting for the store");
      pendingClose_ = startRoutine(DelayTimeCallback(processTime, &PurchaseTipMessagePlane::OnClickedCloseBtn));
      break;
    default: break;
  }
}

void PurchaseTipMessagePlane::OnClickedCloseBtn() {
  cancelPendingCloses();
  if (isShowing()) engine::log::info("purchase overlay: closed");
  if (mask) mask->gameObject()->setActive(false);
  setActive(process, false);
  setActive(fail, false);
  setActive(success, false);
}

engine::Routine PurchaseTipMessagePlane::DelayTimeCallback(float time, void (PurchaseTipMessagePlane::*callBack)()) {
  co_await engine::WaitRealSeconds{time};
  pendingClose_ = {};
  if (callBack) (this->*callBack)();
}

}  // namespace game
