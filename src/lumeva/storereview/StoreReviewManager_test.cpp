/*
 * Checks when a store review prompt falls due after story parts, gacha draws and location rewards,
 * and what each answer leaves in the save data. The fixture writes small master tables, loads the
 * save data, installs a recorder as the platform's review service and marks the tutorial done. The
 * tests then call the static checks, gacha draws through a helper that builds the model and the
 * drawn cards from ids. The save section is shared by the calls within a test: a true answer is
 * recorded and can turn a later one false, so the order of the expectations matters.
 */
#include "lumeva/storereview/StoreReviewManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "lumeva/storereview/StoreReview.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/data/model/GachaItemData.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/gacha/LotteryDrawTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/story/StoryTables.h"

namespace {

using Lumeva::StoreReviewManager;
using Tarsk::MstTesting::WriteAndLoad;

// Counts the requests instead of showing a prompt, so a test can tell how often OpenReview reached
// the platform.
class RecordingStoreReview final : public Lumeva::IStoreReview {
 public:
  void RequestStoreReview() override { ++requests; }
  int requests = 0;
};

// A drawn card: its owned card and whether it is new.
class DrawnCard final : public Tarsk::IPhotoResultData {
 public:
  // Newness is whatever the test says, not worked out from the cards owned, so the same UR can be
  // drawn as new in one case and as old in the next.
  DrawnCard(std::uint32_t cardId, bool isNew)
      : m_Card(Tarsk::CardData::CreateSampleCard(cardId, 0, false, 0)), m_IsNew(isNew) {}
  Tarsk::REWARD_TYPE RewardType() const override { return Tarsk::REWARD_TYPE::CARD; }
  bool IsNew() const override { return m_IsNew; }
  std::uint32_t DetailId() const override { return m_Card->CardId(); }
  std::int32_t Amount() const override { return 1; }
  std::int32_t ExchangeItemAmount() const override { return 0; }
  std::shared_ptr<const Tarsk::CardData> CardData() const override { return m_Card; }

