#include "services/games_service_manager.h"

#include "core/game_root.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace game {

namespace {
GamesServiceManager manager_;
const bool registered = engine::ProcessState::add("GamesServiceManager", [] { manager_ = GamesServiceManager{}; });
}  // namespace

GamesServiceManager& GamesServiceManager::Instance() {
  (void)registered;
  return manager_;
}

bool GamesServiceManager::Authenticated() const { return GameRoot::isLoggedIn; }

void GamesServiceManager::SaveToCloud() {
  if (!Authenticated()) return;
  engine::log::info("Saving progress to the cloud...");
  ++saveRequests;
}

}  // namespace game
