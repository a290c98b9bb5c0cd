// Bike paint, rider posing and visibility on the procedural bike and rider
// templates; the outlet flames; the texture scroller as drawn.
#include <gtest/gtest.h>

#include "core/bike_model.h"
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics_device.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/texture.h"
#include "race/exhaust_flame.h"
#include "race/looks/effect_templates.h"
#include "race/texture_scroller.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/looks/bike_templates.h"
#include "race/rider_body.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using game::BikePresentation;
using game::RiderBody;

// Builds one sport bike from the procedural templates. The templates have to be registered before
// the bike is instantiated by name, and the model carries two decals: the plain one in folder "0"
// and a pattern in "flames".
class BikePresentationTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::BikeModel m;
    m.model = "test_sport_rr";
    game::DecalItem plain, flames;
    plain.folder = "0";
    flames.folder = "flames";
    flames.color = Color(1, 0.8f, 0);
    m.availableDecals = {plain, flames};
    game::registerBikeTemplates({m});
    game::registerRiderTemplates();
    root = engine::Resources::instantiate("Cars/test_sport_rr");
    ASSERT_NE(root, nullptr);
    look = root->getComponent<BikePresentation>();
    bike = root->getComponent<game::BikeController>();
    ASSERT_NE(look, nullptr);
    bike->setEnabled(false);  // a still model: the drive model does not move it
  }
  // Only the main colour is filled in; the other fields of the item keep their defaults.
  static game::ColorItem colour(Color c) {
    game::ColorItem i;
    i.mainColor = c;
    return i;
  }
  static game::DecalItem decal(const char* folder, Color c) {
    game::DecalItem d;
    d.folder = folder;
    d.color = c;
    return d;
  }
  GameObject* root = nullptr;
  BikePresentation* look = nullptr;
  game::BikeController* bike = nullptr;
};

// Walks through the states in an order that matters, because where setColor writes depends on
// whether a decal is on at that moment.
TEST_F(BikePresentationTest, PaintDecalAndTyreFollowTheItems) {
  const Color red(0.8f, 0.1f, 0.1f), gold(1, 0.8f, 0), blue(0.1f, 0.2f, 0.9f);
  auto& m = *look->bodyColorMat;
  look->setColor(colour(red));
  EXPECT_EQ(m.getColor("_PatternColor"), red);
  EXPECT_EQ(m.color(), red) << "the drawn body shows the paint";

  // The decal brings its texture and puts its own gold in _MainColor, while the red paint set
  // before stays in _PatternColor.
  look->setDecal(decal("flames", gold));
  ASSERT_NE(m.getTexture("_PatternTex"), nullptr);
  EXPECT_EQ(m.getColor("_MainColor"), gold) << "the player's decal takes the decal's own colour";
  // The same call as at the start, but with a decal on: blue replaces the gold in _MainColor and
  // _PatternColor keeps the red.
  look->setColor(colour(blue));
  EXPECT_EQ(m.getColor("_MainColor"), blue) << "with a decal the paint goes to _MainColor";
  EXPECT_EQ(m.getColor("_PatternColor"), red);

  // Folder "0" means no pattern, so the texture is taken off again instead of being loaded from
  // that folder.
  look->setDecal(decal("0", gold));
  EXPECT_EQ(m.getTexture("_PatternTex"), nullptr);
  EXPECT_EQ(m.mainTexture(), nullptr);

  game::TireItem tyre;
  tyre.mainColor = Color(1, 0.84f, 0);
  look->setTires(tyre);
  EXPECT_EQ(look->tireColorMat->color(), tyre.mainColor);
}

