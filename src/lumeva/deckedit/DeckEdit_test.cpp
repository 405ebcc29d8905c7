// The deck edit: the working copy of the decks and its sends, the recommended-deck ranking, the
// total detail's rows, the screen and its member select against the game peer (a swap, an NG
// name refused, the save, the peer's decks), the deck confirmation's edit, and the pictures.

#include <gtest/gtest.h>

#include "tarsk/data/model/SkillUtils.h"

#include <fstream>
#include <iterator>
#include <set>

#include "UiPictures.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/UIController.h"

#include <filesystem>
#include <fstream>

#include "engine/Screen.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/controls/Toggle.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/cards/testing/CardScreenContent.h"
#include "lumeva/deckconfirm/DeckConfirmScene.h"
#include "lumeva/deckedit/DeckCharaSelectScene.h"
#include "lumeva/deckedit/DeckEditScene.h"
#include "lumeva/deckedit/EventDeckEditScene.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::DeckCharaSelectScene;
using Lumeva::DeckEditScene;
using Lumeva::Scenes::DeckEdit::DeckCardIcon;
using Lumeva::Scenes::DeckEdit::DeckEditController;
using Lumeva::Scenes::DeckEdit::DeckEditData;
using Lumeva::Scenes::DeckEdit::DeckEditDataController;
using Lumeva::Scenes::DeckEdit::RecommendSelection;
using Lumeva::Scenes::DeckEdit::TotalParamDetailDialog;
using Tarsk::SceneController;
using Tarsk::SceneType;

Tarsk::ProtocolData::Deck Deck(std::uint8_t slot, std::vector<std::uint64_t> ids) {
  Tarsk::ProtocolData::Deck deck;
  deck.slot = slot;
  deck.main_card_ids = std::move(ids);
  return deck;
}

void UseDeckEditContent() {
  Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART, fs::path(LUMEVA_UI_BUILT) / "UI/Menus"});
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/DeckEdit", "UI/DeckEdit", ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/DeckConfirm", "UI/DeckConfirm", ".png");
  using Tarsk::MstTesting::WriteAndLoad;
  using Tarsk::SampleTesting::ReadSource;
  ASSERT_TRUE(WriteAndLoad<Tarsk::LiveMstTable>(ReadSource("Mst/live")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::MusicMstTable>(ReadSource("Mst/music")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::MusicLevelMstTable>(ReadSource("Mst/music_level")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::LiveBoostMstTable>(ReadSource("Mst/live_boost")));
}

// Three decks of the twenty sample cards (101 to 120); the third one short of two members.
void UseThreeDecks() {
  Tarsk::MngDeckData::SetDeckDatas({Deck(1, {101, 102, 103, 104, 105, 106, 107, 108, 109}),
                                    Deck(2, {110, 111, 112, 113, 114, 115, 116, 117, 118}),
                                    Deck(3, {101, 0, 103, 104, 105, 106, 107})});
  Tarsk::ProtocolData::User user;
  user.main_deck_slot = 1;
  Tarsk::UserData data;
  data.SetUserProtocolData(user);
  Tarsk::MngUserData::UserData(data);
}

class DeckEditDataTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    UseDeckEditContent();
    UseThreeDecks();
    data.Init();
  }
  // Runs the update; counts how it ended.
  void Update() {
    data.UpdateChangedDeck([this] { ++successes; }, [this](Tarsk::RESULT_CODE) { ++errors; });
    ASSERT_TRUE(Settle());
  }
  int Count(const std::string& route) const {
    int n = 0;
    for (const auto& r : Routes()) n += r == route ? 1 : 0;
    return n;
  }
  DeckEditDataController data;
  int successes = 0, errors = 0;
};

TEST_F(DeckEditDataTest, NothingChangedEndsAtOnceAndSupportIdsAreNotCompared) {
  ASSERT_EQ(data.Count(), 3u);
  // The short deck counts its missing positions as empty: unchanged.
  EXPECT_EQ(data.GetDeckEditDataByPos(2)->AfterMainCardIdList.size(), 9u);
  EXPECT_FALSE(data.GetDeckEditDataByPos(2)->IsChanged());
  data.GetDeckEditDataByPos(0)->AfterSupportCardIdList.assign(5, 0);
  data.GetDeckEditDataByPos(0)->AfterSupportCardIdList[0] = 119;
  data.UpdateChangedDeck([this] { ++successes; }, nullptr);
  EXPECT_EQ(successes, 1);  // within the call
  EXPECT_EQ(data.GetDeckEditDataByPos(5), nullptr);
  EXPECT_EQ(data.GetDeckEditDataByID(2), data.GetDeckEditDataByPos(1));
}

TEST_F(DeckEditDataTest, ChangedDecksAreSentInOrderAndAFailureStopsTheRestWithTheEditsKept) {
  std::swap(data.GetDeckEditDataByPos(0)->AfterMainCardIdList[0], data.GetDeckEditDataByPos(0)->AfterMainCardIdList[1]);
  data.ResetDeck(*data.GetDeckEditDataByPos(1));
  data.GetDeckEditDataByPos(2)->AfterMainCardIdList[1] = 120;
  Answer("deck_update", R"({"deck":{"slot":1,"main_card_ids":[102,101,103,104,105,106,107,108,109]}})");
  Fail("deck_update");
  Update();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Count("deck_update"), 2);  // the third deck waits
  EXPECT_FALSE(data.GetDeckEditDataByPos(0)->IsChanged());
  EXPECT_EQ(Tarsk::MngDeckData::GetDeckDataByID(1)->MainCardIds()[0], 102u);
  EXPECT_NE(LastBody("deck_update").find(R"("main_card_ids":[0,0,0,0,0,0,0,0,0])"), std::string::npos) << LastBody("deck_update");
  EXPECT_TRUE(data.GetDeckEditDataByPos(1)->IsChanged());
  // The next attempt sends the two left, all nine positions of each.
  Answer("deck_update", R"({"deck":{"slot":2,"main_card_ids":[0,0,0,0,0,0,0,0,0]}})");
  Answer("deck_update", R"({"deck":{"slot":3,"main_card_ids":[101,120,103,104,105,106,107,0,0]}})");
  Update();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(Count("deck_update"), 4);
  EXPECT_NE(LastBody("deck_update").find(R"("main_card_ids":[101,120,103,104,105,106,107,0,0])"), std::string::npos);
  Update();  // everything equal now: nothing more is sent
  EXPECT_EQ(Count("deck_update"), 4);
  EXPECT_EQ(successes, 2);
}

TEST_F(DeckEditDataTest, ACopySharesTheRecordsAndTheEventDeckIsSentLast) {
  DeckEditDataController copy;
  copy.Init(data);
  copy.GetDeckEditDataByPos(1)->AfterMainCardIdList[8] = 101;
  EXPECT_TRUE(data.GetDeckEditDataByPos(1)->IsChanged());
  ASSERT_TRUE(data.EventDeckEditData());
  EXPECT_EQ(copy.EventDeckEditData(), data.EventDeckEditData());
  data.EventDeckEditData()->AfterMainCardIdList[4] = 105;
  Answer("deck_update", R"({"deck":{"slot":2,"main_card_ids":[110,111,112,113,114,115,116,117,101]}})");
  Answer("deck_update", R"({"deck":{"slot":100,"main_card_ids":[0,0,0,0,105,0,0,0,0]}})");
  Update();
  EXPECT_EQ(successes, 1);
  const auto attempts = Routes();
  ASSERT_EQ(Count("deck_update"), 2);
  EXPECT_NE(LastBody("deck_update").find(R"("slot":100)"), std::string::npos);
  // Re-bound to the manager's new event deck.
  EXPECT_EQ(data.EventDeckEditData()->DeckData, Tarsk::MngDeckData::MultiEventDeckData());
}

