#include "system/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/Event.h"

namespace {

using System::Action;
using System::Event;
using System::Func;

struct Counter {
  int hits = 0;
  void Hit() { ++hits; }
  void Add(int n) { hits += n; }
};

int FreeTwice(int x) { return 2 * x; }

TEST(Delegate, EmptyInvokeThrowsAndCallIsNullSafe) {
  Action<> a;
  EXPECT_FALSE(a);
  EXPECT_THROW(a.Invoke(), System::NullReferenceException);
  EXPECT_NO_THROW(a.Call());
  Func<int, int> f;
  EXPECT_EQ(f.Call(3), 0);
}

TEST(Delegate, IdentityFollowsCopiesBindsAndFunctionPointers) {
  Action<> a([] {});
  Action<> copy = a;
  Action<> other([] {});
  EXPECT_EQ(a, copy);
  EXPECT_NE(a, other);

  Counter c;
  EXPECT_EQ(Action<>::Bind(&c, &Counter::Hit), Action<>::Bind(&c, &Counter::Hit));
  Counter d;
  EXPECT_NE(Action<>::Bind(&c, &Counter::Hit), Action<>::Bind(&d, &Counter::Hit));

  Func<int, int> f1 = &FreeTwice;
  Func<int, int> f2 = &FreeTwice;
  EXPECT_EQ(f1, f2);
  EXPECT_EQ(f1(4), 8);
}

TEST(Event, CallsInOrderAndRemovesLastEqualSubscriber) {
  std::vector<std::string> log;
  Action<int> first([&](int v) { log.push_back("first" + std::to_string(v)); });
  Action<int> second([&](int v) { log.push_back("second" + std::to_string(v)); });
  Event<int> ev;
  EXPECT_THROW(ev.Invoke(1), System::NullReferenceException);
  ev.Call(1);
  ev += first;
  ev += second;
  ev += first;
  ev.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "second1", "first1"}));
  log.clear();
  ev -= first;
  ev.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first2", "second2"}));
  ev -= first;
  ev -= second;
  EXPECT_FALSE(ev);
}

TEST(Event, InvocationUsesTheListAsItStoodAtTheStart) {
  Event<> ev;
  int late = 0;
  Action<> lateHandler([&] { ++late; });
  Action<> adder([&] { ev += lateHandler; });
  ev += adder;
  ev.Invoke();
  EXPECT_EQ(late, 0);
  ev -= adder;
  ev.Invoke();
  EXPECT_EQ(late, 1);
}

TEST(Event, BoundMemberHandlersCanBeRemovedByAFreshBind) {
  Counter c;
  Event<int> ev;
  ev += Action<int>::Bind(&c, &Counter::Add);
  ev.Invoke(3);
  ev -= Action<int>::Bind(&c, &Counter::Add);
  EXPECT_FALSE(ev);
  EXPECT_EQ(c.hits, 3);
}

}  // namespace
