// The game-state managers against the stateful API test peer playing the shipped content: the
// user data of a login seeds them, an answer updates only the entities the call pushes, and a
// reset empties them while the protocol handlers stay subscribed once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/records/recv/RecvItemUseR.h"
#include "tarsk/records/recv/RecvUserGetR.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/network/Protocol.h"

#ifndef LUMEVA_CONTENT_DIR
#error "LUMEVA_CONTENT_DIR must name the shipped content folder"
#endif

namespace Tarsk {
namespace {

using ManagerTesting::ManagerTest;

// What the managers hold, as plain values.
struct Holdings {
  // Values are copied out instead of keeping the managers' shared pointers. A later update changes
  // the card object in place, so a snapshot of pointers would change along with it and compare
  // equal.
  std::vector<std::tuple<std::uint64_t, std::uint32_t, std::int32_t, std::int32_t>> cards;  // unique id, master, exp, skill exp
  std::vector<std::tuple<std::uint32_t, std::vector<std::uint64_t>>> decks;
  std::vector<std::tuple<std::uint64_t, std::uint32_t, std::int32_t>> items;  // unique id, master, amount
  std::tuple<std::int64_t, std::int64_t, std::int64_t> gem;                    // total, charge, free
  std::vector<std::tuple<int, std::int32_t>> points;
  std::vector<std::tuple<std::uint32_t, std::int32_t, std::int32_t>> lives;  // live, clears, best normal score
  std::vector<std::uint32_t> titles;
  std::tuple<std::uint64_t, std::string, std::int32_t> user;  // id, name, exp
  std::int32_t stamina = 0;
  std::int64_t staminaUpdated = 0;
  // Memberwise comparison is what lets a test prove that nothing else changed; a field added here
  // joins that check, provided Read fills it.
  bool operator==(const Holdings&) const = default;
};

// Lists keep the order in which the managers give them, so two snapshots are equal only if the
// order is unchanged too.
Holdings Read() {
  Holdings h;
  for (const auto& card : MngCardData::CardDataList())
    h.cards.emplace_back(card->UniqueId(), card->CardId(), card->TotalExp(), card->SkillTotalExp());
  for (const auto& deck : MngDeckData::DeckDataList()) h.decks.emplace_back(deck->Slot(), deck->MainCardIds());
  for (const auto& item : MngItemData::ItemDataList()) h.items.emplace_back(item->UniqueId(), item->ItemId(), item->Amount());
  h.gem = {MngCurrencyData::TotalGemAmount(), MngCurrencyData::ChargeGemAmount(), MngCurrencyData::FreeGemAmount()};
  for (const auto& point : MngCurrencyData::PointDataList()) h.points.emplace_back(static_cast<int>(point->PointType()), point->Amount());
  // Sums up a live by its total clear count and its NORMAL score only; a change in another level's
  // score does not show in a snapshot.
  for (const auto& live : MngLiveData::LiveDataList())
    h.lives.emplace_back(live->LiveId(), live->GetTotalClearCount(), live->GetHighScore(LIVE_LEVEL::NORMAL));
  for (const auto& title : MngTitleData::TitleDataList()) h.titles.push_back(title->TitleId());
  h.user = {MngUserData::UserId(), MngUserData::UserName(), MngUserData::TotalExp()};
  h.stamina = MngStaminaData::StaminaProtocolData().stamina;
  h.staminaUpdated = MngStaminaData::StaminaProtocolData().last_updated_time;
  return h;
}

class ManagersAgainstPeer : public ManagerTest {
 protected:
  // The order matters: the replacement peer must exist before Connect, and the master tables must
  // be loaded before user data arrives, because MngCardData::SetCardDataList adds no cards while
  // the card table is empty.
  void SetUp() override {
    ManagerTest::SetUp();
    // The game server in place of the scripted peer.
    peer->Release();
    peer.reset();
    ::Testing::ApiPeerOptions options;
    options.content = LUMEVA_CONTENT_DIR;
    peer = std::make_unique<::Testing::ApiPeer>(Network::Doubles::SharedKeys(), options);
    peer->ExpectClientVersion("3.1.0");
    Connect();
    LoadShippedTables();
    MngLoginData::Init();
    MngLoginData::CreateWithMst();
  }

