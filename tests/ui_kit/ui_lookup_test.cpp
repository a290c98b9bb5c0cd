#include "ui_kit/ui_lookup.h"

#include <gtest/gtest.h>

#include "ui_kit/ui_desaturation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using engine::GameObject;

namespace {

class UiLookupTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    card = GameObject::create("card");
    card->addComponent<engine::Canvas>();
    bar = GameObject::create("bottomBar", card);
    distance = GameObject::create("distance", bar);
    distance->addComponent<engine::Text>("3.2 KM");
    icon = GameObject::create("icon", card);
    icon->addComponent<engine::Image>("circle");
  }
  // Tree: card holds bottomBar and icon, and bottomBar holds distance. bottomBar has no widget
  // added, which the failing Image and Canvas lookups rely on.
  GameObject *card = nullptr, *bar = nullptr, *distance = nullptr, *icon = nullptr;
};

TEST_F(UiLookupTest, FindsDirectChildrenAndTheirChildrenAndTheirWidgets) {
  EXPECT_EQ(UiLookup::Object(card, "bottomBar"), bar);
  EXPECT_EQ(UiLookup::Object(card, "bottomBar", "distance"), distance);
  EXPECT_EQ(UiLookup::Text(card, "bottomBar", "distance")->text(), "3.2 KM");
  EXPECT_EQ(UiLookup::Image(card, "icon"), icon->getComponent<engine::Image>());
  // Sprite yields the same Image component as the Image lookup, not a separate object.
  EXPECT_EQ(UiLookup::Sprite(card, "icon"), icon->getComponent<engine::Image>());
  EXPECT_EQ(UiLookup::RectTransform(card, "bottomBar", "distance")->gameObject(), distance);
}

TEST_F(UiLookupTest, AMissLogsTheLineAndHandsBackAHarmlessStandIn) {
  struct Case {
    const char* kind;
    // Runs inside the loop rather than while the table is built, so its log line lands in that
    // case's Capture.
    std::function<bool()> lookupGivesStandIn;
    std::string line;
  };
  // One name searches direct children only: distance sits under bottomBar, so asking card for it
  // misses. When the second name fails, the line still quotes the first, so a missing speed is
  // reported as 'bottomBar'.
  const std::vector<Case> cases = {
      {"two-argument grandchild", [&] { return UiLookup::Object(card, "distance")->activeInHierarchy() == false; },
       "'card' altında 'distance' <GameObject> bulunamadı !"},
      {"missing second step", [&] { return UiLookup::Text(card, "bottomBar", "speed") != nullptr; },
       "'card' altında 'bottomBar' <Text> bulunamadı !"},
      {"rect", [&] { return UiLookup::RectTransform(card, "nothing") != nullptr; },
       "'card' altında 'nothing' <GameObject> bulunamadı !"},
      {"button", [&] { return UiLookup::Button(card, "play") != nullptr; }, "'card' altında 'play' <Button> bulunamadı !"},
      {"found without the widget", [&] { return UiLookup::Image(card, "bottomBar") != nullptr; },
       "'card' altında 'bottomBar' <Image> bulunamadı !"},
      {"canvas", [&] { return UiLookup::Widget(card, "bottomBar", "x") != nullptr; },
       "'card' altında 'bottomBar' <Canvas> bulunamadı !"},
  };
  for (const auto& c : cases) {
    // A new Capture for each case keeps the count of 1 from including earlier misses.
    engine::log::Capture log;
    EXPECT_TRUE(c.lookupGivesStandIn()) << c.kind;
    EXPECT_EQ(log.count(c.line), 1) << c.kind;
  }
  // Callers write to what they got; nothing of it shows or takes clicks.
  auto* text = UiLookup::Text(card, "missing");
  text->setText("written");
  text->gameObject()->setActive(true);
  EXPECT_FALSE(text->gameObject()->activeInHierarchy());
  EXPECT_FALSE(UiLookup::Button(card, "missing")->gameObject()->activeInHierarchy());
  step();
}

TEST_F(UiLookupTest, TheStandInOutlivesSceneLoadsAndIsRebuiltAfterAClear) {
  GameObject* first = UiLookup::standIn();
  engine::World::current().clear(false);
  EXPECT_EQ(UiLookup::standIn(), first);
  engine::World::current().clear(true);
  EXPECT_NE(UiLookup::Text(nullptr, "x"), nullptr);
}

TEST_F(UiLookupTest, DesaturationGreysImagesAndNamedDirectChildrenOnly) {
  auto* map = GameObject::create("map", card);
  auto* lockA = GameObject::create("lock", map);
  auto* lockB = GameObject::create("lock", map);
  auto* other = GameObject::create("other", map);
  auto* deep = GameObject::create("lock", other);
  auto* noImage = GameObject::create("label", map);
  for (auto* g : {map, lockA, lockB, other, deep}) g->addComponent<engine::Image>("square");
  auto material = [](GameObject* g) { return g->getComponent<engine::Image>()->material; };
  using engine::UiMaterial;

  UiDesaturation::Desaturate(map);
  UiDesaturation::Desaturate(noImage);  // nothing to grey
  EXPECT_EQ(material(map), UiMaterial::Desaturated);
  // Both children named lock change, and label, which has no Image, is passed over.
  UiDesaturation::DesaturateChilds(map, {"lock", "label"});
  EXPECT_EQ(material(lockA), UiMaterial::Desaturated);
  EXPECT_EQ(material(lockB), UiMaterial::Desaturated);
  EXPECT_EQ(material(other), UiMaterial::Default);
  EXPECT_EQ(material(deep), UiMaterial::Default) << "grandchildren are not visited";
  UiDesaturation::SaturateChilds(map, {"lock"});
  UiDesaturation::Saturate(map);
  EXPECT_EQ(material(lockA), UiMaterial::Default);
  EXPECT_EQ(material(map), UiMaterial::Default);
}

}  // namespace
