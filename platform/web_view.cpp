/*
 * Fetches a page and reports the outcome through callbacks, while show() passes the address itself
 * to UrlOpener.
 */
#include "platform/web_view.h"

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "platform/url_opener.h"

namespace platform {

void WebView::clearCache() { page_.clear(); }

void WebView::load(const std::string& url) {
  if (!UrlOpener::isWebAddress(url)) {
    engine::log::warn("web view: \"{}\" is not an http or https address; nothing loaded", url);
    // A refused address leaves the previous url_ and page_ in place.
    if (onPageError) onPageError(*this, -1, "not a web address");
    return;
  }
  url_ = url;
  loading_ = true;
  engine::HttpClient::download(
      url, engine::HttpOptions{},
      [this](const engine::HttpResult& r) {
        loading_ = false;
        if (r.ok) {
          page_ = r.body;
          if (onPageFinished) onPageFinished(*this, static_cast<int>(r.status), url_);
        } else {
          engine::log::warn("web view: {} could not be loaded: {}", url_, r.error);
          if (onPageError) onPageError(*this, static_cast<int>(r.status), r.error);
        }
      },
      life_);
}

bool WebView::show() {
  // url_ is set when a load starts, so show() also works while the fetch runs or after it failed.
  if (url_.empty()) return false;
  shown_ = UrlOpener::open(url_);
  return shown_;
}

}  // namespace platform