TEST_F(BikePresentationTest, OpponentPaintsItsOwnCopiesWithTheColourItem) {
  // Taken before the opponent is painted, to show at the end that the material other bikes share
  // kept its colour.
  const Color before = look->bodyColorMat->color();
  game::TireItem tyre;
  tyre.mainColor = Color(0.1f, 0.5f, 1);
  const Color green(0.1f, 0.7f, 0.2f);
  // The decal is yellow and the paint green, so the check on _MainColor tells which of the two an
  // opponent gets. For the player's bike it is the decal's colour.
  look->SetOpponentShaders(colour(green), decal("flames", Color(1, 1, 0)), tyre);
  int painted = 0, tyres = 0;
  for (auto* r : root->getComponentsInChildren<engine::MeshRenderer>(true)) {
    // Renderers still on a shared material are passed over, since the opponent's paint must sit on
    // copies.
    if (!r->hasOwnMaterial()) continue;
    if (r->material()->name().find("color_") != std::string::npos) {
      ++painted;
      EXPECT_EQ(r->material()->getColor("_MainColor"), green) << "the colour item's colour, not the decal's";
      EXPECT_NE(r->material()->getTexture("_PatternTex"), nullptr);
    } else if (r->material()->name().find("tire_") != std::string::npos) {
      ++tyres;
      EXPECT_EQ(r->material()->color(), tyre.mainColor);
    }
  }
  // The checks in the loop run only for materials whose names match, so without these counts a
  // bike with no matching copy would pass.
  EXPECT_GT(painted, 0);
  EXPECT_GT(tyres, 0);
  EXPECT_EQ(look->bodyColorMat->color(), before) << "the shared (player) material is untouched";
}

TEST_F(BikePresentationTest, RiderFollowsTheBikeAnchors) {
  // Set before the rider is mounted. The expectations below read the factor back from the rider
  // instead of repeating the number.
  bike->xRotationFactor = 20;
  RiderBody* rider = look->SetRider();
  ASSERT_NE(rider, nullptr);
  step(3);
  auto anchor = [this](const char* name) { return root->findDeep(name)->transform().position(); };
  // Hands, feet and pelvis may be up to 0.03 units off their anchors.
  auto close = [](Vector3 a, Vector3 b) { return Vector3::distance(a, b) < 0.03f; };
  EXPECT_TRUE(close(rider->rightHand->position(), anchor("rightHandIK")));
  EXPECT_TRUE(close(rider->leftHand->position(), anchor("leftHandIK")));
  EXPECT_TRUE(close(root->findDeep("Biped_RightFoot")->transform().position(), anchor("rightFootIK")));
  EXPECT_TRUE(close(root->findDeep("Biped_LeftFoot")->transform().position(), anchor("leftFootIK")));
  EXPECT_TRUE(close(rider->riderPelvis->position(), anchor("pelvisPos")));

  // Steering shifts the pelvis by xf x dirFactor x 0.005 once dirFactor settles.
  bike->steeringAngle = 1;
  bike->currentSpeed = 0;
  // A step is a sixtieth of a second, so this gives dirFactor two seconds to settle near 1 before
  // the offsets are measured.
  step(120);
  EXPECT_NEAR(rider->dirFactor, 1, 1e-3);
  const float pivotX = rider->pelvisPivot->localPosition().x;
  // The shift is measured from the pelvis pivot. With a factor of 20 and dirFactor at 1 it comes
  // to 20 x 0.005 = 0.1.
  EXPECT_NEAR(rider->riderPelvis->localPosition().x, pivotX + rider->xRotationFactor * 0.005f, 1e-3);
  // The spine leans the other way and twice as far as the pelvis: with a factor of 20, to -0.2.
  EXPECT_NEAR(rider->spinePivot->localPosition().x, -rider->xRotationFactor * 0.01f, 1e-3);
  EXPECT_TRUE(close(rider->rightHand->position(), anchor("rightHandIK"))) << "hands stay on the turned bar";

  // Speed folds the spine anchor forward; the first third of a front lift undoes it.
  const float restZ = rider->spineBasePos.z;
  bike->currentSpeed = 150;
  step(120);
  // Worked out after the two seconds, because the pivot's forward direction can change while the
  // rider folds, and the offset has to match the settled pose.
  const float fold = rider->spinePivot->forward().z * rider->riderFoldFactor * 0.6f;
  EXPECT_NEAR(rider->spinePivot->localPosition().z, restZ + fold, 1e-3);
  // 0.4 is past the first third of the lift, so the fold is undone completely and the spine is
  // back at its rest depth even though the speed is still 150.
  bike->frontLiftDuration = 0.4f;
  step(120);
  EXPECT_NEAR(rider->spinePivot->localPosition().z, restZ, 1e-3);
}

