/*
 * Checks the path from character and key rows to voice ids, sheet names and sound rows, then the
 * table that stores such rows, the reading of scenario text and the rules for sheet names. Only
 * the key row test loads master tables; the others work on values built in place.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/SoundDatabase.h"
#include "tarsk/sound/SoundMstData.h"
#include "tarsk/sound/VoiceKeys.h"

namespace Tarsk {
namespace {

using Sound::SoundId;

struct NameCase {
  std::uint32_t chara, group;
  const char* sys;
  const char* part;
};

class VoiceKeyNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(VoiceKeyNames, PadButNeverCut) {
  const auto& c = GetParam();
  EXPECT_EQ(SysVoiceKey::ToCueSheetName(c.chara, c.group), c.sys);
  EXPECT_EQ(PartVoiceKey::ToCueSheetName(c.chara, c.group), c.part);
}

// Three digits are a least width: 7 becomes 007, while 1000 and 1234 keep all four digits.
INSTANTIATE_TEST_SUITE_P(Cases, VoiceKeyNames,
                         ::testing::Values(NameCase{12, 1, "SYS_012_001", "PART_012_001"},
                                           NameCase{7, 2, "SYS_007_002", "PART_007_002"},
                                           NameCase{1000, 2, "SYS_1000_002", "PART_1000_002"},
                                           NameCase{0, 1234, "SYS_000_1234", "PART_000_1234"}));

TEST(VoiceKeyIds, IdsAndCueNames) {
  EXPECT_EQ(SysVoiceKey::ToVoiceId(7, 3), SoundId(99000007, 3));
  // The base id is the category plus the character id: 98000000 + 7 = 98000007.
  EXPECT_EQ(PartVoiceKey::ToBaseId(7), 98000007u);
  EXPECT_EQ(SysVoiceKey::ToCueName(SoundId(99000007, 3)), "99000007_0003");
  EXPECT_EQ(SysVoiceKey::ToCueName(SoundId(5, 12345)), "00000005_12345");
}

class VoiceRowsTest : public ::Testing::EngineTest {};

TEST_F(VoiceRowsTest, KeyRowsMakeEveryCharactersVoices) {
  EXPECT_EQ(SysVoiceKey::GetVoiceId(7, "nope"), SoundId(0, 0));
  ASSERT_TRUE(MstTesting::WriteAndLoad<SysVoiceKeyMstTable>("key,num,group,comment,master_release_label_id\n"
                                                           "Hello,3,2,,1\nBye,4,1,,1\n"));
  EXPECT_EQ(SysVoiceKey::GetVoiceId(7, "Hello"), SoundId(99000007, 3));
  // The character has to be loaded first, since an unknown one gets no rows; character 8 below
  // shows that.
  ASSERT_TRUE(MstTesting::WriteAndLoad<CharacterMstTable>("id\n7\n"));
  const auto rows = Sound::VoiceMstData::CreateSysVoiceList(7);
  ASSERT_EQ(rows.size(), 2u);
  // For the "Hello" row, number 3 goes into the id and the cue name, and group 2 into the sheet
  // name.
  EXPECT_EQ(rows[0].SoundId(), SoundId(99000007, 3));
  EXPECT_EQ(rows[0].CueSheetName(), "SYS_007_002");
  EXPECT_EQ(rows[0].CueName(), "99000007_0003");
  EXPECT_FALSE(rows[0].IsAppend());
  EXPECT_TRUE(Sound::VoiceMstData::CreateSysVoiceList(8).empty());
}

TEST(SoundMstDataTableTest, ReplacesByIdAndClearsAppendedRows) {
  Sound::SoundMstDataTable t;
  t.Add(Sound::SoundMstData({1, 0}, SOUND_TYPE::VOICE, "A", "a", false));
  t.Add(Sound::SoundMstData({2, 0}, SOUND_TYPE::VOICE, "B", "b", true));
  // This has the id of the first row, so it replaces that row and the count stays at 2. Neither
  // version is appended, so Clear(true) removes just id 2.
  t.Add(Sound::SoundMstData({1, 0}, SOUND_TYPE::VOICE, "C", "c", false));
  ASSERT_EQ(t.Count(), 2u);
  EXPECT_EQ(t.Get({1, 0})->CueSheetName(), "C");
  t.Clear(true);
  EXPECT_EQ(t.Count(), 1u);
  EXPECT_TRUE(t.Get({1, 0}));
  t.Clear(false);
  EXPECT_EQ(t.Count(), 0u);
}

TEST(ScenarioVoiceTest, LinesBecomeAppendedRows) {
  // The first line ends in a carriage return that must not reach the cue name, and the blank line
  // makes no row. In the last line "x" does not parse, so the base id is 0, and the absent fourth
  // column gives an empty cue name.
  const std::string text = "100,1,SHEET,cue\r\n\nx,2,S2\n";
  const auto rows = Sound::VoiceMstData::CreateScenarioVoiceList(&text);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].SoundId(), SoundId(100, 1));
  EXPECT_EQ(rows[0].CueName(), "cue");
  EXPECT_TRUE(rows[0].IsAppend());
  EXPECT_EQ(rows[1].SoundId(), SoundId(0, 2));
  EXPECT_EQ(rows[1].CueName(), "");
  EXPECT_TRUE(Sound::VoiceMstData::CreateScenarioVoiceList(nullptr).empty());
}

TEST(SoundLocaterTest, OnlyPlainSheetNamesAreLocated) {
  // Refused are the empty name, the parent folder, both kinds of slash and a drive colon.
  for (const char* bad : {"", "..", "../x", "a/b", "a\\b", "C:x"}) EXPECT_FALSE(Sound::SoundLocater::IsPlainName(bad)) << bad;
  EXPECT_TRUE(Sound::SoundLocater::IsPlainName("BGM_SCENE"));
  Sound::SoundLocater locater;
  EXPECT_FALSE(locater.ToLocation(SOUND_TYPE::BGM, "../etc").IsValid);
  EXPECT_FALSE(locater.HasPlayableSoundFile("../etc"));
  // Backslashes in a given path come out as forward slashes.
  EXPECT_EQ(Sound::AudioAssetLocation("a\\b.cue", "").AcbFilePath, "a/b.cue");
  // The code counts even with other text around it.
  EXPECT_TRUE(Sound::MiddlewareError::IsHarmlessError("xx E2012101221 yy"));
  EXPECT_FALSE(Sound::MiddlewareError::IsHarmlessError("E2010"));
}

}  // namespace
}  // namespace Tarsk
