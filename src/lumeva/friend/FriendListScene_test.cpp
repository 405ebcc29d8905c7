// The friend screen: its list rules (pages per tab, filters, sort), the row texts, the screen
// against the API peer's sample players (tabs, paging, sending, accepting and removing a
// friend, checked in the peer's state afterwards), and pictures of each tab and the refine
// dialog at 1920 x 1080, 2340 x 1080 and 1440 x 1080.
#include "lumeva/friend/FriendListScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "system/Json.h"

#include "lumeva/friend/testing/FriendTesting.h"
#include "lumeva/profile/input/PlayerProfileInput.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/controls/ToggleBase.h"

namespace {

using Lumeva::FriendListScene;
using Lumeva::FriendListState;
using Tarsk::FRIEND_STATUS;
using Tarsk::FriendData;
using Tarsk::SceneType;
using Testing::Friend::FriendPeerTest;
namespace TF = Testing::Friend;
using Band = Tarsk::Data::SaveData::FriendSaveData::FriendRefineBandSetting;
using Member = Tarsk::Data::SaveData::FriendSaveData::FriendRefineMemberSetting;

// Builds the row the way an answer would, from a protocol record, so the tests use the same
// FriendData constructor as received friends. With showsLogin false the login time is still stored
// but the profile setting that reveals it is absent, which is how a hidden login is made.
FriendData Row(std::uint64_t id, FRIEND_STATUS status, std::int32_t exp = 0, std::int64_t login = 0, std::uint32_t card = 0,
               bool showsLogin = true) {
  Tarsk::ProtocolData::Friend f;
  f.user.id = id;
  f.user.exp = exp;
  f.user.last_login_time = login;
  if (showsLogin) f.user.profile_settings = {static_cast<std::int32_t>(Tarsk::PROFILE_TYPE::LAST_LOGIN_DATE)};
  // The same card number goes into the user's favourite id and both ids of the card record, so the
  // row agrees with itself whichever of them is read. The default 0 makes a row without a usable
  // card.
  f.user.favorite_master_card_id = card;
  f.favorite_card.master_card_id = card;
  f.favorite_card.id = card;
  f.status = static_cast<std::int32_t>(status);
  return FriendData(f);
}

// Ids run on from `first`, so Page(1, 20) gives 1 to 20 and Page(21, 20) gives 21 to 40. Pages
// meant to follow one another must not overlap, because a repeated user is dropped from a loaded
// list.
std::vector<FriendData> Page(std::uint64_t first, int count, FRIEND_STATUS status) {
  std::vector<FriendData> rows;
  for (int i = 0; i < count; ++i) rows.push_back(Row(first + static_cast<std::uint64_t>(i), status));
  return rows;
}

// Keeps the order of the rows, so one comparison checks both which rows are present and how they
// are sorted.
std::vector<std::uint64_t> Ids(const std::vector<Lumeva::FriendPtr>& rows) {
  std::vector<std::uint64_t> ids;
  for (const auto& r : rows) ids.push_back(r->UserId());
  return ids;
}

// ---- the list rules, on their own (with the shipped tables for ranks and cards) ----

class FriendListRulesTest : public FriendPeerTest {};

TEST_F(FriendListRulesTest, EveryTabCountsItsOwnPagesAndAShortPageEndsTheTab) {
  FriendListState state;
  // Each stored page moves the counter of its own relation by one: it starts at 1, and after ids 1
  // to 20 and 21 to 40 the next page to ask for is 3.
  state.SetFriendList(FRIEND_STATUS::REQUEST, Page(1, 20, FRIEND_STATUS::REQUEST));
  state.SetFriendList(FRIEND_STATUS::REQUEST, Page(21, 20, FRIEND_STATUS::REQUEST));
  EXPECT_EQ(state.NextPage(FRIEND_STATUS::REQUEST), 3);
  EXPECT_EQ(state.NextPage(FRIEND_STATUS::FRIEND), 1) << "two pages of sent requests leave the friend tab at its first page";
  EXPECT_TRUE(state.IsLoadedFlg(FriendListState::IsFirstLoadedRequestDataList));
  EXPECT_FALSE(state.IsAllLoadedFlg(FRIEND_STATUS::REQUEST)) << "a full page may have more behind it";
  // An empty page counts as a short one, so a list whose length is an exact multiple of the page
  // size still comes to an end.
  state.SetFriendList(FRIEND_STATUS::REQUEST, {});
  EXPECT_TRUE(state.IsAllLoadedFlg(FRIEND_STATUS::REQUEST));
  EXPECT_FALSE(state.IsLoadedFlg(FriendListState::IsFirstLoadedFriendDataList));
  // Rows of another relation and repeated users are dropped; search results stay as answered.
  state.SetFriendList(FRIEND_STATUS::FRIEND, {Row(5, FRIEND_STATUS::FRIEND), Row(6, FRIEND_STATUS::PENDING), Row(5, FRIEND_STATUS::FRIEND)});
  // Of the three answered rows, 6 goes because it is PENDING and the second 5 because that user is
  // already there. Three rows are fewer than a full page, so the tab is also marked as completely
  // loaded.
  EXPECT_EQ(Ids(state.Loaded(FRIEND_STATUS::FRIEND)), (std::vector<std::uint64_t>{5}));
  EXPECT_TRUE(state.IsAllLoadedFlg(FRIEND_STATUS::FRIEND));
  // Reset has to clear the counters and the flags together: a tab still flagged as loaded but back
  // at page 1 would not match its empty list.
  state.Reset();
  EXPECT_EQ(state.NextPage(FRIEND_STATUS::REQUEST), 1);
  EXPECT_EQ(state.LoadedFlg(), 0);
}

TEST_F(FriendListRulesTest, TheRefineFilterTestsTheFavouriteCardsGroupAndCharacter) {
  // Card 1001 is Aoi (101) of Lumina (1), card 1006 Sora (201) of Starlit (2).
  const FriendData lumina = Row(1, FRIEND_STATUS::FRIEND, 0, 0, 1001);
  const FriendData starlit = Row(2, FRIEND_STATUS::FRIEND, 0, 0, 1006);
  const FriendData noCard = Row(3, FRIEND_STATUS::FRIEND);
  // The three flags are the expected answers for the three rows. Both filters must pass: with only
  // group 2 and only member 101 checked, the Lumina row passes as member but fails as group, the
  // Starlit row the other way round, so neither is left. A row without a card passes only while no
  // filter narrows the list.
  struct Case {
    std::vector<Band> bands;
    std::vector<Member> members;
    bool lumina, starlit, noCard;
  } cases[] = {
      {{}, {}, true, true, true},
      {{{1, true}, {2, true}}, {}, true, true, true},      // all checked: no narrowing
      {{{1, false}, {2, false}}, {}, true, true, true},    // all unchecked: none either
      {{{1, true}, {2, false}}, {}, true, false, false},   // mixed: the group of the card
      {{{1, false}, {2, true}}, {{101, true}, {201, false}}, false, false, false},
      {{}, {{101, false}, {201, true}}, false, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FriendListState::PassesRefineFilter(lumina, c.bands, c.members), c.lumina);
    EXPECT_EQ(FriendListState::PassesRefineFilter(starlit, c.bands, c.members), c.starlit);
    EXPECT_EQ(FriendListState::PassesRefineFilter(noCard, c.bands, c.members), c.noCard);
  }
}

TEST_F(FriendListRulesTest, SortOrdersAndTheirExactReverses) {
  // Ranks by exp (rank 1 at 0, 2 at 100, 3 at 300); a hidden last login counts as 0.
  std::vector<Lumeva::FriendPtr> rows;
  // Rows 2, 3 and 5 share the login time 900, and rows 2, 4 and 5 share rank 1, so each sort has
  // ties to settle. Row 4 has the latest stored login, 2000, but hides it.
  for (const auto& r : {Row(1, FRIEND_STATUS::FRIEND, 300, 500), Row(2, FRIEND_STATUS::FRIEND, 0, 900),
                        Row(3, FRIEND_STATUS::FRIEND, 100, 900), Row(4, FRIEND_STATUS::FRIEND, 0, 2000, 0, false),
                        Row(5, FRIEND_STATUS::FRIEND, 0, 900)})
    rows.push_back(std::make_shared<const FriendData>(r));
  // Ascending by login means newest first: 2, 5 and 3 at 900, then 1 at 500, then the hidden 4 as
  // 0. The tie at 900 goes to the lower rank, so 5 comes before 3. Ascending by rank settles its
  // ties by the newer login, so 4 comes after 2 and 5.
  struct Case {
    FriendListState::SortType sort;
    bool ascending;
    std::vector<std::uint64_t> order;
  } cases[] = {
      {FriendListState::SortType::LastLogin, true, {2, 5, 3, 1, 4}},
      {FriendListState::SortType::LastLogin, false, {4, 1, 3, 5, 2}},
      {FriendListState::SortType::Rank, true, {2, 5, 4, 3, 1}},
      {FriendListState::SortType::Rank, false, {1, 3, 4, 5, 2}},
  };
  for (const Case& c : cases) {
    // Each case sorts a fresh copy, so no result depends on the order the case before left behind.
    // Descending must turn the ties round too (5 before 2), which a stable sort with only its main
    // key reversed would not do.
    auto sorted = rows;
    FriendListState::SortRows(sorted, c.sort, c.ascending);
    EXPECT_EQ(Ids(sorted), c.order) << static_cast<int>(c.sort) << c.ascending;
  }
}

TEST_F(FriendListRulesTest, ScrollLoadsTriggerTwoRowsBeforeEachPageEnd) {
  // The trigger is the second to last index of each block: with 20 rows to a block, 18 and also
  // 38, since 38 - 20 = 18. With 5 rows it is 3. Only that index answers true, so passing the very
  // last row does not start a second load.
  EXPECT_TRUE(FriendListState::IsTriggerIndex(18, 20));
  EXPECT_TRUE(FriendListState::IsTriggerIndex(38, 20));
  EXPECT_FALSE(FriendListState::IsTriggerIndex(19, 20));
  EXPECT_TRUE(FriendListState::IsTriggerIndex(3, 5));
  EXPECT_FALSE(FriendListState::IsTriggerIndex(0, 1)) << "a list of fewer than 2 rows never loads more";
  // A size of 0 must be answered before any remainder is taken, as a remainder by zero is
  // undefined in C++.
  EXPECT_FALSE(FriendListState::IsTriggerIndex(0, 0));
}

TEST_F(FriendListRulesTest, LastLoginTextsAndIds) {
  using Tarsk::Scenes::FriendList::LastLoginText;
  using Tarsk::TextMstTable;
  // `ago` is in seconds. Hours round up: 3660 s is just over one hour and reads 2, and 84600 s is
  // 23.5 hours and reads 24. At exactly 86400 s the text changes to 1 day, and 31 days gives the
  // text for over a month, which takes no number.
  struct Case {
    std::int64_t ago;
    std::string text;
  } cases[] = {
      {59 * 60, TextMstTable::GetText("Friend_LastLoginMinutes", 59LL)},
      {3600 + 60, TextMstTable::GetText("Friend_LastLoginHour", 2LL)},
      {23 * 3600 + 1800, TextMstTable::GetText("Friend_LastLoginHour", 24LL)},
      {24 * 3600, TextMstTable::GetText("Friend_LastLoginDay", 1LL)},
      {31 * 86400, TextMstTable::GetText("Friend_LastLoginOverMonth")},
  };
  for (const Case& c : cases) EXPECT_EQ(LastLoginText(true, c.ago), c.text) << c.ago;
  // The first argument decides before the time does: a login only 60 seconds ago stays secret when
  // the player does not show it.
  EXPECT_EQ(LastLoginText(false, 60), TextMstTable::GetText("Friend_Secret"));
  EXPECT_EQ(Tarsk::Scenes::FriendList::ParseUserId("900001"), 900001u);
  EXPECT_FALSE(Tarsk::Scenes::FriendList::ParseUserId("90a01"));
  EXPECT_FALSE(Tarsk::Scenes::FriendList::ParseUserId(""));
  // The number is larger than 64 bits can hold. It must be refused like the letters above, not
  // wrapped round to the id of some other player.
  EXPECT_FALSE(Tarsk::Scenes::FriendList::ParseUserId("99999999999999999999999"));
}

// ---- the screen against the peer ----

class FriendScreenTest : public FriendPeerTest {
 protected:
  // Returns null when the wait runs out, so callers assert on the result before using it. Canned
  // answers and failures must be set before this call, because opening the screen already asks for
  // the first page.
  FriendListScene* Open() {
    Tarsk::SceneController::CleanPushSceneSingle(SceneType::FriendListScene, {});
    // The conditions stand in this order because Instance() can still be null early on.
    // IsFirstSendList marks the end of the first list load, so the rows are looked at only after
    // that answer has come in.
    if (!RunUntil([] { return Settled(SceneType::FriendListScene) && FriendListScene::Instance() && FriendListScene::Instance()->IsFirstSendList(); }))
      return nullptr;
    Tick(3);
    return FriendListScene::Instance();
  }
  // Switches through the tab control, as a player would, and gives false when the wait runs out.
  // For a tab loaded earlier the first-load flag is already set, so only the locks and the network
  // state are waited for.
  bool SelectAndSettle(FriendListScene* scene, int tab) {
    scene->Tabs()->SelectTab(tab);
    // The unqualified State() is the fixture's network state, while scene->State() is the screen's
    // list state; the two are unrelated.
    const bool ok = RunUntil([&] { return scene->State().IsLoadedFlg(FriendListState::FirstFlagOf(FriendListState::StatusOfTab(tab))) &&
                                          Tarsk::InputManager::LockCount() == 0 && State() == Tarsk::Network::NetworkStateType::Ready; });
    Tick(3);
    return ok;
  }
  // The rows the list shows, by user id.
  std::vector<std::uint64_t> Rows(FriendListScene* scene) {
    // Row objects are recycled, so the order in which they are visited need not be the order on
    // screen. Each id is paired with its list index and sorted by it, and inactive rows or those
    // with a negative index are left out. Only rows that currently have an object are found, so
    // tests of long lists count State().Shown() instead.
    std::vector<std::pair<int, std::uint64_t>> rows;
    scene->ListScroll()->ForEachScrollItem([&](Lumeva::FriendListScene::FriendListScrollItem* item) {
      if (item->sceneObject()->activeInHierarchy() && item->Index() >= 0) rows.emplace_back(item->Index(), item->UserId());
    });
    std::sort(rows.begin(), rows.end());
    std::vector<std::uint64_t> ids;
    for (const auto& r : rows) ids.push_back(r.second);
    return ids;
  }
  // Gives null when no active row holds this user. The list owns the row and may reuse it for
  // another user at the next layout, so look it up again after anything that lays the tab out.
  Lumeva::FriendListScene::FriendListScrollItem* RowOf(FriendListScene* scene, std::uint64_t userId) {
    Lumeva::FriendListScene::FriendListScrollItem* found = nullptr;
    scene->ListScroll()->ForEachScrollItem([&](Lumeva::FriendListScene::FriendListScrollItem* item) {
      if (item->sceneObject()->activeInHierarchy() && item->UserId() == userId) found = item;
    });
    return found;
  }
  // Waits for the end of a server operation: no input lock left, the network ready and the
  // protocol queue empty. The queue is checked too, so a call still waiting to be sent does not
  // pass for a finished one.
  bool Idle() {
    return RunUntil([&] { return Tarsk::InputManager::LockCount() == 0 && State() == Tarsk::Network::NetworkStateType::Ready && Tarsk::Protocol::Engine().IsEmpty(); });
  }
  // A list missing from the peer's answer counts as not holding the id, so a positive check also
  // proves that the list was there.
  static bool Has(const std::optional<std::vector<std::uint64_t>>& ids, std::uint64_t id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
  }
};

TEST_F(FriendScreenTest, TheTabsShowTheSamplePlayersOfEachRelation) {
  FriendListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  // Last login, newest first: Mika 20 min, Haruto 3 h, Sakura 2 days; Ren hides his.
  EXPECT_EQ(Rows(scene), (std::vector<std::uint64_t>{TF::kMika, TF::kHaruto, TF::kSakura, TF::kRen}));
  EXPECT_EQ(scene->TextLayout()->FriendNumText()->GetText(), "4/21");
  // The badge already shows here, although the received requests tab has not been opened yet.
  EXPECT_TRUE(scene->PendingBadge()->activeSelf());
  auto* mika = RowOf(scene, TF::kMika);
  ASSERT_NE(mika, nullptr);
  EXPECT_TRUE(mika->MyFriendButtons()->activeSelf());
  EXPECT_FALSE(mika->PendingButtons()->activeSelf());
  // Comments of other players are plain text.
  auto* sakura = RowOf(scene, TF::kSakura);
  ASSERT_NE(sakura, nullptr);
  // The tags must appear as typed. Together with rich text switched off on the label, this keeps a
  // player's comment from styling the row.
  EXPECT_EQ(sakura->CommentText()->GetText(), "<b>Lumina</b> forever");
  EXPECT_FALSE(sakura->CommentText()->GetComponent<Engine::Text>()->richText());
  EXPECT_EQ(RowOf(scene, TF::kRen)->LastLoginLabel()->GetText(), Tarsk::TextMstTable::GetText("Friend_Secret"));

  ASSERT_TRUE(SelectAndSettle(scene, 1));
  EXPECT_EQ(Rows(scene), (std::vector<std::uint64_t>{TF::kYui, TF::kKenta}));
  EXPECT_TRUE(RowOf(scene, TF::kYui)->RequestButtons()->activeSelf());
  ASSERT_TRUE(SelectAndSettle(scene, 2));
  EXPECT_EQ(Rows(scene), (std::vector<std::uint64_t>{TF::kAoi, TF::kDaichi}));
  EXPECT_TRUE(scene->RefuseButton()->sceneObject()->activeSelf());
  ASSERT_TRUE(SelectAndSettle(scene, 3));
  EXPECT_EQ(Rows(scene).size(), 4u) << "the strangers are recommended";
  EXPECT_TRUE(scene->SearchButton()->sceneObject()->activeInHierarchy());
  // By now every tab has been opened. With one counter shared by the tabs, the first pages of
  // friends, sent and received requests alone would have pushed this value beyond 2.
  EXPECT_EQ(scene->State().NextPage(FRIEND_STATUS::FRIEND), 2) << "each tab asked for its own first page";
  EXPECT_EQ(scene->State().NextPage(FRIEND_STATUS::REQUEST), 2);
}

TEST_F(FriendScreenTest, SendAcceptAndRemoveAFriendChangeThePeersState) {
  FriendListScene* scene = Open();
  ASSERT_NE(scene, nullptr);

  // Accept Aoi's request: she moves to the friends tab at once.
  ASSERT_TRUE(SelectAndSettle(scene, 2));
  auto* aoi = RowOf(scene, TF::kAoi);
  ASSERT_NE(aoi, nullptr);
  // On a received request this button accepts. The click runs the whole path: the guarded call,
  // the patch of the loaded lists and the new layout.
  aoi->PendingButton()->SimulateClick();
  ASSERT_TRUE(Idle());
  Tick(3);
  EXPECT_EQ(Rows(scene), (std::vector<std::uint64_t>{TF::kDaichi}));
  // The peer is asked directly, because the rows above show only that the client patched its own
  // lists, not that the relation changed on the server.
  auto ids = PeerIds();
  EXPECT_TRUE(Has(ids.friend_user_id_list, TF::kAoi));
  EXPECT_FALSE(Has(ids.pending_user_id_list, TF::kAoi));

  // Send a request to a recommended stranger.
  ASSERT_TRUE(SelectAndSettle(scene, 3));
  auto* nanami = RowOf(scene, TF::kNanami);
  ASSERT_NE(nanami, nullptr);
  nanami->RequestButton()->SimulateClick();
  ASSERT_TRUE(Idle());
  Tick(3);
  // The stranger has to leave the search results once the request succeeds, otherwise the same
  // request could be sent again from the old row.
  EXPECT_EQ(RowOf(scene, TF::kNanami), nullptr);
  ids = PeerIds();
  EXPECT_TRUE(Has(ids.request_user_id_list, TF::kNanami));
  ASSERT_TRUE(SelectAndSettle(scene, 1));
  EXPECT_NE(RowOf(scene, TF::kNanami), nullptr) << "the sent request joined its tab without a reload";

  // Remove Mika after the confirmation.
  ASSERT_TRUE(SelectAndSettle(scene, 0));
  // The friends tab was loaded before Aoi was accepted, so her row here comes from the patch of
  // that loaded list.
  EXPECT_NE(RowOf(scene, TF::kAoi), nullptr);
  auto* mika = RowOf(scene, TF::kMika);
  ASSERT_NE(mika, nullptr);
  // Counted before the click, so a call sent together with the opening of the dialog would be
  // noticed.
  const std::size_t before = peer->AttemptCount();
  mika->DeleteButton()->SimulateClick();
  Tick(5);
  EXPECT_EQ(peer->AttemptCount(), before) << "nothing is sent before the confirmation";
  // The dialog object exists before it can be used, so the wait also asks that it has opened and
  // is no longer busy before its button is clicked.
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object() && Tarsk::TextDialog::Object()->IsOpened() && !Tarsk::TextDialog::Object()->IsBusy(); }));
  Tarsk::TextDialog::Object()->AppendButton(0)->SimulateClick();  // the first button runs action 1
  ASSERT_TRUE(Idle());
  Tick(5);
  EXPECT_EQ(RowOf(scene, TF::kMika), nullptr);
  ids = PeerIds();
  EXPECT_FALSE(Has(ids.friend_user_id_list, TF::kMika));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(FriendScreenTest, RefusalsLimitsAndSearchesEndWithTheirDialogsAndSendNothingTheyShouldNot) {
  FriendListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(SelectAndSettle(scene, 3));
  // Sho refuses requests: nothing is sent.
  auto* sho = RowOf(scene, TF::kSho);
  ASSERT_NE(sho, nullptr);
  std::size_t before = peer->AttemptCount();
  sho->RequestButton()->SimulateClick();
  Tick(3);
  EXPECT_EQ(peer->AttemptCount(), before);
  // Emi's friend list is full: the peer refuses and the row stays.
  RowOf(scene, TF::kEmi)->RequestButton()->SimulateClick();
  ASSERT_TRUE(Idle());
  // A refused operation must not patch the lists: the row stays, and the peer has recorded no
  // request.
  EXPECT_NE(RowOf(scene, TF::kEmi), nullptr);
  EXPECT_FALSE(Has(PeerIds().request_user_id_list, TF::kEmi));
  // Searching for one's own id never reaches the server; letters search for id 0.
  scene->TextLayout()->SearchInput()->SetValue("42");
  before = peer->AttemptCount();
  scene->SearchById();
  Tick(3);
  EXPECT_EQ(peer->AttemptCount(), before);
  scene->TextLayout()->SearchInput()->SetValue(std::to_string(TF::kTakumi));
  scene->SearchById();
  ASSERT_TRUE(Idle());
  Tick(3);
  // The found player replaces the recommended rows; the results are not added to them.
  EXPECT_EQ(Rows(scene), (std::vector<std::uint64_t>{TF::kTakumi}));
  // The recommended search greys its button for 10 seconds after it has finished.
  scene->SendRandomSearch();
  ASSERT_TRUE(Idle());
  Tick(3);
  EXPECT_EQ(Rows(scene).size(), 4u);
  // At 60 frames a second this is 8 seconds, inside the 10 second grey-out, so the button must
  // still be off. The 3 seconds after it make 11, past the limit, with a margin on both sides for
  // the few frames spent in between.
  for (int i = 0; i < 8 * 60; ++i) Frames(1);
  EXPECT_FALSE(scene->RandomSearchButton()->enabled());
  for (int i = 0; i < 3 * 60; ++i) Frames(1);
  EXPECT_TRUE(scene->RandomSearchButton()->enabled());
}