// No decks at all, a main deck slot the list does not hold, a saved name longer than the field.
TEST_F(DeckEditDataTest, NoDecksAndASlotOutsideTheListShowAnEmptyScreenWithoutFailing) {
  Engine::SceneObject* object = Engine::SceneObject::Create("Controller");
  auto* c = object->AddComponent<DeckEditController>();
  Tarsk::MngDeckData::Init();
  c->Initialized(0, -1, nullptr, nullptr);
  EXPECT_EQ(c->FocusTab(), 0);
  EXPECT_EQ(c->DeckSlotNo(), 0u);
  EXPECT_TRUE(c->IsEmptyDeck());
  c->AddFocusDeckIndex(-1);
  c->SelectFocusDeckIndex(3);
  c->OnFlick({-100, 0});
  EXPECT_EQ(c->FocusTab(), 0);
  UseThreeDecks();
  Tarsk::MngDeckData::SaveDeckName(2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  c->Initialized(49, 49, nullptr, nullptr);  // slot 50 from the server
  EXPECT_EQ(c->FocusTab(), 0);
  c->SelectFocusDeckIndex(1);
  EXPECT_EQ(c->CurrentDeckName(), "ABCDEFGHIJKLMNOP");
  Engine::Object::Destroy(object);
}

// ---- the recommended deck, the total detail rows, the deck names --------------------------

TEST_F(DeckEditDataTest, TheRecommendedDeckPlacesTheBestAtTheCentreAndKeepsTheCentreWhenAsked) {
  Lumeva::Scenes::DeckEdit::CardList owned(Tarsk::MngCardData::CardDataList().begin(), Tarsk::MngCardData::CardDataList().end());
  RecommendSelection all;
  const auto ranked = Lumeva::Scenes::DeckEdit::RankRecommendCards(owned, all, nullptr, false, nullptr);
  ASSERT_EQ(ranked.size(), owned.size());  // every card once
  const auto total = [](const auto& card) {
    return Tarsk::DeckUtils::CalcTotalStatusParam(Tarsk::DeckUtils::CalcDeckStatus(card.get(), {}, 0, nullptr, 0, nullptr), true);
  };
  for (std::size_t i = 1; i < ranked.size(); ++i) EXPECT_GE(total(ranked[i - 1]), total(ranked[i]));
  const auto ids = Lumeva::Scenes::DeckEdit::RecommendMainIds(ranked);
  const std::uint64_t expected[9] = {ranked[7]->UniqueId(), ranked[5]->UniqueId(), ranked[3]->UniqueId(), ranked[1]->UniqueId(),
                                     ranked[0]->UniqueId(), ranked[2]->UniqueId(), ranked[4]->UniqueId(), ranked[6]->UniqueId(),
                                     ranked[8]->UniqueId()};
  EXPECT_EQ(ids, std::vector<std::uint64_t>(expected, expected + 9));
  // Fewer than nine cards: the outer positions stay empty.
  const auto seven = Lumeva::Scenes::DeckEdit::RecommendMainIds({ranked.begin(), ranked.begin() + 7});
  EXPECT_EQ(seven[0], 0u);
  EXPECT_EQ(seven[8], 0u);
  EXPECT_NE(seven[7], 0u);
  // The weakest card kept at the centre.
  RecommendSelection fixed;
  fixed.IsFixedCenter = true;
  const auto kept = Lumeva::Scenes::DeckEdit::RankRecommendCards(owned, fixed, nullptr, false, ranked.back().get());
  EXPECT_EQ(kept.front(), ranked.back());
  // A card type first: every card of that type before any other.
  RecommendSelection pure;
  pure.Photo = RecommendSelection::PhotoType::Pure;
  const auto byType = Lumeva::Scenes::DeckEdit::RankRecommendCards(owned, pure, nullptr, false, nullptr);
  bool other = false;
  for (const auto& card : byType) {
    if (card->CardType() != Tarsk::CARD_TYPE::PURE) other = true;
    else EXPECT_FALSE(other) << card->CardId();
  }
}

// During an event, with the bonus check on: the larger event bonus first inside a tier, equal
// bonuses by total; without the screen's bonus flag the bonus plays no part.
TEST_F(DeckEditDataTest, TheRecommendedDeckRanksByTheEventBonusFirstWhenAsked) {
  Lumeva::Scenes::DeckEdit::CardList owned(Tarsk::MngCardData::CardDataList().begin(), Tarsk::MngCardData::CardDataList().end());
  RecommendSelection all;
  const auto byTotal = Lumeva::Scenes::DeckEdit::RankRecommendCards(owned, all, nullptr, false, nullptr);
  ASSERT_GE(byTotal.size(), 6u);
  // The two weakest cards get the largest bonuses, the two strongest an equal small one.
  const auto& weakest = byTotal.back();
  const auto& nextWeakest = byTotal[byTotal.size() - 2];
  const std::string rows = "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n1," +
                           std::to_string(weakest->CardId()) + ",[2000],[]\n1," + std::to_string(nextWeakest->CardId()) +
                           ",[1000],[]\n1," + std::to_string(byTotal[1]->CardId()) + ",[500],[]\n1," +
                           std::to_string(byTotal[0]->CardId()) + ",[500],[]\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>("id,name,type,master_release_label_id\n1,Icons,ICON_COLLECTION,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventCardBonusMstTable>(rows));
  const Tarsk::EventData event(Tarsk::EventMstTable::Get(1));
  ASSERT_GT(weakest->GetEventBonusValue(&event), nextWeakest->GetEventBonusValue(&event));
  ASSERT_GT(nextWeakest->GetEventBonusValue(&event), byTotal[0]->GetEventBonusValue(&event));
  ASSERT_EQ(byTotal[0]->GetEventBonusValue(&event), byTotal[1]->GetEventBonusValue(&event));
  RecommendSelection bonus;
  bonus.IsBonusApply = true;
  const auto ranked = Lumeva::Scenes::DeckEdit::RankRecommendCards(owned, bonus, &event, true, nullptr);
  ASSERT_EQ(ranked.size(), owned.size());
  EXPECT_EQ(ranked[0], weakest);
  EXPECT_EQ(ranked[1], nextWeakest);
  const auto total = [&event](const auto& card) {
    return Tarsk::DeckUtils::CalcTotalStatusParam(Tarsk::DeckUtils::CalcDeckStatus(card.get(), {}, 0, &event, 0, nullptr), true);
  };
  // The two with equal bonuses by their totals during the event, then every card without one.
  EXPECT_GE(total(ranked[2]), total(ranked[3]));
  EXPECT_EQ(ranked[2]->GetEventBonusValue(&event), 500);
  EXPECT_EQ(ranked[3]->GetEventBonusValue(&event), 500);
  for (std::size_t i = 4; i < ranked.size(); ++i) {
    EXPECT_EQ(ranked[i]->GetEventBonusValue(&event), 0) << i;
    if (i > 4) EXPECT_GE(total(ranked[i - 1]), total(ranked[i])) << i;
  }
  // The screen not showing the bonus: the totals alone, computed without the event.
  EXPECT_EQ(Lumeva::Scenes::DeckEdit::RankRecommendCards(owned, bonus, &event, false, nullptr), byTotal);
  // The bonus check off during the event: the totals alone.
  const auto plain = Lumeva::Scenes::DeckEdit::RankRecommendCards(owned, all, &event, true, nullptr);
  for (std::size_t i = 1; i < plain.size(); ++i) EXPECT_GE(total(plain[i - 1]), total(plain[i])) << i;
}

TEST(DeckEditTextTest, RowsNumbersAndNames) {
  // The leader first, then outward, left before right; empty positions leave no gap.
  std::vector<std::shared_ptr<Tarsk::CardData>> deck(9);
  std::vector<std::shared_ptr<Tarsk::CardData>> made;
  for (int p : {0, 3, 5, 8}) deck[static_cast<std::size_t>(p)] = std::make_shared<Tarsk::CardData>();
  int center = 7;
  auto rows = TotalParamDetailDialog::RowCards(deck, center);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(center, -1);  // no leader
  EXPECT_EQ(rows[0], deck[3]);
  EXPECT_EQ(rows[1], deck[5]);
  EXPECT_EQ(rows[2], deck[0]);
  EXPECT_EQ(rows[3], deck[8]);
  deck[4] = std::make_shared<Tarsk::CardData>();
  rows = TotalParamDetailDialog::RowCards(deck, center);
  EXPECT_EQ(center, 0);
  EXPECT_EQ(rows[0], deck[4]);
  EXPECT_EQ(TotalParamDetailDialog::DeckNumberText(7), "07");
  EXPECT_EQ(TotalParamDetailDialog::DeckNumberText(10), "10");
  EXPECT_EQ(TotalParamDetailDialog::DeckNumberText(100), "EVENT");
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {{"  Band  ", "Band"}, {"   ", ""}, {"\xE3\x80\x80Live\xE3\x80\x80", "Live"}, {"a b", "a b"}, {"", ""}};
  for (const Case& k : cases) EXPECT_EQ(Lumeva::Scenes::DeckEdit::TrimDeckName(k.typed), k.kept) << k.typed;
}

// ---- the screen against the game peer -------------------------------------------------------

bool SettledOn(SceneType top) {
  return SceneController::TopSceneType() == top && !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0;
}

class DeckEditPeerTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UseDeckEditContent();
    UseContentPeer(LUMEVA_CONTENT_DIR);
    (void)Tarsk::MngUserData::MainDeckSlot();  // the user manager listens from its first use
    Tarsk::MngCardData::Init();  // the peer's player in place of the sample cards
    Login();
  }
  void TearDown() override {
    Lumeva::LiveLoadingScene::Release();
    MemberManagerTest::TearDown();
  }
  // The player's state as the peer holds it, fetched anew.
  void Login() {
    bool loaded = false;
    Tarsk::MngLoginData::SendGetUserData([&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    ASSERT_TRUE(Settle());
  }
  DeckEditController* Open() {
    SceneController::CleanPushSceneSingle(SceneType::DeckEditScene, {});
    if (!RunUntil([] { return SettledOn(SceneType::DeckEditScene) && DeckEditScene::Instance(); })) return nullptr;
    return DeckEditScene::Instance()->Controller();
  }
  // The screen's total detail, opened as its unit detail button does.
  TotalParamDetailDialog* OpenTotalDetail(DeckEditController* c) {
    c->OpenTotalParam();
    Tick(2);
    return c->TotalParamDialog();
  }
  // The dialog stack with the built templates (short messages open through it).
  static void UseDialogStack() {
  ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  std::ifstream uidb(std::filesystem::path(LUMEVA_UI_CONTENT) / "templates" / "UIDB.asset", std::ios::binary);
  Tarsk::UIDB::Parse(std::string((std::istreambuf_iterator<char>(uidb)), {}), "UIDB");
  Tarsk::UIController::Initialize();
  ASSERT_NE(Tarsk::UIController::Instance(), nullptr);
  Engine::Object::DontDestroyOnLoad(Tarsk::UIController::Instance()->sceneObject());
  }
  DeckCharaSelectScene* Select() {
    if (!RunUntil([] { return SettledOn(SceneType::DeckCharaSelectScene) && DeckCharaSelectScene::Instance(); })) return nullptr;
    Tick(3);
    return DeckCharaSelectScene::Instance();
  }
  static int IndexOf(const Lumeva::CardList& list, std::uint64_t id) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->UniqueId() == id) return static_cast<int>(i);
    return -1;
  }
  // Where a finger touches a control: the centre of its rectangle on the screen.
  static Engine::Vector2 ScreenPoint(Engine::Component* c) {
    auto* rect = static_cast<Engine::RectTransform*>(c->transform());
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return Engine::Canvas::Of(rect)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  }
  // Real fingers: an event system and a screen of 300 dots per inch.
  static void UseFingers() {
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::Screen::SetDpi(300);
  }
};