 private:
  std::shared_ptr<const Tarsk::CardData> m_Card;
  bool m_IsNew;
};

// Cards 101-104 are UR (101, 102 in pool 10; 103, 104 in pool 20), card 1 an R.
// Gachas: 1 premium without a guaranteed UR (flag 0), 2 premium flag 1, 3 step-up with one
// guaranteed UR row, 4 premium with two guaranteed UR rows (pools 10 and 20), 5 a box gacha.
class StoreReviewTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A failing ASSERT in SetUp skips the test body, so no check runs on half-loaded tables;
    // TearDown still runs.
    ASSERT_TRUE(Tarsk::ModelTesting::LoadCardTables());
    ASSERT_TRUE(WriteAndLoad<Tarsk::CardRarityMstTable>(
        "rarity,max_level,base_evolve_count,master_card_skill_level_id\nR,3,0,1\nSR,2,0,1\nUR,2,0,1\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::CardMstTable>(
        "id,master_character_id,name,type,master_skill_center_id,master_skill_id,rarity,hp,smile,cool,pure,master_card_level_id\n"
        "1,11,Plain,SMILE,0,0,R,1,1,1,1,1\n101,11,Star A,SMILE,0,0,UR,1,1,1,1,1\n102,11,Star B,SMILE,0,0,UR,1,1,1,1,1\n"
        "103,12,Star C,PURE,0,0,UR,1,1,1,1,1\n104,12,Star D,PURE,0,0,UR,1,1,1,1,1\n"));
    // The gacha, rarity, item and story part rows below all point at this one label, so its state
    // decides for all of them.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>("id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LotteryMstTable>(
        "id,name,type,master_lottery_rarity_id,store_review_flag,master_release_label_id\n"
        "1,Plain,PREMIUM,1,0,1\n2,Again,PREMIUM,1,1,1\n3,Steps,STEP_UP,2,1,1\n4,Twin,PREMIUM,3,1,1\n5,Box,BOX,1,1,1\n"));
    // Gachas 1, 2 and 5 draw from rarity set 1, gacha 3 from set 2 and gacha 4 from set 3;
    // `ensured` marks a guaranteed row. Gacha 4, for example, leads to set 3, its items 10 and 20,
    // and through them to cards 101-104.
    ASSERT_TRUE(WriteAndLoad<Tarsk::LotteryRarityMstTable>(
        "id,number,master_lottery_item_id,rarity,ratio,pickup_ratio,ensured,master_release_label_id\n"
        "1,1,5,R,9000,0,0,1\n1,2,10,UR,1000,0,0,1\n"
        "2,1,5,R,9000,0,0,1\n2,2,10,UR,1000,0,1,1\n"
        "3,1,10,UR,500,0,1,1\n3,2,20,UR,500,0,1,1\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LotteryItemMstTable>(
        "id,number,type,value,amount,master_release_label_id\n5,1,CARD,1,1,1\n10,1,CARD,101,1,1\n10,2,CARD,102,1,1\n"
        "20,1,CARD,103,1,1\n20,2,CARD,104,1,1\n"));
    // The setting column holds ReviewSetting numbers: part 1 is None, part 2 Normal and part 3
    // Force.
    ASSERT_TRUE(WriteAndLoad<Tarsk::StoryPartMstTable>(
        "id,master_story_id,number,store_review_setting,master_release_label_id\n1,1,1,0,1\n2,1,2,1,1\n3,1,3,2,1\n"));
    Tarsk::MngSaveData::LoadSaveData();
    Lumeva::StoreReview::Set(review);
    TutorialDone(true);
  }
  void TearDown() override {
    // Set is static, so the recorder would otherwise stay installed after this fixture is gone.
    Lumeva::StoreReview::Set(nullptr);
    EngineTest::TearDown();
  }
  static void TutorialDone(bool done) {
    Tarsk::TutorialController::Agent().m_LocalTutorialProgress =
        done ? Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE : Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE;
  }
  // Each pair in `drawn` is a card id and whether that card is new. A true answer is recorded like
  // any other, so a second call in the same test starts from the changed save section.
  static bool Gacha(std::uint32_t id, std::vector<std::pair<std::uint32_t, bool>> drawn) {
    const auto mst = Tarsk::LotteryMstTable::Get(id);
    const auto gacha = Tarsk::GachaData::Create(mst);
    std::vector<std::shared_ptr<const Tarsk::IPhotoResultData>> cards;
    for (const auto& [card, isNew] : drawn) cards.push_back(std::make_shared<DrawnCard>(card, isNew));
    return StoreReviewManager::CheckGachaReview(*mst, *gacha, cards);
  }
  // Loads the section anew rather than reading the live one in MngSaveData, so expectations on it
  // cover what was really saved.
  static Tarsk::Data::SaveData::StoreReviewSaveData Stored() { return Tarsk::Data::SaveData::StoreReviewSaveData::Load(); }

  std::shared_ptr<RecordingStoreReview> review = std::make_shared<RecordingStoreReview>();
};

TEST_F(StoreReviewTest, StoryPartsAskByTheirSetting) {
  // The refusals come first because they record nothing: part 2 below still meets an unused first
  // review.
  EXPECT_FALSE(StoreReviewManager::CheckStoryReview(1)) << "setting none";
  EXPECT_FALSE(StoreReviewManager::CheckStoryReview(0));
  EXPECT_FALSE(StoreReviewManager::CheckStoryReview(99)) << "no row";
  EXPECT_TRUE(StoreReviewManager::CheckStoryReview(2)) << "normal, the first review";
  EXPECT_TRUE(Stored().IsStoreReview()) << "saved at once";
  EXPECT_FALSE(StoreReviewManager::CheckStoryReview(2)) << "normal asks only once";
  EXPECT_TRUE(StoreReviewManager::CheckStoryReview(3)) << "force asks every time";
  EXPECT_TRUE(StoreReviewManager::CheckStoryReview(3));
}

TEST_F(StoreReviewTest, NothingAsksBeforeTheTutorialIsDoneButALocationReward) {
  TutorialDone(false);
  // Part 3 is Force and the gacha draw holds a new UR, so both would ask if the tutorial were
  // done; only its state holds them back.
  EXPECT_FALSE(StoreReviewManager::CheckStoryReview(3));
  EXPECT_FALSE(Gacha(1, {{101, true}}));
  EXPECT_FALSE(StoreReviewManager::IsStoreReview());
  EXPECT_FALSE(StoreReviewManager::CheckLocationRewardReview(false));
  EXPECT_FALSE(StoreReviewManager::IsStoreReview()) << "false saves nothing";
  EXPECT_TRUE(StoreReviewManager::CheckLocationRewardReview(true));
  EXPECT_TRUE(Stored().IsStoreReview());
  EXPECT_FALSE(StoreReviewManager::CheckLocationRewardReview(true)) << "only the first review";
}

