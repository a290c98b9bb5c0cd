/*
 * Darkens the screen around a circle that closes on one control, then shows a text box beside it.
 * show replaces a running animation with a new one; the routine records the target, shrinks the
 * circle and reveals the text at the end. click passes a tap inside the circle to the target's
 * click handler and ignores one outside. The target, its position and its radius are static; the
 * position is in screen pixels, y up, while the mask centre and pointer events start from y down.
 */
#include "ui_kit/spotlight_highlight.h"

#include <cmath>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_painter.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {
SpotlightHighlight* g_instance = nullptr;
const bool g_registered = engine::ProcessState::add("SpotlightHighlight", [] {
  g_instance = nullptr;
  SpotlightHighlight::target = {};
  SpotlightHighlight::targetPosition = {};
  SpotlightHighlight::targetRadius = 0;
});

void setActive(GameObject* go, bool on) {
  if (go) go->setActive(on);
}

// The screen pixels of a widget's middle, y up from the bottom edge.
Vector2 screenPositionOf(engine::Graphic* graphic) {
  auto* rt = graphic->rectTransform();
  auto* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return {};
  Vector2 topDown = canvas->canvasToScreen(rt->canvasRect().center());
  // Height 720 turns 100 from the top into 620 from the bottom.
  return {topDown.x, static_cast<float>(engine::Screen::height()) - topDown.y};
}
}  // namespace

SpotlightHighlight* SpotlightHighlight::instance() {
  (void)g_registered;
  // An instance whose awake has not run yet is looked up in the scene.
  if (!g_instance) g_instance = GameObject::findObjectOfType<SpotlightHighlight>(true);
  return g_instance;
}

void SpotlightHighlight::awake() { g_instance = this; }

void SpotlightHighlight::onDestroy() {
  // A newer instance may have taken the place; the end of an older one must not clear it.
  if (g_instance == this) g_instance = nullptr;
}

bool SpotlightHighlight::isOpen() {
  auto* h = instance();
  return h && h->container && h->container->activeSelf();
}

float SpotlightHighlight::sinLerp(float start, float end, float value) {
  // Fast at first, slow at the end: from 2 to 0.1, value 0.5 gives a sine of 0.707 and so about
  // 0.66. Value must stay within 0..1, as beyond 1 the sine falls again and the result heads back
  // to start.
  float s = engine::mathf::clamp01(std::sin(value * engine::mathf::PI / 2));
  return start + (end - start) * s;
}

void SpotlightHighlight::show(engine::Graphic* graphic, float radius, const std::string& titleText,
                              const std::string& descriptionText) {
  auto* h = instance();
  if (!h) {
    engine::log::error("No spotlight highlight in the scene for '{}'", titleText);
    return;
  }
  if (!graphic) {
    engine::log::warn("spotlight highlight: no control to show '{}' at", titleText);
    return;
  }
  if (!h->gameObject()->activeInHierarchy()) h->gameObject()->setActive(true);
  h->running_.stop();  // the newer highlight owns the mask
  h->running_ = h->startRoutine(h->animateAndShow(graphic, radius, titleText, descriptionText));
}

// Takes the strings by value: they are used after the waits, when the references passed to show
// may be gone.
engine::Routine SpotlightHighlight::animateAndShow(engine::Graphic* graphic, float radius, std::string titleText,
                                                   std::string descriptionText) {
  const Vector2 p = screenPositionOf(graphic);
  target = graphic;
  targetPosition = p;
  targetRadius = radius;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  const Vector2 centre = engine::UiPainter::spotlightCentre({p.x, h - p.y}, w, h);
  engine::Material* mask = maskMaterial ? &maskMaterial->materialProperties() : nullptr;
  // Opens the circle before the container shows, so no frame carries the previous small one.
  if (mask) {
    mask->setVector("_Center", {centre.x, centre.y, 0, 0});
    mask->setFloat("_Radius", 2);
  }
  setActive(boxGO, false);
  setActive(container, true);

  const bool right = p.x > w / 2, top = p.y > h / 2;
  for (auto* arrow : {arrowTLGO, arrowTRGO, arrowBLGO, arrowBRGO}) setActive(arrow, false);
  setActive(right ? (top ? arrowTRGO : arrowBRGO) : (top ? arrowTLGO : arrowBLGO), true);

  // The box beside the circle, on the side that faces the middle of the screen.
  if (box) {
    const float circle = radius / radiusPerScreenWidth * (box->canvas() ? box->canvas()->size().x : 1280.0f);
    box->setPivot({right ? 1.0f : 0.0f, top ? 1.0f : 0.0f});
    box->setAnchors({p.x / w, p.y / h}, {p.x / w, p.y / h});
    // For a target at the top right with circle 128, the box's top right corner lands at (-238,
    // -171) from it, clear of the circle.
    box->setAnchoredPosition({right ? -circle - 110 : circle + 110, top ? -circle - 43 : circle + 43});
  }

  // Radius as a share of the screen width, the same measure click turns into pixels.
  const float end = radius / radiusPerScreenWidth;
  const double start = engine::Time::time();
  // A duration of 0 skips the loop, so the division inside never meets it.
  while (engine::Time::time() < start + animationSeconds) {
    if (mask) mask->setFloat("_Radius", sinLerp(2, end, static_cast<float>((engine::Time::time() - start) / animationSeconds)));
    co_await engine::EndOfFrame{};
  }
  // The last step in the loop stops short of the end, so the exact value is set here. A routine
  // stopped during the loop never gets this far, and its text is never set.
  if (mask) mask->setFloat("_Radius", end);
  if (title) title->setText(titleText);
  if (description) description->setText(descriptionText);
  setActive(boxGO, true);
}

