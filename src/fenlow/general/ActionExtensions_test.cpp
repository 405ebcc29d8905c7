/*
 * Exercises the null-safe callback helpers: plain calls, calls with a fallback, and calls that
 * empty the variable they read. Callbacks append to local vectors or counters, so each test can
 * tell which one ran, how often and in what order. Empty actions and events go through the same
 * helpers to show that they are skipped without an exception.
 */
#include "fenlow/general/ActionExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fenlow/general/ActionUtils.h"

namespace {

using System::Action;
using System::Event;
using System::Func;

TEST(ActionExtensions, CallSkipsEmptyAndPassesArguments) {
  Action<int, std::string> empty;
  EXPECT_NO_THROW(Fenlow::ActionExtensions::Call(empty, 1, "x"));

  std::vector<std::string> seen;
  Action<int, std::string> a([&](int n, std::string s) { seen.push_back(std::to_string(n) + s); });
  Fenlow::ActionExtensions::Call(a, 3, "y");
  Event<int> e;
  Fenlow::ActionExtensions::Call(e, 1);  // empty event: nothing
  e += Action<int>([&](int n) { seen.push_back("e1:" + std::to_string(n)); });
  e += Action<int>([&](int n) { seen.push_back("e2:" + std::to_string(n)); });
  // Both subscribers get the 5 in the order they were added.
  Fenlow::ActionExtensions::Call(e, 5);
  EXPECT_EQ(seen, (std::vector<std::string>{"3y", "e1:5", "e2:5"}));
}

TEST(ActionExtensions, CallOrDefaultRunsDefaultOnlyForEmptyAction) {
  int actionHits = 0, defaultHits = 0;
  Action<> def([&] { ++defaultHits; });
  Action<int, int> set([&](int a, int b) { actionHits += a + b; });
  Action<int, int> empty;

  // The trailing argument is the default and the ones before it belong to the action, so 2 and 3
  // add up to 5 and the default stays idle.
  Fenlow::ActionExtensions::CallOrDefault(set, 2, 3, def);
  EXPECT_EQ(actionHits, 5);
  EXPECT_EQ(defaultHits, 0);

  Fenlow::ActionExtensions::CallOrDefault(empty, 2, 3, def);
  EXPECT_EQ(defaultHits, 1);

  // With both the action and the default empty, nothing is called.
  EXPECT_NO_THROW(Fenlow::ActionExtensions::CallOrDefault(empty, 2, 3, Action<>()));
  Action<> noArgs;
  // An action without parameters leaves the default as the sole extra argument.
  Fenlow::ActionExtensions::CallOrDefault(noArgs, def);
  EXPECT_EQ(defaultHits, 2);
  Event<int> ev;
  Fenlow::ActionExtensions::CallOrDefault(ev, 1, def);
  EXPECT_EQ(defaultHits, 3);
}

TEST(FuncExtensions, CallGivesResultOrFallback) {
  Func<int, int, int> add([](int a, int b) { return a + b; });
  Func<int, int, int> empty;
  EXPECT_EQ(Fenlow::FuncExtensions::Call(add, 2, 3, -1), 5);
  // An unset function ignores 2 and 3 and hands back the last argument, -1.
  EXPECT_EQ(Fenlow::FuncExtensions::Call(empty, 2, 3, -1), -1);
  Func<std::string> name;
  EXPECT_EQ(Fenlow::FuncExtensions::Call(name, std::string("fallback")), "fallback");
}

TEST(ActionUtils, CallOnceFiresEverySubscriberOnceAndClears) {
  int a = 0, b = 0;
  Event<int> e;
  e += Action<int>([&](int n) { a += n; });
  e += Action<int>([&](int n) { b += n; });
  Fenlow::ActionUtils::CallOnce(e, 2);
  // The first call emptied the event, so this one adds nothing and both sums stay at 2.
  Fenlow::ActionUtils::CallOnce(e, 2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(e.IsEmpty());

  Action<> empty;
  EXPECT_NO_THROW(Fenlow::ActionUtils::CallOnce(empty));
}

// The variable is cleared before the callback runs. Clearing it afterwards would erase a callback
// stored during the call, and would be skipped altogether when the callback throws.
TEST(ActionUtils, CallOnceKeepsCallbackStoredDuringCallAndClearsOnThrow) {
  std::vector<int> order;
  Action<> slot;
  slot = Action<>([&] {
    order.push_back(1);
    // Replaces the slot while the first callback is still running from a local variable of
    // CallOnce. The second CallOnce therefore records 2, and the third finds the slot empty.
    slot = Action<>([&] { order.push_back(2); });
  });
  Fenlow::ActionUtils::CallOnce(slot);
  ASSERT_TRUE(slot);
  Fenlow::ActionUtils::CallOnce(slot);
  Fenlow::ActionUtils::CallOnce(slot);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));

  Action<int> failing([](int) { throw std::runtime_error("boom"); });
  EXPECT_THROW(Fenlow::ActionUtils::CallOnce(failing, 1), std::runtime_error);
  EXPECT_FALSE(failing);
}

}  // namespace
