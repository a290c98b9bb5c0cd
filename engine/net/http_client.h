// HTTP for the game: form posts and downloads run by libcurl on one worker
// thread; results come back on the main loop (App::runFrame calls
// deliverCompleted once per frame) and are dropped when their owner is gone.
// TLS peers are always verified, redirects are not followed (a form may carry
// a secret), and every transfer has connect and total time-outs and a size cap.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpOptions {
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds totalTimeout{30000};
  size_t maxBytes = 8u << 20;  // larger bodies fail the transfer
};

struct HttpResult {
  bool ok = false;      // the transfer completed with a 2xx status
  long status = 0;      // HTTP status; 0 when no response came
  std::string body;     // the response body (bytes for downloads)
  std::string error;    // why it failed, for the log; empty when ok
};

class HttpClient {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  using Callback = std::function<void(const HttpResult&)>;
  using RequestId = uint64_t;

  // Posts `fields` URL-encoded in their order (a key may repeat).
  static RequestId postForm(const std::string& url, Fields fields, const HttpOptions& options, Callback callback,
                            std::weak_ptr<const void> owner);
  // Fetches `url` into the result's body.
  static RequestId download(const std::string& url, const HttpOptions& options, Callback callback,
                            std::weak_ptr<const void> owner);

  // Runs the callbacks of finished transfers whose owner is alive; main loop only.
  static void deliverCompleted();
  // Transfers queued or running, plus results not yet delivered.
  static size_t pendingCount();
  // True while the request's callback may still run (not yet delivered or dropped).
  static bool isPending(RequestId id);
  // Drops every queued, running and undelivered transfer (process reset, shutdown).
  static void cancelAll();

  // application/x-www-form-urlencoded, RFC 3986 unreserved characters kept.
  static std::string encodeForm(const Fields& fields);
  // True for http(s) URLs whose host is 127.0.0.0/8, "localhost" or [::1].
  static bool isLoopbackUrl(const std::string& url);
  static bool isHttpsUrl(const std::string& url);

  static constexpr int kMaxConcurrent = 4;
};

}  // namespace engine
