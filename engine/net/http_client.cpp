/*
 * Runs HTTP transfers on one worker thread and hands the results back to the main loop. enqueue
 * stores the callback in a main-loop map and passes a Job with the same id to the worker, which
 * drives it through a curl multi handle. Finished results wait in a list until deliverCompleted
 * collects them and matches them to callbacks by id, so callbacks run on the thread that calls it.
 * The worker's mutex guards the queue, the finished list, the generation and the stop flag.
 * Cancelling raises the generation, which makes older transfers stale.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/process_state.h"

namespace engine {
namespace {

struct Job {
  HttpClient::RequestId id = 0;
  uint64_t generation = 0;
  std::string url;
  bool post = false;
  std::string body;
  HttpOptions options;
  std::weak_ptr<const void> owner;  // checked on the worker to abort transfers nobody waits for
};

// Lives behind a unique_ptr because curl keeps pointers to this object, its error buffer and the
// request body while the transfer runs. Worker::end must release the handle before the object is
// destroyed.
struct Transfer {
  Job job;
  CURL* easy = nullptr;
  std::string data;
  bool overflow = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

struct Finished {
  HttpClient::RequestId id;
  HttpResult result;
};

// Main-thread side of a request: what to call and for whom.
struct Waiter {
  HttpClient::Callback callback;
  std::weak_ptr<const void> owner;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // Counts the bytes that really arrive, so the cap holds even when the server declares no length.
  // A body of exactly maxBytes still passes.
  if (t->data.size() + n > t->job.options.maxBytes) {
    t->overflow = true;
    return 0;  // makes curl fail the transfer with a write error
  }
  t->data.append(data, n);
  return n;
}

class Worker {
 public:
  ~Worker() { stop(); }

  void submit(Job job) {
    {
      std::lock_guard lock(mutex_);
      // The thread starts with the first request, so a process that makes none never creates it.
      if (!thread_.joinable()) start();
      job.generation = generation_;
      queue_.push_back(std::move(job));
    }
    // Interrupts the worker's poll; without it a new job could wait up to 100 ms. curl allows this
    // call from another thread.
    curl_multi_wakeup(multi_);
  }

  std::vector<Finished> takeFinished() {
    std::lock_guard lock(mutex_);
    // Takes the whole list in one step, so callbacks later run without the mutex and may submit
    // new requests.
    return std::exchange(finished_, {});
  }

  void cancelAll() {
    {
      std::lock_guard lock(mutex_);
      // Running transfers belong to the worker thread, so they are only outdated here: a job
      // stamped 3 no longer matches generation 4, and the worker aborts it on its next pass.
      ++generation_;
      queue_.clear();
      finished_.clear();
    }
    // There is no multi handle before the first submit.
    if (multi_) curl_multi_wakeup(multi_);
  }

 private:
  void start() {
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
  }

  void stop() {
    {
      std::lock_guard lock(mutex_);
      if (!thread_.joinable()) return;
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    // Joined outside the lock, because run needs the mutex to see stopping_. The multi handle is
    // cleaned up afterwards, as the worker uses it until it exits.
    thread_.join();
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
  }

  void run() {
    std::vector<std::unique_ptr<Transfer>> running;
    for (;;) {
      std::vector<Job> starting;
      uint64_t generation;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        generation = generation_;
        // Counts the jobs just taken as well as those running: with three running, one more starts
        // and the rest stay queued in order.
        while (!queue_.empty() && running.size() + starting.size() < HttpClient::kMaxConcurrent) {
          starting.push_back(std::move(queue_.front()));
          queue_.pop_front();
        }
      }
      for (auto& job : starting) running.push_back(begin(std::move(job)));

      // Transfers from before a reset, or whose owner is gone, are aborted.
      for (auto it = running.begin(); it != running.end();) {
        // An empty weak_ptr counts as expired, so a request needs a live owner to be carried out
        // at all.
        if ((*it)->job.generation != generation || (*it)->job.owner.expired()) {
          end(**it);
          it = running.erase(it);
        } else {
          ++it;
        }
      }

      int active = 0;
      curl_multi_perform(multi_, &active);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(running.begin(), running.end(),
                               [&](const auto& t) { return t->easy == msg->easy_handle; });
        if (it == running.end()) continue;
        // Built before end, since it reads the status from the easy handle and the code from msg,
        // and curl invalidates both once the handle is removed and freed.
        Finished done{(*it)->job.id, result(**it, msg->data.result)};
        uint64_t gen = (*it)->job.generation;
        end(**it);
        running.erase(it);
        std::lock_guard lock(mutex_);
        // Checked again under the lock because cancelAll may have run since the generation was
        // read at the top of the loop; a stale result must not enter the new list.
        if (gen == generation_) finished_.push_back(std::move(done));
      }
      // Sleeps until there is socket activity, a wakeup or 100 ms. The limit also bounds how long
      // an expired owner goes unnoticed while idle, as nothing signals that.
      curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
    }
    // Transfers cut off by stopping are released without producing a result.
    for (auto& t : running) end(*t);
  }

  std::unique_ptr<Transfer> begin(Job job) {
    auto t = std::make_unique<Transfer>();
    t->job = std::move(job);
    CURL* e = curl_easy_init();
    t->easy = e;
    const HttpOptions& o = t->job.options;
    curl_easy_setopt(e, CURLOPT_URL, t->job.url.c_str());
    // Other schemes that curl may support, such as file, are refused.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes curl require that the certificate matches the host name.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for time-outs, which do not suit a multi-threaded process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(o.totalTimeout.count()));
    // Lets curl refuse early when the declared length is too large; writeBody covers the other
    // cases.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
    // A local server is never reached through a proxy from the environment.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "redline/1.0");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    if (t->job.post) {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // curl does not copy this buffer, so the body has to stay unchanged in the Transfer until
      // the handle is released.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->job.body.c_str());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->job.body.size()));
    }
    curl_multi_add_handle(multi_, e);
    return t;
  }

  void end(Transfer& t) {
    // curl requires an easy handle to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  static HttpResult result(Transfer& t, CURLcode code) {
    HttpResult r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Tested first because a stop by writeBody reaches here as a plain write error, which would
    // hide the real cause. Redirects are not followed, so a 302 ends as an HTTP status error. The
    // body is passed on in failures too, as far as it was received.
    if (t.overflow || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "response larger than " + std::to_string(t.job.options.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else if (r.status < 200 || r.status >= 300) {
      r.error = "HTTP status " + std::to_string(r.status);
    } else {
      r.ok = true;
    }
    r.body = std::move(t.data);
    return r;
  }

  std::mutex mutex_;
  std::deque<Job> queue_;
  std::vector<Finished> finished_;
  uint64_t generation_ = 0;
  bool stopping_ = false;
  CURLM* multi_ = nullptr;
  std::thread thread_;
};

Worker& worker() {
  static Worker w;
  return w;
}

// Touched on the main loop only.
std::map<HttpClient::RequestId, Waiter>& waiters() {
  static std::map<HttpClient::RequestId, Waiter> w;
  return w;
}
HttpClient::RequestId g_nextId = 1;

const bool registered = ProcessState::add("HttpClient", [] { HttpClient::cancelAll(); });

HttpClient::RequestId enqueue(Job job, HttpClient::Callback callback, std::weak_ptr<const void> owner) {
  job.id = g_nextId++;
  // The owner goes to both sides: the worker uses it to abort the transfer, the main loop to drop
  // the callback.
  job.owner = owner;
  waiters()[job.id] = Waiter{std::move(callback), std::move(owner)};
  HttpClient::RequestId id = job.id;
  worker().submit(std::move(job));
  return id;
}

std::string lower(std::string s) {
  // tolower is undefined for negative char values, hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Scheme and host of an absolute URL; empty host when it has none.
std::pair<std::string, std::string> schemeAndHost(const std::string& url) {
  auto sep = url.find("://");
  if (sep == std::string::npos) return {};
  std::string scheme = lower(url.substr(0, sep));
  std::string rest = url.substr(sep + 3);
  std::string authority = rest.substr(0, rest.find_first_of("/?#"));
  // Drops user information and keeps what follows the last '@': "user@LocalHost:8080" becomes
  // "LocalHost:8080" here and "localhost" in the result.
  if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  std::string host;
  if (!authority.empty() && authority[0] == '[') {
    auto close = authority.find(']');
    if (close == std::string::npos) return {scheme, {}};
    // An IPv6 host contains colons, so it is cut at the bracket instead of the port colon, and the
    // brackets stay: "[::1]:8080" gives "[::1]".
    host = authority.substr(0, close + 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  return {scheme, lower(host)};
}

bool isLoopbackIPv4(const std::string& host) {
  int parts = 0, value = -1, first = -1;
  for (size_t i = 0; i <= host.size(); ++i) {
    // The end of the string closes a part just as a dot does. A value of -1 means no digit yet, so
    // "127..1" fails on its empty part, and "127.1" fails later for having two parts instead of
    // four.
    if (i == host.size() || host[i] == '.') {
      if (value < 0 || value > 255) return false;
      if (parts == 0) first = value;
      ++parts;
      value = -1;
    } else if (std::isdigit(static_cast<unsigned char>(host[i]))) {
      value = (value < 0 ? 0 : value * 10) + (host[i] - '0');
      // Rejecting here also keeps a long run of digits from overflowing value.
      if (value > 255) return false;
    } else {
      return false;
    }
  }
  return parts == 4 && first == 127;
}

}  // namespace

HttpClient::RequestId HttpClient::postForm(const std::string& url, Fields fields, const HttpOptions& options,
                                           Callback callback, std::weak_ptr<const void> owner) {
  Job job;
  job.url = url;
  job.post = true;
  job.body = encodeForm(fields);
  job.options = options;
  return enqueue(std::move(job), std::move(callback), std::move(owner));
}

HttpClient::RequestId HttpClient::download(const std::string& url, const HttpOptions& options, Callback callback,
                                           std::weak_ptr<const void> owner) {
  Job job;
  job.url = url;
  job.options = options;
  return enqueue(std::move(job), std::move(callback), std::move(owner));
}

void HttpClient::deliverCompleted() {
  for (auto& done : worker().takeFinished()) {
    auto it = waiters().find(done.id);
    // A callback earlier in this loop may have called cancelAll, which leaves the remaining
    // results without a waiter.
    if (it == waiters().end()) continue;
    Waiter waiter = std::move(it->second);
    // Erased before the callback runs, so the callback may start or cancel requests without
    // disturbing an iterator in use, and isPending is already false for its own id.
    waiters().erase(it);
    if (waiter.owner.expired() || !waiter.callback) continue;
    waiter.callback(done.result);
  }
  // Requests whose owner went away are forgotten now rather than at their result.
  std::erase_if(waiters(), [](const auto& entry) { return entry.second.owner.expired(); });
}

size_t HttpClient::pendingCount() { return waiters().size(); }

bool HttpClient::isPending(RequestId id) { return waiters().count(id) > 0; }

void HttpClient::cancelAll() {
  worker().cancelAll();
  waiters().clear();
}

std::string HttpClient::encodeForm(const Fields& fields) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const auto& [key, value] : fields) {
    if (!out.empty()) out += '&';
    for (const std::string* part : {&key, &value}) {
      // Works on bytes, unsigned so that the shift gives an index from 0 to 15. The pair "a b",
      // "1&2" becomes "a%20b=1%262": a space is 0x20, so hex[2] and hex[0] follow the '%'.
      for (unsigned char c : *part) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
          out += static_cast<char>(c);
        } else {
          out += '%';
          out += hex[c >> 4];
          out += hex[c & 15];
        }
      }
      if (part == &key) out += '=';
    }
  }
  return out;
}

bool HttpClient::isLoopbackUrl(const std::string& url) {
  auto [scheme, host] = schemeAndHost(url);
  if (scheme != "http" && scheme != "https") return false;
  // Compares the written host and resolves nothing, so another name that maps to this machine
  // returns false.
  return host == "localhost" || host == "[::1]" || isLoopbackIPv4(host);
}

bool HttpClient::isHttpsUrl(const std::string& url) {
  auto [scheme, host] = schemeAndHost(url);
  return scheme == "https" && !host.empty();
}

}  // namespace engine
