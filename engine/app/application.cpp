/*
 * Keeps the minimised flag and raises returnedToForeground when it goes from true to false. The
 * callback given to ProcessState restores the flag and drops the event's listeners.
 */
#include "engine/app/application.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace engine {

namespace {
bool g_minimized = false;
const bool g_registered = ProcessState::add("Application", [] {
  g_minimized = false;
  Application::returnedToForeground.clear();
});
}  // namespace

bool Application::minimized() { return g_minimized; }

void Application::setMinimized(bool minimized) {
  (void)g_registered;
  // Repeated window events would otherwise raise the return event again.
  if (g_minimized == minimized) return;
  g_minimized = minimized;
  log::info("{}", minimized ? "window minimised" : "window restored");
  if (!minimized) returnedToForeground.raise();
}

}  // namespace engine
