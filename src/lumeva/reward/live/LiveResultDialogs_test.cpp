// The bond-point and rank-up dialogs of the live result over their shipped templates: rows in
// formation order, a repeated character, the animation and its cut by closing, an empty
// maximum, the regained stamina, the maximum-stamina text, and pictures of both dialogs.
#include "lumeva/reward/live/LiveResultDialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "lumeva/reward/testing/RewardTesting.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;
using Lumeva::GetKizunaPointDialog;
using Lumeva::KizunaContent;
using Lumeva::LiveResults;

// The third argument is the total after the live, not the gain: 1200 and 1500 mean 300 gained.
ProtocolData::Character Record(std::uint32_t character, std::uint64_t before, std::uint64_t after) {
  ProtocolData::Character c;
  c.master_character_id = character;
  c.before_exp = before;
  c.exp = after;
  return c;
}

// The characters' chat icons from the node art (one picture per character), other pictures as
// the reward dialogs find them.
class BondArtSource final : public Tarsk::ISpriteSource {
 public:
  // Both numbers must parse for the node art to be used: a stem of profile_00102_0001 loads
  // UI/Nodes/chara_102, with the padding dropped and the second number ignored. Any other path
  // goes on unchanged.
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    unsigned chara = 0, index = 0;
    const std::string stem = std::filesystem::path(assetPath).stem().string();
    if (std::sscanf(stem.c_str(), "profile_%05u_%04u", &chara, &index) == 2)
      return rewards.Load("UI/Nodes/chara_" + std::to_string(chara), std::move(onLoaded));
    rewards.Load(assetPath, std::move(onLoaded));
  }
  Testing::RewardArtSource rewards;
};

// Gives each test nine owned cards in deck slot 1 and a result reporting eight characters, since
// two of the cards share one. Tests change result or the deck before they fill a dialog.
class LiveResultDialogsTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Testing::LoadRewardAnnouncerRows());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nButton_Close,閉じる,Close,1\nCommon_WhiteText,{0},{0},1\n"
        "RankUp_LpRecoverText,LPが{0}回復しました,{0} LP recovered,1\nRankUp_LpMaxUpText,最大LPが増えました,Max LP increased,1\n"
        "RankUpDialog_LpMax,最大LPは上限です,Max LP is at its cap,1\n"));
    // With a maximum of 10000, 1500 points fill 0.15 of a gauge. The stamina cap of 150 equals the
    // maximum of rank 25 below.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(
        "id,value,master_release_label_id\nCHARACTER_FRIENDSHIP_MAX,10000,1\nMAX_STAMINA,150,1\n"));
    // Rank 24 to 25 raises the maximum from 140 to 150; ranks 49 and 50 both stand at 150.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>(
        "rank,exp,master_user_rank_reward_id,max_friend,max_lp,master_release_label_id\n"
        "24,2400,0,30,140,1\n25,2600,0,35,150,1\n49,9000,0,50,150,1\n50,9500,0,50,150,1\n"));
    Testing::UseRewardContent();
    Tarsk::SpriteLoader::SetSource(std::make_shared<BondArtSource>());
    std::vector<ProtocolData::Card> cards;
    ProtocolData::Deck deck;
    deck.slot = 1;
    // Nine cards; the sixth (position 5) is a second card of the leader's character.
    const std::uint32_t masters[] = {1001, 1003, 1004, 1006, 1002, 1012, 1007, 1008, 1009};
    // Card ids follow the deck position, so the leader at position 4 is card 104.
    for (std::uint64_t i = 0; i < 9; ++i) {
      ProtocolData::Card c;
      c.id = 100 + i;
      c.master_card_id = masters[i];
      cards.push_back(c);
      deck.main_card_ids.push_back(c.id);
    }
    MngCardData::SetCardDataList(cards);
    MngDeckData::SetDeckDatas({deck});
    result.deck_slot = 1;
    // Character 102, the leader, is reported first because the dialog's own number comes from the
    // first record. Character 103 ends exactly at the maximum.
    result.result.CharacterList = {Record(102, 1200, 1500), Record(101, 300, 330), Record(103, 9800, 10000),
                                   Record(104, 0, 45), Record(201, 5000, 5100), Record(202, 100, 160),
                                   Record(203, 40, 70), Record(204, 2000, 2010)};
  }
  // Each call places a new dialog filled from the present result and deck. Initialize precedes
  // Open because it sets the handler that starts the animation on opening.
  GetKizunaPointDialog* Bond() {
    auto* o = Testing::PlaceTemplate("reward/GetKizunaPointDialog", screen->transform());
    auto* dialog = o->GetComponent<GetKizunaPointDialog>();
    dialog->Initialize(result);
    dialog->Open();
    return dialog;
  }
  LiveResults result;
};

TEST_P(LiveResultDialogsTest, BondRowsStandInFormationOrderAndRunToTheirNewPoints) {
  auto* dialog = Bond();
  ASSERT_EQ(dialog->Contents().size(), 9u);
  // Position 4 (the leader, character 102) first; position 5 repeats character 102.
  EXPECT_EQ(dialog->KizunaText()->GetText(), "300");
  EXPECT_EQ(dialog->Contents()[0]->GetValueText()->GetText(), "300");
  EXPECT_FALSE(dialog->Contents()[0]->SameMember()->activeSelf());
  // Row 2 is position 5, the leader's character again: no gain, and the mark is on.
  EXPECT_EQ(dialog->Contents()[2]->GetValueText()->GetText(), "0");
  EXPECT_TRUE(dialog->Contents()[2]->SameMember()->activeSelf());
  Frames(60);  // halfway through the two seconds
  // Checked as a range, not as 1350, because the exact value depends on the frame at which the
  // timer started.
  const int halfway = std::stoi(dialog->Contents()[0]->KizunaText()->GetText());
  EXPECT_GT(halfway, 1200);
  EXPECT_LT(halfway, 1500);
  // Makes 150 frames in all. Two seconds take 120, so the rest leaves room for the opening.
  Frames(90);
  EXPECT_EQ(dialog->Contents()[0]->KizunaText()->GetText(), "1500");
  EXPECT_FLOAT_EQ(dialog->Contents()[0]->Gauge()->fillAmount(), 0.15f);
  // Compared only after the numbers have stopped, so the picture does not depend on timing.
  EXPECT_TRUE(Matches(Name("bond_points"), Drawn()));
}