TEST_F(DeckEditPeerTest, SwapAMemberRefuseAnNgNameSaveAndFindTheDeckOnThePeer) {
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(Tarsk::MngDeckData::DeckDataList().size(), 10u);
  EXPECT_EQ(c->FocusTab(), 0);
  EXPECT_FALSE(c->IsEmptyDeck());
  EXPECT_FALSE(c->LeftArrow()->sceneObject()->activeSelf());
  EXPECT_TRUE(c->MainDeckMark()->activeSelf());
  const std::vector<std::uint64_t> before = Tarsk::MngDeckData::GetDeckDataByID(1)->MainCardIds();
  ASSERT_EQ(before.size(), 9u);

  // A tap on position 2 opens the member select for it; a card outside the deck replaces it.
  c->CardLayout()->Icon(2)->Button()->SimulateClick();
  DeckCharaSelectScene* select = Select();
  ASSERT_NE(select, nullptr);
  EXPECT_FALSE(select->IsDecideEnabled());
  const auto& shown = select->ShownCards();
  ASSERT_EQ(shown.size(), Tarsk::MngCardData::CardDataList().size());
  for (int i = 0; i < 9; ++i)
    EXPECT_NE(std::find(before.begin(), before.end(), shown[static_cast<std::size_t>(i)]->UniqueId()), before.end())
        << i << ": " << shown[static_cast<std::size_t>(i)]->UniqueId() << " deck " << ::testing::PrintToString(before);
  const std::uint64_t fresh = shown[9]->UniqueId();
  select->Scroll()->Tap(9);
  EXPECT_TRUE(select->IsDecideEnabled());
  select->DecideButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return SettledOn(SceneType::DeckEditScene) && DeckEditScene::Instance(); }));
  c = DeckEditScene::Instance()->Controller();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FocusTab(), 0);
  EXPECT_EQ(c->CurrentDeckEditData()->AfterMainCardIdList[2], fresh);
  // Leaving for the member select sent nothing yet; the record differs from the stored deck.
  EXPECT_TRUE(c->CurrentDeckEditData()->IsChanged());

  // An NG name is refused and the old name stays; a plain one is stored on the device.
  const std::string oldName = c->CurrentDeckName();
  c->DeckNameField()->SetValue("  NgWord band ");
  c->Rename(c->DeckNameField()->Value());
  Tick(3);
  EXPECT_EQ(c->CurrentDeckName(), oldName);
  EXPECT_EQ(c->DeckNameField()->Value(), "  NgWord band ") << "the refused name stays in the field";
  EXPECT_EQ(Tarsk::MngDeckData::FindDeckNameIndex(1), -1);
  Tarsk::SystemDialog::Close();
  c->Rename("   ");
  EXPECT_EQ(c->CurrentDeckName(), oldName);
  Tarsk::TextDialog::Close();
  c->Rename(" Stars ");
  EXPECT_EQ(c->CurrentDeckName(), "Stars");
  EXPECT_EQ(Tarsk::MngDeckData::FindDeckName(1), "Stars");
  Tick(3);

  // Back: the changed deck is sent and the screen pops.
  DeckEditScene::Instance()->OnBack();
  ASSERT_TRUE(RunUntil([] { return !SceneController::IsSwitching() && DeckEditScene::Instance() == nullptr; }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The peer holds the new deck: a fresh login brings it back.
  Tarsk::MngDeckData::Init();
  Login();
  std::vector<std::uint64_t> expected = before;
  expected[2] = fresh;
  EXPECT_EQ(Tarsk::MngDeckData::GetDeckDataByID(1)->MainCardIds(), expected);
}

// The total detail: one row per member, the leader first, each with its live skill's name, level
// and detail; the rows outgrow the view, so the list scrolls and opens at its top every time.
TEST_F(DeckEditPeerTest, TheTotalDetailShowsEveryMembersSkillDetailAndOpensAtTheTop) {
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_FALSE(c->IsEmptyDeck());
  // The status panel has a place for the leader's centre-skill detail (empty: the peer's
  // leader has no centre skill).
  const auto& leader = c->DeckCards()[4];
  ASSERT_NE(c->DeckStatus()->CenterSkillText(), nullptr);
  EXPECT_EQ(c->DeckStatus()->CenterSkillText()->GetText(),
            leader && leader->CenterSkill() ? leader->CenterSkill()->DetailText() : std::string());
  c->OpenTotalParam();
  Tick(2);
  TotalParamDetailDialog* dialog = c->TotalParamDialog();
  ASSERT_NE(dialog, nullptr);
  int center = -1;
  const auto cards = TotalParamDetailDialog::RowCards(c->DeckCards(), center);
  ASSERT_EQ(cards.size(), 9u);
  ASSERT_EQ(dialog->RowCount(), 9);
  for (int r = 0; r < 9; ++r) {
    SCOPED_TRACE(r);
    const auto& card = cards[static_cast<std::size_t>(r)];
    auto* row = dialog->Row(r);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->SkillInfoText(), nullptr);
    EXPECT_EQ(row->SkillNameText()->GetText(), card->SkillName());
    EXPECT_EQ(row->SkillLevelText()->GetText(), Tarsk::TextMstTable::GetText("DeckEdit_SkillLvValue", card->SkillLevel()));
    EXPECT_EQ(row->SkillInfoText()->GetText(), Tarsk::SkillUtils::GetSkillDetailText(*card, card->SkillLevel(), 0));
    EXPECT_FALSE(row->SkillInfoText()->GetText().empty());
    EXPECT_EQ(row->CenterSkillRoot()->activeSelf(), r == 0);
    // The leader's row is marked as the centre; every other row has the plain backgrounds.
    ASSERT_NE(row->ParamNormalBg(), nullptr);
    EXPECT_EQ(row->CenterCardObj()->activeSelf(), r == 0);
    EXPECT_EQ(row->NormalBg()->activeSelf(), r != 0);
    EXPECT_EQ(row->ParamNormalBg()->activeSelf(), r != 0);
  }
  ASSERT_NE(dialog->RowList(), nullptr);
  dialog->RowList()->setVerticalNormalizedPosition(0.0f);
  Tick(1);
  EXPECT_LT(dialog->RowList()->verticalNormalizedPosition(), 0.5f) << "the rows outgrow the view";
  dialog->Close();
  Tick(3);
  c->OpenTotalParam();
  Tick(2);
  EXPECT_FLOAT_EQ(dialog->RowList()->verticalNormalizedPosition(), 1.0f);
}

// The total detail's colour rows: the deck's cards with the leader's centre skill raising every
// main card (the added part), and a guest's centre skill on top when one is given; HP the cards' sum.
TEST_F(DeckEditPeerTest, TheTotalDetailsColourRowsSumTheCardsWithTheCentreSkills) {
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  TotalParamDetailDialog* dialog = OpenTotalDetail(c);
  ASSERT_NE(dialog, nullptr);
  auto deck = c->DeckCards();
  ASSERT_GE(deck.size(), 9u);
  // An owned card whose centre skill raises some main card of the deck leads it.
  const auto raises = [&deck](const Tarsk::CardData& leader) {
    for (std::size_t p = 0; p < 9; ++p)
      if (deck[p] && Tarsk::DeckUtils::CulcCenterSkill(leader, *deck[p]).TotalParam() > 0) return true;
    return false;
  };
  std::shared_ptr<Tarsk::CardData> centred;
  for (const auto& card : Tarsk::MngCardData::CardDataList())
    if (card && card->HasCenterSkill() && raises(*card)) centred = card;
  ASSERT_NE(centred, nullptr) << "an owned card whose centre skill raises the deck";
  deck[4] = centred;
  for (const bool withGuest : {false, true}) {
    SCOPED_TRACE(withGuest ? "with a guest" : "without a guest");
    std::int32_t smile = 0, pure = 0, cool = 0, hp = 0;
    Tarsk::DeckUtils::IntStatusParam up;
    for (std::size_t p = 0; p < 9; ++p) {
      const auto& card = deck[p];
      if (!card) continue;
      const auto raised = Tarsk::DeckUtils::CulcCenterSkill(*centred, *card);
      const auto guest = withGuest ? Tarsk::DeckUtils::CulcCenterSkill(*centred, *card) : Tarsk::DeckUtils::IntStatusParam{};
      up = up + raised;
      smile += card->Smile() + raised.Smile + guest.Smile;
      pure += card->Pure() + raised.Pure + guest.Pure;
      cool += card->Cool() + raised.Cool + guest.Cool;
      hp += card->Hp();
    }
    ASSERT_GT(up.TotalParam(), 0) << "the centre skill raises the deck";
    dialog->OpenDialog(deck, nullptr, 0, 1, withGuest ? centred.get() : nullptr);
    Tick(2);
    const std::pair<const TotalParamDetailDialog::ParamData*, std::pair<std::int32_t, std::int32_t>> rows[] = {
        {&dialog->Smile(), {smile, up.Smile}}, {&dialog->Pure(), {pure, up.Pure}}, {&dialog->Cool(), {cool, up.Cool}}};
    for (const auto& [row, want] : rows) {
      EXPECT_EQ(row->value->GetText(), std::to_string(want.first));
      EXPECT_EQ(row->addValue->sceneObject()->activeSelf(), want.second > 0);
      if (want.second > 0) EXPECT_EQ(row->addValue->GetText(), Tarsk::TextMstTable::GetText("DeckEdit_UpperArrowValue", want.second));
    }
    EXPECT_EQ(dialog->Hp().value->GetText(), std::to_string(hp));
    dialog->Close();
    Tick(3);
  }
}

// The event bonus rows of the total detail: the deck's point rate in whole percent (a bonus from
// 100 on), only for an icon collection (point and icon rows) or a multiplayer ranking (score row).
TEST_F(DeckEditPeerTest, TheTotalDetailsBonusRowsFollowTheEventTypeAndTheDecksRate) {
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  TotalParamDetailDialog* dialog = OpenTotalDetail(c);
  ASSERT_NE(dialog, nullptr);
  const auto deck = c->DeckCards();
  ASSERT_NE(deck[4], nullptr);
  const std::uint32_t leader = deck[4]->CardId();
  ASSERT_EQ(std::count_if(deck.begin(), deck.end(), [&](const auto& card) { return card && card->CardId() == leader; }), 1);
  struct Case {
    const char* name;
    const char* type;
    int rate;
    bool pointRows, scoreRow;
    std::string percent;  // empty: the rows are hidden
    bool colored;
  };
  const Case cases[] = {
      {"icon collection, 99: 0 plain", "ICON_COLLECTION", 99, true, false, "0%", false},
      {"icon collection, 150: 1 as a bonus", "ICON_COLLECTION", 150, true, false, "1%", true},
      {"multiplayer ranking, 150: the score row", "MULTI_RANKING", 150, false, true, "1%", true},
      {"star event: no rows", "STAR", 150, false, false, "", false},
      {"solo point: no rows", "SOLO_POINT", 150, false, false, "", false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const std::string rate = "[" + std::to_string(t.rate) + "]";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(
        std::string("id,name,type,master_release_label_id\n900,Bonus,") + t.type + ",1\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventCardBonusMstTable>(
        "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n900," + std::to_string(leader) + "," + rate + ",[]\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MultieventCardBonusMstTable>(
        "master_event_id,target_id,point_bonus_ratio_list,event_bonus_amount_list\n900," + std::to_string(leader) + "," + rate + ",[]\n"));
    const Tarsk::EventData event(Tarsk::EventMstTable::Get(900));
    dialog->OpenDialog(deck, &event, 0, 1, nullptr);
    Tick(2);
    const bool shown = !t.percent.empty();
    EXPECT_EQ(dialog->EventBonusTitle()->activeSelf(), shown);
    EXPECT_EQ(dialog->EventPtBonus().obj->activeSelf(), t.pointRows);
    EXPECT_EQ(dialog->IconBonus().obj->activeSelf(), t.pointRows);
    EXPECT_EQ(dialog->ScoreBonus().obj->activeSelf(), t.scoreRow);
    for (const auto* row : {&dialog->EventPtBonus(), &dialog->ScoreBonus()}) {
      if (!row->obj->activeSelf()) continue;
      const std::string text = row->value->GetText();
      if (t.colored) {
        EXPECT_TRUE(text.starts_with("<color=")) << text;
        EXPECT_NE(text.find(Tarsk::TextMstTable::GetText("DeckEdit_UpperArrowValue", t.percent)), std::string::npos) << text;
      } else {
        EXPECT_EQ(text, t.percent);
      }
    }
    // No card of the player brings icons: a plain 0.
    if (t.pointRows) EXPECT_EQ(dialog->IconBonus().value->GetText(), "0");
    dialog->Close();
    Tick(3);
  }
}

