#include "core/empty_graphic.h"