TEST_F(FriendScreenTest, DetailsOpenTheProfileAndAFavouriteMarkFlipsAndIsSaved) {
  FriendListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  std::vector<std::pair<SceneType, std::any>> pushes;
  // Takes the push in place of the scene controller, so the profile screen does not open and the
  // input meant for it can be examined.
  scene->RequestPushSceneAdditive = [&](SceneType type, std::any input) { pushes.emplace_back(type, std::move(input)); };
  auto* haruto = RowOf(scene, TF::kHaruto);
  ASSERT_NE(haruto, nullptr);
  haruto->DetailButton()->SimulateClick();
  ASSERT_TRUE(Idle());
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].first, SceneType::FriendProfileScene);
  // The record the profile screen reads, with the player's details.
  const auto* input = std::any_cast<Lumeva::PlayerProfileInput>(&pushes[0].second);
  ASSERT_NE(input, nullptr);
  ASSERT_NE(input->FriendUserDetailData, nullptr);
  EXPECT_EQ(input->FriendUserDetailData->UserId(), TF::kHaruto);
  EXPECT_NE(input->FriendCard, nullptr);
  EXPECT_EQ(input->FriendStatus, FRIEND_STATUS::FRIEND);
  EXPECT_FALSE(input->OpenMoveToTitleList);

  // Twice marked is as before, and saved each time.
  const auto saved = [] { return Tarsk::Data::SaveData::FriendSaveData::Load().GoodFriendIdList(); };
  haruto->FavoriteToggle()->Button()->SimulateClick();
  EXPECT_TRUE(haruto->FavoriteToggle()->IsSelected());
  EXPECT_EQ(saved(), (std::vector<std::uint64_t>{TF::kHaruto}));
  // The favourite filter keeps only him.
  scene->ToggleRefineFavorite();
  Tick(3);
  EXPECT_EQ(Rows(scene), (std::vector<std::uint64_t>{TF::kHaruto}));
  scene->ToggleRefineFavorite();
  Tick(3);
  // Switching the filter laid the list out twice, so the earlier pointer may now show another
  // player and the row is looked up again.
  haruto = RowOf(scene, TF::kHaruto);
  ASSERT_NE(haruto, nullptr);
  haruto->FavoriteToggle()->Button()->SimulateClick();
  EXPECT_FALSE(haruto->FavoriteToggle()->IsSelected());
  EXPECT_TRUE(saved().empty());
}

