// The procedural bike, rider and traffic looks and the clips of the race.
#pragma once

#include <string>
#include <vector>

#include "core/bike_model.h"

namespace engine {
class GameObject;
}

namespace game {

struct TrafficVehicleData;
class AiVehicleController;

// The models the game ships, for scenes built without the catalogue.
std::vector<std::string> shippedBikeModels();
// "Cars/<model>" for every catalogue entry (painted with its first colour, with
// its decal skins) and for each extra model name.
void registerBikeTemplates(const std::vector<BikeModel>& catalogue, const std::vector<std::string>& extraModels = {});
// "Driver/<rider>" for every rider figure, and the suit and helmet textures.
void registerRiderTemplates();
// "Cockpit/rig", the first-person cockpit of the view from the hood, and the
// hands on its bar, "Driver/cockpitHands".
void registerCockpitTemplates();
// Meshes of a traffic vehicle under its body and on its light parts.
void addTrafficLooks(engine::GameObject* root, engine::GameObject* body, const TrafficVehicleData& data,
                     AiVehicleController* ai);

}  // namespace game
