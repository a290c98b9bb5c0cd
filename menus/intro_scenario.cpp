/*
 * Plays the intro's two clips and ends by loading the menu scene. start() blacks the screen,
 * startScenario() plays the first clip, and the back key reaches playerBusted() through
 * endScenario(), which plays the second. Events from the clips come back through clipEvent() and
 * turn into fades or the exit. Each picture fade also drives the engine sound, since show() sets
 * both. File-level flags hold the instance and whether the intro is already leaving.
 */
#include "menus/intro_scenario.h"

#include <algorithm>
#include <charconv>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/quality_settings.h"
#include "engine/input/input.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"
#include "menus/prerender_cache.h"

namespace game {

namespace {

IntroScenario* g_instance = nullptr;
// Set by the first search, even one that finds nothing, so instance() does not search the scene on
// each call. onDestroy() clears it, and a later intro can be found again.
bool g_searched = false;
bool g_leaving = false;
const bool g_registered = engine::ProcessState::add("IntroScenario", [] {
  g_instance = nullptr;
  g_searched = false;
  g_leaving = false;
});

// "openScreen(1.5)" -> "openScreen", 1.5; a name without a figure gives 1 s.
std::pair<std::string, float> parseEvent(const std::string& event) {
  const size_t open = event.find('(');
  if (open == std::string::npos) return {event, 1.0f};
  const size_t close = event.find(')', open);
  float value = 1.0f;
  const char* first = event.data() + open + 1;
  const char* last = event.data() + (close == std::string::npos ? event.size() : close);
  // "hideScreen()" has nothing between the brackets, so the parse fails and 1 s is used; without a
  // closing bracket the figure is read to the end of the string.
  if (std::from_chars(first, last, value).ec != std::errc()) {
    engine::log::warn("intro: clip event {} has no figure; 1 s", event);
    value = 1.0f;
  }
  return {event.substr(0, open), value};
}

}  // namespace

IntroScenario* IntroScenario::instance() {
  (void)g_registered;
  if (!g_instance && !g_searched) {
    g_searched = true;
    g_instance = engine::GameObject::findObjectOfType<IntroScenario>(true);
  }
  return g_instance;
}

void IntroScenario::awake() {
  g_instance = this;
  // The flag is static and outlives the component, so a new intro has to clear it before it can
  // leave.
  g_leaving = false;
  if (auto* p = PlayerProfile::instance()) engine::QualitySettings::setQualityLevel(p->qualityLevel());
  if (anim) events_ = anim->onEvent.subscribe([this](const std::string& name) { clipEvent(name); });
}

void IntroScenario::onDestroy() {
  if (g_instance == this) g_instance = nullptr;
  g_searched = false;
}

void IntroScenario::start() {
  engine::Shader::setGlobalFloat("_Lights", 1);
  engine::Shader::setGlobalFloat("_TrafficLights", 1);
  PlayerProfile::setShouldDisplayScenarioVideo(false);  // the intro is shown once
  // Black picture and silent engine until startScenario() fades in, however long the cache takes.
  show(1);
  // With a pre-render cache, the cache starts the scenario once its queue is done.
  if (!PrerenderCache::instance()) startScenario();
}

void IntroScenario::startScenario() {
  if (started_) return;
  started_ = true;
  engine::log::info("scenario_1 starts");
  if (sceneContainer) sceneContainer->setActive(true);
  if (anim) anim->play("scenario_1", 10.0f, 1.0f);
  if (music) music->play();
  if (carAudio) carAudio->play();
  openScreen(1.0f);
}

void IntroScenario::update() {
  if (engine::Input::backPressed() || engine::Input::getKeyDown(engine::Key::Escape)) endScenario();
}

void IntroScenario::endScenario() {
  // Back can be pressed again during the 0.2 s wait or the second clip; only the first press
  // counts.
  if (scenarioEnded) return;
  scenarioEnded = true;
  invoke([this] { playerBusted(); }, 0.2f);
}

void IntroScenario::playerBusted() {
  engine::log::info("scenario_2 starts");
  if (anim) anim->play("scenario_2");
  openScreen(1.0f);
}

void IntroScenario::openScreen(float duration) { fade(true, duration); }
void IntroScenario::hideScreen(float duration) { fade(false, duration); }

void IntroScenario::goToMenu() { leaveForMenu(loadingGO, "the clip ended"); }

void IntroScenario::leaveForMenu(engine::GameObject* loading, const char* why) {
  if (g_leaving) return;
  g_leaving = true;
  engine::log::info("intro: on to the menu ({})", why);
  PlayerProfile::setShouldDisplayScenarioVideo(false);
  if (loading) loading->setActive(true);
  engine::SceneManager::loadScene("mainmenu");
}

void IntroScenario::clipEvent(const std::string& name) {
  const auto [what, figure] = parseEvent(name);
  if (what == "openScreen") openScreen(figure);
  else if (what == "hideScreen") hideScreen(figure);
  else if (what == "goToMenu") goToMenu();
  else engine::log::warn("intro: no such clip event {}", name);
}

void IntroScenario::fade(bool fromBlack, float duration) {
  // Without the stop, two routines would write different alphas in the same frame.
  fade_.stop();
  fade_ = startRoutine(fadeRoutine(fromBlack, duration));
}

// t runs from the duration down by the frame time; the overlay's alpha goes
// with it (from black: t / d, to black: (d - t) / d), the engine sound against it.
engine::Routine IntroScenario::fadeRoutine(bool fromBlack, float duration) {
  // A duration of zero or less skips the loop, and with it the division, and goes straight to the
  // end value.
  for (float t = duration; t > 0 && duration > 0; t -= engine::Time::deltaTime()) {
    const float a = std::clamp(fromBlack ? t / duration : (duration - t) / duration, 0.0f, 1.0f);
    show(a);
    co_await engine::EndOfFrame{};
  }
  show(fromBlack ? 0.0f : 1.0f);
}

void IntroScenario::show(float alpha) {
  if (blackScreen) blackScreen->setColor({0, 0, 0, alpha});
  if (!carAudio) return;
  auto* p = PlayerProfile::instance();
  const float sfx = p ? std::clamp(p->sfxVolume(), 0.0f, 1.0f) : 1.0f;
  // With alpha 0.25 and sfx volume 1 the engine plays at 0.75 * 0.6 = 0.45.
  carAudio->setVolume((1 - alpha) * kMaxCarVolume * sfx);
}

}  // namespace game
