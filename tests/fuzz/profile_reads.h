// What a start reads of the player's data, for the fuzz targets that hand it a
// store: the profile's values, the coin log (read, then written by a credit),
// the per-bike lists and upgrades, and the cached settings.
#pragma once

namespace game {
class PlayerProfile;
class GameRoot;
}  // namespace game

namespace fuzzing {

// The keys these reads reach, for targets that build rows: a fuzzed row under
// one of them gets past the key and into the value's parser.
inline constexpr const char* kProfileKeys[] = {
    "coins",        "cointransactions", "ticketCount",     "launchCount", "playCount",
    "version",      "settings",         "playerLevel",     "playerVipPoint", "name",
    "highscore",    "highscoreForMaxDistance", "lastSelectedCarModel", "qualityLevel", "installTimeStamp",
    "carItems_%_color", "carItems_%_tire", "carItems_%_decal", "carPurchased_%", "carFree_%",
    "carMaxSpeed_%", "carLastSelectedColor_%", "deviceUniqueIdentifier", "pushToken", "firstlaunch_check_version"};

// "%" in a key stands for the first bike's model.
void readProfile(game::PlayerProfile& profile, game::GameRoot& root);

}  // namespace fuzzing
