// Multicast events with RAII subscriptions. Raising works on a snapshot, so a
// handler may subscribe or unsubscribe anyone (itself included) while it runs:
// an unsubscribed handler is not called later in the same raise, a handler added
// during a raise is first called by the next one.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) { reset(); cancel_ = std::exchange(o.cancel_, nullptr); }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }
  void reset() {
    if (cancel_) { auto c = std::exchange(cancel_, nullptr); c(); }
  }
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

// Holds the subscriptions a component takes in onEnable and drops in onDisable.
class SubscriptionSet {
 public:
  void add(Subscription s) { subs_.push_back(std::move(s)); }
  SubscriptionSet& operator+=(Subscription s) { add(std::move(s)); return *this; }
  void clear() { subs_.clear(); }
  size_t size() const { return subs_.size(); }

 private:
  std::vector<Subscription> subs_;
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
    state_->slots.push_back(slot);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakState, weakSlot] {
      auto st = weakState.lock();
      auto sl = weakSlot.lock();
      if (!sl) return;
      sl->alive = false;
      if (!st) return;
      auto& v = st->slots;
      for (auto it = v.begin(); it != v.end(); ++it)
        if (*it == sl) { v.erase(it); break; }
    });
  }

  void raise(Args... args) const {
    auto snapshot = state_->slots;
    for (auto& slot : snapshot)
      if (slot->alive) slot->handler(args...);
  }
  void operator()(Args... args) const { raise(args...); }

  bool hasSubscribers() const { return !state_->slots.empty(); }
  size_t subscriberCount() const { return state_->slots.size(); }
  // Drops every handler (process resets); live Subscription objects become inert.
  void clear() {
    for (auto& s : state_->slots) s->alive = false;
    state_->slots.clear();
  }

 private:
  struct Slot {
    Handler handler;
    bool alive;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
