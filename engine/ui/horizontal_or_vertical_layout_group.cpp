/*
 * Lays children out in one line, with a single routine serving both directions by mapping width
 * and height to "along" and "across". A first pass fixes the lengths and their total, which the
 * alignment needs before the second pass can place anything.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::apply() {
  auto kids = children();
  if (kids.empty()) return;
  Vector2 size = RectTransform::of(gameObject())->size();
  float innerW = size.x - padding.left - padding.right, innerH = size.y - padding.top - padding.bottom;
  // Along the line: x for a row, y for a column.
  float along = vertical_ ? innerH : innerW, across = vertical_ ? innerW : innerH;
  bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
  bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
  bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
  float n = static_cast<float>(kids.size());
  std::vector<float> lengths;
  float total = spacing * (n - 1);
  for (auto* k : kids) {
    Vector2 s = k->size();
    float len = vertical_ ? s.y : s.x;
    // Equal shares after the gaps: 320 long, spacing 10, 3 children give (320 - 20) / 3 = 100.
    // Expanding has no effect unless the group also controls that direction.
    if (controlAlong && expandAlong) len = (along - spacing * (n - 1)) / n;
    lengths.push_back(len);
    total += len;
  }
  // Negative when the children overflow, so a centred line then sticks out equally at both ends.
  float start = (along - total) * (vertical_ ? alignY() : alignX());
  float pos = start;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vector2 s = kids[i]->size();
    float thick = vertical_ ? s.x : s.y;
    if (controlAcross && expandAcross) thick = across;
    else if (controlAcross) thick = std::min(thick, across);
    float offset = (across - thick) * (vertical_ ? alignX() : alignY());
    if (vertical_) setChildRect(kids[i], padding.left + offset, padding.top + pos, thick, lengths[i]);
    else setChildRect(kids[i], padding.left + pos, padding.top + offset, lengths[i], thick);
    pos += lengths[i] + spacing;
  }
}

}  // namespace engine
