#include "lumeva/cards/MemberSortController.h"

#include <gtest/gtest.h>

#include "lumeva/cards/CardScreenInputs.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/data/model/MissionChallengePort.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace {

using Lumeva::CardList;
using Lumeva::CardPtr;
using Lumeva::MemberListData;
using Lumeva::MemberSortController;
using SortType = MemberSortController::SortType;

// The sample cards (content/mst): 1001 smile R (score up), 1004 smile SR (perfect score up),
// 1012 cool UR, 1014 pure UR, 1016 smile UR; characters 1xx are Lumina (TRUV), 2xx Starlit.
class MemberSortTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    ASSERT_TRUE(::Testing::LoadSampleCards());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NewSkillMstTable>(::Testing::ReadContentTable("new_skill")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(::Testing::ReadContentTable("text")));
    controller = Engine::SceneObject::CreateUI("Sort")->AddComponent<MemberSortController>();
    controller->Init(nullptr);
  }
  static CardPtr Owned(std::uint64_t uniqueId, std::uint32_t cardId, std::int32_t exp = 0) {
    return std::make_shared<Tarsk::CardData>(Tarsk::ManagerTesting::CardRecord(uniqueId, cardId, exp));
  }
  static CardPtr Sample(std::uint32_t cardId) { return CardPtr(Tarsk::CardData::CreateSampleCard(cardId, 0, false, 0)); }
  static std::vector<std::uint32_t> Ids(const CardList& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& c : list) ids.push_back(c->CardId());
    return ids;
  }
  MemberSortController* controller = nullptr;
};

TEST_F(MemberSortTest, FilterCombinesCategoriesByAndAndPositionsByOr) {
  const CardList cards{Owned(1, 1016), Owned(2, 1004), Owned(3, 1014), Owned(4, 1001), Owned(5, 1006)};
  // All on or all off: nothing is filtered out.
  for (const bool all : {true, false}) {
    for (auto* list : {&controller->SuitSelection(), &controller->GroupSelection(), &controller->RaritySelection(),
                       &controller->LiveSkillSelection(), &controller->AwakeningSelection()})
      std::fill(list->begin(), list->end(), all);
    EXPECT_TRUE(controller->CheckDefaultFilter());
    EXPECT_EQ(controller->GetFilterCardDataList(cards).size(), cards.size());
  }
  controller->SuitSelection()[0] = true;    // Heart
  controller->RaritySelection()[0] = true;  // UR
  EXPECT_FALSE(controller->CheckDefaultFilter());
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1016}));
  controller->RaritySelection()[1] = true;  // and SR
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1016, 1004}));
}

TEST_F(MemberSortTest, GroupAndLiveSkillPositions) {
  const CardList cards{Owned(1, 1001), Owned(2, 1004), Owned(3, 1006), Owned(4, 1003)};
  // Starlit (PLOMRE) stands at position 1 although the table has no rows between.
  controller->GroupSelection()[1] = true;
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1006}));
  controller->GroupSelection()[1] = false;
  controller->GroupSelection()[5] = true;  // OTHER only: no sample card is of it
  EXPECT_TRUE(controller->GetFilterCardDataList(cards).empty());
  controller->GroupSelection()[5] = false;
  // Score up without a sub-target; 1004's perfect score up is conditional.
  controller->LiveSkillSelection()[0] = true;
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1001, 1006}));
  controller->LiveSkillSelection()[1] = true;
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1001, 1004, 1006}));
  controller->LiveSkillSelection()[0] = controller->LiveSkillSelection()[1] = false;
  controller->LiveSkillSelection()[2] = true;  // life recovery
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1003}));
}

TEST_F(MemberSortTest, OwnedCardsComeFirstAndTiesFallBackToReleaseAndId) {
  // Equal level and rarity (R, level 1): card id ascending in both directions, samples last.
  const CardList cards{Sample(1001), Owned(7, 1009), Owned(8, 1003), Owned(9, 1007)};
  for (const bool asc : {true, false}) {
    const auto sorted = controller->GetSortCardDataList(cards, SortType::Level, asc, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE);
    EXPECT_EQ(Ids(sorted), (std::vector<std::uint32_t>{1003, 1007, 1009, 1001})) << asc;
    EXPECT_EQ(controller->SelectSortType(), SortType::Level);
  }
  const CardList mixed{Owned(1, 1001), Owned(2, 1012), Owned(3, 1002), Sample(1020)};
  EXPECT_EQ(Ids(controller->GetSortCardDataList(mixed, SortType::Rarity, false, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE)),
            (std::vector<std::uint32_t>{1012, 1002, 1001, 1020}));
  EXPECT_EQ(Ids(controller->GetSortCardDataList(mixed, SortType::Rarity, true, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE)),
            (std::vector<std::uint32_t>{1001, 1002, 1012, 1020}));
  // Unlock order is the unique id.
  EXPECT_EQ(Ids(controller->GetSortCardDataList(mixed, SortType::Unlock, false, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE)),
            (std::vector<std::uint32_t>{1002, 1012, 1001, 1020}));
}

