#include "ui_kit/map_button.h"
