// The guide closes at once for now, clearing the pending flag of the topics
// that have one, so every screen that opens it carries on.
#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "ui_kit/tutorial_trainer.h"
#include "tests/support/engine_fixture.h"

using namespace game;

namespace {

class TutorialTrainerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    profile = engine::GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
    auto* go = engine::GameObject::create("TutorialTrainer");
    trainer = go->addComponent<TutorialTrainer>();
    trainer->container = engine::GameObject::create("container", go);
  }
  PlayerProfile* profile = nullptr;
  TutorialTrainer* trainer = nullptr;
};

TEST_F(TutorialTrainerTest, ATopicsFlagIsClearedAndTheGuideIsClosed) {
  profile->setShouldDisplayTrainerForCaseOpen(true);
  profile->setShouldDisplayTrainerForFreeMode(true);
  EXPECT_TRUE(profile->shouldDisplayTrainerForScenario()) << "pending from the start";
  TutorialTrainer::display(TrainerTopic::Scenario, nullptr, 60, true, 0);
  EXPECT_FALSE(profile->shouldDisplayTrainerForScenario());
  EXPECT_FALSE(TutorialTrainer::isOpen());
  TutorialTrainer::display(TrainerTopic::CaseOpen, nullptr, 60, true, 0);
  EXPECT_FALSE(profile->shouldDisplayTrainerForCaseOpen());
  TutorialTrainer::display(TrainerTopic::FreeMode, nullptr, 60, true, 0);
  EXPECT_TRUE(profile->shouldDisplayTrainerForFreeMode()) << "its screen clears that one";
  EXPECT_EQ(trainer->currentType, TrainerTopic::FreeMode);
  EXPECT_EQ(trainerTopicName(TrainerTopic::ShowFirstRaceFromRaceSelect), "ShowFirstRaceFromRaceSelect");
}

}  // namespace
