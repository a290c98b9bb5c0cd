// The race's surroundings in the game scene: the weather effect, the level of
// the current map, the race camera with its sky and overlays, and the crash
// sparks, wired to the race session as it builds the race.
#pragma once

namespace game {

class RaceSession;

enum class RaceWeatherEffect { None, Snow, Rain };

// Which weather effect the current selection rides with.
RaceWeatherEffect raceWeatherEffect();
void buildRaceEnvironment(RaceSession& session);
class RaceCamera;
// The race camera with its presets, curves, sky card and weather overlays.
RaceCamera* buildRaceCamera();

}  // namespace game