TEST_F(MemberSortTest, FavouritesComeFirstInBothDirections) {
  Tarsk::MngCardData::SaveFavoriteCardId(1003);
  const CardList cards{Owned(1, 1001), Owned(2, 1003), Owned(3, 1007)};
  EXPECT_EQ(Ids(controller->GetSortCardDataList(cards, SortType::Favorite, true, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE)),
            (std::vector<std::uint32_t>{1003, 1001, 1007}));
  EXPECT_EQ(Ids(controller->GetSortCardDataList(cards, SortType::Favorite, false, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE)),
            (std::vector<std::uint32_t>{1003, 1007, 1001}));
}

TEST_F(MemberSortTest, SelectionsAreStoredByNameAndReadBackByPosition) {
  EXPECT_EQ(MemberSortController::SuitString({true, true, true, true}), "Heart:True,Diamond:True,Spade:True,Clover:True");
  EXPECT_EQ(MemberSortController::SuitString({false, false, false, false}), "Heart:False,Diamond:False,Spade:False,Clover:False");
  EXPECT_EQ(MemberSortController::GroupString({true, false}), "TRUV:True,PLOMRE:False");
  EXPECT_EQ(MemberSortController::RarityString({true, false, true}), "UR:True,SR:False,R:True");
  EXPECT_EQ(MemberSortController::SuitString({}), "");
  struct Case {
    const char* text;
    std::vector<bool> before, after;
  } cases[] = {
      {"", {true, true, true}, {false, false, false}},
      {"UR:true,SR:FALSE,R:True", {false, true, false}, {true, false, true}},
      {"UR:True,Bogus:False,R:maybe", {false, true, false}, {true, true, false}},  // bad entries keep their place
      {"R:True", {false, false, false}, {true, false, false}},                     // the place counts, not the name
      {"UR:True,SR:True,R:True,UR:False", {false, false, false}, {true, true, true}},
      {"ur:True", {false, false, false}, {false, false, false}},  // names are case-sensitive
  };
  for (const Case& k : cases) {
    std::vector<bool> flags = k.before;
    MemberSortController::ReadRarityString(k.text, flags);
    EXPECT_EQ(flags, k.after) << k.text;
  }
}