  // Every master table this program links, from the shipped source table of the same name.
  static void LoadShippedTables() {
    const std::filesystem::path mst = std::filesystem::path(LUMEVA_CONTENT_DIR) / "mst";
    for (const MstTableInfo* table : MstTableRegistry::All()) {
      const std::string asset(table->AssetPath);
      // Drops everything up to the first slash and adds the extension, so "a/B" reads "mst/B.csv".
      // With no slash, find returns npos, adding one wraps to 0 and the whole name is used.
      std::ifstream in(mst / (asset.substr(asset.find('/') + 1) + ".csv"), std::ios::binary);
      // A linked table without a shipped source is skipped and stays unloaded; only a source that
      // exists but does not load fails the test.
      if (!in) continue;
      std::stringstream csv;
      csv << in.rdbuf();
      MstTesting::WriteFile(table->AssetPath, MstTesting::FileOf(*table, csv.str()));
      // A fatal assertion returns from this function only, so SetUp still goes on to its remaining
      // steps after a failure here.
      ASSERT_TRUE(MstTesting::LoadTable(*table)) << asset;
    }
  }

  // The user data of the login; the answer as the peer sent it.
  RecvUserGetR GetUser() {
    // The callback writes to this local by reference, so the function has to wait for the answer
    // before it returns.
    std::optional<RecvUserGetR> answer;
    Protocol::send_user_get(System::Action<const RecvUserGetR&>([&](const RecvUserGetR& r) { answer = r; }));
    // EXPECT is used here because the fatal ASSERT forms need a function returning void.
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(answer && answer->data);
    // If no answer came, the caller gets a default record instead of a read from an empty
    // optional. Callers that look into data assert it first.
    return answer.value_or(RecvUserGetR{});
  }

