// The purchase overlay: over every screen while a store purchase is under way
// (the waiting panel, which closes itself after 10 s of real time) and when
// it fails (the failure panel, "Cancelled" for a failure with a reason, closed
// after 3 s of real time). A success closes it at once. The purchase manager
// drives it through its link; every new state and every close cancels the
// closes still pending, so an old timer never closes a newer panel.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PurchaseTipMessagePlane : public engine::Component {
 public:
  enum State { Waiting = 0, Failed = 1, Succeeded = 2 };

  // The overlay of the scene; none where purchases are not made.
  static PurchaseTipMessagePlane* Instance();

  float processTime = 10;  // seconds of real time the waiting panel stays at most
  float showTime = 3;      // seconds of real time the failure panel stays
  engine::GameObject* process = nullptr;
  engine::GameObject* fail = nullptr;
  engine::GameObject* success = nullptr;
  engine::Text* failText = nullptr;
  engine::Image* mask = nullptr;  // blocks the screens below while a panel shows

  void ShowPlane(int state, const std::string& message);
  void OnClickedCloseBtn();
  // Waits `time` seconds of real time, then calls `callBack`.
  engine::Routine DelayTimeCallback(float time, void (PurchaseTipMessagePlane::*callBack)());
  bool isShowing() const;

  void awake() override;
  void onDestroy() override;

 private:
  void cancelPendingCloses();
  engine::RoutineHandle pendingClose_;
};

}  // namespace game
