// Sound ids, the cue interface of the cue rows and the sound and voice keys.

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SoundKeyTables.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;
using Sound::SoundId;

// Used by the tests that load tables; the SoundId test needs no engine and is a plain TEST.
class SoundTablesTest : public ::Testing::EngineTest {};

// Both rows have id 5 and differ in number, so a lookup that ignored the number could not tell
// them apart. The three cue tables share these columns, so one text serves them all.
constexpr const char* kCueCsv =
    "id,num,cue_sheet_name,cue_name,master_release_label_id\n"
    "5,0,SHEET_A,cue_a,1\n"
    "5,2,SHEET_B,cue_b,3\n";

TEST(SoundIdTest, EqualityHashAndText) {
  EXPECT_EQ(SoundId::Create(5), SoundId(5, 0));
  EXPECT_NE(SoundId(5, 2), SoundId(5, 0));
  EXPECT_NE(SoundId(1, 2), SoundId(2, 1));
  // 5 * 33 is 165, and 165 xor 2 is 167.
  EXPECT_EQ(SoundId(5, 2).GetHashCode(), (5 * 33) ^ 2);
  // The product wraps at 32 bits and reads as -33 when signed.
  EXPECT_EQ(SoundId(0xFFFFFFFFu, 0).GetHashCode(), static_cast<std::int32_t>(0xFFFFFFFFu * 33u));
  EXPECT_EQ(SoundId(5, 0).ToString(), "Id:5,Num:0");
  // The repeated (1, 2) is dropped, while (2, 1) stays: the hashes are 35 and 67, and equality
  // compares both fields.
  std::unordered_set<SoundId> ids{SoundId(1, 2), SoundId(2, 1), SoundId(1, 2)};
  EXPECT_EQ(ids.size(), 2u);
}

// Each cue table gives the same rows its own kind.
template <class Table>
void ExpectCues(SOUND_TYPE kind) {
  // ASSERT leaves this function at once, so the lookups below are not tried on a table that failed
  // to load.
  ASSERT_TRUE(WriteAndLoad<Table>(kCueCsv));
  ASSERT_EQ(Table::Count(), 2);
  for (const auto& row : Table::Items()) {
    // Read through the interface, so the row's overrides are what is tested.
    const Sound::ISoundMst& cue = *row;
    EXPECT_EQ(cue.Type(), kind);
    EXPECT_FALSE(cue.IsAppend());
    EXPECT_EQ(cue.SoundId(), SoundId(row->Id(), row->Num()));
  }
  const Sound::ISoundMst& second = *Table::Get(5, 2);
  EXPECT_EQ(second.CueSheetName(), "SHEET_B");
  EXPECT_EQ(second.CueName(), "cue_b");
  EXPECT_NE(second.SoundId(), SoundId::Create(5));
  EXPECT_EQ(Table::Get(5, 0)->CueName(), "cue_a");  // a cue named by its id alone
  // The key is ordered: (2, 5) is not (5, 2), and a missing key gives null.
  EXPECT_EQ(Table::Get(2, 5), nullptr);
}

TEST_F(SoundTablesTest, CueRowsCarryTheKindOfTheirTable) {
  ExpectCues<BgmMstTable>(SOUND_TYPE::BGM);
  ExpectCues<SeMstTable>(SOUND_TYPE::SE);
  ExpectCues<VoiceMstTable>(SOUND_TYPE::VOICE);
}

TEST_F(SoundTablesTest, KeysGiveSoundIds) {
  // The NoKind row leaves its sound_type column empty, and such a row loads as BGM.
  ASSERT_TRUE(WriteAndLoad<SoundKeyMstTable>(
      "key,sound_type,master_sound_id,master_sound_num,master_release_label_id\n"
      "Button_Se_Decide00,SE,12,0,1\n"
      "TitleScene_Bgm_Main,BGM,3,4,1\n"
      "NoKind,,7,0,1\n"));
  auto decide = SoundKeyMstTable::Get("Button_Se_Decide00");
  EXPECT_EQ(decide->SoundType(), SOUND_TYPE::SE);
  EXPECT_EQ(decide->SoundId(), SoundId::Create(12));
  EXPECT_EQ(SoundKeyMstTable::Get("TitleScene_Bgm_Main")->SoundId(), SoundId(3, 4));
  EXPECT_EQ(SoundKeyMstTable::Get("NoKind")->SoundType(), SOUND_TYPE::BGM);
  EXPECT_EQ(SoundKeyMstTable::Get("button_se_decide00"), nullptr);  // keys compare with case

  ASSERT_TRUE(WriteAndLoad<VoiceKeyMstTable>(
      "key,master_voice_id,master_voice_num,master_release_label_id\nVoice_A,10101,2,1\n"));
  EXPECT_EQ(VoiceKeyMstTable::Get("Voice_A")->VoiceId(), SoundId(10101, 2));
  EXPECT_FALSE(VoiceKeyMstTable::Has("voice_a"));

  // Both rows have number 15, so only the key text tells them apart.
  ASSERT_TRUE(WriteAndLoad<SysVoiceKeyMstTable>(
      "key,num,group,comment,master_release_label_id\nSys_A,15,2,note,1\nSys_B,15,3,,1\n"));
  EXPECT_EQ(SysVoiceKeyMstTable::Get("Sys_A")->Num(), 15u);
  EXPECT_EQ(SysVoiceKeyMstTable::Get("Sys_B")->Group(), 3u);
  // Indexes count from 0, so the second row is at 1.
  EXPECT_EQ(SysVoiceKeyMstTable::GetIndex("Sys_B"), 1);
}

}  // namespace
}  // namespace Tarsk
