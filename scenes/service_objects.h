// The platform services every scene has: the purchase manager (one for the
// whole run, outliving scene loads), and per scene the advert manager, the
// analytics sink, the cross-promotion list and the pre-race advert panel.
#pragma once

namespace game {

// Creates what the scene is missing.
void ensureServiceObjects();

}  // namespace game