TEST_F(DeckEditPeerTest, TheMainDeckNeedsAFullDeckAndAFailedSaveKeepsTheScreenAndItsEdits) {
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  c->AddFocusDeckIndex(-1);  // from the first deck to the last
  ASSERT_TRUE(RunUntil([c] { return !c->IsSwitching(); }));
  EXPECT_EQ(c->FocusTab(), 9);
  EXPECT_TRUE(c->IsEmptyDeck());
  EXPECT_FALSE(c->RightArrow()->sceneObject()->activeSelf());
  c->OnClickMainDeck();  // empty: nothing is asked
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Tarsk::MngUserData::MainDeckSlot(), 1u);
  // The recommended deck fills it; it becomes the main deck after it is sent.
  c->Recommend()->OnSetRecommend.Call(Lumeva::Scenes::DeckEdit::RecommendMainIds(
                                          {Tarsk::MngCardData::CardDataList().begin(), Tarsk::MngCardData::CardDataList().end()}),
                                      std::vector<std::uint64_t>(5, 0));
  EXPECT_FALSE(c->IsEmptyDeck());
  c->OnClickMainDeck();
  ASSERT_TRUE(RunUntil([] { return Tarsk::MngUserData::MainDeckSlot() == 10u; }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->MainDeckIndex(), 9);
  EXPECT_TRUE(c->MainDeckMark()->activeSelf());
  Tarsk::TextDialog::Close();
  // Positions exchanged, then a save the server refuses: the screen stays, the edit too.
  c->StartPositionEdit();
  c->OnDragAndDrop(0, 0, 0, 8);
  c->OnPositionEditOk();
  const std::uint64_t left = c->CurrentDeckEditData()->AfterMainCardIdList[0];
  Fail("deck_update");
  DeckEditScene::Instance()->OnBack();
  ASSERT_TRUE(Settle());
  Tick(10);
  ASSERT_NE(DeckEditScene::Instance(), nullptr);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::DeckEditScene);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_TRUE(c->CurrentDeckEditData()->IsChanged());
  EXPECT_EQ(c->CurrentDeckEditData()->AfterMainCardIdList[0], left);
}

TEST_F(DeckEditPeerTest, DraggingAlongTheRowSlidesTheCardPassedOverAndTheDropExchangesTheTwoPositions) {
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* layout = c->CardLayout();
  auto& ids = c->CurrentDeckEditData()->AfterMainCardIdList;
  const std::vector<std::uint64_t> start = ids;
  const auto x = [&](int i) { return layout->Icon(i)->HomeX(); };
  // Normal mode: the row does not drag.
  layout->Icon(1)->BeginDrag(x(1));
  layout->Icon(1)->Drag(x(3));
  layout->Icon(1)->EndDrag();
  EXPECT_EQ(ids, start);

  c->StartPositionEdit();
  EXPECT_TRUE(c->IsPositionEditing());
  // Taps and flicks do nothing while positions are edited.
  layout->Icon(0)->Button()->SimulateClick();
  layout->Flick({-300, 0});
  Tick(5);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::DeckEditScene);
  EXPECT_EQ(c->FocusTab(), 0);

  // Over its own place again: the card passed over goes home, nothing changes.
  DeckCardIcon* a = layout->Icon(1);
  a->BeginDrag(x(1));
  a->Drag(x(2));
  EXPECT_TRUE(layout->Icon(2)->IsMoving());
  Tick(30);
  EXPECT_FALSE(layout->Icon(2)->IsMoving());
  EXPECT_FLOAT_EQ(layout->Icon(2)->X(), x(1));  // in the dragged card's place
  a->Drag(x(1));
  a->EndDrag();
  Tick(30);
  EXPECT_EQ(ids, start);
  EXPECT_EQ(layout->Column(1)->State(), 0);
  EXPECT_FLOAT_EQ(layout->Icon(2)->X(), x(2));

  // From one card on to another: the first goes home, the drop exchanges 1 and 3.
  a->BeginDrag(x(1));
  a->Drag(x(2));
  a->Drag(x(3));  // card 2 is still sliding: not a target, card 3 is
  EXPECT_TRUE(layout->Icon(3)->IsMoving());
  a->EndDrag();
  EXPECT_EQ(ids[1], start[3]);
  EXPECT_EQ(ids[3], start[1]);
  EXPECT_EQ(ids[2], start[2]);
  EXPECT_EQ(layout->Column(3)->State(), 0);
  // Cancel restores the order from before editing; nothing was sent.
  c->OnPositionEditCancel();
  EXPECT_EQ(ids, start);
  EXPECT_FALSE(c->IsPositionEditing());
  EXPECT_FALSE(c->CurrentDeckEditData()->IsChanged());
}

// A finger drags a card of the row over another in position editing: the card is drawn above
// the row while it moves, and once let go it stands in its own place in the row's order again
// (under the centre mark, as before), the two positions exchanged.
TEST_F(DeckEditPeerTest, ADraggedCardIsRaisedWhileItMovesAndPutBackInTheRowsOrder) {
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  UseFingers();
  auto* layout = c->CardLayout();
  auto& ids = c->CurrentDeckEditData()->AfterMainCardIdList;
  const std::vector<std::uint64_t> start = ids;
  c->StartPositionEdit();
  ASSERT_TRUE(c->IsPositionEditing());
  std::vector<int> order;
  for (int i = 0; i < layout->IconCount(); ++i) order.push_back(layout->Icon(i)->transform()->GetSiblingIndex());
  DeckCardIcon* dragged = layout->Icon(1);
  const int last = dragged->transform()->parent()->childCount() - 1;
  ASSERT_LT(order[1], last);
  Engine::Vector2 p = ScreenPoint(dragged);
  const Engine::Vector2 to = ScreenPoint(layout->Icon(3));
  Engine::Input::queue().Push({Engine::InputEvent::Type::TouchDown, 1, p});
  Tick(1);
  for (int i = 1; i <= 8; ++i) {
    p.x += (to.x - p.x) / static_cast<float>(9 - i);
    Engine::Input::queue().Push({Engine::InputEvent::Type::TouchMove, 1, p});
    Tick(1);
  }
  EXPECT_GT(dragged->X(), dragged->HomeX()) << "the card follows the finger";
  EXPECT_EQ(dragged->transform()->GetSiblingIndex(), last) << "drawn above the row while dragged";
  Engine::Input::queue().Push({Engine::InputEvent::Type::TouchUp, 1, p});
  Tick(3);
  for (int i = 0; i < layout->IconCount(); ++i) EXPECT_EQ(layout->Icon(i)->transform()->GetSiblingIndex(), order[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(ids[1], start[3]);
  EXPECT_EQ(ids[3], start[1]);
  EXPECT_FLOAT_EQ(dragged->X(), dragged->HomeX());
}

TEST_F(DeckEditPeerTest, FlicksWrapAroundArrowsStopAtTheEndsAndTheShownPageIsKept) {
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  struct Case {
    Engine::Vector2 flick;
    int focus;
  } cases[] = {{{300, 0}, 9}, {{-300, 0}, 0}, {{-200, 200}, 1}, {{50, -300}, 1}, {{200, 0}, 0}};
  for (const Case& k : cases) {
    c->CardLayout()->Flick(k.flick);
    ASSERT_TRUE(RunUntil([c] { return !c->IsSwitching(); }));
    EXPECT_EQ(c->FocusTab(), k.focus) << k.flick.x << "," << k.flick.y;
  }
  c->SelectFocusDeckIndex(0);  // the shown page: nothing happens
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // A switch: the input is held and the old deck stays until the animation's notice, the new
  // deck with its number chip after it, the input free at its end.
  c->SelectFocusDeckIndex(4);
  EXPECT_TRUE(c->IsSwitching());
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(c->FocusTab(), 0) << "redrawn at the notice";
  ASSERT_TRUE(RunUntil([c] { return c->FocusTab() == 4; }));
  EXPECT_EQ(c->DeckNumberText()->GetText(), "05");
  ASSERT_TRUE(RunUntil([c] { return !c->IsSwitching(); }));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(c->FocusTab(), 4);
  EXPECT_EQ(c->DeckSlotNo(), 5u);
  EXPECT_TRUE(c->LeftArrow()->sceneObject()->activeSelf());
  EXPECT_TRUE(c->RightArrow()->sceneObject()->activeSelf());
  // The main deck cannot be reset.
  c->SelectFocusDeckIndex(0);
  ASSERT_TRUE(RunUntil([c] { return !c->IsSwitching(); }));
  EXPECT_EQ(c->DeckNumberText()->GetText(), "01");
  // Each page marker carries its deck's leader type: the main deck's centre card, none for the
  // empty last deck.
  ASSERT_EQ(c->PageMarkerTypes().size(), 10u);
  ASSERT_TRUE(c->DeckCards()[4]);
  EXPECT_EQ(c->PageMarkerTypes()[0], c->DeckCards()[4]->CardMst().Type());
  EXPECT_EQ(c->PageMarkerTypes()[9], Tarsk::CARD_TYPE::NONE);
  // The markers show them: the type's sprite on the first, no icon on the last, which reads 10.
  auto* first = c->PageMarker()->Item(0);
  auto* last = c->PageMarker()->Item(9);
  ASSERT_TRUE(first && last && first->IconImage() && last->IconImage());
  EXPECT_EQ(first->Text(), "01");
  EXPECT_EQ(last->Text(), "10");
  EXPECT_TRUE(first->IconImage()->sceneObject()->activeSelf());
  ASSERT_NE(first->IconImage()->sprite(), nullptr);
  const int slot = static_cast<int>(c->PageMarkerTypes()[0]) - static_cast<int>(Tarsk::CARD_TYPE::SMILE);
  EXPECT_NE(first->IconImage()->sprite()->name().find("type_" + std::to_string(slot + 1)), std::string::npos)
      << first->IconImage()->sprite()->name();
  EXPECT_FALSE(last->IconImage()->sceneObject()->activeSelf());
  c->OnClickReset();
  Tick(3);
  EXPECT_FALSE(c->CurrentDeckEditData()->IsChanged());
  Tarsk::TextDialog::Close();
}

// Two OKs of the recommended deck: each fills the shown deck with the ranking of its choice,
// stores the choice, and shows its success message in the one message dialog made on the
// first. Then the deck built without the dialog, and the stored choice read back.
TEST_F(DeckEditPeerTest, TheRecommendedDeckFillsTheShownDeckAndReusesItsMessageDialog) {
  UseDialogStack();
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* recommend = c->Recommend();
  ASSERT_NE(recommend, nullptr);
  auto* dialog = recommend->Dialog();
  ASSERT_NE(dialog, nullptr);
  const Lumeva::Scenes::DeckEdit::CardList owned(Tarsk::MngCardData::CardDataList().begin(), Tarsk::MngCardData::CardDataList().end());
  const auto expectedFor = [&](const RecommendSelection& selection) {
    return Lumeva::Scenes::DeckEdit::RecommendMainIds(
        Lumeva::Scenes::DeckEdit::RankRecommendCards(owned, selection, nullptr, false, nullptr));
  };
  const auto messages = [] {
    return Tarsk::UIController::Instance()->sceneObject()->GetComponentsInChildren<Tarsk::ShortMessageDialog>(true).size();
  };
  const auto success = Tarsk::DialogMstTable::Get("RecommendSuccess");
  ASSERT_NE(success, nullptr);
  Tarsk::ShortMessageDialog* first = nullptr;
  for (const int photo : {2, 3}) {
    SCOPED_TRACE(photo);
    c->RecommendButton()->SimulateClick();
    ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened(); }));
    Tick(3);
    dialog->SelectPhoto(photo);
    ASSERT_NE(dialog->AppendButton(0), nullptr);
    dialog->AppendButton(0)->SimulateClick();
    ASSERT_TRUE(RunUntil([dialog] { return dialog->IsClosed(); }));
    Tick(2);
    EXPECT_EQ(static_cast<int>(recommend->Selection().Photo), photo);
    EXPECT_EQ(c->CurrentDeckEditData()->AfterMainCardIdList, expectedFor(recommend->Selection()));
    EXPECT_EQ(c->CurrentDeckEditData()->AfterSupportCardIdList, std::vector<std::uint64_t>(5, 0));
    EXPECT_EQ(Tarsk::MngSaveData::OptionSaveData().RecommendEdit().SelectPhotoType(), photo);
    ASSERT_NE(recommend->ShortMessage(), nullptr);
    if (!first) first = recommend->ShortMessage();
    EXPECT_EQ(recommend->ShortMessage(), first) << "the message dialog is made once";
    EXPECT_EQ(recommend->ShortMessage()->Text(), success->Message());
    EXPECT_EQ(messages(), 1u);
  }

  // Without the dialog: the deck at once, no message, and nothing closes.
  c->CurrentDeckEditData()->AfterMainCardIdList.assign(9, 0);
  RecommendSelection cool;
  cool.Photo = RecommendSelection::PhotoType::Cool;
  int closed = 0;
  recommend->ForceSetRecommendDeckMember(nullptr, false, nullptr, [&closed] { ++closed; });
  EXPECT_EQ(c->CurrentDeckEditData()->AfterMainCardIdList, expectedFor(cool));
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(messages(), 1u);

  // The stored choice read back; a negative stored group reads as all groups.
  auto& saved = Tarsk::MngSaveData::OptionSaveData().RecommendEdit();
  saved.SelectPriorityType(0);
  saved.SelectPhotoType(1);
  saved.SelectGroupType(100);
  saved.SelectSkillType(4);
  recommend->LoadSelectInfo();
  EXPECT_EQ(recommend->Selection().Priority, RecommendSelection::PriorityType::PhotoType);
  EXPECT_EQ(recommend->Selection().Photo, RecommendSelection::PhotoType::Smile);
  EXPECT_EQ(recommend->Selection().GroupId, 100u);
  EXPECT_EQ(recommend->Selection().Skill, RecommendSelection::SkillType::RECOVERY);
  saved.SelectGroupType(-5);
  recommend->LoadSelectInfo();
  EXPECT_EQ(recommend->Selection().GroupId, 0u);
}

