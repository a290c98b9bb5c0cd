#include "core/race_trigger.h"
