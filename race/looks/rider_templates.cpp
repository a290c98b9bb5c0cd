// "Driver/<rider>": a jointed rider figure (pelvis, spine, head, two-bone arms
// and legs) whose limbs the bike's anchors pose; each figure has its own build
// and colours, the suit and helmet textures come by suit index.
#include <cstdint>
#include <vector>

#include "core/game_types.h"
#include "engine/core/resources.h"
#include "engine/ik/two_bone_ik.h"
#include "engine/render/texture.h"
#include "race/looks/bike_templates.h"
#include "race/looks/look_parts.h"
#include "race/rider_body.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace looks;

namespace {

// Holds the build of one figure. figureFor fills it by position, so the order of the fields
// matters: width and bulk are both floats, and swapping them would still compile while giving
// wrong proportions.
struct Figure {
  float width;       // shoulder width
  float bulk;        // limb and torso thickness
  Color accent;      // gloves and boots
  bool openHelmet;   // the bobber's open face shows the head
};

// Models without a case of their own get the default build, so a new enum value still yields a
// complete figure. Bulk works as a factor around 1: the Bobber's 1.25 makes buildRider's base
// thickness t 0.12 * 1.25 = 0.15.
Figure figureFor(RiderModel m) {
  switch (m) {
    case RiderModel::Bobber: return {0.46f, 1.25f, Color(0.35f, 0.2f, 0.1f), true};
    case RiderModel::Racer: return {0.4f, 0.95f, Color(0.9f, 0.9f, 0.9f), false};
    case RiderModel::Urbanman: return {0.42f, 1.05f, Color(0.2f, 0.2f, 0.25f), true};
    case RiderModel::Biker: return {0.44f, 1.15f, Color(0.1f, 0.1f, 0.1f), false};
    default: return {0.42f, 1.0f, Color(0.15f, 0.15f, 0.15f), false};
  }
}

// Paints a 16 x 16 opaque texture with one stripe: columns 6 to 9 for a helmet, so it runs down
// the image, or rows 5 to 7 for a suit, so it runs across.
std::shared_ptr<engine::Texture> suit(Color main, Color stripe, bool helmet) {
  const int n = 16;
  std::vector<uint8_t> px(static_cast<size_t>(n * n * 4));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      bool s = helmet ? (x >= 6 && x <= 9) : (y >= 5 && y <= 7);
      Color c = s ? stripe : main;
      size_t i = static_cast<size_t>((y * n + x) * 4);
      // The cast truncates and nothing clamps, so channels must lie within 0 to 1; 0.9 becomes
      // 229.
      px[i] = static_cast<uint8_t>(c.r * 255);
      px[i + 1] = static_cast<uint8_t>(c.g * 255);
      px[i + 2] = static_cast<uint8_t>(c.b * 255);
      px[i + 3] = 255;
    }
  return std::make_shared<engine::Texture>(n, n, std::move(px));
}

// One limb: root, mid and end joints hanging down, each with a mesh on its bone.
struct Limb {
  GameObject *root, *mid, *end;
};
Limb limb(GameObject* parent, const std::string& side, const char* a, const char* b, const char* c, Vector3 at,
          float upper, float lower, float thick, std::shared_ptr<engine::Material> mat) {
  Limb l;
  // Each joint is a child of the one before it, so turning the root carries the whole limb along.
  // The side goes into every name, which keeps left and right joints apart.
  l.root = node("Biped_" + side + a, parent, at);
  // The box is centred halfway down the bone and made 0.04 longer, so a 0.44 thigh gets a 0.48 box
  // reaching 0.02 past each joint. That overlap covers the gap a bent joint would open.
  box(side + a + "_mesh", l.root, {0, -upper / 2, 0}, {thick, upper + 0.04f, thick}, mat);
  l.mid = node("Biped_" + side + b, l.root, {0, -upper, 0.001f});
  box(side + b + "_mesh", l.mid, {0, -lower / 2, 0}, {thick * 0.85f, lower + 0.03f, thick * 0.85f}, mat);
  l.end = node("Biped_" + side + c, l.mid, {0, -lower, 0});
  return l;
}

// The solver sits on the figure's root rather than on the limb, and it keeps pointers to
// transforms inside the same figure. Those joints and the pole must therefore live as long as the
// component does.
void addIk(GameObject* root, const Limb& l, GameObject* pole) {
  auto* ik = root->addComponent<engine::TwoBoneIk>();
  ik->root = &l.root->transform();
  ik->mid = &l.mid->transform();
  ik->end = &l.end->transform();
  ik->pole = &pole->transform();
}

void fingers(GameObject* hand, const std::string& side, std::shared_ptr<engine::Material> mat) {
  const char* names[] = {"Thumb", "Index", "Middle", "Ring", "Pinky"};
  for (int f = 0; f < 5; ++f) {
    // Spreads the five chains sideways from -0.036 for f = 0 to 0.036 for f = 4, with the thumb
    // set forward. Each chain has three nested joints and no mesh of its own; the single glove box
    // below is all that shows.
    GameObject* j = node("Biped_" + side + "Hand" + names[f] + "1", hand, {(f - 2) * 0.018f, -0.05f, f == 0 ? 0.03f : 0});
    for (int k = 2; k <= 3; ++k) j = node("Biped_" + side + "Hand" + names[f] + std::to_string(k), j, {0, -0.025f, 0});
    (void)j;
  }
  box(side + "glove", hand, {0, -0.04f, 0}, {0.08f, 0.1f, 0.1f}, mat);
}

