// The purchase overlay as the purchase manager drives it. The overlay is a
// screen of the store (menus/); the scene that builds it wires these hooks, so
// the manager shows it without depending on the store. Unwired, nothing shows.
#pragma once

#include <functional>
#include <string>

namespace game {

struct PurchaseOverlayLink {
  enum State { Waiting = 0, Failed = 1, Success = 2 };
  // State and, for a failure, the message to show.
  static inline std::function<void(int state, const std::string& message)> ShowPlane;
  static inline std::function<void()> Hide;

  static bool exists() { return static_cast<bool>(ShowPlane); }
  static void show(int state, const std::string& message = {}) {
    if (ShowPlane) ShowPlane(state, message);
  }
  static void hide() {
    if (Hide) Hide();
  }
  static void reset() {
    ShowPlane = nullptr;
    Hide = nullptr;
  }
};

}  // namespace game
