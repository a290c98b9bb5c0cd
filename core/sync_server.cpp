/*
 * Works out where settings syncs are sent. address takes the launch option before the stored
 * value, trims it and passes it through refusal; syncUrl adds the path to what is left. A missing
 * or refused address gives nullopt, so the caller has no URL to post to.
 */
#include "core/sync_server.h"

#include "engine/app/launch_options.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/net/http_client.h"
#include "engine/store/key_value_store.h"

namespace game {
namespace {

bool g_reportedMissing = false;
// A process state reset clears the flag, so the notice can be logged once more.
const bool registered = engine::ProcessState::add("SyncServer", [] { g_reportedMissing = false; });

}  // namespace

std::string SyncServer::refusal(const std::string& address) {
  // These tests come before the loopback one, so they bind local addresses too. After a query or
  // fragment, the path that syncUrl appends would no longer be part of the URL's path.
  if (address.find_first_of(" \t\r\n?#") != std::string::npos) return "it holds spaces, a query or a fragment";
  if (address.find('@') != std::string::npos) return "it holds user information";
  if (engine::HttpClient::isLoopbackUrl(address)) return {};
  if (engine::HttpClient::isHttpsUrl(address)) return {};
  return "only https addresses, or loopback ones, may carry the player's pass";
}

std::optional<std::string> SyncServer::address() {
  std::string value = engine::LaunchOptions::getOr(kLaunchOption, "");
  if (value.empty()) value = engine::Prefs::getString(kStoreKey, "");
  if (value.empty()) {
    if (!g_reportedMissing) {
      engine::log::info("No settings server is set (--sync-server or \"syncServer\"); settings sync is off");
      g_reportedMissing = true;
    }
    return std::nullopt;
  }
  while (!value.empty() && value.back() == '/') value.pop_back();
  if (std::string why = refusal(value); !why.empty()) {
    engine::log::warn("Settings server address refused: {}", why);
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> SyncServer::syncUrl() {
  auto base = address();
  if (!base) return std::nullopt;
  return *base + kSyncPath;
}

}  // namespace game