GameObject* buildRider(RiderModel model, GameObject* parent) {
  const Figure fig = figureFor(model);
  // Created inactive and switched on at the end, so that the components do not wake before their
  // bones, poles and renderer list are filled in.
  auto* root = GameObject::create("Driver/" + enumName(model), parent, false);
  auto* rb = root->addComponent<RiderBody>();
  auto suitMat = material("rider_suit", Color(0.8f, 0.8f, 0.8f));
  auto helmetMat = material("rider_helmet", Color(0.8f, 0.8f, 0.8f));
  auto accent = material("rider_gear", fig.accent);
  auto skin = material("rider_skin", Color(0.85f, 0.65f, 0.5f));
  auto visor = material("rider_visor", Color(0.05f, 0.05f, 0.08f));
  const float t = 0.12f * fig.bulk;

  // The height puts the soles on the ground at rest: 0.97 less 0.04 to the hip, 0.44 and 0.42 of
  // leg leaves the foot at 0.07, and the boot reaches 0.075 below that.
  auto* pelvis = node("Biped_Pelvis", root, {0, 0.97f, -0.24f});
  auto* suitGroup = node("suit", pelvis, {});
  box("hips_suit", suitGroup, {0, 0, 0}, {0.34f * fig.bulk, 0.18f, 0.26f}, suitMat);
  auto* spine = node("Biped_Spine", pelvis, {0, 0.08f, 0});
  box("torso_suit", spine, {0, 0.27f, 0}, {fig.width * 0.85f, 0.5f, 0.24f * fig.bulk}, suitMat);
  auto* head = node("Biped_Head", spine, {0, 0.64f, 0});
  ball("streetbiker_head", head, {0, 0.02f, 0}, 0.1f, skin);
  auto* helmet = node("helmet", head, {});
  ball("rider_helm", helmet, {0, 0.05f, 0}, fig.openHelmet ? 0.135f : 0.155f, helmetMat);
  if (!fig.openHelmet) box("visor_helm", helmet, {0, 0.05f, 0.12f}, {0.2f, 0.08f, 0.06f}, visor);
  ball("eye_left", head, {-0.035f, 0.04f, 0.085f}, 0.015f, visor);
  ball("eye_right", head, {0.035f, 0.04f, 0.085f}, 0.015f, visor);

  auto* rArm = spine;  // arms hang from the shoulders
  Limb ra = limb(rArm, "Right", "UpperArm", "Forearm", "Hand", {fig.width / 2, 0.48f, 0}, 0.3f, 0.28f, t * 0.9f, suitMat);
  Limb la = limb(rArm, "Left", "UpperArm", "Forearm", "Hand", {-fig.width / 2, 0.48f, 0}, 0.3f, 0.28f, t * 0.9f, suitMat);
  fingers(ra.end, "Right", accent);
  fingers(la.end, "Left", accent);
  Limb rl = limb(pelvis, "Right", "Thigh", "Calf", "Foot", {0.12f, -0.04f, 0}, 0.44f, 0.42f, t * 1.2f, suitMat);
  Limb ll = limb(pelvis, "Left", "Thigh", "Calf", "Foot", {-0.12f, -0.04f, 0}, 0.44f, 0.42f, t * 1.2f, suitMat);
  box("RightBoot", rl.end, {0, -0.03f, 0.06f}, {0.11f, 0.09f, 0.24f}, accent);
  box("LeftBoot", ll.end, {0, -0.03f, 0.06f}, {0.11f, 0.09f, 0.24f}, accent);

  // Elbows bend out and back, knees forward and out.
  auto* rElbow = node("rightElbowPole", spine, {0.7f, 0.3f, -0.6f});
  auto* lElbow = node("leftElbowPole", spine, {-0.7f, 0.3f, -0.6f});
  auto* rKnee = node("rightKneePole", pelvis, {0.35f, 0, 1.2f});
  auto* lKnee = node("leftKneePole", pelvis, {-0.35f, 0, 1.2f});
  addIk(root, ra, rElbow);
  addIk(root, la, lElbow);
  addIk(root, rl, rKnee);
  addIk(root, ll, lKnee);

  rb->riderPelvis = &pelvis->transform();
  rb->spineBone = &spine->transform();
  rb->headBone = &head->transform();
  rb->headPivot = &head->transform();
  rb->leftHand = &la.end->transform();
  rb->rightHand = &ra.end->transform();
  rb->bodyMaterial = suitGroup;
  rb->helmetMaterial = helmet;
  // Must come after the last box or ball, since a mesh added later would be missing from the list.
  for (auto* r : root->getComponentsInChildren<engine::MeshRenderer>(true)) rb->renderers.push_back(r->gameObject());
  root->setActive(true);
  return root;
}

}  // namespace

void registerRiderTemplates() {
  // Suits by index: leathers in the game's three liveries.
  const Color suits[][2] = {{{0.12f, 0.12f, 0.14f}, {0.85f, 0.1f, 0.1f}},
                            {{0.1f, 0.25f, 0.6f}, {0.95f, 0.95f, 0.95f}},
                            {{0.9f, 0.9f, 0.9f}, {0.1f, 0.6f, 0.2f}}};
  // The bound has to match the rows of suits. The helmet takes the same two colours swapped, so
  // suit 0 pairs a dark suit striped in red with a red helmet striped in dark.
  for (int i = 0; i < 3; ++i) {
    engine::Resources::add<engine::Texture>("Driver/Textures/body_v" + std::to_string(i), suit(suits[i][0], suits[i][1], false));
    engine::Resources::add<engine::Texture>("Driver/Textures/helmet_v" + std::to_string(i), suit(suits[i][1], suits[i][0], true));
  }
  for (int m = 0; m < enumCount<RiderModel>(); ++m) {
    const auto model = static_cast<RiderModel>(m);
    // The model is captured by value, as the builder outlives this loop.
    engine::Resources::registerPrefab("Driver/" + enumName(model),
                                      [model](GameObject* parent) { return buildRider(model, parent); });
  }
}

}  // namespace game