// A finger flicked along the row pages the decks, from a card or from the stage between two
// cards, without opening the member select; while positions are edited a flick pages nothing.
TEST_F(DeckEditPeerTest, AFingerFlickedAlongTheRowPagesTheDecksOnlyInNormalMode) {
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  UseFingers();
  auto* layout = c->CardLayout();
  ASSERT_GE(layout->FlickRectCount(), 1u) << "the row's template has no gesture rectangle";
  // Down, four quick moves of `dx` pixels, up.
  const auto flick = [this](Engine::Vector2 from, float dx) {
    Engine::Input::queue().Push({Engine::InputEvent::Type::TouchDown, 1, from});
    Tick(1);
    Engine::Vector2 p = from;
    for (int i = 0; i < 4; ++i) {
      p.x += dx;
      Engine::Input::queue().Push({Engine::InputEvent::Type::TouchMove, 1, p});
      Tick(1);
    }
    Engine::Input::queue().Push({Engine::InputEvent::Type::TouchUp, 1, p});
    Tick(3);
  };
  const Engine::Vector2 onCard = ScreenPoint(layout->Icon(4));
  const Engine::Vector2 between = (ScreenPoint(layout->Icon(3)) + ScreenPoint(layout->Icon(4))) * 0.5f;
  struct Case {
    Engine::Vector2 from;
    float dx;
    int focus;
  } cases[] = {{onCard, -60, 1}, {onCard, -60, 2}, {between, 60, 1}, {onCard, 60, 0}, {between, 60, 9}};
  for (const Case& k : cases) {
    flick(k.from, k.dx);
    ASSERT_TRUE(RunUntil([c] { return !c->IsSwitching() && Tarsk::InputManager::LockCount() == 0; }));
    EXPECT_EQ(c->FocusTab(), k.focus) << k.from.x << " by " << k.dx;
    EXPECT_EQ(SceneController::TopSceneType(), SceneType::DeckEditScene) << "a flick is no tap";
  }
  // Positions edited: the flick pages nothing.
  c->StartPositionEdit();
  ASSERT_TRUE(c->IsPositionEditing());
  flick(between, -60);
  Tick(10);
  EXPECT_EQ(c->FocusTab(), 9);
  c->OnPositionEditCancel();
  // Back in normal mode the flicks page again.
  ASSERT_TRUE(RunUntil([c] { return !c->IsSwitching() && Tarsk::InputManager::LockCount() == 0; }));
  flick(between, -60);
  ASSERT_TRUE(RunUntil([c] { return !c->IsSwitching() && Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_EQ(c->FocusTab(), 0);
}

// The member select during an event: a card with a bonus in it carries the mark of the event's
// type and no other; a card without one, or the bonus switched off, carries none.
TEST_F(DeckEditPeerTest, TheMemberSelectMarksABonusCardWithItsEventTypesMark) {
  ASSERT_NE(Open(), nullptr);
  const auto& owned = Tarsk::MngCardData::CardDataList();
  ASSERT_GE(owned.size(), 4u);
  // Every other card of the player has a bonus in each event.
  std::string bonusRows = "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n";
  std::string multiRows = "master_event_id,target_id,point_bonus_ratio_list,event_bonus_amount_list\n";
  for (std::size_t i = 0; i < owned.size(); i += 2) {
    const std::string id = std::to_string(owned[i]->CardId());
    for (const char* event : {"1", "2", "4"}) bonusRows += std::string(event) + "," + id + ",[1000],[]\n";
    multiRows += "3," + id + ",[1000],[]\n";
  }
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(
      "id,name,type,master_release_label_id\n1,Icons,ICON_COLLECTION,1\n2,Points,SOLO_POINT,1\n3,Duets,MULTI_RANKING,1\n"
      "4,Stars,STAR,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventCardBonusMstTable>(bonusRows));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MultieventCardBonusMstTable>(multiRows));
  DeckEditDataController decks;
  decks.Init();
  using Tarsk::EVENT_TYPE;
  const EVENT_TYPE types[] = {EVENT_TYPE::ICON_COLLECTION, EVENT_TYPE::SOLO_POINT, EVENT_TYPE::MULTI_RANKING, EVENT_TYPE::STAR};
  for (const std::uint32_t eventId : {1u, 2u, 3u, 4u}) {
    for (const bool showBonus : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "event " << eventId << (showBonus ? " with" : " without") << " the bonus shown");
      auto event = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(eventId));
      const EVENT_TYPE type = event->EventType();
      SceneController::PushSceneAdditive(SceneType::DeckCharaSelectScene,
                                         DeckCharaSelectScene::CreateInputData(nullptr, decks.GetDeckEditDataPtr(0), {}, 2, 0, true, event,
                                                                               0, showBonus, false));
      DeckCharaSelectScene* select = Select();
      ASSERT_NE(select, nullptr);
      int withBonus = 0, without = 0;
      for (int i = 0; i < static_cast<int>(select->ShownCards().size()); ++i) {
        auto* item = select->Scroll()->ShownItem(i);
        if (!item || !item->CardData()) continue;
        const bool bonus = showBonus && item->CardData()->GetEventBonusValue(event.get()) > 0;
        (bonus ? withBonus : without) += 1;
        EXPECT_EQ(item->BonusIcon(EVENT_TYPE::NONE), nullptr);
        for (const EVENT_TYPE mark : types) {
          ASSERT_NE(item->BonusIcon(mark), nullptr);
          EXPECT_EQ(item->BonusIcon(mark)->activeSelf(), bonus && mark == type) << "item " << i << " mark " << static_cast<int>(mark);
        }
      }
      if (showBonus) EXPECT_GT(withBonus, 0);
      EXPECT_GT(without, 0);
      select->PopScene();
      ASSERT_TRUE(RunUntil([] { return SettledOn(SceneType::DeckEditScene); }));
    }
  }
}

// The recommended-deck dialog's controls: the check boxes read pink while checked and flip by
// their taps, the bonus check stays hidden without an event; the group button shows all
// groups by a label, a group by its logo, a group without a logo as "other"; the group list
// shows the groups by their name icons and goes back to its top each time it is set up.
TEST_F(DeckEditPeerTest, TheRecommendedDeckDialogsChecksGroupButtonAndGroupList) {
  // Ten listed groups: the list is taller than its view.
  std::string groups = Tarsk::SampleTesting::ReadSource("Mst/group");
  std::string members = Tarsk::SampleTesting::ReadSource("Mst/character_group");
  for (int id = 3; id <= 10; ++id) {
    groups += std::to_string(id) + ",Extra " + std::to_string(id) + ",TRUV,FF6FA8,D0306F," + std::to_string(id) + ",1,0,1,,1\n";
    members += "101," + std::to_string(id) + ",1\n";
  }
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(groups));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterGroupMstTable>(members));
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* dialog = c->Recommend()->Dialog();
  c->RecommendButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened(); }));
  Tick(3);
  const auto text = [](const char* id) { return Tarsk::TextMstTable::GetText(id); };
  const auto label = [](Tarsk::TextMeshUI* l) { return l ? l->GetText() : std::string(); };

  // The checks.
  auto* fixed = dialog->FixedCenterCheck();
  ASSERT_NE(fixed, nullptr);
  EXPECT_FALSE(fixed->IsSelected());
  EXPECT_EQ(label(fixed->Label()), Tarsk::TextMstTable::GetText("Common_NormalColor", text("DeckEdit_RecommendCheckCenterFixed")));
  fixed->Button()->SimulateClick();
  EXPECT_TRUE(fixed->IsSelected());
  EXPECT_TRUE(dialog->Selection().IsFixedCenter);
  EXPECT_EQ(label(fixed->Label()), Tarsk::TextMstTable::GetText("Common_PinkText", text("DeckEdit_RecommendCheckCenterFixed")));
  fixed->Button()->SimulateClick();
  EXPECT_FALSE(fixed->IsSelected());
  EXPECT_FALSE(dialog->Selection().IsFixedCenter);
  ASSERT_NE(dialog->BonusCheck(), nullptr);
  EXPECT_FALSE(dialog->BonusCheck()->sceneObject()->activeSelf()) << "no event: no bonus check";

  // The group button.
  auto* button = dialog->GroupButton();
  ASSERT_NE(button, nullptr);
  struct Case {
    std::uint32_t group;
    bool logo;
    const char* labelId;
  } cases[] = {{0, false, "DeckEdit_RecommendGroupAll"}, {1, true, nullptr}, {777, false, "Mission_Filter_Reward_Other"}, {2, true, nullptr}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.group);
    dialog->SetGroup(k.group);
    Tick(2);
    EXPECT_EQ(dialog->Selection().GroupId, k.group);
    EXPECT_EQ(button->GroupImage()->sceneObject()->activeSelf(), k.logo);
    EXPECT_EQ(button->Label()->sceneObject()->activeSelf(), !k.logo);
    if (k.logo) EXPECT_NE(button->GroupImage()->sprite(), nullptr);
    if (k.labelId) EXPECT_EQ(label(button->Label()), text(k.labelId));
  }

  // The group list from the group button: the all-groups label first, then the name icons.
  button->Button()->SimulateClick();
  auto* list = c->Recommend()->GroupDialog();
  ASSERT_TRUE(RunUntil([list] { return list->IsOpened(); }));
  Tick(3);
  ASSERT_EQ(list->ItemCount(), 11);
  EXPECT_TRUE(list->Item(0)->Label()->sceneObject()->activeSelf());
  EXPECT_EQ(label(list->Item(0)->Label()), text("DeckEdit_RecommendGroupAll"));
  EXPECT_FALSE(list->Item(0)->Image()->sceneObject()->activeSelf());
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FALSE(list->Item(i)->Label()->sceneObject()->activeSelf()) << i;
    EXPECT_TRUE(list->Item(i)->Image()->sceneObject()->activeSelf()) << i;
    EXPECT_NE(list->Item(i)->Image()->sprite(), nullptr) << i;
  }
  // Scrolled away, set up again: back at the top once the delay has passed.
  auto* scroll = list->Scroll();
  ASSERT_NE(scroll, nullptr);
  scroll->setVerticalNormalizedPosition(0.0f);
  Tick(2);
  ASSERT_LT(scroll->verticalNormalizedPosition(), 0.5f) << "the list is taller than its view";
  list->Setup(0);
  Tick(2);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 0.5f) << "not before the delay";
  ASSERT_TRUE(RunUntil([scroll] { return scroll->verticalNormalizedPosition() > 0.99f; }));
  list->Close();
  dialog->Close();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsClosed(); }));
}

