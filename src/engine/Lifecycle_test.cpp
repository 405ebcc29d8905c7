#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"

namespace {

using namespace Engine;

std::vector<std::string>* g_Events = nullptr;

class Probe : public Behaviour {
 public:
  std::string id = "?";
  bool throwInUpdate = false;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (throwInUpdate) throw System::InvalidOperationException("boom");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Unfocus"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

 private:
  void Note(const char* what) {
    if (g_Events) g_Events->push_back(id + ":" + what);
  }
};

class LifecycleTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_Events = &events;
    Time::setFixedDeltaTime(1.0f);  // no fixed steps at 60 fps unless a test wants them
  }
  void TearDown() override {
    g_Events = nullptr;
    EngineTest::TearDown();
  }
  Probe* AddProbe(SceneObject* o, const std::string& id) {
    events.push_back("add " + id);
    auto* p = o->AddComponent<Probe>();
    p->id = id;
    return p;
  }
  std::vector<std::string> Take() {
    auto out = std::move(events);
    events.clear();
    return out;
  }
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, AddToActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
  auto* o = SceneObject::Create("o");
  auto* p = o->AddComponent<Probe>();
  p->id = "p";  // Awake already ran with the default id
  EXPECT_EQ(Take(), (Events{"?:Awake", "?:OnEnable"}));
  Frames(2);
  EXPECT_EQ(Take(), (Events{"p:Start", "p:Update", "p:LateUpdate", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
  auto* o = SceneObject::Create("o");
  o->SetActive(false);
  AddProbe(o, "p");
  Frames(1);
  EXPECT_EQ(Take(), (Events{"add p"}));
  o->SetActive(true);
  EXPECT_EQ(Take(), (Events{"p:Awake", "p:OnEnable"}));
  o->SetActive(false);
  EXPECT_EQ(Take(), (Events{"p:OnDisable"}));
}

TEST_F(LifecycleTest, ActivationPropagatesDownInPreOrderAndStopsAtInactiveChildren) {
  auto* root = SceneObject::Create("root");
  auto* a = SceneObject::Create("a");
  auto* b = SceneObject::Create("b");
  auto* c = SceneObject::Create("c");
  a->transform()->SetParent(root->transform());
  b->transform()->SetParent(a->transform());
  c->transform()->SetParent(root->transform());
  root->SetActive(false);
  b->SetActive(false);
  AddProbe(root, "root");
  AddProbe(a, "a");
  AddProbe(b, "b");
  AddProbe(c, "c");
  Take();
  root->SetActive(true);
  EXPECT_EQ(Take(), (Events{"root:Awake", "root:OnEnable", "a:Awake", "a:OnEnable", "c:Awake", "c:OnEnable"}));
  EXPECT_FALSE(b->activeInHierarchy());
  EXPECT_TRUE(a->activeInHierarchy());
  root->SetActive(false);
  EXPECT_EQ(Take(), (Events{"root:OnDisable", "a:OnDisable", "c:OnDisable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwokenButNotEnabledStartedOrUpdated) {
  auto* o = SceneObject::Create("o");
  o->SetActive(false);
  auto* p = AddProbe(o, "p");
  p->setEnabled(false);
  o->SetActive(true);
  Frames(1);
  EXPECT_EQ(Take(), (Events{"add p", "p:Awake"}));
  p->setEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (Events{"p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, DeferredDestroyRunsAfterLateUpdateAndHandlesReadAsMissing) {
  auto* o = SceneObject::Create("o");
  auto* p = AddProbe(o, "p");
  Ref<Probe> ref = p;
  Ref<SceneObject> objRef = o;
  Frames(1);
  Take();
  Object::Destroy(o);
  EXPECT_TRUE(ref);  // still alive until the end of the frame
  Frames(1);
  EXPECT_EQ(Take(), (Events{"p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objRef);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_THROW((void)ref->id, System::MissingReferenceException);
  Frames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ImmediateDestroyOfATreeDisablesAllThenDestroysAll) {
  auto* root = SceneObject::Create("root");
  auto* child = SceneObject::Create("child");
  child->transform()->SetParent(root->transform());
  AddProbe(root, "r");
  AddProbe(child, "c");
  Ref<SceneObject> childRef = child;
  Take();
  Object::DestroyImmediate(root);
  EXPECT_EQ(Take(), (Events{"r:OnDisable", "c:OnDisable", "r:OnDestroy", "c:OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_EQ(ObjectDB::LiveCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  auto* o = SceneObject::Create("o");
  auto* p = AddProbe(o, "p");
  Take();
  Object::DestroyImmediate(p);
  EXPECT_EQ(Take(), (Events{"p:OnDisable", "p:OnDestroy"}));
  EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(IsAlive(o));
  Object::DestroyImmediate(o->transform());  // refused
  EXPECT_TRUE(IsAlive(o));
  EXPECT_EQ(CountLogs(LogType::Error), 1u);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  auto* a = AddProbe(SceneObject::Create("a"), "a");
  AddProbe(SceneObject::Create("b"), "b");
  a->throwInUpdate = true;
  Frames(1);
  const Events e = Take();
  EXPECT_NE(std::find(e.begin(), e.end(), "b:Update"), e.end());
  EXPECT_NE(std::find(e.begin(), e.end(), "a:LateUpdate"), e.end());
  ASSERT_EQ(CountLogs(LogType::Exception), 1u);
  EXPECT_NE(logs.back().message.find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, FixedStepsRunBeforeUpdateAtTheFixedRate) {
  Time::setFixedDeltaTime(0.02f);
  AddProbe(SceneObject::Create("o"), "o");
  Frames(1, 0.0);  // Start
  Take();
  Frames(1, 0.05);  // two fixed steps (0.04), 0.01 carried over
  EXPECT_EQ(Take(), (Events{"o:FixedUpdate", "o:FixedUpdate", "o:Update", "o:LateUpdate"}));
  Frames(1, 0.01);  // carried 0.01 + 0.01 = one more step
  EXPECT_EQ(Take(), (Events{"o:FixedUpdate", "o:Update", "o:LateUpdate"}));
}

TEST_F(LifecycleTest, FocusAndPauseReachActiveBehaviours) {
  auto* on = AddProbe(SceneObject::Create("on"), "on");
  auto* off = AddProbe(SceneObject::Create("off"), "off");
  off->setEnabled(false);
  (void)on;
  Take();
  Player::SetFocus(false);
  Player::SetPause(true);
  EXPECT_EQ(Take(), (Events{"on:Unfocus", "on:Pause"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
  class Spawner : public Behaviour {
   protected:
    void Update() override {
      if (!spawned) {
        spawned = true;
        auto* p = SceneObject::Create("late")->AddComponent<Probe>();
        p->id = "late";
      }
    }
    bool spawned = false;
  };
  SceneObject::Create("s")->AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ(Take(), (Events{"?:Awake", "?:OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (Events{"late:Start", "late:Update", "late:LateUpdate"}));
}

// Frame callbacks that call the base version, or are inherited from a class that does.
class CallsBase : public Behaviour {
 public:
  int fixed = 0, updates = 0, lates = 0;

 protected:
  void FixedUpdate() override {
    Behaviour::FixedUpdate();
    ++fixed;
  }
  void Update() override {
    Behaviour::Update();
    ++updates;
  }
  void LateUpdate() override {
    ++lates;
    Behaviour::LateUpdate();
  }
};
class InheritsBaseCalls : public CallsBase {};
class PublicUpdate : public Behaviour {
 public:
  void Update() override {}
};
class OnlyLate : public Behaviour {
  void LateUpdate() override {}
};
class NoFrameCallbacks : public Behaviour {
 protected:
  void Start() override {}
};

template <class T>
void ExpectFramePassesKeptForBaseCalls(Testing::EngineTest& test) {
  auto* b = SceneObject::Create("b")->AddComponent<T>();
  auto* copy = Instantiate(b);
  auto* byType = static_cast<T*>(SceneObject::Create("t")->AddComponent(ComponentType::Of<T>()));
  Time::setFixedDeltaTime(1.0f / 60.0f);
  Player::Frames(3, 1.0 / 60.0);
  for (T* each : {b, copy, byType}) {
    EXPECT_EQ(each->updates, 3);
    EXPECT_EQ(each->lates, 3);
    EXPECT_GE(each->fixed, 2);
    EXPECT_EQ(each->fixed, b->fixed);
  }
}

TEST_F(LifecycleTest, OverrideThatCallsTheBaseVersionKeepsItsPass) {
  ExpectFramePassesKeptForBaseCalls<CallsBase>(*this);
}

TEST_F(LifecycleTest, OverrideInheritedFromABaseThatCallsTheBaseVersionKeepsItsPass) {
  ExpectFramePassesKeptForBaseCalls<InheritsBaseCalls>(*this);
}

TEST(BehaviourPassesTest, OnlyCallbacksLeftAsBehavioursOwnAreSkipped) {
  constexpr unsigned char all = detail::kSkipFixedUpdate | detail::kSkipUpdate | detail::kSkipLateUpdate;
  EXPECT_EQ(ComponentType::Of<CallsBase>().SkippedPasses(), 0);
  EXPECT_EQ(ComponentType::Of<InheritsBaseCalls>().SkippedPasses(), 0);
  EXPECT_EQ(ComponentType::Of<PublicUpdate>().SkippedPasses(), detail::kSkipFixedUpdate | detail::kSkipLateUpdate);
  EXPECT_EQ(ComponentType::Of<OnlyLate>().SkippedPasses(), detail::kSkipFixedUpdate | detail::kSkipUpdate);
  EXPECT_EQ(ComponentType::Of<NoFrameCallbacks>().SkippedPasses(), all);
  EXPECT_EQ(ComponentType::Of<Probe>().SkippedPasses(), 0);
  EXPECT_EQ(ComponentType::Of<Transform>().SkippedPasses(), 0);  // not a behaviour
}

}  // namespace
