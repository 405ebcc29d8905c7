/*
 * Exercises data broadcasts on small trees of real scene objects: which receivers the search
 * finds, when nested nodes pass data on, when the completion runs, and what happens if objects die
 * or lists change midway. Labels record the values they are handed and can hold back their
 * completion or run a hook in the middle of a broadcast. BroadcastCounting reports the completions
 * seen by the time the call returns, so 1 means all receivers have finished and 0 means that one
 * is still holding.
 */
#include "fenlow/datanode/DataNodeBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/datanode/VoidDataRelayNode.h"

namespace {

using Engine::SceneObject;
using Fenlow::DataNodeBase;
using Fenlow::IDataReceiverNode;

// Shows an int; completes at once unless told to hold its completion.
class IntLabel : public Fenlow::FenlowBehaviour, public IDataReceiverNode<int> {
 public:
  void OnReceive(const int& data, System::Action<> onComplete) override {
    received.push_back(data);
    // Runs after the value is recorded but before completion, so a hook that throws leaves a
    // recorded value and an unfinished broadcast, and a hook that destroys or changes things does
    // so while the node is still walking its receivers.
    if (onReceive) onReceive.Invoke();
    if (hold) {
      // Holding the callback keeps the sender's count above zero until a test invokes it.
      pending.push_back(std::move(onComplete));
      return;
    }
    onComplete.Call();
  }
  std::vector<int> received;
  bool hold = false;
  System::Action<> onReceive;
  std::vector<System::Action<>> pending;
};

// Receives text only. Under a node that sends int it is no receiver, which lets tests check that
// selection goes by data type.
class TextLabel : public Fenlow::FenlowBehaviour, public IDataReceiverNode<std::string> {
 public:
  void OnReceive(const std::string& data, System::Action<> onComplete) override {
    received.push_back(data);
    onComplete.Call();
  }
  std::vector<std::string> received;
};

// Adds nothing, but makes the template usable as a component, since the constructors of
// DataNodeBase are protected.
class IntNode : public DataNodeBase<int> {};

// Receives an int and relays its text.
class IntToTextNode : public DataNodeBase<std::string>, public IDataReceiverNode<int> {
 public:
  using DataNodeBase<std::string>::OnReceive;
  void OnReceive(const int& data, System::Action<> onComplete) override {
    // Goes through the base's OnReceive rather than Broadcast, so the Relay flags still decide
    // whether the text is stored and sent: with Relay set, 12 is stored and relayed as "#12";
    // without it the completion just runs.
    DataNodeBase<std::string>::OnReceive("#" + std::to_string(data), std::move(onComplete));
  }
};

class DataNodeTest : public Testing::EngineTest {
 protected:
  // Tests that act from inside one receiver on a later one rely on siblings being served in the
  // order they are created here.
  static SceneObject* Child(SceneObject* parent, const char* name) {
    SceneObject* o = SceneObject::CreateUI(name);
    o->transform()->SetParent(parent->transform());
    return o;
  }
  // Broadcasts `data` and counts the completion calls.
  template <class Node, class D>
  int BroadcastCounting(Node* node, D data) {
    completions = 0;
    // The callback counts into the fixture, not into a local, so a completion released after this
    // function has returned is still counted and can be checked through completions.
    node->Broadcast(std::move(data), System::Action<>([this] { ++completions; }));
    return completions;
  }
  int completions = 0;
};

TEST_F(DataNodeTest, NodeWithoutReceiversCompletesAtOnceAndSearchesAgainNextTime) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* node = root->AddComponent<IntNode>();
  EXPECT_EQ(BroadcastCounting(node, 1), 1);
  EXPECT_TRUE(node->ReceiverComponentList().empty());
  // Added after the first broadcast, yet reached by the second without a refresh, because an empty
  // list is searched again.
  auto* label = Child(root, "label")->AddComponent<IntLabel>();
  EXPECT_EQ(BroadcastCounting(node, 2), 1);
  EXPECT_EQ(label->received, std::vector<int>{2});
  EXPECT_EQ(node->Data(), 2);
}

