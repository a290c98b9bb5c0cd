// The page of the maker's other games. It is loaded in the background when the
// screen first starts and shown by the home screen's more-games button: before
// the page has loaded a press only asks for it again and shows nothing. The
// screen's object, with a canvas of its own, survives scene loads; one that
// wakes while another lives removes itself, so the first keeps its page.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace platform {
class WebView;
}

namespace game {

class MoreGamesControllerFull : public engine::Component {
 public:
  static MoreGamesControllerFull* Instance();
  static bool isOpen();

  std::unique_ptr<platform::WebView> webView;
  std::string url;                          // the page address
  engine::GameObject* screen = nullptr;     // the screen around the page (its close button); shown with it

  void Show();
  void Hide();
  void Load();
  bool Loaded() const { return loaded; }
  void setLoaded(bool value) { loaded = value; }

  void OnWebViewPageFinished(platform::WebView& view, int statusCode, const std::string& pageUrl);
  void OnWebViewError(platform::WebView& view, int errorCode, const std::string& errorMessage);

  MoreGamesControllerFull();
  ~MoreGamesControllerFull() override;
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  bool loaded = false;
  bool duplicate_ = false;
};

}  // namespace game
