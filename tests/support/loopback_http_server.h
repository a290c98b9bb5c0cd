// A real HTTP server on 127.0.0.1 for tests: a free port, requests recorded,
// replies from a handler the test sets. It stops when it goes out of scope;
// handlers that stall wait on stalled() and are released then.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
 public:
  struct Received {
    std::string method, path, body, contentType;
    std::vector<std::pair<std::string, std::string>> fields;  // decoded form fields, in order
  };
  using Handler = std::function<void(const Received&, httplib::Response&)>;

  explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
      Received r{req.method, req.path, req.body, req.get_header_value("Content-Type"), parseForm(req.body)};
      {
        std::lock_guard lock(mutex_);
        received_.push_back(r);
      }
      handler_(r, res);
    };
    // One request per connection, so stopping never waits out a keep-alive.
    server_.set_keep_alive_max_count(1);
    server_.set_read_timeout(2, 0);
    server_.Post(".*", serve);
    server_.Get(".*", serve);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Seconds to spare: a loaded machine may be slow to schedule the server's thread.
    for (int i = 0; i < 20000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackHttpServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }

  int port() const { return port_; }
  std::string url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<Received> received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  size_t requestCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
  }
  // For a handler that must not answer: waits until the server stops, at most `limit`.
  void stall(std::chrono::seconds limit = std::chrono::seconds{20}) {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, limit, [this] { return stopping_; });
  }

  static std::vector<std::pair<std::string, std::string>> parseForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t from = 0;
    while (from <= body.size() && !body.empty()) {
      size_t amp = body.find('&', from);
      std::string part = body.substr(from, amp == std::string::npos ? std::string::npos : amp - from);
      size_t eq = part.find('=');
      std::string key = part.substr(0, eq), value = eq == std::string::npos ? "" : part.substr(eq + 1);
      out.emplace_back(httplib::detail::decode_url(key, true), httplib::detail::decode_url(value, true));
      if (amp == std::string::npos) break;
      from = amp + 1;
    }
    return out;
  }

 private:
  Handler handler_;
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::vector<Received> received_;
};

// Steps frames until pred holds or `seconds` of real time pass; true when it held.
inline bool pumpUntil(const std::function<void()>& stepFrame, const std::function<bool()>& pred, double seconds = 10.0) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    stepFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testing_support