TEST_F(BikePresentationTest, HidingAndBlinkingKeepTheHeadAsHidden) {
  RiderBody* rider = look->SetRider();
  ASSERT_NE(rider, nullptr);
  // Helmet, head and eyes are told from the rest of the rider by parts of their object names, so
  // renaming those meshes in the templates changes what this test counts as head.
  auto head = [](const GameObject* g) {
    const auto& n = g->name();
    return n.find("_helm") != std::string::npos || n.find("streetbiker_head") != std::string::npos ||
           n.find("eye") != std::string::npos;
  };
  // Checks every renderer object against one state for the head and one for the body. At least
  // three head parts must be found, or the head's state would go unchecked.
  auto expectParts = [&](bool headOn, bool bodyOn, const char* when) {
    int heads = 0;
    for (auto* g : rider->renderers) {
      if (head(g)) ++heads;
      EXPECT_EQ(g->activeSelf(), head(g) ? headOn : bodyOn) << g->name() << " " << when;
    }
    EXPECT_GE(heads, 3);
  };
  // Hiding the rider takes away the head alone; the body stays in view for the first person
  // camera.
  look->hideRider(true);
  expectParts(false, true, "hidden");
  EXPECT_TRUE(look->dashboardTransform->gameObject()->activeSelf()) << "first person shows the dashboard";
  // A blink flips what is visible, but it must remember the hidden head: the off phase clears
  // everything, and the on phase brings back the body without the head.
  rider->ToggleRenderers();
  expectParts(false, false, "hidden, blink off");
  rider->ToggleRenderers();
  expectParts(false, true, "hidden, blink on");
  rider->ToggleRenderers();  // blinking can end on an off phase
  rider->RestoreVisibility();
  expectParts(false, true, "hidden, after blinking");

  look->hideRider(false);
  expectParts(true, true, "shown");
  rider->ToggleRenderers();
  expectParts(false, false, "shown, blink off");
  // Ends a blink through the presentation instead of the rider. The head comes back as well this
  // time, because hideRider(false) came before.
  look->showRenderers();
  expectParts(true, true, "shown, after blinking");
}

TEST_F(BikePresentationTest, OutletFlamesBurnOnlyWhenTurnedOn) {
  // The effect templates are registered before prepareForGame, after which the outlets must have
  // their flame controllers, with one muzzle system for each.
  game::registerEffectTemplates();
  look->prepareForGame();
  step(2);
  ASSERT_FALSE(look->exhaustControllers.empty());
  ASSERT_EQ(look->muzzleParticleSystems.size(), look->exhaustControllers.size());
  auto burning = [&] {
    int n = 0;
    // Adds one for each outlet whose fire exists and is playing; an outlet without a fire counts
    // as not burning.
    for (auto* e : look->exhaustControllers) n += e->fire && e->fire->isPlaying();
    return n;
  };
  EXPECT_EQ(burning(), 0) << "no flame before nitro";
  for (auto* m : look->muzzleParticleSystems) EXPECT_FALSE(m->isPlaying()) << "no backfire before a gear change";

  look->turnExhaustOn();
  step(2);
  // Every outlet has to burn, not just one of them.
  EXPECT_EQ(burning(), static_cast<int>(look->exhaustControllers.size()));
  look->turnExhaustOff();
  step(60);  // the last particles live out
  EXPECT_EQ(burning(), 0);

  // The crash sparks wait at the start line for the first crash.
  auto* sparks = engine::Resources::instantiate("Effects/CrashSparks");
  ASSERT_NE(sparks, nullptr);
  step(1);
  EXPECT_FALSE(sparks->getComponentInChildren<engine::ParticleSystem>(true)->isPlaying());
}