TEST_F(DataNodeTest, OwnObjectKeepsPlainReceiversAndDropsOtherNodes) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* own = root->AddComponent<IntLabel>();
  auto* node = root->AddComponent<IntNode>();
  auto* twin = root->AddComponent<IntNode>();
  // With Relay set, a listed twin would store the 7 and send it on to the label below a second
  // time; its Data of 0 and the single 7 below show that it was left out.
  twin->setRelay(true);
  auto* below = Child(twin->sceneObject(), "below")->AddComponent<IntLabel>();
  EXPECT_EQ(BroadcastCounting(node, 7), 1);
  EXPECT_EQ(own->received, std::vector<int>{7});
  EXPECT_EQ(twin->Data(), 0);
  // The own object's node does not block: the subtree is still searched, once per receiver.
  EXPECT_EQ(below->received, std::vector<int>{7});
}

TEST_F(DataNodeTest, NestedNodeBlocksTheSearchAndRelaysOnlyWhenSet) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* outer = root->AddComponent<IntNode>();
  SceneObject* panel = Child(root, "panel");
  auto* inner = panel->AddComponent<IntNode>();
  auto* deep = Child(Child(panel, "frame"), "label")->AddComponent<IntLabel>();
  auto* direct = Child(root, "direct")->AddComponent<IntLabel>();
  deep->hold = true;

  EXPECT_EQ(BroadcastCounting(outer, 3), 1);  // inner does not relay: it completes at once
  EXPECT_TRUE(deep->received.empty());
  EXPECT_EQ(inner->Data(), 0);
  EXPECT_EQ(direct->received, std::vector<int>{3});
  // The two entries are inner and direct. The label two levels under panel is missing because the
  // search stops at inner's object.
  EXPECT_EQ(outer->ReceiverComponentList().size(), 2u);

  inner->setRelay(true);
  EXPECT_EQ(BroadcastCounting(outer, 4), 0);  // waits for the held label below inner
  EXPECT_EQ(deep->received, std::vector<int>{4});
  EXPECT_EQ(inner->Data(), 4);
  ASSERT_EQ(deep->pending.size(), 1u);
  // Finishes inner's broadcast, whose completion is the last one outer was waiting for, so the
  // count goes from 0 to 1.
  deep->pending[0].Invoke();
  EXPECT_EQ(completions, 1);
}

TEST_F(DataNodeTest, ConvertingNodeRelaysItsOwnKindAndShieldsItsSubtree) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* outer = root->AddComponent<IntNode>();
  SceneObject* conv = Child(root, "conv");
  auto* converter = conv->AddComponent<IntToTextNode>();
  converter->setRelay(true);
  SceneObject* leaf = Child(conv, "leaf");
  auto* text = leaf->AddComponent<TextLabel>();
  auto* number = leaf->AddComponent<IntLabel>();
  EXPECT_EQ(BroadcastCounting(outer, 12), 1);
  EXPECT_EQ(text->received, std::vector<std::string>{"#12"});
  // The search for int receivers stops at the converter, so this label gets nothing although it
  // accepts int, and the converter itself sends only text.
  EXPECT_TRUE(number->received.empty());
  EXPECT_EQ(converter->Data(), "#12");
}

TEST_F(DataNodeTest, InactiveObjectsAreSearchedAndInactiveNodesFollowTheirFlag) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* outer = root->AddComponent<IntNode>();
  SceneObject* hidden = Child(root, "hidden");
  auto* hiddenLabel = Child(hidden, "label")->AddComponent<IntLabel>();
  SceneObject* sub = Child(root, "sub");
  auto* inner = sub->AddComponent<IntNode>();
  inner->setRelay(true);
  inner->SetData(99);
  auto* innerLabel = Child(sub, "label")->AddComponent<IntLabel>();
  innerLabel->hold = true;
  hidden->SetActive(false);
  sub->SetActive(false);

  // The hidden label is called although inactive, while the inactive inner node refuses the data,
  // keeps its 99 and completes at once. Had it relayed, the holding label below would have made
  // this 0.
  EXPECT_EQ(BroadcastCounting(outer, 5), 1);
  EXPECT_EQ(hiddenLabel->received, std::vector<int>{5});
  EXPECT_EQ(inner->Data(), 99);
  EXPECT_TRUE(innerLabel->received.empty());

  inner->setRelayWhileDisable(true);
  EXPECT_EQ(BroadcastCounting(outer, 6), 0);
  EXPECT_EQ(innerLabel->received, std::vector<int>{6});
  sub->SetActive(true);
  // Now the object is active and only the component is disabled, which is enough to refuse the 8:
  // Data stays at the 6 relayed before. The completion still held for that 6 belongs to the
  // earlier broadcast and does not delay this one.
  inner->setEnabled(false);
  inner->setRelayWhileDisable(false);
  EXPECT_EQ(BroadcastCounting(outer, 8), 1);
  EXPECT_EQ(inner->Data(), 6);
}

