/*
 * Checks the chat section through real writes and reads: its defaults, the survival of chapter
 * state, the states of an option list, and the handling of stored text that doesn't fit. Some
 * tests write raw JSON with SaveDataUtil::Write and then call Load, which reaches cases the
 * setters cannot produce.
 */
#include "tarsk/data/save/ChatSaveData.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/save/SaveTesting.h"

namespace {

using Lumeva::Scripts::Chat::ChatSaveData;
using Tarsk::Data::SaveData::SaveDataUtil;

class ChatSaveDataTest : public ::Testing::EngineTest {};

TEST_F(ChatSaveDataTest, NewSectionHasTheDefaults) {
  const auto save = ChatSaveData::Load();
  EXPECT_EQ(save.PrevSelectGroup(), Tarsk::BAND_CATEGORY::TRUV);
  EXPECT_FALSE(save.IsTalkSpeedUp());
  EXPECT_FALSE(save.Filter().IsEnable());
  EXPECT_EQ(save.LoadProgress("lumina_001"), "empty");
  // A chapter without an entry gives an empty list, not nullopt, which is kept for finished
  // chapters.
  EXPECT_EQ(save.LoadTalkOptions("lumina_001"), std::vector<std::string>{});
}

TEST_F(ChatSaveDataTest, ChapterStateFilterAndSwitchesSurviveAWriteAndRead) {
  auto save = ChatSaveData::Load();
  save.SaveProgress("lumina_001", "t07");
  save.SaveTalkOptions("lumina_001", "t05a");
  save.SaveTalkOptions("lumina_001", "t08");
  save.SaveTalkOptions("lumina_001", "t05a");  // kept once
  save.SaveProgress("aoi_001", "t03");
  // Replaces the "t03" just stored with "" and leaves an entry without a list.
  save.ClearData("aoi_001");
  save.Filter().m_Newest = true;
  save.Filter().m_CharacterList = {101, 103};
  save.PrevSelectGroup(Tarsk::BAND_CATEGORY::PLOMRE);
  // This is the only save in the test, so the values read below also show that it writes the edits
  // made before it.
  save.ChangeTalkSpeed();  // saves

  const auto read = ChatSaveData::Load();
  EXPECT_EQ(read.LoadProgress("lumina_001"), "t07");
  EXPECT_EQ(read.LoadTalkOptions("lumina_001"), (std::vector<std::string>{"t05a", "t08"}));
  // A finished chapter: progress "" and a missing option list.
  EXPECT_EQ(read.LoadProgress("aoi_001"), "");
  EXPECT_EQ(read.LoadTalkOptions("aoi_001"), std::nullopt);
  EXPECT_TRUE(read.Filter().m_Newest);
  EXPECT_TRUE(read.Filter().IsEnableSearch());
  EXPECT_EQ(read.Filter().m_CharacterList, (std::vector<std::uint32_t>{101, 103}));
  EXPECT_EQ(read.PrevSelectGroup(), Tarsk::BAND_CATEGORY::PLOMRE);
  EXPECT_TRUE(read.IsTalkSpeedUp());
  // The stored names are the section's own.
  const auto text = SaveDataUtil::LoadText(ChatSaveData::FileName)->Text;
  // Looks at the raw text because a key renamed in both ToJson and FromJson would still pass the
  // checks above, yet stored files would lose that value.
  for (const char* key : {"\"m_SaveChapterProgress\":{\"dictionary\":[", "\"m_SaveChapterTalkOptions\":{\"dictionary\":[",
                          "{\"key\":\"aoi_001\",\"value\":null}", "\"m_Filter\":{", "\"m_PrevSelectGroup\":2"})
    EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
}

TEST_F(ChatSaveDataTest, ClearTalkOptionsEmptiesAndSavingAgainCreatesTheList) {
  auto save = ChatSaveData::Load();
  save.SaveTalkOptions("k", "a");
  save.ClearTalkOptions("k");
  EXPECT_EQ(save.LoadTalkOptions("k"), std::vector<std::string>{});
  // Leaves "k" with no list, so the next SaveTalkOptions has to create one, and "a" must not come
  // back.
  save.ClearData("k");
  save.SaveTalkOptions("k", "b");
  EXPECT_EQ(save.LoadTalkOptions("k"), std::vector<std::string>{"b"});
}

TEST_F(ChatSaveDataTest, AStoredRecordThatDoesNotFitGivesTheDefaults) {
  // In order: a repeated key, a number where a list belongs, and a string where a bool belongs.
  const struct {
    const char* json;
  } cases[] = {{R"({"m_SaveChapterTalkOptions":{"dictionary":[{"key":"a","value":[]},{"key":"a","value":[]}]}})"},
               {R"({"m_SaveChapterTalkOptions":{"dictionary":[{"key":"a","value":7}]}})"},
               {R"({"m_IsTalkSpeedUp":"yes"})"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(SaveDataUtil::Write(ChatSaveData::FileName, c.json));
    const auto save = ChatSaveData::Load();
    EXPECT_FALSE(save.IsTalkSpeedUp()) << c.json;
    // In the first case one entry was already accepted before the repeat, so an empty map shows
    // that Load drops the partly read record.
    EXPECT_TRUE(save.ChapterTalkOptions().empty()) << c.json;
  }
  // An unknown group number replaces only that field and doesn't reject the record.
  ASSERT_TRUE(SaveDataUtil::Write(ChatSaveData::FileName, R"({"m_PrevSelectGroup":99})"));
  EXPECT_EQ(ChatSaveData::Load().PrevSelectGroup(), Tarsk::BAND_CATEGORY::TRUV);
}

}  // namespace
