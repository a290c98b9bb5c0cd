#include "scenes/interim_menu.h"

#include <string>

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/i18n/localized_text.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/boot_scene.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

void InterimMenu::update() {
  if (engine::Input::getKeyDown(engine::Key::Return)) startFreeRide();
}

void InterimMenu::startFreeRide() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  GameRoot::currentGameType = GameMode::FreeRide;
  GameRoot::currentLevelType = enumFromInt<MapType>(engine::Random::range(0, 7)).value_or(MapType::City);
  GameRoot::currentWeatherType = enumFromInt<WeatherType>(engine::Random::range(0, 3)).value_or(WeatherType::Day);
  GameRoot::currentLaneType = LaneType::Oneway;
  engine::SceneManager::loadScene("game");
}

namespace {

GameObject* placed(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
  auto* go = GameObject::create(name, parent);
  RectTransform::of(go)->place({0.5f, 0.5f}, pos, size);
  return go;
}

engine::Text* termText(GameObject* go, const std::string& term, int size, Color color, bool bold) {
  RectTransform::of(go);
  auto* t = go->addComponent<engine::Text>("");
  t->fontSize = size;
  t->alignment = TextAnchor::MiddleCenter;
  t->bold = bold;
  t->setColor(color);
  t->raycastTarget = false;
  go->addComponent<engine::LocalizedText>(term);
  return t;
}

}  // namespace

void buildInterimMenuScene(const char* sceneName) {
  addGameRootObject();
  engine::log::info("{} scene started", sceneName);

  auto* ui = GameObject::create("InterimMenu");
  ui->addComponent<engine::Canvas>();
  RectTransform::of(ui);
  auto* menu = ui->addComponent<InterimMenu>();
  auto* backdrop = GameObject::create("backdrop", ui);
  RectTransform::of(backdrop)->stretch();
  backdrop->addComponent<engine::Image>("square")->setColor(Color::fromBytes(20, 22, 30));

  termText(placed("title", ui, {0, 150}, {900, 120}), "interim_title", 96, Color::fromBytes(250, 210, 40), true);
  termText(placed("note", ui, {0, 40}, {1000, 50}), "interim_note", 26, Color(1, 1, 1, 0.75f), false);
  auto* ride = placed("freeRide", ui, {0, -90}, {420, 90});
  ride->addComponent<engine::Image>("button_green");
  auto* button = ride->addComponent<engine::Button>();
  auto* label = GameObject::create("label", ride);
  RectTransform::of(label)->stretch();
  termText(label, "interim_free_ride", 34, Color::white(), true);
  menu->subscriptions += button->onClick.subscribe([] { InterimMenu::startFreeRide(); });
  termText(placed("hint", ui, {0, -190}, {900, 40}), "interim_hint", 22, Color(1, 1, 1, 0.55f), false);
}

}  // namespace game