// The two drop-downs of the recommended-deck dialog, tapped as a player does: the card type list
// shows no icon on its first entry and the smile, pure and cool icons on the next three; a
// chosen entry becomes the choice (with its icon on the caption); so does a skill entry.
TEST_F(DeckEditPeerTest, TheRecommendedDeckDropDownsChooseTheCardTypeAndTheSkillType) {
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  auto* dialog = c->Recommend()->Dialog();
  c->RecommendButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened(); }));
  Tick(3);
  const auto tap = [this](Engine::SceneObject* object) {
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vector2 at = Engine::Canvas::Of(rect)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    Engine::Input::queue().Push({Engine::InputEvent::Type::TouchDown, 1, at});
    Tick(1);
    Engine::Input::queue().Push({Engine::InputEvent::Type::TouchUp, 1, at});
    Tick(3);
  };
  auto* type = dialog->TypeDropDown();
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->SelectedIndex(), 0);
  EXPECT_FALSE(type->CaptionIcon()->sceneObject()->activeSelf()) << "all types: no icon";
  tap(type->sceneObject());
  Engine::SceneObject* list = type->DropdownText()->list();
  ASSERT_NE(list, nullptr) << "the type list opens";
  const auto& icons = type->ListIcons();
  ASSERT_EQ(icons.size(), 4u);
  EXPECT_FALSE(icons[0]->sceneObject()->activeSelf());
  std::set<Engine::Sprite*> sprites;
  for (std::size_t i = 1; i < 4; ++i) {
    ASSERT_TRUE(icons[i]->sceneObject()->activeSelf()) << i;
    auto* image = icons[i]->sceneObject()->GetComponentInChildren<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->sprite(), nullptr) << i;
    sprites.insert(image->sprite());
  }
  EXPECT_EQ(sprites.size(), 3u) << "three different type icons";
  // The third entry: pure.
  Engine::SceneObject* pure = nullptr;
  for (Engine::Toggle* item : list->GetComponentsInChildren<Engine::Toggle>()) {
    if (item->sceneObject()->name().starts_with("Item 2")) pure = item->sceneObject();
  }
  ASSERT_NE(pure, nullptr);
  tap(pure);
  EXPECT_EQ(dialog->Selection().Photo, RecommendSelection::PhotoType::Pure);
  EXPECT_TRUE(type->CaptionIcon()->sceneObject()->activeSelf());
  EXPECT_EQ(type->DropdownText()->list(), nullptr) << "the list closes";
  Tick(2);
  EXPECT_TRUE(type->ListIcons().empty()) << "the icons are forgotten with the list";

  auto* skill = dialog->SkillDropDown();
  ASSERT_NE(skill, nullptr);
  ASSERT_EQ(skill->DropdownText()->options().size(), 6u);
  EXPECT_EQ(skill->DropdownText()->options()[4].text, Tarsk::TextMstTable::GetText("DeckEdit_RecommendSkillRecovery"));
  tap(skill->sceneObject());
  ASSERT_NE(skill->DropdownText()->list(), nullptr);
  Engine::SceneObject* recovery = nullptr;
  for (Engine::Toggle* item : skill->DropdownText()->list()->GetComponentsInChildren<Engine::Toggle>())
    if (item->sceneObject()->name().starts_with("Item 4")) recovery = item->sceneObject();
  ASSERT_NE(recovery, nullptr);
  tap(recovery);
  EXPECT_EQ(dialog->Selection().Skill, RecommendSelection::SkillType::RECOVERY);
  // OK takes both.
  dialog->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsClosed(); }));
  EXPECT_EQ(c->Recommend()->Selection().Photo, RecommendSelection::PhotoType::Pure);
  EXPECT_EQ(c->Recommend()->Selection().Skill, RecommendSelection::SkillType::RECOVERY);
  // The next opening shows the choice on the captions.
  c->RecommendButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened(); }));
  EXPECT_EQ(type->SelectedIndex(), 2);
  EXPECT_EQ(skill->SelectedIndex(), 4);
  dialog->Close();
}

// The group button's arrow: a quarter turn one way while the list is open, the other way when
// it closes, which also shows the group again.
TEST_F(DeckEditDataTest, TheGroupButtonsArrowTurnsWithTheListAndTheGroupComesBackOnClosing) {
  auto* root = Engine::SceneTemplate::Parse(R"({"name": "Root", "rect": {}, "children": [
      {"name": "Group", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"},
        {"type": "Lumeva.Scenes.DeckEdit.RecommendGroupButton", "m_button": "Group", "m_arrowTransform": "Group/Arrow",
         "m_groupImage": "Group/Logo", "m_text": "Group/Label"}],
       "children": [
        {"name": "Arrow", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]},
        {"name": "Logo", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}], "active": false},
        {"name": "Label", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]}]})",
                                            "GroupButton.json")
                    ->Instantiate(nullptr);
  auto* button = root->GetComponentInChildren<Lumeva::Scenes::DeckEdit::RecommendGroupButton>(true);
  ASSERT_NE(button, nullptr);
  Tick(2);
  int clicks = 0;
  button->OnClick = [&clicks] { ++clicks; };
  button->Button()->SimulateClick();
  EXPECT_EQ(clicks, 1);
  const auto turn = [button] {
    const float z = button->Arrow()->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  };
  button->SetImage(1);
  Tick(2);
  ASSERT_TRUE(button->GroupImage()->sceneObject()->activeSelf());
  button->SetExpand(true, 0);
  EXPECT_NEAR(turn(), 90.0f, 0.01f);
  EXPECT_TRUE(button->GroupImage()->sceneObject()->activeSelf()) << "opening leaves the group shown";
  button->SetExpand(false, 0);
  EXPECT_NEAR(turn(), -90.0f, 0.01f);
  EXPECT_FALSE(button->GroupImage()->sceneObject()->activeSelf());
  EXPECT_EQ(button->Label()->GetText(), Tarsk::TextMstTable::GetText("DeckEdit_RecommendGroupAll"));
  Engine::Object::Destroy(root);
}

// A group as a toggle: its logo, or a label for all groups and for a group without a logo;
// the label's colour follows the state.
TEST_F(DeckEditDataTest, AGroupToggleShowsTheGroupsLogoAndColoursItsLabelByItsState) {
  auto* root = Engine::SceneTemplate::Parse(R"({"name": "Root", "rect": {}, "children": [
      {"name": "Toggle", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"},
        {"type": "Lumeva.Scenes.DeckEdit.RecommendGroupToggleButton", "m_button": "Toggle", "m_selectedImage": "Toggle/On",
         "m_groupImage": "Toggle/Logo", "m_text": "Toggle/Label", "m_textColor": ["#101010FF", "#F0508EFF"]}],
       "children": [
        {"name": "On", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]},
        {"name": "Logo", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}], "active": false},
        {"name": "Label", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]}]})",
                                            "GroupToggle.json")
                    ->Instantiate(nullptr);
  auto* toggle = root->GetComponentInChildren<Lumeva::Scenes::DeckEdit::RecommendGroupToggleButton>(true);
  ASSERT_NE(toggle, nullptr);
  Tick(2);
  toggle->SetUp(0);
  EXPECT_EQ(toggle->GroupId, 0u);
  EXPECT_TRUE(toggle->Label()->sceneObject()->activeSelf());
  EXPECT_EQ(toggle->Label()->GetText(), Tarsk::TextMstTable::GetText("DeckEdit_RecommendGroupAll"));
  toggle->SetUp(777);  // no logo
  Tick(2);
  EXPECT_EQ(toggle->GroupId, 777u);
  EXPECT_TRUE(toggle->Label()->sceneObject()->activeSelf());
  EXPECT_EQ(toggle->Label()->GetText(), Tarsk::TextMstTable::GetText("DeckEdit_RecommendGroupOther"));
  EXPECT_FALSE(toggle->GroupImage()->sceneObject()->activeSelf());
  toggle->SetUp(1);
  Tick(2);
  EXPECT_FALSE(toggle->Label()->sceneObject()->activeSelf());
  EXPECT_TRUE(toggle->GroupImage()->sceneObject()->activeSelf());
  EXPECT_NE(toggle->GroupImage()->sprite(), nullptr);
  auto* text = toggle->Label()->GetComponent<Engine::Text>();
  toggle->SetSelect(true);
  EXPECT_TRUE(toggle->IsSelected());
  EXPECT_EQ(text->color(), Engine::Color(0xF0 / 255.0f, 0x50 / 255.0f, 0x8E / 255.0f, 1));
  toggle->SetSelect(false);
  EXPECT_EQ(text->color(), Engine::Color(0x10 / 255.0f, 0x10 / 255.0f, 0x10 / 255.0f, 1));
  Engine::Object::Destroy(root);
}

