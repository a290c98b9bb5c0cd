/*
 * Checks who gets called when an event is raised and for how long. A handler lives as long as both
 * its subscription and its event, and either may end first. Handlers may also change the list of
 * subscribers while a raise is running.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/event.h"

using engine::Event;
using engine::Subscription;

TEST(EventTest, SubscriptionIsRaiiAndMovable) {
  Event<int> e;
  int sum = 0;
  {
    Subscription s = e.subscribe([&](int v) { sum += v; });
    e.raise(2);
    Subscription moved = std::move(s);
    // The handler still answers after the move, so 2 + 3 gives 5; the raise after the scope adds
    // nothing.
    e.raise(3);
  }
  e.raise(100);
  EXPECT_EQ(sum, 5);
  EXPECT_FALSE(e.hasSubscribers());
}

TEST(EventTest, HandlersMayUnsubscribeThemselvesOrOthersDuringARaise) {
  Event<> e;
  std::vector<std::string> calls;
  Subscription a, b, c, added;
  a = e.subscribe([&] {
    calls.push_back("a");
    a.reset();  // itself
    b.reset();  // a later one: not called in this raise
  });
  b = e.subscribe([&] { calls.push_back("b"); });
  c = e.subscribe([&] {
    calls.push_back("c");
    // A handler added during a raise waits for the next one. The check keeps later raises from
    // subscribing again.
    if (!added.active()) added = e.subscribe([&] { calls.push_back("added"); });
  });
  e.raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
  calls.clear();
  e.raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "added"}));
}

TEST(EventTest, SubscriptionOutlivingItsEventIsHarmless) {
  auto calls = std::make_shared<int>(0);
  Subscription s;
  {
    Event<> e;
    // Capturing the pointer by value makes its use count show whether the handler still exists.
    s = e.subscribe([calls] { ++*calls; });
    e.raise();
    EXPECT_EQ(calls.use_count(), 2) << "the event holds the handler";
  }
  EXPECT_EQ(calls.use_count(), 1) << "the handler went with its event";
  EXPECT_TRUE(s.active());
  s.reset();  // must not reach into the dead event (the sanitizer pass catches a touch)
  EXPECT_FALSE(s.active());
  EXPECT_EQ(*calls, 1);
}
