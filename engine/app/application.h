// Facts about the running application that a phone would report: its store
// identifier, the platform's name, and whether the window is minimised (the
// desktop's "in the background"). Returning from the background is an event.
#pragma once

#include "engine/core/event.h"

namespace engine {

class Application {
 public:
  // The game's package id in the app stores.
  static const char* identifier() { return "com.redlinegames.redline"; }
  static const char* platformName() { return "LinuxDesktop"; }

  static bool minimized();
  // Raised when a minimised window comes back.
  static inline Event<> returnedToForeground;
  // Set by the backend from its window events.
  static void setMinimized(bool minimized);
};

}  // namespace engine
