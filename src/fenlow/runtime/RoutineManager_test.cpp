/*
 * Steps the manager with Frames(n) and checks how often routines are called and how many entries
 * remain. Counting is a component, registered by plain pointer; Plain is an ordinary object,
 * registered through shared or weak pointers. Their hooks run inside a pass, which lets a test
 * register, clear, destroy or throw while the list is being walked. The pointer rules are checked
 * at compile time.
 */
#include "fenlow/runtime/RoutineManager.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

using namespace Engine;
using Fenlow::RoutineManager;

// Both interfaces inherit IRoutine virtually, so one IsAlive and one IsRunnable serve both.
class Counting : public Behaviour, public Fenlow::IUpdateRoutine, public Fenlow::ILateUpdateRoutine {
 public:
  int updates = 0;
  int lates = 0;
  System::Action<> onUpdate;
  System::Action<> onLate;
  bool IsAlive() const override { return Engine::IsAlive(this); }
  bool IsRunnable() const override { return isActiveAndEnabled(); }
  void OnUpdate(float) override {
    // Counted before the hook runs, so a hook can test updates == 1 to act on the first call only.
    ++updates;
    onUpdate.Call();
  }
  void OnLateUpdate(float) override {
    ++lates;
    onLate.Call();
  }
};

class RoutineManagerTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RoutineManager::Construct();
  }
  // Gives each routine its own scene object, so destroying one leaves the others alone.
  Counting* Make() { return SceneObject::Create("r")->AddComponent<Counting>(); }
};

TEST_F(RoutineManagerTest, DisabledRoutinesStayRegisteredAndDestroyedOnesAreDropped) {
  Counting* r = Make();
  RoutineManager::Update(r);
  Frames(1);
  EXPECT_EQ(r->updates, 1);
  r->setEnabled(false);
  Frames(2);
  EXPECT_EQ(r->updates, 1);
  // The entry survives two skipped frames, which is why enabling the component is enough to resume
  // the calls.
  EXPECT_EQ(RoutineManager::UpdateCount(), 1);
  r->setEnabled(true);
  Frames(1);
  EXPECT_EQ(r->updates, 2);
  Object::DestroyImmediate(r->sceneObject());
  Frames(1);  // the pass finds it dead and drops it without a call
  EXPECT_EQ(RoutineManager::UpdateCount(), 0);
}

// A plain routine whose life the manager cannot check by itself.
class Plain : public Fenlow::IUpdateRoutine, public Fenlow::ILateUpdateRoutine {
 public:
  // Counts into the test's variable, which can still be read after the routine is freed but must
  // outlive it.
  explicit Plain(int& calls) : m_Calls(calls) {}
  bool alive = true;
  System::Action<> onUpdate;
  bool IsAlive() const override { return alive; }
  bool IsRunnable() const override { return true; }
  void OnUpdate(float) override {
    ++m_Calls;
    onUpdate.Call();
  }
  void OnLateUpdate(float) override { ++m_Calls; }

 private:
  int& m_Calls;
};

// Bare pointers are taken only from engine objects.
template <class T>
concept TakenByPointer = requires(T* r) {
  RoutineManager::Update(r);
  RoutineManager::UpdateSmooth(r);
  RoutineManager::LateUpdate(r);
};
// TakenByPointer is false as soon as one of its three calls is refused, so it cannot show that all
// are. The negative checks therefore need one concept per call.
template <class T>
concept TakenByUpdatePointer = requires(T* r) { RoutineManager::Update(r); };
static_assert(TakenByPointer<Counting>);
static_assert(!TakenByUpdatePointer<Plain>);
// Implementing the interface is not enough: the pointer's type must also derive from
// Engine::EngineObject.
static_assert(!TakenByUpdatePointer<Fenlow::IUpdateRoutine>);
template <class T>
concept TakenBySmoothPointer = requires(T* r) { RoutineManager::UpdateSmooth(r); };
template <class T>
concept TakenByLatePointer = requires(T* r) { RoutineManager::LateUpdate(r); };
static_assert(!TakenBySmoothPointer<Plain>);
static_assert(!TakenByLatePointer<Plain>);

