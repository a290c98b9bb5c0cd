/*
 * Builds a small stand-alone menu screen and starts a free ride from it. buildInterimMenuScene
 * makes the canvas, the texts and a button, and puts the InterimMenu component on the canvas
 * object. The button's click and the Return key, polled in update, both end in startFreeRide,
 * which passes the race settings to the "game" scene through GameRoot's static fields.
 */
#include "scenes/interim_menu.h"

#include <string>

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/boot_scene.h"
#include "ui_kit/ui_builder.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;

void InterimMenu::update() {
  if (engine::Input::getKeyDown(engine::Key::Return)) startFreeRide();
}

// Static, so the click handler needs no menu pointer. The selection is written before loadScene,
// so it is in place whenever the new scene reads it. A drawn number that matches no map falls back
// to City, and one that matches no weather falls back to Day.
void InterimMenu::startFreeRide() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  GameRoot::currentGameType = GameMode::FreeRide;
  GameRoot::currentLevelType = enumFromInt<MapType>(engine::Random::range(0, 7)).value_or(MapType::City);
  GameRoot::currentWeatherType = enumFromInt<WeatherType>(engine::Random::range(0, 3)).value_or(WeatherType::Day);
  GameRoot::currentLaneType = LaneType::Oneway;
  engine::SceneManager::loadScene("game");
}

// The name goes only into the log line, so the screen is the same whichever scene asks for it.
void buildInterimMenuScene(const char* sceneName) {
  addGameRootObject();
  engine::log::info("{} scene started", sceneName);

  auto* ui = GameObject::create("InterimMenu");
  ui->addComponent<engine::Canvas>();
  RectTransform::of(ui);
  auto* menu = ui->addComponent<InterimMenu>();
  uiImage(uiStretched("backdrop", ui), "square", Color::fromBytes(20, 22, 30));

  const auto centre = TextAnchor::MiddleCenter;
  uiTerm(uiPlaced("title", ui, {0, 150}, {900, 120}), "interim_title", 96, centre, Color::fromBytes(250, 210, 40), true);
  uiTerm(uiPlaced("note", ui, {0, 40}, {1000, 50}), "interim_note", 26, centre, Color(1, 1, 1, 0.75f));
  auto* ride = uiPlaced("freeRide", ui, {0, -90}, {420, 90});
  uiImage(ride, "button_green");
  auto* button = ride->addComponent<engine::Button>();
  uiTerm(uiStretched("label", ride), "interim_free_ride", 34, centre, Color::white(), true);
  menu->subscriptions += button->onClick.subscribe([] { InterimMenu::startFreeRide(); });
  uiTerm(uiPlaced("hint", ui, {0, -190}, {900, 40}), "interim_hint", 22, centre, Color(1, 1, 1, 0.55f));
}

}  // namespace game
