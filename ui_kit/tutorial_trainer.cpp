#include "ui_kit/tutorial_trainer.h"

#include <array>
#include <string_view>

#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace game {

namespace {
TutorialTrainer* g_instance = nullptr;
const bool g_registered = engine::ProcessState::add("TutorialTrainer", [] { g_instance = nullptr; });

constexpr std::array<std::string_view, 22> kTopicNames{
    "Scenario", "Map", "FreeMode", "PoliceMode", "CustomizableMode", "OnlineMode", "CaseOpen", "Police",
    "Upgrade", "SelfMoto", "Boss", "NewMap", "FinalRace", "TheEnd", "FirstMotoBuy", "FirstRaceFromGarage",
    "FirstRaceFromMap", "ShowFirstRaceFromRaceSelect", "FirstRaceFromRaceSelect", "FirstUpgrade", "OnlineRoom", "Vip"};
}  // namespace

std::string trainerTopicName(TrainerTopic topic) {
  auto i = static_cast<size_t>(topic);
  return i < kTopicNames.size() ? std::string(kTopicNames[i]) : std::to_string(static_cast<int>(topic));
}

TutorialTrainer* TutorialTrainer::instance() {
  (void)g_registered;
  if (!g_instance) g_instance = engine::GameObject::findObjectOfType<TutorialTrainer>(true);
  return g_instance;
}

void TutorialTrainer::awake() { g_instance = this; }

void TutorialTrainer::onDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

bool TutorialTrainer::isOpen() {
  auto* t = instance();
  return t && t->container && t->container->activeSelf();
}

void TutorialTrainer::clearTopicFlag(TrainerTopic type) {
  auto* profile = PlayerProfile::instance();
  if (!profile) return;
  switch (type) {
    case TrainerTopic::Scenario: profile->setShouldDisplayTrainerForScenario(false); break;
    case TrainerTopic::CustomizableMode: profile->setShouldDisplayTrainerForCustomizableMode(false); break;
    case TrainerTopic::CaseOpen: profile->setShouldDisplayTrainerForCaseOpen(false); break;
    case TrainerTopic::Police: profile->setShouldDisplayTrainerForPolice(false); break;
    case TrainerTopic::FinalRace: profile->setShouldDisplayTrainerForFinalRace(false); break;
    case TrainerTopic::TheEnd: profile->setShouldDisplayTrainerForTheEnd(false); break;
    default: break;
  }
}

void TutorialTrainer::display(TrainerTopic type, engine::Graphic* /*target*/, float /*radius*/, bool /*right*/,
                              float /*arrowAnimateConstant*/) {
  clearTopicFlag(type);
  if (auto* t = instance()) {
    t->currentType = type;
    t->hide();
  } else {
    engine::log::info("hide: {}", trainerTopicName(type));
  }
}

void TutorialTrainer::buttonNextClicked() { hide(); }

void TutorialTrainer::hide() {
  engine::log::info("hide: {}", trainerTopicName(currentType));
  if (container) container->setActive(false);
}

}  // namespace game
