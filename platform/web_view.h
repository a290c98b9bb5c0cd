// The desktop's web view for a page of the maker's: `load` fetches the page
// with the game's HTTP client, which reports it finished or failed; `show`
// opens it in the desktop's browser (http and https only, and only logged when
// headless), since the game draws no web pages itself. Reports arrive on the
// main loop and never after the view is gone.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class WebView {
 public:
  using PageFinished = std::function<void(WebView&, int statusCode, const std::string& url)>;
  using PageError = std::function<void(WebView&, int errorCode, const std::string& message)>;

  PageFinished onPageFinished;
  PageError onPageError;

  // Forgets the page fetched before: the next load asks the server again.
  void clearCache();
  void load(const std::string& url);
  // Opens the last loaded page; false when there is none or it is refused.
  bool show();
  void hide() { shown_ = false; }
  bool shown() const { return shown_; }
  bool loading() const { return loading_; }
  const std::string& url() const { return url_; }

 private:
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  std::string url_, page_;
  bool loading_ = false, shown_ = false;
};

}  // namespace platform
