#include "ui_kit/empty_graphic.h"
