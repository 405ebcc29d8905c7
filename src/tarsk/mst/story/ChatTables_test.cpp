// Chat queries over the chat rows and the player's progress records, and the rows' derived
// members.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/ChatProgressSource.h"
#include "tarsk/mst/story/ChatTables.h"

namespace Tarsk {
namespace {

using MstTesting::Ids;
using MstTesting::WriteAndLoad;

// The column line that the tests put in front of their rows. A row's values must follow this
// order, and a column left out stays as an empty field between its commas.
constexpr const char* kChatHeader =
    "id,title,type,category,chat_chara_id,bg_color_code,header_color_code,master_release_label_id\n";
constexpr const char* kRoomHeader =
    "id,master_chat_id,room_id,hash_tag,first_line_value,icon_path,appear_chara_id_list,master_release_label_id\n";
constexpr const char* kChapterHeader =
    "id,master_chat_id,room_id,chapter_id,script_key,title,first_line_value,notice_value,appear_stamp_id_list,"
    "master_release_label_id\n";

class ChatTablesTest : public ::Testing::EngineTest {
 protected:
  // The lambda holds its own copy of the records and returns a fresh one at each call, so the
  // argument may go away. A second call replaces the first provider, which lets a test change the
  // progress midway.
  void SetProgress(std::vector<ChatProgressRecord> records) {
    ChatProgressSource::SetProvider([records] { return records; });
  }
};

// The rows are out of id order on purpose of the checks below: queries over the table keep table
// order, while queries over progress sort by chat id.
TEST_F(ChatTablesTest, ChatsByMatchingGroup) {
  // Chat 10 is a personal chat of VALDIMOURA, 11 a group chat of PLOMRE, and so on.
  ASSERT_TRUE(WriteAndLoad<ChatMstTable>(std::string(kChatHeader) +
                                         "11,,1,PLOMRE,0,,,1\n"
                                         "10,,0,VALDIMOURA,7,,,1\n"
                                         "12,,0,OSKREL,0,,,1\n"
                                         "13,,1,TRUV,0,,,1\n"
                                         "14,,1,NONE,0,,,1\n"
                                         "15,,1,OTHER,0,,,1\n"
                                         "16,,0,PLOMRE,8,,,1\n"
                                         "17,,1,OSKREL,0,,,1\n"
                                         "18,,1,VALDIMOURA,0,,,1\n"));
  // TRUV and PLOMRE give 1 and 2. OSKREL, VALDIMOURA, NONE and OTHER all fold into 6, which is
  // listed once.
  EXPECT_EQ(ChatMstTable::GetCategoryIdList(), (std::vector<std::int32_t>{1, 2, 6}));
  // 5 is no main group, so it asks for OTHER and finds chats 14, 15, 17 and 18. Chats 10 and 12
  // fold the same way but have type 0 and stay out.
  EXPECT_EQ(Ids(ChatMstTable::GetCategory(5)), (std::vector<std::uint32_t>{14, 15, 17, 18}));
  // Chat 16 is in the same group but has type 0.
  EXPECT_EQ(Ids(ChatMstTable::GetCategory(2)), (std::vector<std::uint32_t>{11}));
  // 3 is a main group of its own that no chat here belongs to, so it does not fall back to OTHER.
  EXPECT_TRUE(ChatMstTable::GetCategory(3).empty());

  EXPECT_TRUE(ChatMstTable::GetProgressList().empty());  // no progress provider
  // Progress in chats 16, 10, 12 and the unknown chat 99.
  SetProgress({{16, 1, 1, 0, 5}, {99, 1, 1, 1, 5}, {10, 1, 1, 1, 5}, {12, 1, 1, 0, 5}, {10, 1, 2, 0, 6}});
  // Chat 10 has two records but appears once, chat 99 is dropped, and the order is that of the
  // ids, although the records begin with 16.
  EXPECT_EQ(Ids(ChatMstTable::GetProgressList()), (std::vector<std::uint32_t>{10, 12, 16}));
  // Chat 12 has no partner; chat 99 has no row.
  EXPECT_EQ(Ids(ChatMstTable::GetOpenCharaList(7)), (std::vector<std::uint32_t>{10}));
  // Chat 11 is in this group too, but it has no progress record.
  EXPECT_EQ(Ids(ChatMstTable::GetOpenCharaList(2)), (std::vector<std::uint32_t>{16}));
}

TEST_F(ChatTablesTest, ChatColours) {
  struct Case {
    const char* code;
    float r, g, b;
  };
  // 0x80 is 128, hence 128 / 255. The first two digits of the eight-digit code do not affect the
  // result; surrounding spaces and lower case are accepted. A "#" or "0x" prefix, an empty code
  // and ten digits all give black.
  const Case cases[] = {
      {"FF8000", 1.0f, 128.0f / 255.0f, 0.0f}, {"80FF8000", 1.0f, 128.0f / 255.0f, 0.0f},
      {" 00ff00 ", 0.0f, 1.0f, 0.0f},         {"#FF8000", 0.0f, 0.0f, 0.0f},
      {"0xFF8000", 0.0f, 0.0f, 0.0f},         {"", 0.0f, 0.0f, 0.0f},
      {"FF80001234", 0.0f, 0.0f, 0.0f},
  };
  std::string csv = kChatHeader;
  // The index of a case becomes its chat id, so Get(i) below finds the row built from cases[i].
  // The same code fills both colour columns.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    csv += std::to_string(i) + ",,0,TRUV,0,\"" + cases[i].code + "\",\"" + cases[i].code + "\",1\n";
  ASSERT_TRUE(WriteAndLoad<ChatMstTable>(csv));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto chat = ChatMstTable::Get(static_cast<std::uint32_t>(i));
    for (const Engine::Color& c : {chat->BgColor(), chat->HeaderColor()}) {
      EXPECT_FLOAT_EQ(c.r, cases[i].r) << cases[i].code;
      EXPECT_FLOAT_EQ(c.g, cases[i].g) << cases[i].code;
      EXPECT_FLOAT_EQ(c.b, cases[i].b) << cases[i].code;
      // Alpha is 1 in each case, for the black results and the eight-digit code as well.
      EXPECT_FLOAT_EQ(c.a, 1.0f) << cases[i].code;
    }
  }
}

TEST_F(ChatTablesTest, ParsedLists) {
  ASSERT_TRUE(WriteAndLoad<ChatRoomMstTable>(std::string(kRoomHeader) +
                                             "1,1,1,,,,\"101, 102,x,,101\",1\n"
                                             "2,1,2,,,,,1\n"
                                             "3,1,3,,,,\" 7 ,4294967296,-1,8\",1\n"));
  EXPECT_EQ(ChatRoomMstTable::Get(1)->CharaIdList(), (std::vector<std::uint32_t>{101, 102}));
  // Equal addresses show that the second call returns the stored list and does not build a new
  // one.
  EXPECT_EQ(&ChatRoomMstTable::Get(1)->CharaIdList(), &ChatRoomMstTable::Get(1)->CharaIdList());
  EXPECT_TRUE(ChatRoomMstTable::Get(2)->CharaIdList().empty());
  // 4294967296 is 2^32, one more than a 32-bit unsigned number can hold, and -1 has a sign, so
  // both are skipped; 7 is read despite its spaces.
  EXPECT_EQ(ChatRoomMstTable::Get(3)->CharaIdList(), (std::vector<std::uint32_t>{7, 8}));

  ASSERT_TRUE(WriteAndLoad<ChatChapterMstTable>(std::string(kChapterHeader) +
                                                "1,1,1,1,,,,,,1\n"
                                                "2,1,1,2,,,,,\"a,,b\",1\n"
                                                "3,1,1,3,,,,,\" a \",1\n"));
  // An empty stamp text gives one empty name, whereas the empty character text of room 2 above
  // gives no id at all.
  EXPECT_EQ(ChatChapterMstTable::Get(1)->StampIdList(), (std::vector<std::string>{""}));
  EXPECT_EQ(ChatChapterMstTable::Get(2)->StampIdList(), (std::vector<std::string>{"a", "", "b"}));
  // The spaces stay part of the name, so a search for "a" would not find this chapter.
  EXPECT_EQ(ChatChapterMstTable::Get(3)->StampIdList(), (std::vector<std::string>{" a "}));
}

// Covers the three ways a lookup can end: chat 1 has a partner with a row, chat 2 names partner 9
// without a row, and room 2 belongs to chat 3, which has no row itself.
TEST_F(ChatTablesTest, RoomsAndChaptersTakeGroupAndPartnerFromTheirChat) {
  ASSERT_TRUE(WriteAndLoad<ChatMstTable>(std::string(kChatHeader) + "1,,0,ULVENA,5,,,1\n2,,1,TRUV,9,,,1\n"));
  ASSERT_TRUE(WriteAndLoad<ChatCharacterMstTable>(
      "id,character_id,group,name,master_release_label_id\n5,105,1,Yuzu,1\n"));
  ASSERT_TRUE(WriteAndLoad<ChatRoomMstTable>(std::string(kRoomHeader) + "1,1,1,,First,,,1\n2,3,1,,Orphan,,,1\n3,2,1,,,,,1\n"));
  ASSERT_TRUE(WriteAndLoad<ChatChapterMstTable>(std::string(kChapterHeader) + "1,1,1,1,,,,Notice,,1\n"));

  auto room = ChatRoomMstTable::Get(1);
  EXPECT_EQ(room->Category(), BAND_CATEGORY::ULVENA);
  EXPECT_EQ(room->CharacterId(), 5u);
  EXPECT_EQ(room->CharacterName(), "Yuzu");
  // Read through the interface, a room answers NoticeValue with its first line, while a chapter,
  // tested below, has a notice column of its own.
  const IChatData& roomData = *room;
  EXPECT_EQ(roomData.NoticeValue(), "First");

  auto orphan = ChatRoomMstTable::Get(2);  // chat 3 has no row
  EXPECT_EQ(orphan->Category(), BAND_CATEGORY::NONE);
  EXPECT_EQ(orphan->CharacterId(), 0u);
  EXPECT_EQ(orphan->CharacterName(), "");
  EXPECT_EQ(ChatRoomMstTable::Get(3)->CharacterName(), "");  // chat character 9 has no row

  const IChatData& chapter = *ChatChapterMstTable::Get(1);
  EXPECT_EQ(chapter.NoticeValue(), "Notice");
  EXPECT_EQ(chapter.CharacterName(), "Yuzu");
  EXPECT_EQ(chapter.Category(), BAND_CATEGORY::ULVENA);

  EXPECT_EQ(ChatCharacterMstTable::GetChara(5)->Name(), "Yuzu");
  EXPECT_EQ(ChatCharacterMstTable::GetChara(0), nullptr);
  EXPECT_EQ(ChatCharacterMstTable::GetChara(6), nullptr);

  EXPECT_EQ(room->CreatedAt(), 0u);
  room->SetCreatedAt(1700000000);
  // The time was set through another handle to room 1, so reading it here shows that it is kept in
  // the row both handles refer to.
  EXPECT_EQ(ChatRoomMstTable::Get(1)->CreatedAt(), 1700000000u);
}

// Rows 12 and 13 share chat 1 and room number 3, so the lookup by numbers must settle on 12, the
// first in the table.
TEST_F(ChatTablesTest, OpenRoomsFollowTheProgressRecords) {
  ASSERT_TRUE(WriteAndLoad<ChatRoomMstTable>(std::string(kRoomHeader) +
                                             "10,1,1,,,,,1\n"
                                             "11,2,3,,,,,1\n"
                                             "12,1,3,,,,,1\n"
                                             "13,1,3,,second row of room 3,,,1\n"));
  // No provider is set yet, so the chat has no records and the result is nullopt, not an empty
  // list.
  EXPECT_FALSE(ChatRoomMstTable::GetOpenList(1).has_value());
  SetProgress({{1, 3, 1, 0, 1}, {2, 3, 1, 0, 1}, {1, 1, 1, 0, 1}, {1, 3, 2, 0, 1}, {1, 5, 1, 0, 1}});
  auto open = ChatRoomMstTable::GetOpenList(1);
  ASSERT_TRUE(open.has_value());
  // The records of chat 1 name rooms 3, 1, 3 and 5: room 3 gives row 12, room 1 gives row 10, the
  // repeated 3 is dropped and 5 has no row.
  EXPECT_EQ(Ids(*open), (std::vector<std::uint32_t>{12, 10}));
  SetProgress({{4, 9, 1, 0, 1}});
  ASSERT_TRUE(ChatRoomMstTable::GetOpenList(4).has_value());
  EXPECT_TRUE(ChatRoomMstTable::GetOpenList(4)->empty());  // records without room rows

  EXPECT_EQ(ChatRoomMstTable::Get(1, 3)->Id(), 12u);
  EXPECT_EQ(ChatRoomMstTable::Get(2, 3)->Id(), 11u);
  EXPECT_EQ(ChatRoomMstTable::Get(2, 1), nullptr);
  EXPECT_EQ(ChatRoomMstTable::Get(13)->FirstLineValue(), "second row of room 3");  // by key
}

// The room query runs before any progress is set and still finds rooms; the chapter query needs
// the records set further down.
TEST_F(ChatTablesTest, StampQueries) {
  ASSERT_TRUE(WriteAndLoad<ChatRoomMstTable>(std::string(kRoomHeader) + "20,2,1,,,,,1\n21,1,1,,,,,1\n22,1,2,,,,,1\n"));
  ASSERT_TRUE(WriteAndLoad<ChatChapterMstTable>(std::string(kChapterHeader) +
                                                "1,1,1,1,,,,,\"s1,s2\",1\n"
                                                "2,1,1,2,,,,,s2,1\n"
                                                "3,1,2,1,,,,,S1,1\n"
                                                "4,2,1,1,,,,,s1,1\n"
                                                "5,1,2,2,,,,,,1\n"));
  // Room number 1 of chat 2 comes first in the room table, for the chapters of both chats.
  EXPECT_EQ(Ids(ChatRoomMstTable::GetAvailableRoomListToStamp("s1")), (std::vector<std::uint32_t>{20}));
  // Only chapter 3 holds "S1" in upper case. Its room number is 2, and the first row with that
  // number is 22.
  EXPECT_EQ(Ids(ChatRoomMstTable::GetAvailableRoomListToStamp("S1")), (std::vector<std::uint32_t>{22}));
  // Chapter 5 has an empty stamp text, which counts as one empty name, so the empty id finds its
  // room.
  EXPECT_EQ(Ids(ChatRoomMstTable::GetAvailableRoomListToStamp("")), (std::vector<std::uint32_t>{22}));
  EXPECT_TRUE(ChatRoomMstTable::GetAvailableRoomListToStamp("s3").empty());

  EXPECT_TRUE(ChatChapterMstTable::GetAvailableChapterListToStamp("s1").empty());  // nothing released
  // Chapter 1 released and unread, chapter 4 read; chapter 2 has no record.
  SetProgress({{2, 1, 1, 1, 1}, {1, 1, 1, 0, 1}, {1, 2, 2, 0, 1}});
  // The result follows the chapter table, although the record for chapter 4 comes first, and the
  // read flag makes no difference.
  EXPECT_EQ(Ids(ChatChapterMstTable::GetAvailableChapterListToStamp("s1")), (std::vector<std::uint32_t>{1, 4}));
  // Chapters 1 and 2 both hold "s2", but only chapter 1 has a record.
  EXPECT_TRUE(ChatChapterMstTable::GetAvailableChapterListToStamp("s2").size() == 1);
  // The record with room 2 and chapter 2 releases row 5, whose empty stamp text matches the empty
  // id.
  EXPECT_EQ(Ids(ChatChapterMstTable::GetAvailableChapterListToStamp("")), (std::vector<std::uint32_t>{5}));

  EXPECT_EQ(ChatChapterMstTable::Get(1, 2, 1)->Id(), 3u);
  EXPECT_EQ(ChatChapterMstTable::Get(2, 1, 2), nullptr);
  // Only the three numbers of the record are used for the lookup; its read flag and time play no
  // part.
  EXPECT_EQ(ChatChapterMstTable::Get(ChatProgressRecord{2, 1, 1, 0, 0})->Id(), 4u);
  EXPECT_EQ(ChatChapterMstTable::Get(5)->ChapterId(), 2u);  // by key
}

// Has the two things the IsEnableFilter template asks of a filter, IsEnableSearch() and
// m_CharacterList. The three flags matter here only in so far as they switch the search on.
struct Filter {
  bool m_New = false;
  bool m_Update = false;
  bool m_Already = false;
  std::vector<std::uint32_t> m_CharacterList;
  bool IsEnableSearch() const { return m_New || m_Update || m_Already || !m_CharacterList.empty(); }
};

TEST_F(ChatTablesTest, RoomFilterByCharacters) {
  ASSERT_TRUE(WriteAndLoad<ChatRoomMstTable>(std::string(kRoomHeader) + "1,1,1,,,,\"3,4\",1\n"));
  auto room = ChatRoomMstTable::Get(1);
  struct Case {
    Filter filter;
    bool expected;
  };
  // The room holds characters 3 and 4. The first case has the search off, and the second has it on
  // but names nobody, so both pass. 5 and 6 are not in the room, while in the last case 4 alone is
  // enough.
  const Case cases[] = {
      {{}, true},
      {{true, false, false, {}}, true},
      {{false, false, false, {5, 6}}, false},
      {{false, false, true, {5, 4}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(room->IsEnableFilter(c.filter), c.expected);
}

}  // namespace
}  // namespace Tarsk
