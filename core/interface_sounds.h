// The interface's synthesised clips (the game ships no recordings): one or more
// clips per SoundEffectId under "Sounds/Interface/", and the music loops
// "Sounds/Music/menu", "Sounds/Music/minigame" and "Sounds/Music/intro".
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/sound_bank_entry.h"

namespace game {

// Builds and registers every clip once per process; later calls do nothing
// (unless the resources were cleared, when they register again). Waits for
// the clips prepareInterfaceSounds is building rather than building them twice.
void registerInterfaceSounds();
// Starts building the clips on a worker thread, so that the boot goes on while
// they are made (they take a few tenths of a second); no-op once started or done.
void prepareInterfaceSounds();
// The worker prepareInterfaceSounds started is still building. Never waits; a
// worker that is done has its clips registered by this call, on this thread.
bool interfaceSoundsPending();
// The resource paths of an id's clip variants, in play order.
std::vector<std::string> interfaceSoundPaths(SoundEffectId id);
inline const std::string kMenuMusicPath = "Sounds/Music/menu";
inline const std::string kMiniGameMusicPath = "Sounds/Music/minigame";
inline const std::string kIntroMusicPath = "Sounds/Music/intro";
// Every id with its clips and least interval, throttled on real time.
std::vector<SoundBankEntry> defaultInterfacePool();

}  // namespace game
