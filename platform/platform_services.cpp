#include "platform/platform_services.h"
