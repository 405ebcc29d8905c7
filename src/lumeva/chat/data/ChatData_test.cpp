// The chat's own data: the line breaking of talk texts, the chat state against pushed server
// records, the chapter script reader and its map, and the sprite name rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "lumeva/chat/data/ChatLoader.h"
#include "lumeva/chat/data/ChatTalkData.h"
#include "lumeva/chat/data/ChatUtil.h"
#include "lumeva/chat/data/MngChatData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/mst/story/ChatTables.h"

namespace {

using Lumeva::Chat::ChatLoader;
using Lumeva::Chat::ChatScriptError;
using Lumeva::Chat::ChatTalkMst;
using Lumeva::Chat::ChatTalkMstTable;
using Lumeva::Chat::MngChatData;
using Lumeva::Scripts::Chat::ChatUtil;
using Progress = MngChatData::ChatProgress;

// Breaks already in the text are kept, and each piece between them is cut on its own, so 60
// letters give lines of 24, 24 and 12. In the last case 23 letters are followed by a character of
// four bytes: it stays whole at the end of the first line, and only the b moves to the next.
TEST(ChatUtilTest, LongTextsAreCutIntoLinesOf24Units) {
  const std::string a24(24, 'a'), a25(25, 'a'), a60(60, 'a'), a30(30, 'b');
  // Built in a loop because the count constructor of std::string repeats a single char, and this
  // character takes three bytes.
  const std::string jp24 = [] {
    std::string s;
    for (int i = 0; i < 24; ++i) s += "あ";
    return s;
  }();
  const struct {
    std::string in, out;
  } cases[] = {
      {a24, a24},
      {a25, std::string(24, 'a') + "\na"},
      {a60, std::string(24, 'a') + "\n" + std::string(24, 'a') + "\n" + std::string(12, 'a')},
      {"abc\n\n" + a30, "abc\n" + std::string(24, 'b') + "\n" + std::string(6, 'b')},  // the empty line goes
      {"short\nline", "short\nline"},
      {jp24, jp24},                                       // 24 characters of three bytes each
      {jp24 + "い", jp24 + "\nい"},
      {std::string(23, 'a') + "\xF0\x9F\x8C\x9F" + "b", std::string(23, 'a') + "\xF0\x9F\x8C\x9F" + "\nb"},  // a pair is not split
  };
  for (const auto& c : cases) EXPECT_EQ(ChatUtil::CreateMessage(c.in), c.out) << c.in;
  // An empty text gives an empty list, not a list holding one empty string.
  EXPECT_TRUE(ChatUtil::SubstringAtCount("", 24).empty());
  EXPECT_EQ(ChatUtil::SubstringAtCount("abcde", 2), (std::vector<std::string>{"ab", "cd", "e"}));
}

// Groups without a tab of their own, NONE included, fall into OTHER, and OTHER maps to itself.
TEST(ChatUtilTest, OnlyTheMainGroupsHaveTabsOfTheirOwn) {
  using B = Tarsk::BAND_CATEGORY;
  const std::pair<B, B> cases[] = {{B::TRUV, B::TRUV},    {B::PLOMRE, B::PLOMRE}, {B::KORVENDA, B::KORVENDA}, {B::ULVENA, B::ULVENA},
                                   {B::NONE, B::OTHER},   {B::VALDIMOURA, B::OTHER}, {B::OSKREL, B::OTHER},    {B::OTHER, B::OTHER}};
  for (const auto& [in, out] : cases) EXPECT_EQ(ChatUtil::GetMatchingGroup(in), out) << static_cast<int>(in);
  Lumeva::Scripts::Chat::ChatConfig config;
  EXPECT_EQ(config.GetTalkSpeed(false), 1u);
  EXPECT_EQ(config.GetTalkSpeed(true), 5u);
}

class MngChatDataTest : public ::Testing::EngineTest {
 protected:
  // The base fixture is set up before the tables are loaded. A failed ASSERT here ends SetUp, and
  // gtest then skips the test body, so no test runs on half-loaded tables.
  void SetUp() override {
    EngineTest::SetUp();
    using Tarsk::MstTesting::WriteAndLoad;
    using Tarsk::SampleTesting::ReadSource;
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatMstTable>(ReadSource("Mst/chat")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatStampMstTable>(ReadSource("Mst/chat_stamp")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatAttachmentMstTable>(ReadSource("Mst/chat_attachment")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatChapterMstTable>(ReadSource("Mst/chat_chapter")));
  }
  // The arguments are chat, room, chapter, read flag and time. Tests that don't depend on time
  // leave it at 100, so all their records tie.
  static Progress P(std::uint32_t chat, std::uint32_t room, std::uint32_t chapter, std::uint8_t read, std::uint64_t at = 100) {
    return {chat, room, chapter, read, at};
  }
  // Both updates get the same list, the hash first, so the state under test comes from one set of
  // records.
  static void Push(std::vector<Progress> list) {
    MngChatData::UpdateProgressHash(list);
    MngChatData::UpdateProgress(list);
  }
};

// Room 1/1 has chapter 1 read and chapter 2 unread, so it stands at 2. Room 1/2 has read nothing
// and stands at 1. Room 2/1 has read both, which would make 3, but its newest record is 2. A room
// with no records gives 0 for both values.
TEST_F(MngChatDataTest, CurrentChapterFollowsTheLastReadEntryCappedAtTheNewest) {
  Push({P(1, 1, 1, 1, 10), P(1, 1, 2, 0, 20), P(1, 2, 1, 0, 30), P(2, 1, 1, 1, 40), P(2, 1, 2, 1, 50)});
  const struct {
    std::uint32_t chat, room, current, max;
  } cases[] = {{1, 1, 2, 2}, {1, 2, 1, 1}, {2, 1, 2, 2}, {9, 9, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MngChatData::GetCurrentChapter(c.chat, c.room), c.current) << c.chat << "/" << c.room;
    EXPECT_EQ(MngChatData::GetMaxChapter(c.chat, c.room), c.max) << c.chat << "/" << c.room;
    // Expected for each row, also for the unknown room, where current and newest are both 0.
    EXPECT_TRUE(MngChatData::IsUpdateChapter(c.chat, c.room));
  }
  // The table is keyed by chat, then room, and keeps the uncapped value. The cap shows only
  // through GetCurrentChapter, so code reading the table directly must expect a chapter that has
  // no record yet.
  EXPECT_EQ(MngChatData::ChatProgressTable().at(2).at(1), 3u);  // one past the last read, before the cap
  EXPECT_TRUE(MngChatData::IsUnreadChapter(1, 1));
  EXPECT_FALSE(MngChatData::IsUnreadChapter(2, 1));
  // A room with no records counts as having nothing unread.
  EXPECT_FALSE(MngChatData::IsUnreadChapter(9, 9));
  // Five records leave two ids: repeated ones are listed once.
  EXPECT_EQ(MngChatData::ReleaseIdList(), (std::vector<std::uint32_t>{1, 2}));
}

// Records of one room need not be adjacent. Chapter 1 is read, which stores 2; chapter 2 is
// unread, so the second run adds nothing and 2 remains. Room 2 in between keeps its own value of
// 1.
TEST_F(MngChatDataTest, ARoomSplitInTheListGoesOnFromItsStoredValue) {
  Push({P(1, 1, 1, 1), P(1, 2, 1, 0), P(1, 1, 2, 0)});
  // The second run of room 1 starts from 2 (stored by the first run), not from its chapter.
  EXPECT_EQ(MngChatData::ChatProgressTable().at(1).at(1), 2u);
  EXPECT_EQ(MngChatData::ChatProgressTable().at(1).at(2), 1u);
}

// Time decides, not the chapter number or the place in the list. Chapters 1 and 3 tie at 50 and
// the later one wins; chapter 2 stands last but loses with 40.
TEST_F(MngChatDataTest, TheNewestOfEqualTimesIsTheLaterEntry) {
  Push({P(1, 1, 1, 0, 50), P(1, 1, 3, 0, 50), P(1, 1, 2, 0, 40)});
  // Must be an ASSERT, as the next line dereferences the pointer. A room with no record gives
  // null, so callers have to check.
  ASSERT_NE(MngChatData::GetNewestRoomProgress(1, 1), nullptr);
  EXPECT_EQ(MngChatData::GetNewestRoomProgress(1, 1)->chapter_id, 3u);
  EXPECT_EQ(MngChatData::GetNewestRoomProgress(1, 9), nullptr);
}

TEST_F(MngChatDataTest, ReadingAdvancesTheRoomOnlyToAKnownChapter) {
  Push({P(1, 1, 1, 0), P(1, 1, 2, 0)});
  EXPECT_FALSE(MngChatData::IsOpenChapter(1, 1, 1));
  MngChatData::ReadChapter(1, 1, 1);
  EXPECT_TRUE(MngChatData::IsOpenChapter(1, 1, 1));
  // ReadChapter has only marked the record; it is this call that moves the stored value, here from
  // 1 to 2.
  MngChatData::AddChapterProgress(1, 1);
  EXPECT_EQ(MngChatData::ChatProgressTable().at(1).at(1), 2u);
  // Chapter 2 has not been read here: a record of the stored chapter is enough to advance.
  MngChatData::AddChapterProgress(1, 1);  // 2 is released: 3
  EXPECT_EQ(MngChatData::ChatProgressTable().at(1).at(1), 3u);
  MngChatData::AddChapterProgress(1, 1);  // no record of chapter 3: stays
  EXPECT_EQ(MngChatData::ChatProgressTable().at(1).at(1), 3u);
  EXPECT_EQ(MngChatData::GetCurrentChapter(1, 1), 2u);  // capped
  EXPECT_TRUE(MngChatData::IsReleased(2));              // any chat or room
  EXPECT_FALSE(MngChatData::IsReleased(7));
}

// Chapter 2 also exists in room 1/2 and in chat 2, so a match on fewer than all three ids would
// open a wrong record.
TEST_F(MngChatDataTest, ReadingAChapterMarksThatChapterOfThatRoomOnly) {
  Push({P(1, 1, 1, 0), P(1, 1, 2, 0), P(1, 1, 3, 0), P(1, 2, 2, 0), P(2, 1, 2, 0)});
  MngChatData::ReadChapter(1, 1, 2);  // not the room's first
  const struct {
    std::uint32_t chat, room, chapter;
    bool open;
  } cases[] = {{1, 1, 1, false}, {1, 1, 2, true}, {1, 1, 3, false}, {1, 2, 2, false}, {2, 1, 2, false}};
  for (const auto& c : cases)
    EXPECT_EQ(MngChatData::IsOpenChapter(c.chat, c.room, c.chapter), c.open) << c.chat << "/" << c.room << "/" << c.chapter;
  MngChatData::ReadChapter(1, 1, 9);  // a chapter the room has no record of: nothing changes
  EXPECT_FALSE(MngChatData::IsOpenChapter(1, 1, 1));
  EXPECT_FALSE(MngChatData::IsOpenChapter(1, 1, 3));
}

TEST_F(MngChatDataTest, StampsByOrderAttachmentsAppendedAndInitKeepsTheRooms) {
  // The ids are pushed out of order on purpose: the list does not follow the order in which they
  // arrive.
  MngChatData::UpdateStampHash({5, 1, 3});
  EXPECT_EQ(MngChatData::StampIdList(), (std::vector<std::string>{"stamp_001", "stamp_003", "stamp_005"}));
  EXPECT_TRUE(MngChatData::IsAcquiredStamp("stamp_003"));
  EXPECT_FALSE(MngChatData::IsAcquiredStamp("stamp_002"));
  MngChatData::UpdateIllustHash({2});
  // Id 2 is already held and is not added twice; id 1 goes to the end, so the list keeps the order
  // of arrival.
  MngChatData::PushIllustHash({1, 2});
  EXPECT_EQ(MngChatData::AttachmentIdList(), (std::vector<std::string>{"chat_t_0002", "chat_t_0001"}));
  MngChatData::UpdateRoomIdList({1, 2});
  MngChatData::UpdateSelectedTalkKeyHash({"a", "b", "a"});
  MngChatData::UpdateGotItemIdHash({1});
  Push({P(1, 1, 1, 0)});
  // Each list checked below was filled first, so its being empty is the work of Init. The room
  // list is the one that survives.
  MngChatData::Init();
  EXPECT_TRUE(MngChatData::ProgressList().empty());
  EXPECT_TRUE(MngChatData::StampIdList().empty());
  EXPECT_TRUE(MngChatData::AttachmentIdList().empty());
  EXPECT_TRUE(MngChatData::SelectedTalkKeyList().empty());
  EXPECT_TRUE(MngChatData::GotItemIdList().empty());
  EXPECT_EQ(MngChatData::RoomList(), (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(MngChatDataTest, UnreadMembersByGroupAndChatType) {
  using Lumeva::Chat::CHAT_TYPE;
  Push({P(1, 1, 1, 0), P(101, 1, 1, 1), P(2, 1, 1, 1)});  // only the group chat of group 1 is unread
  EXPECT_TRUE(MngChatData::IsUnreadMember(1, CHAT_TYPE::GROUP));
  EXPECT_FALSE(MngChatData::IsUnreadMember(1, CHAT_TYPE::PERSONAL));
  // NUM asks across the chat types: one unread chat is enough for group 1.
  EXPECT_TRUE(MngChatData::IsUnreadMember(1, CHAT_TYPE::NUM));
  EXPECT_FALSE(MngChatData::IsUnreadMember(2, CHAT_TYPE::NUM));
}

// ---- scripts ----

std::string ChatDataRead(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ChatScriptTest, EverySampleScriptReadsAndPointsAtGroupsOfItsOwn) {
  int scripts = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(LUMEVA_CONTENT_DIR) / "chat")) {
    if (entry.path().extension() != ".json") continue;
    ++scripts;
    const auto mst = ChatTalkMst::Parse(ChatDataRead(entry.path()));
    const auto dict = ChatTalkMstTable::CreateScriptDict(mst.List);
    // CreateScriptDict returns null for an empty list, and the loops below dereference the result.
    ASSERT_NE(dict, nullptr) << entry.path();
    for (const auto& key : dict->Keys())
      for (const auto& e : *dict->Find(key))
        if (!e->next_talk_key.empty()) {
          // A next key must name a group of the same script, or the talk would have nowhere to go
          // on to.
          EXPECT_NE(dict->Find(e->next_talk_key), nullptr) << entry.path() << ": " << e->next_talk_key;
        }
  }
  // The exact count keeps the test from passing on an empty folder; it has to change whenever a
  // sample script is added or removed.
  EXPECT_EQ(scripts, 6);
}

// Elements with the same key form one group, and the keys keep the order of first appearance. The
// key is filled in per element, not per group: the second b has none of its own and takes c from
// the element after it.
TEST(ChatScriptTest, EmptyNextKeysTakeTheFollowingElementsKey) {
  const auto mst = ChatTalkMst::Parse(R"({"talks":[
    {"talk_key":"a","speaker":2,"message_value":"hi"},
    {"talk_key":"b","speaker":1,"message_value":"x","next_talk_key":"c"},
    {"talk_key":"b","speaker":1,"message_value":"y"},
    {"talk_key":"c","speaker":0,"message_type":4,"message_value":"still_001","input_wait_sec":0.5}]})");
  const auto dict = ChatTalkMstTable::CreateScriptDict(mst.List);
  ASSERT_NE(dict, nullptr);
  EXPECT_EQ(dict->Keys(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(dict->Find("a")->front()->next_talk_key, "b");
  EXPECT_EQ(dict->Find("b")->at(0)->next_talk_key, "c");
  EXPECT_EQ(dict->Find("b")->at(1)->next_talk_key, "c");  // the following element's key
  EXPECT_EQ(dict->Find("c")->front()->next_talk_key, "");  // the last keeps it empty
  EXPECT_EQ(dict->Find("c")->front()->message_type, Lumeva::Chat::MESSAGE::STILL);
  EXPECT_EQ(ChatTalkMstTable::CreateScriptDict({}), nullptr);
}

TEST(ChatScriptTest, TheReaderRefusesWhatDoesNotFit) {
  std::string many = R"({"talks":[)";
  for (int i = 0; i < 1001; ++i) many += std::string(i ? "," : "") + R"({"talk_key":"k"})";
  many += "]}";
  // The cases cover the wrong shape, a missing, empty or non-text key, enum values just outside
  // their range, waits below zero or too long, ids that are fractions or exceed 32 bits, and
  // excess in text length, nesting, element count and file size.
  const std::string cases[] = {
      "not json",
      "[]",
      R"({"talks":{}})",
      R"({"talks":[{"speaker":1}]})",
      R"({"talks":[{"talk_key":""}]})",
      R"({"talks":[{"talk_key":"a","speaker":3}]})",
      R"({"talks":[{"talk_key":"a","message_type":5}]})",
      R"({"talks":[{"talk_key":"a","message_type":-1}]})",
      R"({"talks":[{"talk_key":"a","view_wait_sec":-1}]})",
      R"({"talks":[{"talk_key":"a","input_wait_sec":61}]})",
      R"({"talks":[{"talk_key":"a","character_id":1.5}]})",
      R"({"talks":[{"talk_key":"a","character_id":99999999999}]})",
      R"({"talks":[{"talk_key":7}]})",
      R"({"talks":[{"talk_key":"a","message_value":")" + std::string(5000, 'x') + R"("}]})",
      R"({"talks":[[[[[[1]]]]]]})",
      many,
      std::string(ChatTalkMst::kMaxBytes + 1, ' '),
  };
  // Only ChatScriptError counts; another exception type fails the test. The message is cut to 80
  // characters because some inputs are very long.
  for (const auto& c : cases) EXPECT_THROW(ChatTalkMst::Parse(c), ChatScriptError) << c.substr(0, 80);
}

TEST(ChatLoaderTest, FullAndThumbnailNamesMapBothWays) {
  EXPECT_EQ(ChatLoader::FullName("chat_t_0001"), "chat_f_0001");
  EXPECT_EQ(ChatLoader::ThumbnailName("chat_f_0001"), "chat_t_0001");
  EXPECT_EQ(ChatLoader::ThumbnailName("chat_t_0001"), "chat_t_0001");
  // Each "_t_" is replaced, not just the first, so a name with that part elsewhere changes there
  // too.
  EXPECT_EQ(ChatLoader::FullName("a_t_b_t_c"), "a_f_b_f_c");
}

}  // namespace
