#include "menus/map_button.h"
