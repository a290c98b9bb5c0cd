// Where the settings server is: the flag --sync-server, else the store key
// "syncServer". The form carries the player's pass, so only https addresses
// are used, apart from loopback ones (a local server, the tests).
#pragma once

#include <optional>
#include <string>

namespace game {

class SyncServer {
 public:
  static constexpr const char* kStoreKey = "syncServer";
  static constexpr const char* kLaunchOption = "sync-server";
  static constexpr const char* kSyncPath = "/cmd/sync";

  // The address without a trailing "/", or nullopt when none is set (logged
  // once per process) or it is refused (logged each time).
  static std::optional<std::string> address();
  // address() + "/cmd/sync".
  static std::optional<std::string> syncUrl();
  // Why `address` may not carry the form; empty when it may.
  static std::string refusal(const std::string& address);
};

}  // namespace game
