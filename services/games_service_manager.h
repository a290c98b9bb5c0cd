// The games service as far as the race needs it: saving the profile to the
// cloud when the player is signed in. Sign-in, loading, merging and the
// leaderboards come with the games service itself.
#pragma once

namespace game {

class GamesServiceManager {
 public:
  static GamesServiceManager& Instance();

  // Signed in to the games service (GameRoot::isLoggedIn).
  bool Authenticated() const;
  // Nothing when signed out; otherwise logs "Saving progress to the cloud..." and asks
  // for the saved game (the saved game itself is not written yet).
  void SaveToCloud();

  int saveRequests = 0;
};

}  // namespace game