TEST_F(DataNodeTest, RememberedListIsReusedUntilRefreshed) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* node = root->AddComponent<IntNode>();
  auto* first = Child(root, "a")->AddComponent<IntLabel>();
  BroadcastCounting(node, 1);
  auto* late = Child(root, "b")->AddComponent<IntLabel>();
  BroadcastCounting(node, 2);
  // The list already held the first label, so the second broadcast reused it without searching.
  EXPECT_TRUE(late->received.empty());
  node->RefreshReceiverList();
  BroadcastCounting(node, 3);
  EXPECT_EQ(first->received, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(late->received, std::vector<int>{3});
}

TEST_F(DataNodeTest, StaticListIsUsedAsConfiguredAndNeverSearched) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* node = root->AddComponent<IntNode>();
  auto* a = Child(root, "a")->AddComponent<IntLabel>();
  auto* b = Child(root, "b")->AddComponent<IntLabel>();
  auto* notReceiver = Child(root, "c")->AddComponent<TextLabel>();
  node->setStaticReceiverComponentList(true);
  // An empty static list is not searched, so the broadcast has no receivers and completes at once.
  EXPECT_EQ(BroadcastCounting(node, 1), 1);
  EXPECT_TRUE(a->received.empty());
  EXPECT_TRUE(node->ReceiverComponentList().empty());

  // The text label has no int receiving part, so it is skipped and not counted; if it were
  // counted, the completion would never come.
  node->setReceiverComponentList({b, notReceiver});
  EXPECT_EQ(BroadcastCounting(node, 2), 1);
  EXPECT_TRUE(a->received.empty());
  EXPECT_EQ(b->received, std::vector<int>{2});
}

TEST_F(DataNodeTest, BroadcastIgnoresRelayAndVoidRelayNodesChangeNothing) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* node = root->AddComponent<IntNode>();
  EXPECT_FALSE(node->Relay());
  SceneObject* mid = Child(root, "mid");
  mid->AddComponent<Fenlow::VoidDataRelayNode>();
  auto* label = Child(mid, "label")->AddComponent<IntLabel>();
  // Relay governs only data arriving through OnReceive, so a direct broadcast goes out with the
  // flag off. The void relay node in between does not stop the search.
  EXPECT_EQ(BroadcastCounting(node, 4), 1);
  EXPECT_EQ(label->received, std::vector<int>{4});
  // Data from above is not stored by a node that does not relay.
  int called = 0;
  node->OnReceive(9, System::Action<>([&] { ++called; }));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(node->Data(), 4);
}

TEST_F(DataNodeTest, ThrowingReceiverAbortsTheBroadcast) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* node = root->AddComponent<IntNode>();
  auto* first = Child(root, "a")->AddComponent<IntLabel>();
  auto* second = Child(root, "b")->AddComponent<IntLabel>();
  // Throws before the label calls its completion, so the count never reaches zero and the
  // exception leaves Broadcast before the second label's turn.
  first->onReceive = System::Action<>([] { throw std::runtime_error("bad record"); });
  completions = 0;
  EXPECT_THROW(node->Broadcast(1, System::Action<>([this] { ++completions; })), std::runtime_error);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(second->received.empty());
}

TEST_F(DataNodeTest, DestroyedReceiversAreNeverCalledAndDoNotHoldTheCompletion) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* node = root->AddComponent<IntNode>();
  SceneObject* gone = Child(root, "a");
  gone->AddComponent<IntLabel>();
  auto* second = Child(root, "b")->AddComponent<IntLabel>();
  auto* third = Child(root, "c")->AddComponent<IntLabel>();
  auto* fourth = Child(root, "d")->AddComponent<IntLabel>();
  node->RefreshReceiverList();
  ASSERT_EQ(node->ReceiverComponentList().size(), 4u);
  // Dies after the search, so the list still has four entries but the broadcast starts with three
  // living receivers.
  Engine::Object::DestroyImmediate(gone);
  // An earlier receiver destroys a later one and changes the node's data mid-broadcast.
  second->onReceive = System::Action<>([&] {
    node->SetData(50);
    Engine::Object::DestroyImmediate(third);
  });
  // The count starts at 3: the second label finishes itself, the node finishes for the destroyed
  // third, and the fourth finishes itself. The fourth gets 50, not 10, because the node's data is
  // read again at each receiver's turn.
  EXPECT_EQ(BroadcastCounting(node, 10), 1);
  EXPECT_EQ(second->received, std::vector<int>{10});
  EXPECT_EQ(fourth->received, std::vector<int>{50});
}