// The reset confirmation: its cancel button keeps the deck, only its decide button empties it.
TEST_F(DeckEditPeerTest, OnlyTheResetConfirmationsDecideButtonEmptiesTheDeck) {
  // The shipped text dialog on the dialog canvas.
  ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  std::ifstream uidb(std::filesystem::path(LUMEVA_UI_CONTENT) / "templates" / "UIDB.asset", std::ios::binary);
  Tarsk::UIDB::Parse(std::string((std::istreambuf_iterator<char>(uidb)), {}), "UIDB");
  Tarsk::UIController::Initialize();
  ASSERT_NE(Tarsk::UIController::Instance(), nullptr);
  ASSERT_NE(Tarsk::UIController::Instance()->MainCanvas(), nullptr);
  Engine::Object::DontDestroyOnLoad(Tarsk::UIController::Instance()->sceneObject());
  auto* dialogTemplate = Engine::SceneTemplate::Load("UI/Dialogs/TextDialog");
  ASSERT_NE(dialogTemplate, nullptr);
  auto* text = dialogTemplate->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
  text->SetActive(false);
  text->GetComponent<Tarsk::TextDialogObject>()->Initialize();
  ASSERT_NE(Tarsk::TextDialog::Object(), nullptr);
  DeckEditController* c = Open();
  ASSERT_NE(c, nullptr);
  // The second deck with the main deck's members in it.
  const auto members = c->CurrentDeckEditData()->AfterMainCardIdList;
  c->SelectFocusDeckIndex(1);
  ASSERT_NE(c->CurrentDeckEditData(), nullptr);
  c->CurrentDeckEditData()->AfterMainCardIdList = members;
  const auto before = c->CurrentDeckEditData()->AfterMainCardIdList;
  ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](std::uint64_t id) { return id != 0; }));
  for (const int slot : {0, 1}) {
    SCOPED_TRACE(slot);
    c->OnClickReset();
    ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened(); }));
    Tarsk::TextDialog::Object()->CallAction(slot);
    ASSERT_TRUE(RunUntil([] { return !Tarsk::TextDialog::Object()->IsOpened(); }));
    const auto after = c->CurrentDeckEditData()->AfterMainCardIdList;
    if (slot == 0) {
      EXPECT_EQ(after, before) << "cancel keeps the members";
    } else {
      EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](std::uint64_t id) { return id == 0; })) << "decide empties the deck";
    }
  }
}

TEST_F(DeckEditPeerTest, TheEventDeckIsFilledThroughTheMemberSelectAndSentToItsSlot) {
  // Over the deck edit screen, which it returns to.
  ASSERT_NE(Open(), nullptr);
  SceneController::PushSceneAdditive(SceneType::EventDeckEditScene, Lumeva::EventDeckEditScene::MyInput{});
  ASSERT_TRUE(RunUntil([] { return SettledOn(SceneType::EventDeckEditScene) && Lumeva::EventDeckEditScene::Instance(); }));
  auto* c = Lumeva::EventDeckEditScene::Instance()->Controller();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->CurrentDeckName(), Tarsk::TextMstTable::GetText("MultiDeck_DefaultDeckName"));
  EXPECT_TRUE(c->IsEmptyDeck());
  // An incomplete deck does not leave by the live button.
  c->LiveButton()->SimulateClick();
  Tick(5);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::EventDeckEditScene);
  c->AddFocusDeckIndex(1);  // one deck: no paging
  EXPECT_EQ(c->FocusTab(), 0);
  c->OpenMemberList();
  DeckCharaSelectScene* select = Select();
  ASSERT_NE(select, nullptr);
  // The member select's own animation: its entry runs to the end, its exit plays on the way out.
  ASSERT_NE(select->Animator(), nullptr);
  EXPECT_TRUE(select->Animator()->IsSamePlayingStateIndex(0));
  EXPECT_TRUE(RunUntil([select] { return select->Animator()->CurrentNormalizedTime() >= 1.0f; }));
  std::vector<std::uint64_t> chosen;
  for (int i = 0; i < 9; ++i) {
    select->Scroll()->Tap(i);
    chosen.push_back(select->ShownCards()[static_cast<std::size_t>(i)]->UniqueId());
  }
  select->DecideButton()->SimulateClick();
  bool exitPlayed = false;
  ASSERT_TRUE(RunUntil([&exitPlayed] {
    if (auto* leaving = DeckCharaSelectScene::Instance(); leaving && leaving->Animator())
      exitPlayed |= leaving->Animator()->IsSamePlayingStateIndex(1);
    return SettledOn(SceneType::EventDeckEditScene) && Lumeva::EventDeckEditScene::Instance();
  }));
  EXPECT_TRUE(exitPlayed);
  c = Lumeva::EventDeckEditScene::Instance()->Controller();
  EXPECT_FALSE(c->IsEmptyDeck());
  EXPECT_EQ(c->CurrentDeckEditData()->AfterMainCardIdList[4], chosen[0]);
  Lumeva::EventDeckEditScene::Instance()->OnBack();
  ASSERT_TRUE(RunUntil([] { return SettledOn(SceneType::DeckEditScene); }));
  ASSERT_TRUE(Settle());
  EXPECT_NE(LastBody("deck_update").find(R"("slot":100)"), std::string::npos) << ::testing::PrintToString(Routes());
  Tarsk::MngDeckData::Init();
  Login();
  ASSERT_EQ(Tarsk::MngDeckData::MultiEventDeckData()->MainCardIds().size(), 9u);
  EXPECT_EQ(Tarsk::MngDeckData::MultiEventDeckData()->MainCardIds()[4], chosen[0]);
}

// Before the server holds an event deck, the event deck's record is the event deck's all the
// same (slot 100): a name given to it is kept for it (also over a new login) and the total
// detail heads it "EVENT" with that name.
TEST_F(DeckEditPeerTest, ANameGivenToTheEventDeckBeforeTheServerHoldsOneIsKept) {
  ASSERT_TRUE(Tarsk::MngDeckData::MultiEventDeckData()->MainCardIds().empty()) << "the peer holds no event deck yet";
  const auto open = [this] {
    SceneController::CleanPushSceneSingle(SceneType::EventDeckEditScene, Lumeva::EventDeckEditScene::MyInput{});
    return RunUntil([] { return SettledOn(SceneType::EventDeckEditScene) && Lumeva::EventDeckEditScene::Instance(); });
  };
  ASSERT_TRUE(open());
  auto* c = Lumeva::EventDeckEditScene::Instance()->Controller();
  EXPECT_EQ(c->DeckSlotNo(), 100u);
  c->Rename(" Night Tour ");
  EXPECT_EQ(c->CurrentDeckName(), "Night Tour");
  EXPECT_EQ(Tarsk::MngDeckData::FindDeckNameIndex(0), -1) << "no name for a slot without a deck";
  EXPECT_EQ(Tarsk::MngDeckData::FindDeckName(100), "Night Tour");
  c->TotalParamButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([c] { return c->TotalParamDialog()->IsOpened(); }));
  EXPECT_EQ(c->TotalParamDialog()->DeckNumber()->GetText(), "EVENT");
  EXPECT_EQ(c->TotalParamDialog()->DeckName()->GetText(), "Night Tour");
  c->TotalParamDialog()->Close();
  Tick(5);
  // A new login: the event deck comes back with its name.
  Tarsk::MngDeckData::Init();
  Login();
  ASSERT_TRUE(open());
  EXPECT_EQ(Lumeva::EventDeckEditScene::Instance()->Controller()->CurrentDeckName(), "Night Tour");
}

