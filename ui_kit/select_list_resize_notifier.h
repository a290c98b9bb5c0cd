// Tells the language list to lay its contents out again whenever this rectangle changes size.
#pragma once

#include "ui_kit/size_change_notifier.h"

namespace game {

class SelectListResizeNotifier final : public SizeChangeNotifier {};

}  // namespace game
