/*
 * Links a graphic to its rect; by default the native size is the rect's own, so setNativeSize()
 * matters only with an override.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::of(gameObject()); }

Vector2 Graphic::nativeSize() const { return rectTransform()->size(); }

void Graphic::setNativeSize() { rectTransform()->setSize(nativeSize()); }

void Graphic::awake() { RectTransform::of(gameObject()); }

}  // namespace engine