TEST_F(DataNodeTest, NodeDestroyedByAReceiverStillCompletesOnce) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* node = root->AddComponent<IntNode>();
  SceneObject* a = Child(root, "a");
  auto* first = a->AddComponent<IntLabel>();
  auto* second = Child(root, "b")->AddComponent<IntLabel>();
  // Destroys the node while its own Broadcast is running. The walk notices this through its
  // reference to the node and completes the second label's share without calling it.
  first->onReceive = System::Action<>([&] { Engine::Object::DestroyImmediate(node); });
  EXPECT_EQ(BroadcastCounting(node, 1), 1);
  EXPECT_TRUE(second->received.empty());
}

// The receivers resolved for one list serve until the list changes: a list replaced by one of
// the same length, a refresh from inside a receiver, a copy made after broadcasts.
TEST_F(DataNodeTest, ResolvedReceiversFollowEveryChangeOfTheList) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* node = root->AddComponent<IntNode>();
  auto* a = Child(root, "a")->AddComponent<IntLabel>();
  auto* b = Child(root, "b")->AddComponent<IntLabel>();
  node->setStaticReceiverComponentList(true);
  node->setReceiverComponentList({a});
  EXPECT_EQ(BroadcastCounting(node, 1), 1);
  // Same length as the list before, so a check by size alone would keep sending to a; replacing
  // the list must drop the resolved receivers.
  node->setReceiverComponentList({b});
  EXPECT_EQ(BroadcastCounting(node, 2), 1);
  EXPECT_EQ(a->received, std::vector<int>{1});
  EXPECT_EQ(b->received, std::vector<int>{2});

  // A receiver that adds a receiver and searches again: this broadcast goes on over the list
  // it started with (each called once), the next one reaches the newcomer.
  node->setStaticReceiverComponentList(false);
  // Needed even with the static switch off: the list still holds b, and a list that is not empty
  // is not searched by itself.
  node->RefreshReceiverList();
  IntLabel* late = nullptr;
  a->onReceive = System::Action<>([&] {
    // The hook runs again on the next broadcast; without this guard it would add another label
    // each time.
    if (late != nullptr) return;
    late = Child(root, "late")->AddComponent<IntLabel>();
    node->RefreshReceiverList();
  });
  EXPECT_EQ(BroadcastCounting(node, 3), 1);
  EXPECT_EQ(a->received, (std::vector<int>{1, 3}));
  EXPECT_EQ(b->received, (std::vector<int>{2, 3}));
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(late->received.empty());
  EXPECT_EQ(BroadcastCounting(node, 4), 1);
  EXPECT_EQ(late->received, std::vector<int>{4});

  // Copied after the original has broadcast, so its resolved receivers exist by then; the copy has
  // to resolve its own list instead of reusing them.
  SceneObject* copy = SceneObject::Instantiate(root);
  auto* copiedNode = copy->GetComponent<IntNode>();
  EXPECT_EQ(BroadcastCounting(copiedNode, 5), 1);
  EXPECT_EQ(a->received.back(), 4) << "the original's receivers are not the copy's";
  EXPECT_EQ(copy->transform()->GetChild(0)->sceneObject()->GetComponent<IntLabel>()->received.back(), 5);
}

}  // namespace

namespace {

TEST_F(DataNodeTest, CopiedPanelSendsToItsOwnReceivers) {
  SceneObject* root = SceneObject::CreateUI("panel");
  auto* node = root->AddComponent<IntNode>();
  auto* label = Child(root, "label")->AddComponent<IntLabel>();
  // Fills the list before copying. A filled list is not searched again, so the copy reaches its
  // own label only if the copied references point into the copied tree.
  node->RefreshReceiverList();
  SceneObject* copy = SceneObject::Instantiate(root);
  auto* copiedNode = copy->GetComponent<IntNode>();
  auto* copiedLabel = copy->transform()->GetChild(0)->sceneObject()->GetComponent<IntLabel>();
  ASSERT_NE(copiedLabel, label);
  EXPECT_EQ(BroadcastCounting(copiedNode, 5), 1);
  EXPECT_EQ(copiedLabel->received, std::vector<int>{5});
  EXPECT_TRUE(label->received.empty());
}

}  // namespace