void SpotlightHighlight::hide() {
  running_.stop();
  setActive(boxGO, false);
  setActive(container, false);
}

void SpotlightHighlight::click(const engine::PointerEventData& pointerData) {
  // The pointer comes top-down; the target's position is kept y up.
  const Vector2 at{pointerData.position.x, static_cast<float>(engine::Screen::height()) - pointerData.position.y};
  // targetRadius is the final one, so a tap while the circle still closes is judged by where it
  // will end. A share of 0.1 on a 1280 pixel wide screen is 128 pixels.
  const float drawn = targetRadius / radiusPerScreenWidth * static_cast<float>(engine::Screen::width());
  if (Vector2::distance(at, targetPosition) >= drawn) return;
  // Comes before the handler, which may call show; hiding afterwards would stop that new
  // highlight. The hide leaves target as it is, so it can still be read below.
  hide();
  GameObject* pressed = target ? target->gameObject() : nullptr;
  auto* handler = pressed ? engine::EventSystem::handlerFor(pressed, engine::kPointerClick) : nullptr;
  if (auto* h = dynamic_cast<engine::PointerHandler*>(handler)) {
    // The handler gets the target as hit and press, not the mask that took the tap.
    engine::PointerEventData e;
    e.pointerId = pointerData.pointerId;
    e.position = e.pressPosition = pointerData.position;
    e.hit = e.press = pressed;
    h->onPointerClick(e);
  }
}

GameObject* SpotlightHighlight::build(GameObject* parent) {
  auto* root = GameObject::create("SpotlightHighlight", parent, false);
  engine::RectTransform::of(root)->stretch();
  if (!parent) root->addComponent<engine::Canvas>()->sortingOrder = 90;  // over the menu's screens
  auto* h = root->addComponent<SpotlightHighlight>();

  // The mask takes every tap, so only the circle lets one through.
  h->container = uiStretched("container", root, false);
  h->maskMaterial = uiImage(h->container, "square", engine::Color(0, 0, 0, 0.75f));
  h->maskMaterial->material = engine::UiMaterial::Spotlight;

  h->boxGO = uiNode("box", h->container, {0.5f, 0.5f}, {0, 0}, {420, 150}, {0, 0}, false);
  h->box = engine::RectTransform::of(h->boxGO);
  uiImage(h->boxGO, "panel_panel")->raycastTarget = false;
  uiImage(uiStretched("frame", h->boxGO), "frame_yellow")->raycastTarget = false;
  h->title = uiText(uiNode("title", h->boxGO, {0.5f, 1}, {0, -16}, {388, 40}, {0.5f, 1}), "", 30,
                    engine::TextAnchor::MiddleLeft, UiPalette::coinColor, true);
  h->description = uiText(uiNode("description", h->boxGO, {0.5f, 0}, {0, 16}, {388, 70}, {0.5f, 0}), "", 22,
                          engine::TextAnchor::UpperLeft);
  // Each arrow sits on the box's corner nearest the circle and points at it.
  struct Corner {
    GameObject** slot;
    const char* name;
    Vector2 anchor;
    float turn;  // the up arrow turned to point at the corner
  };
  const Corner corners[] = {{&h->arrowTLGO, "arrowTL", {0, 1}, 45},
                            {&h->arrowTRGO, "arrowTR", {1, 1}, -45},
                            {&h->arrowBLGO, "arrowBL", {0, 0}, 135},
                            {&h->arrowBRGO, "arrowBR", {1, 0}, -135}};
  for (const Corner& c : corners) {
    // Anchor (0, 1) gives (-20, 20), just outside the box's top left corner.
    const Vector2 out{(c.anchor.x * 2 - 1) * 20, (c.anchor.y * 2 - 1) * 20};
    auto* arrow = uiNode(c.name, h->boxGO, c.anchor, out, {44, 44}, {0.5f, 0.5f}, false);
    arrow->transform().setLocalEulerAngles({0, 0, c.turn});
    uiImage(arrow, "icon_arrow_up", UiPalette::coinColor)->raycastTarget = false;
    *c.slot = arrow;
  }
  // Comes last, once the fields are filled, so nothing wakes half built.
  root->setActive(true);
  return root;
}

void SpotlightHighlight::registerTemplate() {
  // Repeated calls keep the first registration.
  if (!engine::Resources::exists(kTemplatePath)) engine::Resources::registerPrefab(kTemplatePath, &SpotlightHighlight::build);
}

}  // namespace game
