// Clips the drawing and the pointer hits of its subtree to its own rectangle
// (a scroll view's viewport).
#pragma once

#include "engine/core/component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
