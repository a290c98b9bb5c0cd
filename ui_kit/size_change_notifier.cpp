#include "ui_kit/size_change_notifier.h"

#include "ui_kit/select_box_parent.h"
#include "engine/ui/rect_transform.h"

namespace game {

void SizeChangeNotifier::onEnable() { lastSize_ = engine::RectTransform::of(gameObject())->size(); }

// Late, after this frame's layout has set the size.
void SizeChangeNotifier::lateUpdate() {
  const engine::Vector2 size = engine::RectTransform::of(gameObject())->size();
  if (size == lastSize_) return;
  lastSize_ = size;
  if (parentSelectBox) parentSelectBox->resizeContents();
}

}  // namespace game
