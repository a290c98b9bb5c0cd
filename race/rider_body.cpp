/*
 * Poses the rider on the bike and controls how the body looks. update() smooths the steering into
 * a lean factor and shifts pelvis and spine pivot by it; lateUpdate() then turns the spine and
 * head bones towards their anchors, so it depends on the pivots placed before. The suit textures,
 * the visibility of head parts and the finger grip are set by separate calls.
 */
#include "race/rider_body.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "race/bike_controller.h"

namespace game {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
namespace mathf = engine::mathf;

namespace {
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

// Matches by substring, so any part with "eye" in its name counts as a head part.
bool RiderBody::isHeadPart(const engine::GameObject* g) {
  const auto& n = g->name();
  return contains(n, "_helm") || contains(n, "streetbiker_head") || contains(n, "eye");
}

void RiderBody::start() {
  // The resting position is kept because update() measures the height and forward offsets from it;
  // measuring from the current position would let them pile up.
  if (spinePivot) spinePos = spineBasePos = spinePivot->localPosition();
  if (riderPelvis && pelvisPivot) {
    riderPelvis->setPosition(pelvisPivot->position());
    riderPelvis->setRotation(pelvisPivot->rotation());
  }
  paintSuit();
}

void RiderBody::paintSuit() {
  auto paint = [](engine::GameObject* g, const std::string& path) {
    if (!g) return;
    auto tex = engine::Resources::get<engine::Texture>(path);
    // A missing texture leaves the current look, colour included, as it is.
    if (!tex) return;
    // The shared material: every part of the suit (or helmet) wears it.
    auto* r = g->getComponentInChildren<engine::MeshRenderer>(true);
    auto m = r ? r->sharedMaterial() : nullptr;
    if (!m) return;
    m->setMainTexture(tex);
    // White stops an earlier colour from tinting the new texture.
    m->setColor(engine::Color::white());
  };
  paint(bodyMaterial, "Driver/Textures/body_v" + std::to_string(suitIndex));
  paint(helmetMaterial, "Driver/Textures/helmet_v" + std::to_string(suitIndex));
}

void RiderBody::update() {
  const float dt = engine::Time::deltaTime();
  const float xf = xRotationFactor;
  if (editMode) {
    if (!carController || !carController->bodyTransform) return;
    float d = carController->bodyTransform->localEulerAngles().z;
    dirFactor += ((d > 90 ? 360 - d : d) / 10 - dirFactor) * mathf::clamp01(5 * dt);
    if (riderPelvis && pelvisPivot) {
      auto p = pelvisPivot->localPosition();
      riderPelvis->setLocalPosition({p.x + xf * dirFactor * 0.005f, p.y, p.z});
      riderPelvis->setPosition(pelvisPivot->position());
      riderPelvis->setRotation(pelvisPivot->rotation());
    }
    return;
  }
  if (!carController) return;
  // Closes a fifth of the gap in a 0.02 s frame; the clamp prevents overshoot on long frames.
  dirFactor += (carController->steeringAngle - dirFactor) * mathf::clamp01(10 * dt);
  if (riderPelvis && pelvisPivot) {
    // Offsets from the pivot, not from the pelvis itself, so the shift cannot add up over frames.
    // With both factors' product at 10 it is 0.05.
    auto p = pelvisPivot->localPosition();
    riderPelvis->setLocalPosition({p.x + xf * dirFactor * 0.005f, p.y, p.z});
  }
  if (spinePivot) {
    // The crouch grows up to speed 150 and fades out over the first third of a second of front
    // lift. With a fold factor of 1, speed 75 gives 0.3 with the wheel down and 0.21 after 0.1 s
    // of lift.
    const float fold = riderFoldFactor * mathf::clamp01(1 - 3 * carController->frontLiftDuration) *
                       mathf::clamp01(carController->currentSpeed / 150) * 0.6f;
    const Vector3 fwd = spinePivot->forward();
    spinePos = {-xf * dirFactor * 0.01f, spineBasePos.y + fwd.y * fold, spineBasePos.z + fwd.z * fold};
    // The spine pivot eases towards its goal, which lies on the opposite side from the pelvis
    // shift.
    spinePivot->setLocalPosition(Vector3::lerp(spinePivot->localPosition(), spinePos, mathf::clamp01(10 * dt)));
  }
}

// Before the limbs' IK (created after this component): the spine leans to its
// anchor and the head turns to the look target, so the arms reach from there.
void RiderBody::lateUpdate() {
  if (spineBone && spinePivot && riderPelvis) {
    Vector3 to = spinePivot->position() - spineBone->position();
    // Direction to the anchor; when the two nearly coincide there is nothing to normalise and the
    // bone keeps its rotation.
    if (to.sqrMagnitude() > 1e-6f) {
      Quaternion base = riderPelvis->rotation();
      // Rebuilt from the pelvis rotation each frame, so the spine follows the hips' twist and no
      // error accumulates.
      spineBone->setRotation(Quaternion::fromToRotation(base * Vector3::up(), to.normalized()) * base);
    }
  }
  if (headBone && lookatPivot) {
    Vector3 to = lookatPivot->position() - headBone->position();
    if (to.sqrMagnitude() > 1e-6f) {
      // Uses the spine as just turned above, so the spine must be solved before the head.
      Vector3 up = spineBone ? spineBone->up() : Vector3::up();
      headBone->setRotation(Quaternion::lookRotation(to.normalized(), up));
    }
  }
}

void RiderBody::HideRider(bool hide) {
  isVisible = !hide;
  for (auto* g : renderers) {
    if (!g) continue;
    // Parts other than the head, helmet and eyes are switched on in both cases, which also undoes
    // an earlier toggle.
    const auto& n = g->name();
    if (contains(n, "_helm") || contains(n, "streetbiker_head")) g->setActive(!hide);
    else g->setActive(!(hide && contains(n, "eye")));
  }
}

void RiderBody::ToggleRenderers() {
  for (auto* g : renderers) {
    if (!g) continue;
    // Head parts stay off while the rider is hidden; flipping them would bring the head back into
    // view.
    if (!isVisible && isHeadPart(g)) g->setActive(false);
    else g->setActive(!g->activeSelf());
  }
}

void RiderBody::SetRider() {
  auto pose = [](Transform* hand, const char* thumbName, std::array<Vector3, 3> thumb, std::array<float, 3> z) {
    if (!hand) return;
    // Takes the first five children of the hand as fingers and follows the first child of each
    // joint, up to three deep; shorter chains just end early.
    for (int i = 0; i < hand->childCount() && i < 5; ++i) {
      Transform* joint = hand->getChild(i);
      const bool isThumb = joint->gameObject()->name() == thumbName;
      for (int j = 0; j < 3 && joint; ++j) {
        if (isThumb) {
          joint->setLocalEulerAngles(thumb[static_cast<size_t>(j)]);
        } else {
          // Fingers change only their z bend and keep x and y, while the thumb gets all three
          // angles. The second joint of a left finger bends to 70, of a right one to -70.
          auto e = joint->localEulerAngles();
          joint->setLocalEulerAngles({e.x, e.y, z[static_cast<size_t>(j)]});
        }
        joint = joint->childCount() > 0 ? joint->getChild(0) : nullptr;
      }
    }
  };
  pose(leftHand, "Biped_LeftHandThumb1", {Vector3{37, 50, 45}, Vector3{0, 7, 6}, Vector3{7, -26, 13}}, {75, 70, 30});
  pose(rightHand, "Biped_RightHandThumb1", {Vector3{0, 23, 338}, Vector3{0, 343, 16}, Vector3{7, 334, 13}},
       {-75, -70, -30});
}

}  // namespace game
