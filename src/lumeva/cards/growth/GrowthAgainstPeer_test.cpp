// Card growth against the stateful API test peer playing the shipped content: a card grows by
// level practice up to its maximum level and is evolved in training, and the peer's own state
// (its user data) shows the card, the items and the coins the way the client expects.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "lumeva/cards/growth/GrowthSessions.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvUserGetR.h"
#include "tarsk/system/InputManager.h"

namespace {

using namespace Tarsk;
using Lumeva::Growth::PracticeKind;
using Lumeva::Growth::PracticeSession;
using Lumeva::Growth::TrainingSession;

constexpr std::uint32_t kSrCard = 1002;  // SR: level 40, then one evolve step of 5 evolve items

// Replaces the base fixture's peer with one that serves the shipped content, and loads the
// client's tables from that same content, so both sides reckon with the same costs and curves.
class GrowthAgainstPeer : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    InputManager::Construct();
    // The base SetUp has already made a peer; it is let go before the new one is built, and
    // Connect follows once the new one is in place.
    peer->Release();
    peer.reset();
    ::Testing::ApiPeerOptions options;
    options.content = LUMEVA_CONTENT_DIR;
    options.startingCoins = 200000;
    peer = std::make_unique<::Testing::ApiPeer>(Network::Doubles::SharedKeys(), options);
    peer->ExpectClientVersion("3.1.0");
    Connect();
    const std::filesystem::path mst = std::filesystem::path(LUMEVA_CONTENT_DIR) / "mst";
    for (const MstTableInfo* table : MstTableRegistry::All()) {
      const std::string asset(table->AssetPath);
      // Keeps what follows the first slash, so "a/b" reads b.csv. Without a slash, find gives
      // npos, npos + 1 wraps to 0 and the whole path is used.
      std::ifstream in(mst / (asset.substr(asset.find('/') + 1) + ".csv"), std::ios::binary);
      // A table the content has no CSV for is skipped and does not fail the setup.
      if (!in) continue;
      std::stringstream csv;
      csv << in.rdbuf();
      MstTesting::WriteFile(table->AssetPath, MstTesting::FileOf(*table, csv.str()));
      ASSERT_TRUE(MstTesting::LoadTable(*table)) << asset;
    }
    // The login data is created from the master tables, so this comes after the loop that loads
    // them.
    MngLoginData::Init();
    MngLoginData::CreateWithMst();
    // Called for its side effect on the managers; without it CardOf would have no card list from
    // the peer to search.
    PeerState();
  }

  // The peer's state as its user data tells it (the managers are seeded from it as well).
  RecvUserGetRData PeerState() {
    std::optional<RecvUserGetR> answer;
    Protocol::send_user_get(System::Action<const RecvUserGetR&>([&](const RecvUserGetR& r) { answer = r; }));
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(answer && answer->data);
    // A missing answer has already failed an EXPECT above, as ASSERT cannot be used in a function
    // that returns a value. The empty record just lets the caller go on.
    return answer && answer->data ? *answer->data : RecvUserGetRData{};
  }
  // The pointer leads into d, so the caller has to keep that snapshot in a named variable for as
  // long as it uses the card.
  static const ProtocolData::Card* PeerCard(const RecvUserGetRData& d, std::uint64_t id) {
    for (const auto& c : *d.card_list)
      if (c.id == id) return &c;
    return nullptr;
  }
  // Adds up all stacks of the item: stacks of 3 and 2 count as 5, and an item that is not held
  // counts as 0.
  static std::int32_t PeerItems(const RecvUserGetRData& d, std::uint32_t itemId) {
    std::int32_t n = 0;
    for (const auto& i : *d.item_list)
      if (i.master_item_id == itemId) n += i.amount;
    return n;
  }
  static std::int32_t PeerCoins(const RecvUserGetRData& d) {
    for (const auto& p : *d.point_list)
      if (p.Type() == POINT_TYPE::COIN) return p.amount;
    return 0;
  }
  // Looks up by master id, which the test knows beforehand; the unique id needed for requests and
  // peer lookups is read from the card found.
  std::shared_ptr<const CardData> CardOf(std::uint32_t masterCardId) {
    for (const auto& card : MngCardData::CardDataList())
      if (card->CardId() == masterCardId) return card;
    return nullptr;
  }
  // Runs the gauge count frame by frame until it ends.
  bool RunPractice(PracticeSession& session, std::optional<bool>& ended) {
    // One loop covers both waits: Tick does nothing until the answer is in, then moves the gauge
    // by 0.05 seconds a call until the session reports its end.
    return RunUntil([&] {
      session.Tick(0.05f);
      return ended.has_value();
    });
  }
};

