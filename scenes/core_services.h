// The application core every scene stands on, made whichever scene the process
// starts in: the player profile and the race and mission catalogues (on objects
// that outlive scene loads), the games-service managers (on one object that
// outlives scene loads), the game data they and the roots are filled from,
// and the interface kit (the synthesised interface sounds, the message popup
// template, and each scene's own sound manager and message popup).
#pragma once

#include <string>

namespace game {

struct GameData;

// Reads the shipped data (catalogues, default synced settings, term tables)
// once per process; false, with the message naming the file and the entry, when
// any of it is missing or broken. The game does not start without it.
bool loadShippedData(std::string& error);

// Creates what is missing and returns the game data loadShippedData read
// (empty tables, logged, when the data does not load).
const GameData& ensureCoreServices();

}  // namespace game
