/*
 * Picks a control layout by its two settings, and expands prize weights into a list to draw from.
 */
#include "core/scene_records.h"

namespace game {

const ControlModeMapping* findControlMapping(const std::vector<ControlModeMapping>& mappings, ControlMode control,
                                             AccelerationMode acceleration) {
  const ControlModeMapping* found = nullptr;
  for (const auto& mapping : mappings)
    if (mapping.controlMode == control && mapping.accelerationMode == acceleration) found = &mapping;
  return found;
}

// Weights 2, 0 and 1 give {0, 0, 2}, so a uniform pick takes piece 0 twice as often as piece 2.
std::vector<int> casePrizeDrawList(const std::vector<CasePrizePiece>& pieces) {
  std::vector<int> list;
  for (size_t i = 0; i < pieces.size(); ++i)
    for (int n = 0; n < pieces[i].realCount; ++n) list.push_back(static_cast<int>(i));
  return list;
}

}  // namespace game
