#pragma once

namespace game {

// "showcase": a developer scene that shows every catalogue bike in turn under
// "carPos" (right arrow: next bike, Space: a picture in the working folder).
void buildShowcaseScene();

}  // namespace game
