// The game scene's set-up of bikes, riders, traffic and race sound: templates,
// clips, the traffic controller and the race sound manager.
#pragma once

namespace game {

void setUpRacePresentation();

}  // namespace game
