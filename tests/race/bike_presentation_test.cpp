// Bike paint, rider posing and visibility on the procedural bike and rider templates.
#include <gtest/gtest.h>

#include "core/bike_model.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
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

TEST_F(BikePresentationTest, PaintDecalAndTyreFollowTheItems) {
  const Color red(0.8f, 0.1f, 0.1f), gold(1, 0.8f, 0), blue(0.1f, 0.2f, 0.9f);
  auto& m = *look->bodyColorMat;
  look->setColor(colour(red));
  EXPECT_EQ(m.getColor("_PatternColor"), red);
  EXPECT_EQ(m.color(), red) << "the drawn body shows the paint";

  look->setDecal(decal("flames", gold));
  ASSERT_NE(m.getTexture("_PatternTex"), nullptr);
  EXPECT_EQ(m.getColor("_MainColor"), gold) << "the player's decal takes the decal's own colour";
  look->setColor(colour(blue));
  EXPECT_EQ(m.getColor("_MainColor"), blue) << "with a decal the paint goes to _MainColor";
  EXPECT_EQ(m.getColor("_PatternColor"), red);

  look->setDecal(decal("0", gold));
  EXPECT_EQ(m.getTexture("_PatternTex"), nullptr);
  EXPECT_EQ(m.mainTexture(), nullptr);

  game::TireItem tyre;
  tyre.mainColor = Color(1, 0.84f, 0);
  look->setTires(tyre);
  EXPECT_EQ(look->tireColorMat->color(), tyre.mainColor);
}

TEST_F(BikePresentationTest, OpponentPaintsItsOwnCopiesWithTheColourItem) {
  const Color before = look->bodyColorMat->color();
  game::TireItem tyre;
  tyre.mainColor = Color(0.1f, 0.5f, 1);
  const Color green(0.1f, 0.7f, 0.2f);
  look->SetOpponentShaders(colour(green), decal("flames", Color(1, 1, 0)), tyre);
  int painted = 0, tyres = 0;
  for (auto* r : root->getComponentsInChildren<engine::MeshRenderer>(true)) {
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
  EXPECT_GT(painted, 0);
  EXPECT_GT(tyres, 0);
  EXPECT_EQ(look->bodyColorMat->color(), before) << "the shared (player) material is untouched";
}

TEST_F(BikePresentationTest, RiderFollowsTheBikeAnchors) {
  bike->xRotationFactor = 20;
  RiderBody* rider = look->SetRider();
  ASSERT_NE(rider, nullptr);
  step(3);
  auto anchor = [this](const char* name) { return root->findDeep(name)->transform().position(); };
  auto close = [](Vector3 a, Vector3 b) { return Vector3::distance(a, b) < 0.03f; };
  EXPECT_TRUE(close(rider->rightHand->position(), anchor("rightHandIK")));
  EXPECT_TRUE(close(rider->leftHand->position(), anchor("leftHandIK")));
  EXPECT_TRUE(close(root->findDeep("Biped_RightFoot")->transform().position(), anchor("rightFootIK")));
  EXPECT_TRUE(close(root->findDeep("Biped_LeftFoot")->transform().position(), anchor("leftFootIK")));
  EXPECT_TRUE(close(rider->riderPelvis->position(), anchor("pelvisPos")));

  // Steering shifts the pelvis by xf x dirFactor x 0.005 once dirFactor settles.
  bike->steeringAngle = 1;
  bike->currentSpeed = 0;
  step(120);
  EXPECT_NEAR(rider->dirFactor, 1, 1e-3);
  const float pivotX = rider->pelvisPivot->localPosition().x;
  EXPECT_NEAR(rider->riderPelvis->localPosition().x, pivotX + rider->xRotationFactor * 0.005f, 1e-3);
  EXPECT_NEAR(rider->spinePivot->localPosition().x, -rider->xRotationFactor * 0.01f, 1e-3);
  EXPECT_TRUE(close(rider->rightHand->position(), anchor("rightHandIK"))) << "hands stay on the turned bar";

  // Speed folds the spine anchor forward; the first third of a front lift undoes it.
  const float restZ = rider->spineBasePos.z;
  bike->currentSpeed = 150;
  step(120);
  const float fold = rider->spinePivot->forward().z * rider->riderFoldFactor * 0.6f;
  EXPECT_NEAR(rider->spinePivot->localPosition().z, restZ + fold, 1e-3);
  bike->frontLiftDuration = 0.4f;
  step(120);
  EXPECT_NEAR(rider->spinePivot->localPosition().z, restZ, 1e-3);
}

TEST_F(BikePresentationTest, HidingAndBlinkingKeepTheHeadAsHidden) {
  RiderBody* rider = look->SetRider();
  ASSERT_NE(rider, nullptr);
  auto head = [](const GameObject* g) {
    const auto& n = g->name();
    return n.find("_helm") != std::string::npos || n.find("streetbiker_head") != std::string::npos ||
           n.find("eye") != std::string::npos;
  };
  auto expectParts = [&](bool headOn, bool bodyOn, const char* when) {
    int heads = 0;
    for (auto* g : rider->renderers) {
      if (head(g)) ++heads;
      EXPECT_EQ(g->activeSelf(), head(g) ? headOn : bodyOn) << g->name() << " " << when;
    }
    EXPECT_GE(heads, 3);
  };
  look->hideRider(true);
  expectParts(false, true, "hidden");
  EXPECT_TRUE(look->dashboardTransform->gameObject()->activeSelf()) << "first person shows the dashboard";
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
  look->showRenderers();
  expectParts(true, true, "shown, after blinking");
}

}  // namespace
