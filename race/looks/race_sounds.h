// The race's synthesised clips under "Sounds/" and the race sound manager the
// game scene carries.
#pragma once

#include <string>
#include <vector>

#include "core/sound_bank_entry.h"

namespace engine {
class GameObject;
}

namespace game {

class RaceSoundManager;

// Registers "Sounds/Car/<id>_off" and "_on" for every id given (and the ids the
// game ships), nitro, brake, wind, music and the pooled race effects. Safe to call again.
void registerRaceSounds(const std::vector<std::string>& engineSoundIds = {});
// "Sounds/Weather/": the rain's hiss and the thunder claps. Safe to call again.
void registerWeatherSounds();
// The race effects pool: every id the race plays, with its clips and intervals.
std::vector<SoundBankEntry> defaultRacePool();
// "RaceSound": the manager, disabled until the race session's bike is ready, with
// its sources and the brake squeal bound to the brake control.
RaceSoundManager* createRaceSoundManager(engine::GameObject* parent = nullptr);

}  // namespace game
