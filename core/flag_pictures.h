// The flag pictures the leaderboard shows for other users: ten procedural
// flags of plain stripes and crosses, drawn through the sprite registry.
#pragma once

#include <string>
#include <vector>

namespace game {

struct FlagPictures {
  // Registers the pictures (again after a process reset) and returns their names, "Flags/<code>".
  static std::vector<std::string> leaderBoardCountries();
};

}  // namespace game