TEST_F(StoreReviewTest, APremiumDrawAsksForANewUrOrTwoUrCards) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::uint32_t, bool>> drawn;
    bool asks;
  };
  for (const Case& c : {Case{"one new UR", {{1, true}, {101, true}}, true}, Case{"one old UR", {{101, false}, {1, true}}, false},
                        Case{"two old URs", {{101, false}, {103, false}}, true}, Case{"new R only", {{1, true}}, false}}) {
    // Without this reset the first case would record a review, and gacha 1, whose flag is 0, would
    // then refuse the two old URs of the third case.
    Tarsk::MngSaveData::StoreReviewSaveData() = {};
    EXPECT_EQ(Gacha(1, c.drawn), c.asks) << c.what << ": the first review, even with flag 0";
  }
}

TEST_F(StoreReviewTest, AfterAFirstReviewOnlyAFlaggedGachaAsksOnce) {
  ASSERT_TRUE(StoreReviewManager::CheckStoryReview(2));
  EXPECT_FALSE(Gacha(1, {{101, true}})) << "flag 0";
  EXPECT_TRUE(Gacha(2, {{101, true}})) << "flag 1";
  EXPECT_TRUE(StoreReviewManager::CheckReviewedGachaId(2));
  // Card 102 is new as well, so the refusal can only come from the gacha's recorded id and not
  // from the draw.
  EXPECT_FALSE(Gacha(2, {{102, true}})) << "that gacha asked already";
  EXPECT_TRUE(Gacha(4, {{101, true}})) << "another flagged gacha can";
  // Gacha 5 is flagged, has not asked yet and gives two new URs, which leaves its type as the only
  // reason to refuse.
  EXPECT_FALSE(Gacha(5, {{101, true}, {102, true}})) << "a box gacha never asks";
}

TEST_F(StoreReviewTest, GuaranteedUrPoolsSetTheLargestAside) {
  // The one case that asks stands last: once gacha 4 has asked, a refusal from it would no longer
  // say anything about the pools. Pools 10 and 20 hold two cards each at the same ratio, and the
  // expectations fix pool 20 as the one set aside.
  EXPECT_FALSE(Gacha(3, {{101, true}})) << "a step-up with one guaranteed UR row has no pool left";
  EXPECT_FALSE(Gacha(4, {{103, true}})) << "a new card of the larger pool";
  EXPECT_FALSE(Gacha(4, {{102, false}})) << "an old card of the smaller pool";
  EXPECT_TRUE(Gacha(4, {{102, true}})) << "a new card of the smaller pool";
}

TEST_F(StoreReviewTest, ReviewedGachasKeepOnlyThoseStillOfferedAndOpenReviewAsksThePlatform) {
  // These ids go into the live section, on which the save works. If nothing were dropped, the two
  // saves would end in {7, 8, 2, 2}.
  Tarsk::MngSaveData::StoreReviewSaveData().ReviewedGachaIdList() = {7, 8};
  StoreReviewManager::SaveReviewedGachaId(2);
  StoreReviewManager::SaveReviewedGachaId(2);
  // No gacha is on offer: each save drops every id before, then appends its own.
  EXPECT_EQ(Stored().ReviewedGachaIdList(), (std::vector<std::uint32_t>{2}));
  StoreReviewManager::OpenReview();
  EXPECT_EQ(review->requests, 1);
  // Takes the recorder's place, so the next request shows up in the fixture's logs and no longer
  // in `requests`.
  Lumeva::StoreReview::InstallDesktop();
  StoreReviewManager::OpenReview();  // the desktop form logs the request
  EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const ::Testing::LogEntry& e) {
    return e.type == Engine::LogType::Log && e.message.find("Store review") != std::string::npos;
  }));
}

}  // namespace