TEST_F(RoutineManagerTest, OwnedRoutineIsKeptUntilItReportsItselfDead) {
  int calls = 0;
  std::weak_ptr<Plain> watch;
  {
    // The test's own reference ends with this block; after it only the two manager entries hold
    // the routine.
    auto owned = std::make_shared<Plain>(calls);
    watch = owned;
    RoutineManager::Update(owned);
    RoutineManager::LateUpdate(owned);
  }
  Frames(2);
  // Two frames with one update and one late call each make 4.
  EXPECT_EQ(calls, 4);
  ASSERT_FALSE(watch.expired());
  // Both passes of the next frame drop their entry without a call, and the second drop frees the
  // routine.
  watch.lock()->alive = false;
  Frames(1);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(RoutineManager::UpdateCount(), 0);
  EXPECT_EQ(RoutineManager::LateUpdateCount(), 0);
  EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineManagerTest, WatchedRoutineIsDroppedOnceFreed) {
  int calls = 0;
  auto routine = std::make_shared<Plain>(calls);
  RoutineManager::Update(std::weak_ptr<Plain>(routine));
  RoutineManager::UpdateSmooth(std::weak_ptr<Plain>(routine));
  RoutineManager::LateUpdate(std::weak_ptr<Plain>(routine));
  Frames(1);
  // One call from each of the three lists.
  EXPECT_EQ(calls, 3);
  routine.reset();  // the manager never touches it again
  Frames(1);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(RoutineManager::UpdateCount() + RoutineManager::UpdateSmoothCount() + RoutineManager::LateUpdateCount(), 0);
  RoutineManager::Update(std::weak_ptr<Plain>());  // expired at registration: ignored
  EXPECT_EQ(RoutineManager::UpdateCount(), 0);
}

TEST_F(RoutineManagerTest, RoutineThatClearsTheListsDuringThePassIsTheLastCalled) {
  int calls = 0;
  auto clearing = std::make_shared<Plain>(calls);
  // The list is empty when the loop checks its size again, so the pass stops at 1 call and the
  // second frame has nothing to run.
  clearing->onUpdate = [] { RoutineManager::Clear(); };
  auto after = std::make_shared<Plain>(calls);
  RoutineManager::Update(clearing);
  RoutineManager::Update(after);
  Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(RoutineManager::UpdateCount(), 0);
}

TEST_F(RoutineManagerTest, NullRegistrationIsDroppedAndDuplicatesAreCalledTwice) {
  // The cast supplies the routine type, which a bare nullptr would not give the template.
  RoutineManager::Update(static_cast<Counting*>(nullptr));
  RoutineManager::Update(std::shared_ptr<Plain>());
  EXPECT_EQ(RoutineManager::UpdateCount(), 0);
  Counting* r = Make();
  RoutineManager::Update(r);
  RoutineManager::Update(r);
  Frames(1);
  // Each registration is an entry of its own; nothing merges equal ones.
  EXPECT_EQ(r->updates, 2);
  EXPECT_EQ(RoutineManager::UpdateCount(), 2);
}

TEST_F(RoutineManagerTest, NewcomersWaitForTheNextFrameExceptInTheLatePass) {
  Counting* first = Make();
  Counting* second = Make();
  first->onUpdate = [&] {
    // The condition keeps second from being registered again on every later frame.
    if (first->updates == 1) RoutineManager::Update(second);
  };
  first->onLate = [&] {
    if (first->lates == 1) RoutineManager::LateUpdate(second);
  };
  RoutineManager::Update(first);
  RoutineManager::LateUpdate(first);
  Frames(1);
  // The update pass fixed its count at 1 before second was added, while the late pass reads the
  // size again on each step and reaches it in the same frame.
  EXPECT_EQ(second->updates, 0);
  EXPECT_EQ(second->lates, 1);
  Frames(1);
  EXPECT_EQ(second->updates, 1);
}

TEST_F(RoutineManagerTest, RoutineDestroyedByAnEarlierOneIsSkipped) {
  Counting* killer = Make();
  Counting* victim = Make();
  killer->onUpdate = [&] { Object::DestroyImmediate(victim->sceneObject()); };
  RoutineManager::Update(killer);
  RoutineManager::Update(victim);
  Frames(1);
  // Checks the entry count and not the victim, which is destroyed by now.
  EXPECT_EQ(RoutineManager::UpdateCount(), 1);
}

TEST_F(RoutineManagerTest, AnExceptionEndsThePassForThatFrameOnly) {
  Counting* thrower = Make();
  Counting* after = Make();
  thrower->onUpdate = [&] {
    // Throws on the first frame only, so the second frame shows that both entries are still
    // registered.
    if (thrower->updates == 1) throw System::InvalidOperationException("routine failed");
  };
  RoutineManager::Update(thrower);
  RoutineManager::Update(after);
  Frames(1);
  EXPECT_EQ(after->updates, 0);
  EXPECT_EQ(CountLogs(LogType::Exception), 1u);
  Frames(1);
  EXPECT_EQ(after->updates, 1);
}

TEST_F(RoutineManagerTest, RegistrationWithoutManagerIsDroppedAndSecondManagerRemovesItself) {
  Counting* r = Make();
  SceneObject::Create("other")->AddComponent<RoutineManager>();
  Frames(1);
  // The newcomer on "other" gave way, so the first manager is still the instance.
  EXPECT_EQ(RoutineManager::Instance()->sceneObject()->name(), "RoutineManager");
  Object::DestroyImmediate(RoutineManager::Instance()->sceneObject());
  // There is no instance to add to, so the call returns without storing anything.
  RoutineManager::Update(r);
  Frames(1);
  EXPECT_EQ(r->updates, 0);
}

}  // namespace
