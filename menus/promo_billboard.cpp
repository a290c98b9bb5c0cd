/*
 * The first app in the synced list drives everything: updateTexture fetches its picture and
 * caption at start and whenever the settings report a change. The board and its tap area come on
 * only once a picture has arrived. Each frame, update places the caption over the board and turns
 * a short press into a ray test against the tap area. A hit goes to tapped, which applies the
 * remaining conditions before opening the link.
 */
#include "menus/promo_billboard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_root.h"
#include "core/game_utilities.h"
#include "core/synced_settings.h"
#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_texture.h"
#include "menus/main_menu_controller.h"
#include "menus/store_screen.h"
#include "platform/url_opener.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

const PromoAppEntry* firstApp() {
  // The pointer leads into the synced list, so callers fetch it anew instead of keeping it across
  // a settings change.
  auto* root = GameRoot::instance();
  return root && !root->syncedData.exitApps.empty() ? &root->syncedData.exitApps.front() : nullptr;
}

// A press that travels further than this is a drag of the camera, not a tap.
constexpr float kTapSlop = 10;

}  // namespace

std::string PromoBillboard::caption(const std::string& name) {
  size_t letters = 0, at = 0;
  while (at < name.size() && letters < kCaptionLength) {
    const auto c = static_cast<unsigned char>(name[at]);
    // The lead byte of a UTF-8 letter tells its length, so a cut never falls inside a letter: 25
    // two-byte letters give 50 bytes. A stray continuation byte counts as one letter.
    at += c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    ++letters;
  }
  // A name that ends in the middle of a letter can push the position past its end, hence the min.
  return name.substr(0, std::min(at, name.size()));
}

void PromoBillboard::start() { updateTexture(); }

void PromoBillboard::onEnable() {
  // Subscribed only while enabled; clearing in onDisable keeps a later enabling from doubling the
  // calls.
  subscriptions_ += SyncedSettings::settingsReady.subscribe([this] { updateTexture(); });
  subscriptions_ += SyncedSettings::exitAppsChanged.subscribe([this] { updateTexture(); });
}

void PromoBillboard::onDisable() { subscriptions_.clear(); }

void PromoBillboard::updateTexture() {
  const PromoAppEntry* app = firstApp();
  if (!app) {
    if (billboard) billboard->setActive(false);
    boxCollider.enabled = false;
    return;
  }
  // An incomplete entry changes nothing: whatever the board showed before stays.
  if (app->image.empty() || app->name.empty()) return;
  // Downloaded on every update, nothing kept: a later picture replaces an earlier one.
  GameUtilities::loadImageWithCache(app->image, this, [this](std::shared_ptr<engine::UiTexture> picture) {
    if (!picture) return;  // a failed download leaves the billboard as it was
    if (meshRenderer)
      if (auto* m = meshRenderer->material()) m->setMainTexture(picture->texture());
    // Waits for the picture, so a board that was hidden does not appear without one.
    if (billboard) billboard->setActive(true);
    boxCollider.enabled = true;
  });
  // Set without waiting for the download; placeCaption keeps the text hidden as long as the board
  // is.
  if (textMesh) textMesh->setText(caption(app->name));
}

void PromoBillboard::tapped() {
  const PromoAppEntry* app = firstApp();
  const engine::Camera* cam = engine::Camera::main();
  if (!app || !cam || MainMenuController::menuState != MenuState::CARSELECT || StoreScreen::isOpen()) return;
  const float yaw = cam->transform().eulerAngles().y;
  // The camera must face the board: the open range from 107 to 247 degrees is 140 wide, centred on
  // 177.
  if (!(yaw > 107 && yaw < 247)) return;
  if (!isSecureLink(app->url)) {
    engine::log::warn("billboard link \"{}\" not opened: only https links are", app->url);
    return;
  }
  platform::UrlOpener::open(app->url);
}