TEST_P(LiveResultDialogsTest, ClosingTheBondDialogSetsEveryRowToItsFinalPoints) {
  if (GetParam().name != std::string("1920x1080")) GTEST_SKIP() << "one screen is enough";
  auto* dialog = Bond();
  // Far fewer than the animation's 120 frames, so final values can only come from closing.
  Frames(4);
  dialog->Close();
  // Read straight after Close with no frame between, which shows that the rows are set during the
  // call.
  EXPECT_EQ(dialog->Contents()[0]->KizunaText()->GetText(), "1500");
  // This row's record runs from 9800 to 10000, so a full gauge is covered as well.
  EXPECT_EQ(dialog->Contents()[5]->KizunaText()->GetText(), "10000");  // position 1
}

TEST_P(LiveResultDialogsTest, AnEmptyMaximumLeavesTheGaugesEmptyInsteadOfDividingByIt) {
  if (GetParam().name != std::string("1920x1080")) GTEST_SKIP() << "one screen is enough";
  // Fill and Gain are static, so the edge values are checked without a dialog.
  EXPECT_EQ(KizunaContent::Fill(500, 0), 0.0f);
  EXPECT_EQ(KizunaContent::Fill(500, 1000), 0.5f);
  EXPECT_EQ(KizunaContent::Gain(500, 300), 0u);  // points that went down gain nothing
}

TEST_P(LiveResultDialogsTest, RankUpShowsTheRegainedStaminaAndWhetherTheMaximumRose) {
  EXPECT_EQ(Lumeva::RankUpDialog::RegainedStamina(30, 20, 45), 5);
  // Twice the largest 32-bit value: the sum would overflow if it were taken in 32 bits.
  EXPECT_EQ(Lumeva::RankUpDialog::RegainedStamina(2147483647, 2147483647, 0), 4294967294LL);
  ProtocolData::User before;
  // Only the experience is set; the rank follows from the rank rows, 2400 giving rank 24 and 2600
  // rank 25.
  before.exp = 2400;
  ProtocolData::User after;
  after.exp = 2600;
  result.beforeUserData = UserData(before);
  result.afterUserData = UserData(after);
  ProtocolData::Stamina stamina;
  stamina.stamina = 30;
  stamina.last_updated_time = 4102444800;  // far ahead: the value stands as it is
  MngStaminaData::UpdateStaminaProtocolData(stamina);
  // With the 30 set above, this gives 30 + 20 - 45 = 5, the number expected in the recovery text.
  result.result.StaminaBeforeLive = 45;
  result.result.UseStaminaLive = 20;
  auto* o = Testing::PlaceTemplate("reward/LiveRankUpDialog", screen->transform());
  auto* dialog = o->GetComponent<Lumeva::RankUpDialog>();
  dialog->Initialize(result);
  dialog->Open();
  Frames(6);
  EXPECT_EQ(dialog->BeforeLp()->GetText(), "140");
  EXPECT_EQ(dialog->AfterLp()->GetText(), "150");
  // The old maximum of 140 is below the cap of 150, so the text speaks of a rise although the new
  // maximum has reached the cap.
  EXPECT_EQ(dialog->LpUp()->GetText(), "最大LPが増えました");
  EXPECT_EQ(dialog->LpRecover()->GetText(), "LPが5回復しました");
  EXPECT_TRUE(Matches(Name("live_rank_up"), Drawn()));
}

// Runs each test once per screen size; those that compare no picture skip every screen but one.
INSTANTIATE_TEST_SUITE_P(Screens, LiveResultDialogsTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace

namespace {

TEST_P(LiveResultDialogsTest, AShorterDeckSkipsThePositionsPastItsCards) {
  if (GetParam().name != std::string("1920x1080")) GTEST_SKIP() << "one screen is enough";
  // The nine cards' rows by position, in formation order 4, 3, 5, 2, 6, 1, 7, 0, 8.
  auto* nine = Bond();
  // The full deck's gains serve as the reference, so the test need not repeat the records'
  // numbers.
  std::vector<std::string> gains;
  for (const auto& row : nine->Contents()) gains.push_back(row->GetValueText()->GetText());
  ASSERT_EQ(gains.size(), 9u);
  // Five cards: positions 4, 3, 2, 1, 0.
  ProtocolData::Deck deck;
  deck.slot = 1;
  deck.main_card_ids = {100, 101, 102, 103, 104};
  // The cards and records stay as they were; only slot 1 now holds five cards, so the next dialog
  // differs by its deck alone.
  MngDeckData::SetDeckDatas({deck});
  auto* five = Bond();
  std::vector<std::string> shown;
  for (const auto& row : five->Contents()) shown.push_back(row->GetValueText()->GetText());
  // Entries 0, 1, 3, 5 and 7 of the formation order are positions 4, 3, 2, 1 and 0. The others are
  // positions 5 to 8, which the short deck lacks.
  EXPECT_EQ(shown, (std::vector<std::string>{gains[0], gains[1], gains[3], gains[5], gains[7]}));
  // If two gains were equal, swapped rows could pass the comparison above unnoticed.
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 5u) << "each row's gain tells its card";
}

}  // namespace