TEST_F(MemberSortTest, SavedStateRoundTripsAndAnUnofferedEventSortBecomesUnlock) {
  auto& record = Tarsk::MngSaveData::OptionSaveData().MemberSort();
  record.SelectSortType(static_cast<int>(SortType::EventPt));
  record.SelectRarityTypes("UR:True,SR:False,R:False");
  controller->Init(nullptr);
  EXPECT_EQ(controller->SelectSortType(), SortType::Unlock);
  controller->LoadSortSaveData();
  EXPECT_EQ(controller->SelectSortType(), SortType::Unlock);
  EXPECT_EQ(record.SelectSortType(), static_cast<int>(SortType::Unlock));
  EXPECT_EQ(controller->RaritySelection(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(record.IsSortAllCheck());
  // The offered names: ten for the member list without an event (no recommended, no event points).
  EXPECT_EQ(controller->GetSortTypeNameArray().size(), 10u);
  EXPECT_EQ(controller->GetSortTypeNameArray().front(), Tarsk::TextMstTable::GetText("SortDialog_SortUnlock"));
  int changes = 0;
  controller->OnChangeSort = [&changes] { ++changes; };
  controller->SaveSortData(2);  // the third offered entry: level
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(record.SelectSortType(), static_cast<int>(SortType::Level));
  EXPECT_EQ(record.SelectRarityTypes(), "UR:True,SR:False,R:False");
  EXPECT_EQ(controller->getValidSortType(SortType::RecommendedGuest), SortType::Unlock);

  auto* guest = Engine::SceneObject::CreateUI("Guest")->AddComponent<Lumeva::GuestSortController>();
  guest->Init(nullptr);
  EXPECT_EQ(guest->GetSortTypeNameArray().size(), 11u);
  EXPECT_EQ(guest->getValidSortType(SortType::SizeOf), SortType::SizeOf);
  EXPECT_EQ(guest->getValidSortType(static_cast<SortType>(40)), SortType::RecommendedGuest);
}

TEST_F(MemberSortTest, ParameterShownUnderACardFollowsTheSortType) {
  const CardPtr card = Owned(1, 1012);
  struct Case {
    SortType type;
    std::int32_t value;
    Tarsk::CardIcon::ParamType kind;
  } cases[] = {{SortType::Level, card->Level(), Tarsk::CardIcon::ParamType::Lv},
               {SortType::Smile, card->Smile(), Tarsk::CardIcon::ParamType::NumOnly},
               {SortType::Cool, card->Cool(), Tarsk::CardIcon::ParamType::NumOnly},
               {SortType::Hp, card->Hp(), Tarsk::CardIcon::ParamType::Hp},
               {SortType::SkillLevel, card->SkillLevel(), Tarsk::CardIcon::ParamType::SkillLv},
               {SortType::Unlock, 0, Tarsk::CardIcon::ParamType::NumOnly},
               {SortType::EventPt, 0, Tarsk::CardIcon::ParamType::EventPt}};
  for (const Case& k : cases) {
    controller->GetSortCardDataList({card}, k.type, true, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE);
    EXPECT_EQ(controller->GetParameterValue(card.get(), nullptr, 0, nullptr, 0), k.value) << static_cast<int>(k.type);
    EXPECT_EQ(controller->GetParameterType(card.get()), k.kind) << static_cast<int>(k.type);
  }
  EXPECT_EQ(controller->GetParameterType(nullptr), Tarsk::CardIcon::ParamType::Lv);
}

TEST(MemberListDataTest, FindsPagesAndWraps) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(Tarsk::ManagerTesting::kReleaseLabels));
  ASSERT_TRUE(::Testing::LoadSampleCards());
  CardList list;
  for (std::uint32_t i = 0; i < 5; ++i)
    list.push_back(std::make_shared<Tarsk::CardData>(Tarsk::ManagerTesting::CardRecord(10 + i, 1001 + i)));
  MemberListData data(list[4], list);
  EXPECT_EQ(data.CardIndex(), 4);
  EXPECT_EQ(data.Move(1)->CardId(), 1001u);   // past the end: the first
  EXPECT_EQ(data.Move(-1)->CardId(), 1005u);  // before the first: the last
  // A sample card is found by its master card id.
  const CardPtr sample(Tarsk::CardData::CreateSampleCard(1003, 0, false, 0));
  EXPECT_EQ(MemberListData(sample, list).CardIndex(), 2);
  EXPECT_EQ(MemberListData(sample, CardList{}).CardIndex(), -1);
  EXPECT_EQ(MemberListData(sample, CardList{}).GetCurrent(), nullptr);
  // Without a list: the card alone.
  const MemberListData alone(sample, std::nullopt);
  EXPECT_EQ(alone.Count(), 1);
  EXPECT_EQ(alone.GetCurrent(), sample);
  EXPECT_EQ(MemberListData().Count(), -1);
  const auto friendInput = Lumeva::CardDetailSceneInput::CreateMyInputFriend(sample, false);
  EXPECT_EQ(friendInput.MemberList.Count(), 1);
  EXPECT_FALSE(friendInput.IsFriend);
  EXPECT_TRUE(friendInput.MovieUseEnable);
  EXPECT_FALSE(friendInput.LevelPracticeEnable);
  const auto detail = Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(list[1], list, true, false, true, true, true, true,
                                                                               Tarsk::SceneType::MemberListScene, false);
  EXPECT_TRUE(detail.LevelPracticeEnable);
  EXPECT_FALSE(detail.SkillPracticeEnable);
  EXPECT_EQ(detail.MemberList.CardIndex(), 1);
  // The member list reads its own input, a bare mode and a mission's input.
  EXPECT_EQ(Lumeva::MemberListSceneInput::From(std::any(Tarsk::SceneType::TrainingScene))->SceneType, Tarsk::SceneType::TrainingScene);
  EXPECT_EQ(Lumeva::MemberListSceneInput::From(std::any(Tarsk::MemberListInput{Tarsk::SceneType::PracticeScene}))->SceneType,
            Tarsk::SceneType::PracticeScene);
  EXPECT_FALSE(Lumeva::MemberListSceneInput::From(std::any(3)).has_value());
}

}  // namespace