bool PromoBillboard::hitBy(Vector2 screenPoint, const engine::Camera& camera) const {
  // A board that is hidden or has no picture yet cannot be hit.
  if (!boxCollider.enabled || !billboard || !billboard->activeInHierarchy()) return false;
  const auto& t = billboard->transform();
  // Moving both ends of the ray into the board's own space lets the box be tested along plain
  // axes, however the board is turned or scaled.
  const Vector3 a = t.inverseTransformPoint(camera.screenToWorldPoint({screenPoint.x, screenPoint.y, camera.effectiveNear()}));
  const Vector3 b = t.inverseTransformPoint(camera.screenToWorldPoint({screenPoint.x, screenPoint.y, camera.effectiveFar()}));
  // The segment from the near to the far plane against the box, slab by slab.
  float enter = 0, leave = 1;
  const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
  const float lo[3] = {boxCollider.center.x - boxCollider.size.x / 2, boxCollider.center.y - boxCollider.size.y / 2,
                       boxCollider.center.z - boxCollider.size.z / 2};
  const float hi[3] = {lo[0] + boxCollider.size.x, lo[1] + boxCollider.size.y, lo[2] + boxCollider.size.z};
  for (int i = 0; i < 3; ++i) {
    const float d = to[i] - from[i];
    // The ray runs parallel to this pair of faces: dividing would blow up, so it only has to lie
    // between them.
    if (std::fabs(d) < 1e-9f) {
      if (from[i] < lo[i] || from[i] > hi[i]) return false;
      continue;
    }
    // Fractions of the way along the segment. From -2 to 2 through a box from -0.5 to 0.5 gives
    // 0.375 and 0.625.
    float t0 = (lo[i] - from[i]) / d, t1 = (hi[i] - from[i]) / d;
    // A ray running towards smaller values meets the high face first.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    // The ray must be inside all three slabs at once. If one axis gives 0.375 to 0.625 and the
    // next 0.7 to 0.9, it has left the first before entering the second and misses.
    if (enter > leave) return false;
  }
  return true;
}

void PromoBillboard::update() {
  // Comes first because the tap handling below returns early on most frames, and the caption has
  // to follow the camera on all of them.
  placeCaption();
  // A tap: pressed and let go again without travelling, on no interface widget.
  const Vector2 at = engine::Input::mousePosition();
  if (engine::Input::getMouseButtonDown(0)) {
    pressed_ = true;
    pressedAt_ = at;
  }
  // A release counts only after a press seen here, and each press is used up by one release.
  if (!engine::Input::getMouseButtonUp(0) || !pressed_) return;
  pressed_ = false;
  // Only the straight distance between press and release is measured, in the units of the mouse
  // position.
  if (Vector2::distance(at, pressedAt_) > kTapSlop || engine::EventSystem::current().raycast(at)) return;
  const engine::Camera* cam = engine::Camera::main();
  // Mouse positions count from the top and hitBy from the bottom: at a height of 1080, y 200
  // becomes 880.
  if (cam && hitBy({at.x, static_cast<float>(engine::Screen::height()) - at.y}, *cam)) tapped();
}

void PromoBillboard::placeCaption() {
  if (!textMesh) return;
  const engine::Camera* cam = engine::Camera::main();
  const bool shown = cam && billboard && billboard->activeInHierarchy();
  Vector3 screen;
  if (shown) screen = cam->worldToScreenPoint(billboard->transform().transformPoint(captionAnchor));
  // A point behind the camera still projects to screen coordinates, so depth must be positive or
  // the caption would appear while the player looks away.
  textMesh->gameObject()->setActive(shown && screen.z > 0);
  if (!shown || screen.z <= 0) return;
  auto* rt = textMesh->gameObject()->getComponent<engine::RectTransform>();
  auto* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return;
  const Vector2 c = canvas->screenToCanvas({screen.x, static_cast<float>(engine::Screen::height()) - screen.y});
  // The position is set as an offset from the parent's centre: canvas point (300, 200) with the
  // parent centred on (100, 50) gives (200, 150). Without a parent the canvas point is used as it
  // is.
  const Vector2 parentOrigin = rt->parentRect() ? rt->parentRect()->canvasRect().center() : Vector2{};
  rt->setAnchoredPosition(c - parentOrigin);
}

}  // namespace game
