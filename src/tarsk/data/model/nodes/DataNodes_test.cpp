/*
 * Builds a relaying node on a scene object with a recording probe on a child, sends values in, and
 * compares what the probe received with what the node kept as its Data. The card tables are loaded
 * before each test because the sample cards and rows come from them.
 */
#include "tarsk/data/model/nodes/DataNodes.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/mst/cards/CardMstTable.h"

namespace Tarsk {
namespace {

using Engine::SceneObject;

// Keeps the received values in order and completes at once, so a test can check its done flag
// straight after sending.
template <class T>
class Probe final : public Fenlow::FenlowBehaviour, public Fenlow::IDataReceiverNode<T> {
 public:
  void OnReceive(const T& data, System::Action<> onComplete) override {
    received.push_back(data);
    onComplete.Call();
  }
  std::vector<T> received;
};

class DataNodesTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on missing rows.
    ASSERT_TRUE(ModelTesting::LoadCardTables());
  }
  // A relaying node of type Node with a probe of T on a child.
  template <class Node, class T>
  static std::pair<Node*, Probe<T>*> Make() {
    SceneObject* top = SceneObject::CreateUI("node");
    auto* node = top->AddComponent<Node>();
    node->setRelay(true);
    SceneObject* child = SceneObject::CreateUI("label");
    child->transform()->SetParent(top->transform());
    return {node, child->AddComponent<Probe<T>>()};
  }
  // Taking the card interface by reference selects the card overload, even when the caller passes
  // a bare nullptr.
  static void Send(Fenlow::IDataReceiverNode<DataRef<CardData>>& node, DataRef<CardData> card, bool& done) {
    node.OnReceive(card, [&done] { done = true; });
  }
};

TEST_F(DataNodesTest, CardTypeNodeConvertsCardsAndRows) {
  auto [node, probe] = Make<CardTypeNode, CARD_TYPE>();
  const DataRef<CardData> card(CardData::CreateSampleCard(4, 0, false, 0));
  bool done = false;
  Send(*node, card, done);
  EXPECT_TRUE(done);
  static_cast<Fenlow::IDataReceiverNode<MstPtr<CardMst>>&>(*node).OnReceive(CardMstTable::Get(5), nullptr);
  Send(*node, nullptr, done);
  // Card 4 is PURE in the test tables and row 5 is COOL; the null card gives NONE.
  EXPECT_EQ(probe->received, (std::vector<CARD_TYPE>{CARD_TYPE::PURE, CARD_TYPE::COOL, CARD_TYPE::NONE}));
  EXPECT_EQ(node->Data(), CARD_TYPE::NONE);
}

TEST_F(DataNodesTest, CardMstNodeRelaysTheCardsRow) {
  auto [node, probe] = Make<CardMstNode, MstPtr<CardMst>>();
  const DataRef<CardData> card(CardData::CreateSampleCard(4, 0, false, 0));
  bool done = false;
  Send(*node, card, done);
  node->OnReceive(CardMstTable::Get(4), nullptr);
  Send(*node, nullptr, done);
  ASSERT_EQ(probe->received.size(), 3u);
  // Compares addresses, not contents: the card must hand on the table's own row.
  EXPECT_EQ(probe->received[0].get(), probe->received[1].get());  // the same row as given directly
  EXPECT_EQ(probe->received[2], nullptr);
}

TEST_F(DataNodesTest, DisabledNodeDoesNotStoreTheValue) {
  auto [node, probe] = Make<RarityNode, RARITY>();
  node->OnReceive(RARITY::SR, nullptr);
  node->setEnabled(false);
  bool done = false;
  // A disabled node still completes, but neither its Data nor the probe sees UR.
  node->OnReceive(RARITY::UR, [&done] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(node->Data(), RARITY::SR);
  EXPECT_EQ(probe->received, (std::vector<RARITY>{RARITY::SR}));
}

}  // namespace
}  // namespace Tarsk