// A texture of four coloured columns on a card that fills an unlit view.
class ScrolledTextureTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* camObject = GameObject::create("camera");
    cam = camObject->addComponent<engine::Camera>();
    cam->fieldOfView = 60;
    // Eight texels a column: the software renderer spreads coordinates over (width - 1) texels.
    std::vector<uint8_t> px;
    // Four columns of eight texels with four bytes each, which makes one row of 32 texels.
    for (Color c : kColumns)
      for (int k = 0; k < 8; ++k)
        for (float f : {c.r, c.g, c.b, c.a}) px.push_back(static_cast<uint8_t>(f * 255));
    auto material = std::make_shared<engine::Material>("columns", Color::white());
    // Unlit, so that the pixels read back are the texture's own colours and can be matched to a
    // column.
    material->setUnlit(true);
    // Half the width is 4 x 2 x tan 30, about 4.62. Half the height is 2 where the view needs
    // about 1.15, so no background shows above or below.
    material->setMainTexture(std::make_shared<engine::Texture>(32, 1, std::move(px)));
    // Exactly the view's width at z 2 (60 degrees high, four times as wide), a little taller.
    const float w = 4 * 2 * std::tan(30 * 3.14159265f / 180), h = 2;
    auto card = engine::Mesh::custom({{-w, -h, 2}, {-w, h, 2}, {w, h, 2}, {w, -h, 2}}, {0, 1, 2, 0, 2, 3},
                                     {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    renderer = GameObject::create("card")->addComponent<engine::MeshRenderer>(card, material);
    // Four times as wide as high, as the card's width assumes; another shape would move the
    // columns away from the places columnsSeen() reads.
    device = engine::GraphicsDevice::createOffscreen(80, 20);
  }
  // The colour column seen at each quarter of the picture, left to right.
  std::vector<int> columnsSeen() {
    device->clear(Color::black());
    engine::SceneRenderer::renderCamera(*cam, *device);
    std::vector<int> seen;
    // The middles of the four quarters, each 20 pixels wide, so small rounding at a column's edge
    // does not change the answer.
    for (int x : {10, 30, 50, 70}) {
      const Color p = device->pixel(x, 10);
      // Stays -1 when the pixel is near none of the four colours, so a wrong picture cannot pass
      // for a column.
      int best = -1;
      for (int i = 0; i < 4; ++i)
        if (std::fabs(p.r - kColumns[i].r) + std::fabs(p.g - kColumns[i].g) + std::fabs(p.b - kColumns[i].b) < 0.1f)
          best = i;
      seen.push_back(best);
    }
    return seen;
  }
  static constexpr Color kColumns[4] = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1)};
  engine::Camera* cam = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  std::unique_ptr<engine::GraphicsDevice> device;
};

TEST_F(ScrolledTextureTest, OffsetWrapsTheTextureAsDrawn) {
  struct Case {
    float offset;
    std::vector<int> columns;
  };
  // An offset of 0.25 moves on by one column. -0.25 wraps round to the last one, and 2.5 counts as
  // 0.5. With 0.74 the first quarter reads at 0.125 + 0.74 = 0.865, still inside column 3.
  for (const Case& c : {Case{0, {0, 1, 2, 3}}, Case{0.25f, {1, 2, 3, 0}}, Case{-0.25f, {3, 0, 1, 2}},
                        Case{2.5f, {2, 3, 0, 1}}, Case{0.74f, {3, 0, 1, 2}}}) {
    SCOPED_TRACE(c.offset);
    renderer->material()->setMainTextureOffset({c.offset, 0});
    EXPECT_EQ(columnsSeen(), c.columns);
  }
}

TEST_F(ScrolledTextureTest, ScrollerMovesItsOwnMaterialWithTheGameClock) {
  // Held before the scroller is added, so the test can show later that the scroller moved a copy
  // and left this material alone.
  auto shared = renderer->sharedMaterial();
  auto* scroller = renderer->gameObject()->addComponent<game::TextureScroller>();
  scroller->scrollSpeed_X = 0.25f;
  scroller->scrollSpeed_Y = 0;
  // The frames add up to 1, 31 and 121, so the offset is checked against the running clock and not
  // against a single step.
  for (int frames : {1, 30, 90}) {
    step(frames);
    const double t = engine::Time::time();
    // Keeps the fraction of the distance scrolled: at 6 seconds, 6 x 0.25 = 1.5 gives 0.5. It is
    // computed in double before narrowing, so the small tolerance holds.
    const float expected = static_cast<float>(t * 0.25 - std::floor(t * 0.25));
    EXPECT_NEAR(renderer->material()->mainTextureOffset().x, expected, 1e-5f) << "at " << t << " s";
  }
  EXPECT_EQ(shared->mainTextureOffset().x, 0.0f) << "other renderers of the material stay put";
  // One second at a quarter of a width a second: the picture moved one column on.
  const std::vector<int> before = columnsSeen();
  step(60);
  std::vector<int> after = columnsSeen();
  // A quarter showing column 3 must show column 0 next, hence the remainder.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], (before[i] + 1) % 4) << "quarter " << i;
}

}  // namespace
