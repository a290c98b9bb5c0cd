#include "menus/more_games_controller_full.h"

namespace game {

void MoreGamesControllerFull::Show() { setOpen(true); }

void MoreGamesControllerFull::Hide() { setOpen(false); }

}  // namespace game
