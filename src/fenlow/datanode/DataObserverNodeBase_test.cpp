/*
 * Drives an int observer between a source node and a target object and checks what the target's
 * receivers record. SetUp only builds the scene; each test links the two ends itself, and Start
 * begins the watch on the next Frames call. Tests that call Observe or Notify directly run no
 * frames, so no per-frame reading adds to their results.
 */
#include "fenlow/datanode/DataObserverNodeBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "fenlow/datanode/DataNodeBase.h"
#include "fenlow/runtime/RoutineManager.h"

namespace {

using Engine::SceneObject;

class ObservedIntNode : public Fenlow::DataNodeBase<int> {};
class IntObserver : public Fenlow::DataObserverNodeBase<int> {
 public:
  int starts = 0;

 protected:
  void DoStart() override { ++starts; }
};
class ObservedIntLabel : public Engine::Behaviour, public Fenlow::IDataReceiverNode<int> {
 public:
  void OnReceive(const int& data, System::Action<> onComplete) override {
    received.push_back(data);
    // Notify passes no completion, so in these tests Call runs on an empty action.
    onComplete.Call();
  }
  std::vector<int> received;
};

class DataObserverTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The watch runs on this manager, and Observe with a source throws without it, so it must
    // exist before the first frame calls Start.
    Fenlow::RoutineManager::Construct();
    source = SceneObject::Create("source")->AddComponent<ObservedIntNode>();
    target = SceneObject::Create("target");
    first = target->AddComponent<ObservedIntLabel>();
    second = target->AddComponent<ObservedIntLabel>();
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(target->transform());
    below = child->AddComponent<ObservedIntLabel>();
    observer = SceneObject::Create("observer")->AddComponent<IntObserver>();
  }
  ObservedIntNode* source = nullptr;
  SceneObject* target = nullptr;
  ObservedIntLabel* first = nullptr;
  ObservedIntLabel* second = nullptr;
  ObservedIntLabel* below = nullptr;
  IntObserver* observer = nullptr;
};

TEST_F(DataObserverTest, ReportsTheFirstValueAndEachChangeToTheTargetObjectOnly) {
  source->SetData(1);
  observer->SetNodeToObserve(source->sceneObject());
  observer->SetNodeToNotify(target);
  EXPECT_EQ(observer->Data(), 1);
  Frames(1);  // Start: the watch begins; its first reading reports 1
  EXPECT_EQ(observer->starts, 1);
  Frames(2);
  source->SetData(2);
  Frames(1);
  source->SetData(3);
  source->SetData(2);  // no change between two readings
  Frames(2);
  EXPECT_EQ(first->received, (std::vector<int>{1, 2}));
  EXPECT_EQ(second->received, (std::vector<int>{1, 2}));
  EXPECT_TRUE(below->received.empty());
  EXPECT_EQ(observer->Data(), 2);
}

TEST_F(DataObserverTest, ChangesWhileDisabledAreDroppedAndDestroyEndsTheWatch) {
  observer->SetNodeToObserve(source->sceneObject());
  observer->SetNodeToNotify(target);
  // The first reading reports 0 although that equals int's empty value, because the watch holds no
  // value yet.
  Frames(1);
  observer->setEnabled(false);
  // The watch still reads 5 and keeps it as its last value, but passes nothing on. Once enabled
  // again it compares 5 with 5, so the next report is 6.
  source->SetData(5);
  Frames(1);
  observer->setEnabled(true);
  Frames(1);
  source->SetData(6);
  Frames(1);
  EXPECT_EQ(first->received, (std::vector<int>{0, 6}));
  Engine::Object::DestroyImmediate(observer->sceneObject());
  source->SetData(7);
  Frames(2);
  EXPECT_EQ(first->received, (std::vector<int>{0, 6}));
  EXPECT_EQ(Fenlow::RoutineManager::UpdateCount(), 0);
}

TEST_F(DataObserverTest, NotifyReadsTheSourceAndObserveWithoutSourceDoesNothing) {
  observer->SetNodeToNotify(target);
  observer->Observe();  // nothing to watch
  observer->Notify();   // empty data to the target
  EXPECT_EQ(first->received, std::vector<int>{0});
  SceneObject* empty = SceneObject::Create("empty");
  observer->SetNodeToObserve(empty);
  source->sceneObject()->AddComponent<ObservedIntLabel>();
  empty->AddComponent<ObservedIntNode>()->SetData(4);  // appears after the first look
  // The object is the same but no source node is known yet, so Notify searches it again and finds
  // the new node with 4.
  observer->Notify();
  EXPECT_EQ(first->received, (std::vector<int>{0, 4}));
  observer->SetNodeToObserve(nullptr);
  EXPECT_EQ(observer->Data(), 0);
}

TEST_F(DataObserverTest, ObserveNeedsTheRoutineManager) {
  // The source is needed here: without one, Observe returns before it looks for the manager.
  observer->SetNodeToObserve(source->sceneObject());
  Engine::Object::DestroyImmediate(Fenlow::RoutineManager::Instance()->sceneObject());
  EXPECT_THROW(observer->Observe(), System::InvalidOperationException);
}

}  // namespace