  // Clears live 11 on NORMAL, so that the user has a live record.
  void ClearALive() {
    // Each request has its own flag, and the end is sent only after the start was answered, since
    // the live must be running before its result is reported.
    bool started = false, ended = false;
    Protocol::send_live_start(11, 1, 1, 0, 0, 0, 0, 0, System::Action<>([&] { started = true; }));
    ASSERT_TRUE(RunUntil([&] { return started; }));
    // The score record is filled before sending; the 61000 points and the combo of 120 are sample
    // results that give the live a record in the next user data.
    ProtocolData::LiveScore score;
    score.hp = 50;
    score.score = 61000;
    score.max_combo = 120;
    Protocol::send_live_end(11, 1, score, 0, 0, System::Action<>([&] { ended = true; }));
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    ASSERT_TRUE(Settle());
  }
};

template <class T, class Key>
std::vector<T> SortedBy(std::vector<T> list, Key key) {
  // The key is computed for both sides of each comparison, so it should be cheap; here it just
  // picks the first tuple element. The list is taken by value, which leaves the caller's order
  // untouched.
  std::sort(list.begin(), list.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
  return list;
}

TEST_F(ManagersAgainstPeer, TheUserDataOfALoginSeedsEveryManagerWithThePeersState) {
  // The live is cleared first and the managers are then reset, so the live record found below must
  // come from the login's user data and not from the answer to the live's end.
  ClearALive();
  MngLoginData::Init();
  MngLoginData::CreateWithMst();
  const RecvUserGetR answer = GetUser();
  ASSERT_TRUE(answer.data);
  const auto& d = *answer.data;
  const Holdings held = Read();

  ASSERT_TRUE(d.card_list && !d.card_list->empty());
  std::vector<std::tuple<std::uint64_t, std::uint32_t, std::int32_t, std::int32_t>> cards;
  for (const auto& c : *d.card_list) cards.emplace_back(c.id, c.master_card_id, c.exp, c.skill_exp);
  // The first element is the unique id for cards and items and the slot for decks, so one key
  // serves all three lists.
  auto byFirst = [](const auto& t) { return std::get<0>(t); };
  // Both sides are sorted because the managers' order need not match the order of the answer; only
  // the contents have to agree.
  EXPECT_EQ(SortedBy(held.cards, byFirst), SortedBy(cards, byFirst));

  ASSERT_TRUE(d.deck_list);
  std::vector<std::tuple<std::uint32_t, std::vector<std::uint64_t>>> decks;
  for (const auto& deck : *d.deck_list) decks.emplace_back(deck.slot, deck.main_card_ids);
  EXPECT_EQ(SortedBy(held.decks, byFirst), SortedBy(decks, byFirst));

  ASSERT_TRUE(d.item_list && !d.item_list->empty());
  std::vector<std::tuple<std::uint64_t, std::uint32_t, std::int32_t>> items;
  for (const auto& item : *d.item_list) items.emplace_back(item.id, item.master_item_id, item.amount);
  EXPECT_EQ(SortedBy(held.items, byFirst), SortedBy(items, byFirst));

  ASSERT_TRUE(d.gem);
  EXPECT_EQ(held.gem, std::make_tuple(d.gem->total, d.gem->charge, d.gem->free));
  ASSERT_TRUE(d.point_list);
  // Looks up each pushed point by its type, so points the manager holds beyond the answer would
  // not fail this loop.
  for (const auto& point : *d.point_list) EXPECT_EQ(MngCurrencyData::GetPointAmount(point.Type()), point.amount);

  ASSERT_TRUE(d.live_list && !d.live_list->empty());
  for (const auto& live : *d.live_list) {
    // Fetched per live and asserted non-null before use, because the answer's record names a level
    // and the manager keeps the levels of a live in one object.
    const auto data = MngLiveData::GetLiveData(live.master_live_id);
    ASSERT_NE(data, nullptr) << live.master_live_id;
    EXPECT_EQ(data->GetClearCount(live.Level()), live.clear_count) << live.master_live_id;
    EXPECT_EQ(data->GetHighScore(live.Level()), live.high_score) << live.master_live_id;
  }
  EXPECT_FALSE(held.lives.empty());  // one per shipped live row

  ASSERT_TRUE(d.master_title_ids);
  std::vector<std::uint32_t> titles = *d.master_title_ids;
  std::vector<std::uint32_t> heldTitles = held.titles;
  // The answer's titles were copied above because sorting works in place and the answer itself is
  // const.
  std::sort(titles.begin(), titles.end());
  std::sort(heldTitles.begin(), heldTitles.end());
  EXPECT_EQ(heldTitles, titles);

  ASSERT_TRUE(d.user);
  EXPECT_EQ(held.user, std::make_tuple(d.user->id, d.user->name, d.user->exp));
  ASSERT_TRUE(d.stamina);
  EXPECT_EQ(MngStaminaData::StaminaProtocolData(), *d.stamina);
}

TEST_F(ManagersAgainstPeer, AnItemUseUpdatesTheItemsAndTheStaminaAndNothingElse) {
  GetUser();
  const Holdings before = Read();
  // The test needs at least one of item 1 in the user data; without it the use below would have
  // nothing to spend.
  ASSERT_GT(MngItemData::GetItemAmount(1), 0);
  const std::int32_t amount = MngItemData::GetItemAmount(1);

  std::optional<RecvItemUseR> answer;
  // Registered before the request goes out, so the raw answer is caught as well; the completion
  // callback carries no data to compare with.
  Protocol::recv_item_use_r_once().Add([&](const RecvItemUseR& r) { answer = r; });
  bool done = false;
  MngItemData::SendUseItem(1, 1, System::Action<>([&] { done = true; }));
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_TRUE(Settle());
  // Both lists have to be in the answer, or the comparisons below would prove nothing about what
  // was pushed.
  ASSERT_TRUE(answer && answer->data && answer->data->item_list && answer->data->stamina);

  const Holdings after = Read();
  // One unit was used, so a stock of 5 must read 4.
  EXPECT_EQ(MngItemData::GetItemAmount(1), amount - 1);
  EXPECT_NE(after.items, before.items);
  EXPECT_EQ(MngStaminaData::StaminaProtocolData(), *answer->data->stamina);
  // What the call does not push stays as it was.
  Holdings unpushed = after;
  // Puts the old values back into the three fields the call may change. Whatever still differs
  // after that, such as a gem amount or a title, was changed without being pushed and fails the
  // comparison.
  unpushed.items = before.items;
  unpushed.stamina = before.stamina;
  unpushed.staminaUpdated = before.staminaUpdated;
  EXPECT_EQ(unpushed, before);
}

TEST_F(ManagersAgainstPeer, AResetEmptiesEveryManagerAndTheNextLoginFillsTheTablesOnce) {
  GetUser();
  ASSERT_FALSE(MngCardData::CardDataList().empty());

  // Init is called on filled managers here, so the empty lists below result from the reset and not
  // from a fresh start.
  MngLoginData::Init();
  EXPECT_TRUE(MngCardData::CardDataList().empty());
  EXPECT_TRUE(MngDeckData::DeckDataList().empty());
  EXPECT_TRUE(MngItemData::ItemDataList().empty());
  EXPECT_TRUE(MngTitleData::TitleDataList().empty());
  EXPECT_TRUE(MngLiveData::LiveDataList().empty());
  EXPECT_TRUE(MngCurrencyData::PointDataList().empty());
  // Accepts -1 as well as 0, since the gem manager reads -1 until its first gem record.
  EXPECT_LE(MngCurrencyData::TotalGemAmount(), 0);
  EXPECT_EQ(MngUserData::UserId(), 0u);
  EXPECT_EQ(MngStaminaData::StaminaProtocolData(), ProtocolData::Stamina{});

  // The next login: every handler runs once per pushed list.
  MngLoginData::CreateWithMst();
  // Holds the event by reference, so the subscriptions below go to the manager's own event and not
  // to a copy.
  struct Watched {
    const char* name;
    ManagerUpdateEvent& event;
    int count = 0;
  };
  std::vector<Watched> watched = {{"items", MngItemData::OnUpdateItemData()},
                                  {"user", MngUserData::OnUpdateUserData()},
                                  {"stamina", MngStaminaData::OnUpdateStaminaData()},
                                  {"gem", MngCurrencyData::OnUpdateGemData()}};
  // The actions are kept because an event removes a subscriber by identity; an equal-looking new
  // lambda would not match at the end.
  std::vector<System::Action<>> counters;
  for (Watched& w : watched) {
    // Captures a reference to the vector's element, so watched must not grow or be reordered while
    // the counters are subscribed.
    counters.emplace_back([&w] { ++w.count; });
    w.event += counters.back();
  }
  const RecvUserGetR answer = GetUser();
  // Exactly one raise per event shows that the second Init did not subscribe the protocol handlers
  // again; a double subscription would count 2.
  for (const Watched& w : watched) EXPECT_EQ(w.count, 1) << w.name;
  ASSERT_TRUE(answer.data && answer.data->card_list && answer.data->item_list);
  // CardDataList reads the table keyed by master id, so the sizes agree only when no two cards in
  // the answer share a master id.
  EXPECT_EQ(MngCardData::CardDataList().size(), answer.data->card_list->size());
  EXPECT_EQ(MngItemData::ItemDataList().size(), answer.data->item_list->size());
  // The counters refer to locals of this test, while the events are static and live on, so they
  // are removed before the test ends.
  for (std::size_t i = 0; i < watched.size(); ++i) watched[i].event -= counters[i];
}

}  // namespace
}  // namespace Tarsk