// The member select's choices as the event deck's taps reach them: a card for an empty position,
// a card moved from another position into an empty one (which becomes empty), the card already
// at the position (nothing to decide), nine cards by registration order (the first at the
// centre), and two positions exchanging their cards. Leaving it marks the listed cards viewed.
TEST_F(DeckEditPeerTest, TheMemberSelectPlacesMovesAndExchangesCardsAndMarksTheListViewed) {
  SceneController::CleanPushSceneSingle(SceneType::EventDeckEditScene, Lumeva::EventDeckEditScene::MyInput{});
  ASSERT_TRUE(RunUntil([] { return SettledOn(SceneType::EventDeckEditScene) && Lumeva::EventDeckEditScene::Instance(); }));
  const auto controller = [] { return Lumeva::EventDeckEditScene::Instance()->Controller(); };
  const auto ids = [&] { return controller()->CurrentDeckEditData()->AfterMainCardIdList; };
  ASSERT_EQ(ids(), std::vector<std::uint64_t>(9, 0)) << "the event deck starts empty";
  // Taps position `pos` and chooses the card `id` in the member select; decides when it can.
  const auto choose = [&](int pos, std::uint64_t id) -> bool {
    controller()->CardLayout()->Icon(pos)->Button()->SimulateClick();
    DeckCharaSelectScene* select = Select();
    if (select == nullptr) return false;
    const int at = IndexOf(select->ShownCards(), id);
    if (at < 0) return false;
    select->Scroll()->Tap(at);
    const bool decided = select->IsDecideEnabled();
    if (decided)
      select->DecideButton()->SimulateClick();
    else
      SceneController::PopScene();
    return RunUntil([] { return SettledOn(SceneType::EventDeckEditScene) && Lumeva::EventDeckEditScene::Instance(); }) && decided;
  };
  const auto& owned = Tarsk::MngCardData::CardDataList();
  ASSERT_GE(owned.size(), 10u);
  const auto viewed = [&] {
    return std::all_of(owned.begin(), owned.end(), [](const auto& card) { return Tarsk::MngCardData::CheckViewCardId(card->CardId()); });
  };
  ASSERT_FALSE(viewed()) << "some cards are new";
  const std::uint64_t x = owned[3]->UniqueId();
  ASSERT_TRUE(choose(2, x));
  EXPECT_FALSE(static_cast<bool>(DeckCharaSelectScene::OnSwichEvent)) << "the bonus switch's receiver goes with the member select";
  std::vector<std::uint64_t> expected(9, 0);
  expected[2] = x;
  EXPECT_EQ(ids(), expected);
  EXPECT_TRUE(viewed()) << "every listed card is marked viewed";
  ASSERT_TRUE(choose(5, x)) << "a card of the deck into an empty position";
  expected[2] = 0;
  expected[5] = x;
  EXPECT_EQ(ids(), expected);
  EXPECT_FALSE(choose(5, x)) << "the card already at the position: nothing to decide";
  EXPECT_EQ(ids(), expected);

  // Nine at once: position p takes the card chosen as number order[p] + 1.
  controller()->OpenMemberList();
  DeckCharaSelectScene* select = Select();
  ASSERT_NE(select, nullptr);
  std::vector<std::uint64_t> chosen;
  for (int i = 0; i < 9; ++i) {
    EXPECT_FALSE(select->IsDecideEnabled());
    select->Scroll()->Tap(i);
    chosen.push_back(select->ShownCards()[static_cast<std::size_t>(i)]->UniqueId());
  }
  ASSERT_TRUE(select->IsDecideEnabled());
  select->DecideButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return SettledOn(SceneType::EventDeckEditScene) && Lumeva::EventDeckEditScene::Instance(); }));
  // Chosen A to I: positions 0 to 8 hold H, F, D, B, A, C, E, G, I.
  const int byLetter[9] = {7, 5, 3, 1, 0, 2, 4, 6, 8};
  for (int p = 0; p < 9; ++p) expected[static_cast<std::size_t>(p)] = chosen[static_cast<std::size_t>(byLetter[p])];
  EXPECT_EQ(ids(), expected);
  EXPECT_EQ(controller()->CurrentDeckEditData()->AfterSupportCardIdList, std::vector<std::uint64_t>(5, 0));

  // Position 2 takes the card of position 6: the two exchange.
  ASSERT_TRUE(choose(2, expected[6]));
  std::swap(expected[2], expected[6]);
  EXPECT_EQ(ids(), expected);
}

// The live button: an incomplete deck gets the short message (one dialog, reused); a complete
// one leaves after the frame's exit with the input held and the footer going out, and the
// changed deck is sent on the way.
TEST_F(DeckEditPeerTest, TheEventDecksLiveButtonWarnsWithOneMessageThenLeavesAfterTheExit) {
  UseDialogStack();
  ASSERT_NE(Open(), nullptr);
  SceneController::PushSceneAdditive(SceneType::EventDeckEditScene, Lumeva::EventDeckEditScene::MyInput{});
  ASSERT_TRUE(RunUntil([] { return SettledOn(SceneType::EventDeckEditScene) && Lumeva::EventDeckEditScene::Instance(); }));
  auto* c = Lumeva::EventDeckEditScene::Instance()->Controller();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->IsEmptyDeck());
  Tarsk::ShortMessageDialog* first = nullptr;
  for (int press = 0; press < 2; ++press) {
    c->LiveButton()->SimulateClick();
    Tick(2);
    ASSERT_NE(c->ShortMessage(), nullptr);
    if (!first) first = c->ShortMessage();
    EXPECT_EQ(c->ShortMessage(), first) << "the message dialog is made once";
    EXPECT_EQ(c->ShortMessage()->Text(), Tarsk::TextMstTable::GetText("DeckConfirm_LiveStartWarning"));
  }
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::EventDeckEditScene);
  c->Recommend()->ForceSetRecommendDeckMember(nullptr, false, nullptr, nullptr);
  ASSERT_FALSE(c->IsEmptyDeck());
  const std::uint64_t centre = c->CurrentDeckEditData()->AfterMainCardIdList[4];
  ASSERT_NE(c->FooterAnimator(), nullptr);
  c->LiveButton()->SimulateClick();
  Tick(1);
  EXPECT_TRUE(Tarsk::InputManager::Locks()) << "held while the frame goes out";
  EXPECT_TRUE(c->FooterAnimator()->IsSamePlayingStateIndex(1));
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::EventDeckEditScene);
  ASSERT_TRUE(RunUntil([] { return SettledOn(SceneType::DeckEditScene); }));
  ASSERT_TRUE(Settle());
  EXPECT_NE(LastBody("deck_update").find(R"("slot":100)"), std::string::npos) << ::testing::PrintToString(Routes());
  EXPECT_EQ(Tarsk::MngDeckData::MultiEventDeckData()->MainCardIds()[4], centre);
}

TEST_F(DeckEditPeerTest, TheDeckConfirmationEditsItsDeckThroughTheMemberSelectAndShowsTheNewDeck) {
  SceneController::CleanPushSceneSingle(SceneType::DeckConfirmScene,
                                        Lumeva::DeckConfirmScene::CreateInput(Tarsk::LIVE_TYPE::FREE, 11, Tarsk::LIVE_LEVEL::NORMAL, 0,
                                                                              nullptr, 0, false, false));
  ASSERT_TRUE(RunUntil([] { return SettledOn(SceneType::DeckConfirmScene) && Lumeva::DeckConfirmScene::Instance(); }));
  auto* confirm = Lumeva::DeckConfirmScene::Instance()->Controller();
  ASSERT_NE(confirm, nullptr);
  confirm->OpenMemberList();
  DeckCharaSelectScene* select = Select();
  ASSERT_NE(select, nullptr);
  // Nine chosen in reverse of the list: the first chosen takes the centre.
  const auto shown = select->ShownCards();
  std::vector<std::uint64_t> chosen;
  for (int i = 19; i >= 11; --i) {
    select->Scroll()->Tap(i);
    chosen.push_back(shown[static_cast<std::size_t>(i)]->UniqueId());
  }
  EXPECT_EQ(select->Scroll()->Chosen(), chosen);
  EXPECT_TRUE(select->IsDecideEnabled());
  select->DecideButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return SettledOn(SceneType::DeckConfirmScene) && Lumeva::DeckConfirmScene::Instance(); }));
  confirm = Lumeva::DeckConfirmScene::Instance()->Controller();
  const auto* record = confirm->EditDataController().GetDeckEditDataByPos(confirm->FocusTab());
  ASSERT_NE(record, nullptr);
  const int order[9] = {7, 5, 3, 1, 0, 2, 4, 6, 8};
  for (int p = 0; p < 9; ++p) EXPECT_EQ(record->AfterMainCardIdList[static_cast<std::size_t>(p)], chosen[static_cast<std::size_t>(order[p])]) << p;
  EXPECT_TRUE(record->IsChanged());
  // The live start sends it first.
  bool sent = false;
  confirm->SendUpdateDeck([&] { sent = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return sent; }));
  Tarsk::MngDeckData::Init();
  Login();
  EXPECT_EQ(Tarsk::MngDeckData::GetDeckDataByID(1)->MainCardIds()[4], chosen[0]);
}

TEST_F(DeckEditDataTest, TheScreenTemplatesBuild) {
  for (const char* name : {"DeckEditScene", "DeckCharaSelectScene", "EventDeckEditScene", "DeckConfirmScene"}) {
    std::ifstream in(fs::path(LUMEVA_UI_CONTENT) / "scenes" / (std::string(name) + ".json"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    try {
      Engine::SceneTemplate* scene = Engine::SceneTemplate::Parse(text, name);
      Engine::Object::Destroy(scene);
    } catch (const std::exception& e) {
      ADD_FAILURE() << name << ": " << e.what();
    }
  }
}

// ---- pictures ---------------------------------------------------------------------------------

class DeckEditPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseDeckEditContent();
    UseThreeDecks();
    Tarsk::MngSaveData::ReloadSaveData();
  }
  void Wait(SceneType type) {
    for (int i = 0; i < 120 && !SettledOn(type); ++i) Frames(1);
    Frames(3);
  }
};

TEST_P(DeckEditPictureTest, DeckEditMemberSelectAndNameDialog) {
  SceneController::CleanPushSceneSingle(SceneType::DeckEditScene, {});
  Wait(SceneType::DeckEditScene);
  ASSERT_TRUE(DeckEditScene::Instance());
  EXPECT_TRUE(Matches(Name("deck_edit"), Drawn()));
  DeckEditController* c = DeckEditScene::Instance()->Controller();
  c->OpenTotalParam();
  Frames(4);
  EXPECT_TRUE(Matches(Name("deck_edit_total"), Drawn()));
  c->TotalParamDialog()->Close();
  Frames(4);
  c->OpenRecommend();
  Frames(4);
  EXPECT_TRUE(Matches(Name("deck_edit_recommend"), Drawn()));
  c->Recommend()->Dialog()->OnGroupClick.Call();
  Frames(4);
  EXPECT_TRUE(Matches(Name("deck_edit_groups"), Drawn()));
  auto* groups = c->Recommend()->GroupDialog();
  ASSERT_GE(groups->ItemCount(), 2);
  groups->Item(1)->Button()->SimulateClick();  // the first group: shown on the group button
  Frames(4);
  EXPECT_EQ(c->Recommend()->Dialog()->Selection().GroupId, groups->Item(1)->GroupId());
  c->Recommend()->Dialog()->Close();
  Frames(4);
  auto* dialog = DeckEditScene::Instance()->sceneObject()->GetComponentInChildren<Lumeva::Scenes::DeckEdit::UnitNameDialog>(true);
  ASSERT_NE(dialog, nullptr);
  dialog->sceneObject()->SetActive(true);
  dialog->OpenDialog(c->CurrentDeckName());
  Frames(4);
  EXPECT_TRUE(Matches(Name("deck_name_dialog"), Drawn()));
  dialog->Close();
  Frames(4);
  c->OpenMemberList();
  Wait(SceneType::DeckCharaSelectScene);
  ASSERT_TRUE(DeckCharaSelectScene::Instance());
  for (int i : {3, 0, 5}) DeckCharaSelectScene::Instance()->Scroll()->Tap(i);
  Frames(3);
  EXPECT_TRUE(Matches(Name("deck_member_select"), Drawn()));
  SceneController::CleanPushSceneSingle(SceneType::EventDeckEditScene, Lumeva::EventDeckEditScene::MyInput{});
  Wait(SceneType::EventDeckEditScene);
  ASSERT_TRUE(Lumeva::EventDeckEditScene::Instance());
  EXPECT_TRUE(Matches(Name("event_deck_edit"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, DeckEditPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
