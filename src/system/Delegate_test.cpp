/*
 * Checks what callers of Delegate and Event rely on: emptiness, identity, shared ownership of the
 * target, argument and result conversion, weak binding and list order. The private node is never
 * inspected: ownership shows through live-copy counts of a capture, and calls through counters and
 * logs the handlers write to. The fixtures have both plain and weak identities, so both branches
 * of Bind run. Tests share no mutable state, so their order does not matter.
 */
#include "system/Delegate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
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
  int Hits() const { return hits; }
};

int FreeTwice(int x) { return 2 * x; }

// A capture that counts its live copies, to see when a delegate's target is destroyed.
struct Tracked {
  int* live;
  explicit Tracked(int* l) : live(l) { ++*live; }
  Tracked(const Tracked& other) : live(other.live) { ++*live; }
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { --*live; }
};

// An object with a weak identity, as engine objects have: its id reads whether it still lives.
struct WeakToken {
  // A pointer rather than a value, so an id captured by Bind still sees a later change of the
  // flag.
  const bool* alive;
};
// Found by argument-dependent lookup through WeakToken, so both have to stay in one namespace for
// HasWeakIdentity to hold.
bool IsWeakAlive(WeakToken token) { return *token.alive; }
struct WeakCounter : Counter {
  bool alive = true;
  WeakToken WeakId() const { return {&alive}; }
};
static_assert(System::HasWeakIdentity<WeakCounter>);
static_assert(!System::HasWeakIdentity<Counter>);

TEST(Delegate, EmptyInvokeThrowsAndCallIsNullSafe) {
  Action<> a;
  EXPECT_FALSE(a);
  EXPECT_THROW(a.Invoke(), System::NullReferenceException);
  EXPECT_NO_THROW(a.Call());
  Func<int, int> f;
  EXPECT_EQ(f.Call(3), 0);
  try {
    a.Invoke();
  } catch (const System::NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "Object reference not set to an instance of an object.");
  }
}