// Three snapshots of the peer frame the two requests: before to afterPractice measures the
// practice, afterPractice to afterEvolve the evolution. Each is compared with costs noted on the
// client before sending.
TEST_F(GrowthAgainstPeer, LevelPracticeToTheMaximumThenAnEvolutionChangeThePeersCardItemsAndCoins) {
  auto card = CardOf(kSrCard);
  ASSERT_NE(card, nullptr);
  const auto before = PeerState();
  const std::int64_t coins = MngCurrencyData::CoinAmount();
  ASSERT_GT(coins, 0);

  PracticeSession practice(PracticeKind::Level);
  practice.SetCard(card);
  ASSERT_FALSE(practice.Items().empty());
  ASSERT_TRUE(practice.Recommend(coins));
  const auto panel = practice.Panel();
  EXPECT_TRUE(panel.isMaxLevel);
  EXPECT_EQ(panel.level, card->MaxLevel());
  ASSERT_TRUE(practice.CanDecide(coins));
  // Materials and cost are copied now, because the end of the practice rebuilds the item list and
  // sets the counts to 0.
  const auto materials = Lumeva::Growth::MaterialsOf(practice.Items(), practice.Counts());
  const std::int64_t cost = practice.Coins();

  std::optional<bool> ended;
  int calls = 0;
  ASSERT_TRUE(practice.Send([&](bool ok, RESULT_CODE) {
    ended = ok;
    ++calls;
  }));
  // The animation flag is up from the moment of sending, before any answer has arrived.
  EXPECT_TRUE(practice.IsAnimation());
  ASSERT_TRUE(RunPractice(practice, ended));
  EXPECT_EQ(ended, true);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(practice.IsAnimation());
  EXPECT_FALSE(practice.IsLocked());
  EXPECT_EQ(InputManager::LockCount(), 0);
  EXPECT_EQ(practice.Gauge().State().level, card->MaxLevel());

  const auto afterPractice = PeerState();
  const auto* peerCard = PeerCard(afterPractice, card->UniqueId());
  ASSERT_NE(peerCard, nullptr);
  EXPECT_EQ(peerCard->exp, practice.Target());  // stopped at the maximum level's exp
  EXPECT_EQ(PeerCoins(afterPractice), PeerCoins(before) - cost);
  for (const auto& m : materials) EXPECT_EQ(PeerItems(afterPractice, m.master_item_id), PeerItems(before, m.master_item_id) - m.amount);
  // Fetched again by unique id, so that the readiness check and the training start from the
  // manager's current card.
  card = MngCardData::GetCardDataByUniqueId(card->UniqueId());
  ASSERT_TRUE(card->IsReadyTraining());
  // The rebuilt list holds what is left; all counts 0.
  for (const auto count : practice.Counts()) EXPECT_EQ(count, 0);

  TrainingSession training;
  training.SetCard(card);
  ASSERT_EQ(training.Requirements().size(), 1u);
  const auto& req = training.Requirements().front();
  // The requirement can be met with either of two items, so SetCard selects nothing for it and the
  // button stays off until a setting is applied.
  ASSERT_FALSE(req.IsFixed());  // Star Crystal or Moon Crystal
  EXPECT_FALSE(training.Button(MngCurrencyData::CoinAmount()).enabled);
  EXPECT_EQ(training.Button(MngCurrencyData::CoinAmount()).balloonTextId, "Practice_ItemShortageAlert");
  Lumeva::Training::MaterialSetting setting;
  setting.Setup(req.Row->Amount(), req.Items);
  // One of the first item, then as many of the second as the amount still allows: with 5 required
  // that is 1 + 4, which leaves two entries in the selection.
  setting.PlusOne(0);
  setting.Maximum(1);
  ASSERT_EQ(setting.Total(), req.Row->Amount());
  training.ApplySetting(0, setting.Items());
  ASSERT_EQ(training.Selected().size(), 2u);
  EXPECT_TRUE(training.Button(MngCurrencyData::CoinAmount()).enabled);
  // Read before sending, while the pair still describes the step about to be paid for.
  const std::int32_t price = training.Pair()->CardDataFrom->EvolvePrice();
  EXPECT_EQ(training.Pair()->CardDataTo->EvolveCount(), 1);

  std::optional<bool> evolved;
  std::shared_ptr<const CardData> result;
  ASSERT_TRUE(training.Send([&](bool ok, std::shared_ptr<const CardData> c) {
    evolved = ok;
    result = std::move(c);
  }));
  ASSERT_TRUE(RunUntil([&] { return evolved.has_value(); }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(evolved, true);
  EXPECT_FALSE(training.IsLocked());
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->EvolveCount(), 1);
  // The maximum level of the evolved card less that of the card before: 50 - 40.
  EXPECT_EQ(training.MaxLevelIncrease(), 10);

  const auto afterEvolve = PeerState();
  peerCard = PeerCard(afterEvolve, card->UniqueId());
  ASSERT_NE(peerCard, nullptr);
  ASSERT_EQ(peerCard->evolve.size(), 1u);
  EXPECT_EQ(peerCard->evolve.front().Type(), EVOLVE_TYPE::ITEM);
  EXPECT_EQ(peerCard->evolve.front().count, 1);
  EXPECT_EQ(PeerCoins(afterEvolve), PeerCoins(afterPractice) - price);
  // The selection is still there after a success, since the session rebuilds its choice on failure
  // alone.
  for (const auto& m : training.Selected())
    EXPECT_EQ(PeerItems(afterEvolve, m.master_item_id), PeerItems(afterPractice, m.master_item_id) - m.amount);
}

TEST_F(GrowthAgainstPeer, ARefusedRequestReleasesTheLockAndTheAnimationAndRebuildsTheChoice) {
  auto card = CardOf(kSrCard);
  ASSERT_NE(card, nullptr);
  PracticeSession practice(PracticeKind::Skill);
  practice.SetCard(card);
  ASSERT_FALSE(practice.Items().empty());
  practice.Plus(0);
  // Send turns down a choice that is worth no exp, so one item must really have been added.
  ASSERT_GT(practice.Exp(), 0);
  // The coins go elsewhere before the request arrives: the peer refuses it.
  const auto before = PeerState();
  std::optional<bool> ended;
  int calls = 0;
  // Sets up the refusal for the skill request; it has to be in place before Send.
  Answer("card_skill_reinforce", "{}", kDialogCode);
  ASSERT_TRUE(practice.Send([&](bool ok, RESULT_CODE) {
    ended = ok;
    ++calls;
  }));
  // No Tick is needed here: a failure goes straight to the end of the session without playing the
  // gauge.
  ASSERT_TRUE(RunUntil([&] { return ended.has_value(); }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ended, false);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(practice.IsAnimation());
  EXPECT_FALSE(practice.IsLocked());
  for (const auto count : practice.Counts()) EXPECT_EQ(count, 0);
  // A late frame after the end must neither move the gauge nor report a second time.
  practice.Tick(1.0f);
  EXPECT_EQ(calls, 1);
  const auto after = PeerState();
  EXPECT_EQ(PeerCard(after, card->UniqueId())->skill_exp, PeerCard(before, card->UniqueId())->skill_exp);
}

// Send does not ask the button's state, so the request really goes out and the refusal comes from
// the peer. No setting is applied, so the selection holds none of the item the step asks for.
TEST_F(GrowthAgainstPeer, ThePeerRefusesAnEvolutionBelowTheMaximumLevelOrWithoutTheMaterials) {
  auto card = CardOf(kSrCard);
  ASSERT_NE(card, nullptr);
  TrainingSession training;
  training.SetCard(card);
  EXPECT_EQ(training.Button(MngCurrencyData::CoinAmount()).balloonTextId, "Training_LevelLack");
  std::optional<bool> evolved;
  // True means that the request was sent; the outcome arrives through the callback.
  ASSERT_TRUE(training.Send([&](bool ok, std::shared_ptr<const CardData>) { evolved = ok; }));
  ASSERT_TRUE(RunUntil([&] { return evolved.has_value(); }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(evolved, false);
  EXPECT_FALSE(training.IsLocked());
  const auto state = PeerState();
  EXPECT_TRUE(PeerCard(state, card->UniqueId())->evolve.empty());
}

}  // namespace
