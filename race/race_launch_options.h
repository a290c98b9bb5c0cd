// --mode, --map, --weather and --lane on the command line pick the race a
// directly started game scene rides, as the menus would.
#pragma once

namespace game {

// Each option given becomes GameRoot's current selection; an unknown value is
// logged and the selection kept.
void applyRaceLaunchOptions();

}  // namespace game