TEST(Delegate, NullTargetsMakeAnEmptyDelegate) {
  std::function<void()> emptyFunction;
  int (*nullFunction)(int) = nullptr;
  const Action<> fromEmptyFunction(emptyFunction);
  const Func<int, int> fromNullFunction(nullFunction);
  const Action<> boundToNull = Action<>::Bind(static_cast<Counter*>(nullptr), &Counter::Hit);
  // Both leave the node unset, so Key() falls back to the shared empty key and two empty delegates
  // compare equal.
  for (const Action<>* a : {&fromEmptyFunction, &boundToNull}) {
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_EQ(*a, nullptr);
    EXPECT_EQ(*a, Action<>());
    EXPECT_EQ(a->Key(), System::DelegateKey{});
  }
  EXPECT_TRUE(fromNullFunction.IsEmpty());
  EXPECT_EQ(fromNullFunction.Key(), System::DelegateKey{});

  int calls = 0;
  const Action<> fromFunction(std::function<void()>([&] { ++calls; }));
  fromFunction.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(Delegate, IdentityFollowsCopiesBindsAndFunctionPointers) {
  Action<> a([] {});
  Action<> copy = a;
  Action<> other([] {});
  EXPECT_EQ(a, copy);
  EXPECT_NE(a, other);

  Counter c;
  // Bind fills the key from object and method and leaves the serial 0, so separate nodes still
  // compare equal; a different object changes the key.
  EXPECT_EQ(Action<>::Bind(&c, &Counter::Hit), Action<>::Bind(&c, &Counter::Hit));
  Counter d;
  EXPECT_NE(Action<>::Bind(&c, &Counter::Hit), Action<>::Bind(&d, &Counter::Hit));

  Func<int, int> f1 = &FreeTwice;
  Func<int, int> f2 = &FreeTwice;
  EXPECT_EQ(f1, f2);
  EXPECT_EQ(f1(4), 8);
}

TEST(Delegate, EveryConstructionFromACallableIsANewIdentityThatCopiesKeep) {
  const auto lambda = [] {};
  // The same closure object is passed twice, yet each construction draws its own serial, so x and
  // y differ.
  const Action<> x(lambda);
  const Action<> y(lambda);
  EXPECT_NE(x, y);
  EXPECT_NE(x.Key(), y.Key());

  Action<> assigned;
  EXPECT_NE(assigned, x);
  assigned = x;
  EXPECT_EQ(assigned, x);
  EXPECT_EQ(assigned.Key(), x.Key());
  Action<> copy = y;
  const Action<> moved = std::move(copy);
  EXPECT_EQ(moved, y);
  Action<>& alias = assigned;
  // operator= takes its NodeRef by value, so the count rises before the old reference is dropped
  // and never reaches zero here.
  assigned = alias;
  EXPECT_EQ(assigned, x);
  EXPECT_NO_THROW(assigned.Invoke());
}

TEST(Delegate, CopiesShareOneTargetWhichTheLastOneDestroys) {
  int live = 0;
  {
    // Tracked has no move constructor, so building the node copies it: live goes from 1 to 2, then
    // back to 1 when the temporary closure dies.
    Func<int> next([n = 0, t = Tracked(&live)]() mutable { return ++n; });
    EXPECT_EQ(live, 1);
    {
      Func<int> copy = next;
      Func<int> assigned;
      assigned = copy;
      EXPECT_EQ(live, 1);
      // The mutable n lives in the one shared node, so calls through different copies continue a
      // single count: 1, 2, 3.
      EXPECT_EQ(next(), 1);
      EXPECT_EQ(copy(), 2);
      EXPECT_EQ(assigned(), 3);
      next = nullptr;
      EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
  }
  EXPECT_EQ(live, 0);
}

TEST(Delegate, ACallKeepsItsTargetAliveWhenTheHandlerReplacesItsVariable) {
  struct Case {
    const char* name;
    void (Action<>::*call)() const;
    bool replaceWithAnother;
  };
  const Case cases[] = {
      {"Invoke, cleared", &Action<>::Invoke, false},
      {"Invoke, replaced", &Action<>::Invoke, true},
      {"Call, cleared", &Action<>::Call, false},
      {"Call, replaced", &Action<>::Call, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int live = 0;
    // Starts at -1 so that a handler that never ran cannot pass for one that saw a live count.
    int liveAfterReplacing = -1;
    std::string readAfterReplacing;
    int replacementCalls = 0;
    const Action<> replacement([&] { ++replacementCalls; });
    Action<> holder;
    // The handler drops the variable's reference to its own closure and then reads its captures.
    // Only the reference CallTarget holds keeps them valid: live is still 1 inside the handler and
    // falls to 0 once the call returns.
    holder = Action<>([&, t = Tracked(&live), text = std::string(40, 'x')] {
      holder = c.replaceWithAnother ? replacement : nullptr;
      liveAfterReplacing = *t.live;
      readAfterReplacing = text;
    });
    (holder.*c.call)();
    EXPECT_EQ(liveAfterReplacing, 1);
    EXPECT_EQ(readAfterReplacing, std::string(40, 'x'));
    EXPECT_EQ(live, 0);
    EXPECT_EQ(holder, c.replaceWithAnother ? replacement : Action<>());
    holder.Call();
    EXPECT_EQ(replacementCalls, c.replaceWithAnother ? 1 : 0);
  }
}

TEST(Delegate, CallablesNeedOnlyAcceptTheArgumentsAndConvertTheResult) {
  const Func<long long, int> widened([](int x) { return x * 2; });
  EXPECT_EQ(widened(21), 42LL);
  const Func<std::string> fromText([] { return "text"; });
  EXPECT_EQ(fromText(), "text");
  int calls = 0;
  // The lambda returns int but R is void, so Holder::Invoke casts the result away.
  const Action<> discardsItsResult([&] { return ++calls; });
  discardsItsResult();
  EXPECT_EQ(calls, 1);

  std::vector<std::string> log;
  const Action<const std::string&> takesACopy([&](std::string s) { log.push_back(s + "!"); });
  const Action<std::string> takesAReference([&](const std::string& s) { log.push_back(s); });
  const Action<std::string> takesTheValue([&](std::string&& s) { log.push_back(std::move(s)); });
  const std::string text = "a";
  takesACopy(text);
  takesAReference("b");
  takesTheValue(std::string("c"));
  EXPECT_EQ(log, (std::vector<std::string>{"a!", "b", "c"}));
  EXPECT_EQ(text, "a");

  int got = 0;
  const Action<std::unique_ptr<int>> takesAMoveOnlyArgument([&](std::unique_ptr<int> p) { got = *p; });
  // The pointer has to be forwarded through operator(), Invoke and CallTarget; a copy at any step
  // would not compile.
  takesAMoveOnlyArgument(std::make_unique<int>(7));
  EXPECT_EQ(got, 7);

  int counted = 0;
  // With Args as int&, Args&& collapses to int&, so the handler reaches the caller's variable, not
  // a copy.
  const Action<int&> writesThrough([](int& n) { ++n; });
  writesThrough(counted);
  EXPECT_EQ(counted, 1);
}

TEST(Delegate, PointersToMembersAreCallables) {
  Counter c;
  const Action<Counter*> hit(&Counter::Hit);
  hit(&c);
  const Func<int, const Counter&> hits(&Counter::Hits);
  EXPECT_EQ(hits(c), 1);
  // A pointer to a data member also goes through std::invoke, which yields the field's value.
  const Func<int, const Counter&> field(&Counter::hits);
  EXPECT_EQ(field(c), 1);
  const Action<Counter&, int> add(&Counter::Add);
  add(c, 4);
  EXPECT_EQ(c.hits, 5);
}

TEST(Delegate, BindToAWeakIdentitySkipsTheCallOnceTheObjectIsGone) {
  WeakCounter c;
  const Action<int> add = Action<int>::Bind(&c, &WeakCounter::Add);
  // T is deduced from &c as WeakCounter although Hits belongs to Counter, so this binding gets the
  // liveness check too.
  const Func<int> hits = Func<int>::Bind(&c, &Counter::Hits);
  EXPECT_EQ(add, Action<int>::Bind(&c, &WeakCounter::Add));
  add(2);
  EXPECT_EQ(hits(), 2);
  c.alive = false;
  add(3);
  EXPECT_EQ(c.hits, 2);
  // The skipped call gives int{}, not the stored 2; the delegate itself stays non-empty, because
  // its node is still there.
  EXPECT_EQ(hits(), 0);
  EXPECT_FALSE(add.IsEmpty());
}

TEST(Delegate, CopiesMadeAndDroppedOnManyThreadsDestroyTheTargetOnce) {
  constexpr int kThreads = 4;
  constexpr int kCopies = 20000;
  std::atomic<int> calls{0};
  int live = 0;
  Action<> shared([&calls, t = Tracked(&live)] { calls.fetch_add(1, std::memory_order_relaxed); });
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    // Each closure captures its own copy, so clearing shared below cannot empty what a running
    // thread reads. The last release may then fall on a worker.
    threads.emplace_back([shared] {
      for (int k = 0; k < kCopies; ++k) {
        const Action<> copy = shared;
        copy.Invoke();
      }
    });
  }
  shared = nullptr;
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(calls.load(), kThreads * kCopies);
  // live is a plain int, so it is read only after the joins, which order the target's destruction
  // before this line.
  EXPECT_EQ(live, 0);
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
  // The list is first, second, first; the search runs from the back, so the third entry goes and
  // first, second remain.
  ev -= first;
  ev.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first2", "second2"}));
  ev -= first;
  ev -= second;
  // Removing the last handler resets the list pointer, which is what operator bool tests.
  EXPECT_FALSE(ev);
}

TEST(Event, InvocationUsesTheListAsItStoodAtTheStart) {
  Event<> ev;
  int late = 0;
  Action<> lateHandler([&] { ++late; });
  Action<> adder([&] { ev += lateHandler; });
  ev += adder;
  // += builds a new vector and swaps the pointer while Invoke still walks the old one, so late
  // stays 0. With adder removed, the second Invoke calls only lateHandler.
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
  // No copy of the added handler is needed, unlike for a lambda, whose identity is its serial.
  ev -= Action<int>::Bind(&c, &Counter::Add);
  EXPECT_FALSE(ev);
  EXPECT_EQ(c.hits, 3);
}

}  // namespace
