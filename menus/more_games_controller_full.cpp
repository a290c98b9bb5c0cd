/*
 * Keeps one web page alive across scenes and shows it on request. awake() claims the single
 * instance and wires the page's callbacks, start() begins the load, and those callbacks set
 * `loaded`, which decides whether Show() opens the screen or starts another load.
 */
#include "menus/more_games_controller_full.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "platform/device_info.h"
#include "platform/web_view.h"

namespace game {

namespace {
MoreGamesControllerFull* g_instance = nullptr;
// Registers a reset that clears the instance pointer along with the rest of the process state.
const bool g_registered = engine::ProcessState::add("MoreGamesControllerFull", [] { g_instance = nullptr; });
}  // namespace

MoreGamesControllerFull::MoreGamesControllerFull() : webView(std::make_unique<platform::WebView>()) {}
MoreGamesControllerFull::~MoreGamesControllerFull() = default;

MoreGamesControllerFull* MoreGamesControllerFull::Instance() {
  (void)g_registered;
  return g_instance;
}

bool MoreGamesControllerFull::isOpen() { return g_instance && g_instance->screen && g_instance->screen->activeSelf(); }

void MoreGamesControllerFull::awake() {
  if (g_instance && g_instance != this) {
    // start() tests this flag, so a duplicate that is still started before its destruction does
    // not load a second page.
    duplicate_ = true;
    engine::GameObject::destroy(gameObject());
    return;
  }
  g_instance = this;
  engine::GameObject::dontDestroyOnLoad(gameObject());
  // Capturing `this` fits the ownership: the web view belongs to this object and holds the
  // callbacks.
  webView->onPageFinished = [this](platform::WebView& v, int status, const std::string& u) {
    OnWebViewPageFinished(v, status, u);
  };
  webView->onPageError = [this](platform::WebView& v, int code, const std::string& m) { OnWebViewError(v, code, m); };
}

void MoreGamesControllerFull::start() {
  if (!duplicate_) Load();
}

void MoreGamesControllerFull::onDestroy() {
  // A duplicate being destroyed must not clear the pointer to the instance that stays.
  if (g_instance == this) g_instance = nullptr;
}

void MoreGamesControllerFull::Load() {
  // A page that is loaded or on its way is left alone, so repeated presses do not restart it.
  if (loaded || webView->loading()) return;
  if (!platform::DeviceInfo::networkReachable()) {
    engine::log::info("More games: no network, the page is not loaded");
    return;
  }
  webView->clearCache();
  webView->load(url);
}

void MoreGamesControllerFull::Show() {
  if (!loaded) {
    Load();
    return;
  }
  if (screen) screen->setActive(true);
  webView->show();
}

void MoreGamesControllerFull::Hide() {
  if (screen) screen->setActive(false);
  webView->hide();
}

void MoreGamesControllerFull::OnWebViewPageFinished(platform::WebView&, int statusCode, const std::string& pageUrl) {
  engine::log::info("More games page loaded ({}): {}", statusCode, pageUrl);
  loaded = true;
}

void MoreGamesControllerFull::OnWebViewError(platform::WebView&, int errorCode, const std::string& errorMessage) {
  engine::log::warn("More games page failed ({}): {}", errorCode, errorMessage);
  // Clearing the flag makes the next Show() try the load again.
  loaded = false;
}

}  // namespace game