// A page of `count` friends from user id `first`, as the server answers it.
std::string FriendPageJson(std::uint64_t first, int count) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    const std::uint64_t id = first + static_cast<std::uint64_t>(i);
    // All players share the same login time and no exp, so sorting finds only ties and the rows
    // stay in id order. The status has to be the friend relation, since the friends tab drops rows
    // of any other.
    list.push_back({{"user", {{"id", id}, {"name", "Player " + std::to_string(id)}, {"last_login_time", 0}}},
                    {"favorite_card", {{"id", 1}, {"master_card_id", 1002}}}, {"status", 3}});
  }
  return nlohmann::json{{"friend_list", list}}.dump();
}

TEST_F(FriendScreenTest, ScrollingNearAPageEndLoadsTheNextPageUnderALockThatEveryAnswerReleases) {
  // Exactly 20 rows make a full page, so the tab is not marked as complete and a scroll may ask
  // for page 2. A shorter answer would end the list and leave nothing to test.
  Answer("friend_get", FriendPageJson(800001, 20));
  FriendListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->State().Shown().size(), 20u);
  EXPECT_FALSE(scene->State().IsAllLoadedFlg(FRIEND_STATUS::FRIEND));
  EXPECT_EQ(scene->State().NextPage(FRIEND_STATUS::FRIEND), 2);
  // A failed next page: the row is still filled, once, and nothing stays locked.
  Fail("friend_get", kDialogCode);
  int fills = 0;
  // Index 18 is the trigger of a 20 row page (20 - 2). The gate starts the load and keeps the fill
  // back until the answer arrives.
  scene->OnUpdateItem(18, true, System::Action<>([&] { ++fills; }));
  EXPECT_TRUE(scene->IsScrollAddLoad());
  int queued = 0;
  // Index 5 is no trigger, but its fill has to wait too, because a load is under way. Both fills
  // run when that load ends.
  scene->OnUpdateItem(5, true, System::Action<>([&] { ++queued; }));
  EXPECT_EQ(queued, 0) << "a fill waits while the page loads";
  ASSERT_TRUE(Idle());
  // The fills run on failure as well; otherwise the recycled rows would stay unfilled after a
  // network error.
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(queued, 1);
  EXPECT_FALSE(scene->IsScrollAddLoad());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(scene->State().NextPage(FRIEND_STATUS::FRIEND), 2) << "the failed page is asked again next time";
  // The failure left its dialog open; it is closed before the next load so the second attempt
  // starts from a clear screen.
  Tarsk::SystemDialog::Close();
  Tick(5);
  // The next page arrives and joins the end in server order.
  Answer("friend_get", FriendPageJson(800021, 5));
  scene->OnUpdateItem(18, true, System::Action<>([&] { ++fills; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(fills, 2);
  EXPECT_EQ(scene->State().Shown().size(), 25u);
  // Five rows from 800021 end at 800021 + 5 - 1 = 800025. They make 25 rows in all, and as 5 is
  // less than a full page the tab is now complete.
  EXPECT_EQ(scene->State().Shown().back()->UserId(), 800025u);
  EXPECT_TRUE(scene->State().IsAllLoadedFlg(FRIEND_STATUS::FRIEND));
  // The page number in the request proves that the failed page 2 was asked for again and not
  // skipped.
  EXPECT_EQ(nlohmann::json::parse(LastBody("friend_get"))["page"], 2);
}

TEST_F(FriendScreenTest, AFailedPageEndsTheLoadAndLeavesNoLock) {
  Fail("friend_get", kDialogCode);
  Tarsk::SceneController::CleanPushSceneSingle(SceneType::FriendListScene, {});
  // The flag has to be set after a failure too, or this wait would run out. Open is not used
  // because it also waits for the scene to settle.
  ASSERT_TRUE(RunUntil([] { return FriendListScene::Instance() && FriendListScene::Instance()->IsFirstSendList(); }));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(FriendListScene::Instance()->State().Shown().empty());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  Tarsk::SystemDialog::Close();
}

// ---- the screen's entry and exit ----

class FriendEntryTest : public FriendScreenTest {
 protected:
  void SetUp() override {
    // The base fixture comes first and the theme goes in on top of it; TearDown takes them away in
    // the reverse order.
    FriendScreenTest::SetUp();
    theme.Install();
  }
  void TearDown() override {
    theme.Uninstall();
    FriendScreenTest::TearDown();
  }
  TF::HomeTheme theme;
};

// The friend screen plays the home theme; its side slides in from the left and its list fades
// in with the header, the side and the buttons go on with their entry, the list plays its
// entry at each layout, and leaving plays the exit of the side and the buttons.
TEST_F(FriendEntryTest, TheScreenEntersOnTheHomeThemeAndItsPartsPlayTheirStates) {
  Tarsk::SceneController::CleanPushSceneSingle(SceneType::FriendListScene, {});
  // Both start at or above any value expected during the entry, so the first sample can only lower
  // them.
  float sideMinX = 1e9f, listMinAlpha = 1.0f;
  // The condition runs again and again while the screen opens, so it also serves as the sampler of
  // the entry. Open would return only after the movement is over. The scene and its parts may not
  // exist in the first rounds, hence the null checks.
  ASSERT_TRUE(RunUntil([&] {
    if (auto* s = FriendListScene::Instance()) {
      if (auto* side = s->SideAnimator()) sideMinX = std::min(sideMinX, static_cast<Engine::RectTransform*>(side->transform())->anchoredPosition().x);
      if (auto* list = s->ListScroll())
        if (auto* group = list->sceneObject()->GetComponent<Engine::CanvasGroup>()) listMinAlpha = std::min(listMinAlpha, group->alpha());
    }
    return Settled(SceneType::FriendListScene) && FriendListScene::Instance() && FriendListScene::Instance()->IsFirstSendList();
  }));
  Tick(30);
  FriendListScene* scene = FriendListScene::Instance();
  EXPECT_TRUE(RunUntil([&] { return theme.Plays(); })) << "the home theme";
  ASSERT_NE(scene->MenuTween(), nullptr) << "the template's menu tween";
  ASSERT_NE(scene->SideAnimator(), nullptr);
  ASSERT_NE(scene->ButtonAnimator(), nullptr);
  ASSERT_NE(scene->ScrollAnimator(), nullptr);
  // Read after the entry has ended, so this is the resting place. The lowest sampled x must lie
  // more than 300 units to its left: for a rest at 0, below -300.
  const float sideX = static_cast<Engine::RectTransform*>(scene->SideAnimator()->transform())->anchoredPosition().x;
  EXPECT_LT(sideMinX, sideX - 300.0f) << "the side comes in from the left";
  EXPECT_LT(listMinAlpha, 0.5f) << "the list fades in";
  for (auto* animator : {scene->SideAnimator(), scene->ButtonAnimator(), scene->ScrollAnimator()}) {
    EXPECT_EQ(TF::HomeTheme::StateOf(animator), "In");
    EXPECT_GE(animator->CurrentNormalizedTime(), 1.0f) << "the entry has run";
  }
  ASSERT_TRUE(SelectAndSettle(scene, 1));
  EXPECT_EQ(TF::HomeTheme::StateOf(scene->ScrollAnimator()), "In");
  // The exit is called directly and without a completion callback. The states are read with no
  // tick in between, so the exit animations must start within the call itself.
  scene->ExitScene(true, nullptr);
  EXPECT_EQ(TF::HomeTheme::StateOf(scene->SideAnimator()), "Out");
  EXPECT_EQ(TF::HomeTheme::StateOf(scene->ButtonAnimator()), "Out");
}

// ---- pictures ----

class FriendPictureTest : public FriendScreenTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    FriendScreenTest::SetUp();
    // The size is set before any test body opens the screen, so the first layout is already made
    // for it.
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  }
  // The size's name is part of the picture's name, so each screen size is compared with its own
  // reference.
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  // Compares the frame drawn last, so call Settle first or the picture may catch an animation half
  // way.
  static ::testing::AssertionResult Matches(const std::string& name) {
    Engine::Texture2D* drawn = ::Testing::DrawnFrame();
    return ::Testing::ExpectPictureMatches(*drawn, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
  }
  // Drawn frames and ticks take turns for 30 rounds, so animations and waiting work both move on
  // before a picture is taken.
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      Tick(1);
    }
  }
};

TEST_P(FriendPictureTest, EveryTab) {
  FriendListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  Settle();
  EXPECT_TRUE(Matches(Name("friend_list_friends")));
  // The index is the tab number. Slot 0 is left blank because the friends tab is pictured before
  // the loop, which starts at 1.
  const char* names[] = {"", "friend_list_requests", "friend_list_pending", "friend_list_search"};
  for (int tab = 1; tab < 4; ++tab) {
    ASSERT_TRUE(SelectAndSettle(scene, tab));
    Settle();
    EXPECT_TRUE(Matches(Name(names[tab])));
  }
  // Must come before RefineDialog() is used: the dialog is made from its template only when first
  // needed, and is null until then.
  scene->OpenRefineDialog();
  Settle();
  // The search includes inactive children and takes the first group of check boxes. Selecting its
  // first entry makes the picture show a changed choice as well as the untouched ones.
  scene->RefineDialog()->GetComponentInChildren<Tarsk::ToggleCheckBox>(true)->SelectToggle(0);
  Settle();
  EXPECT_TRUE(Matches(Name("friend_refine")));
}

// Runs the picture test once for each screen size and names each run after its size.
INSTANTIATE_TEST_SUITE_P(Screens, FriendPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
