/*
 * Tests the song and song level tables by loading small CSV texts and reading the rows back. The
 * song test covers the derived release date; the level tests cover grouping, duplicates, reloads
 * and a load without an asset. The tables are static, so each test first loads the content it
 * needs.
 */
#include "tarsk/mst/music/MusicMstTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

class MusicMstTableTest : public ::Testing::EngineTest {};

TEST_F(MusicMstTableTest, ReleaseDateIsReadAsUtcAndShownInTheDisplayOffset) {
  struct Case {
    std::string text;
    std::int64_t unixTime;
  };
  // 1767225600 is midnight UTC on 2026-01-01. If the +05:00 suffix were honoured, the second case
  // would be five hours earlier, at 1767207600.
  const Case cases[] = {
      {"2026-01-01 00:00:00", 1767225600},
      {"2026-01-01 00:00:00+05:00", 1767225600},  // the clock reading counts as UTC
      {"", 0},
      {"not a date", 0},
  };
  std::string csv = "id,release_date_time\n";
  // Ids start at 1, so case i is row i + 1. The text is quoted, which makes the empty case an
  // explicit empty field.
  for (std::size_t i = 0; i < std::size(cases); ++i) csv += std::to_string(i + 1) + ",\"" + cases[i].text + "\"\n";
  ASSERT_TRUE(WriteAndLoad<MusicMstTable>(csv));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    auto row = MusicMstTable::Get(static_cast<std::uint32_t>(i + 1));
    // Asserts rather than expects, because the next lines dereference the row.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ReleaseDateTimeText(), cases[i].text);
    EXPECT_EQ(row->ReleaseDateTime().UnixTime(), cases[i].unixTime);
  }
  const auto& released = MusicMstTable::Get(1)->ReleaseDateTime();
  EXPECT_EQ(released.LocalTimeOffset(), Fenlow::GameTime::DefaultLocalTimeOffset());
  // Midnight UTC reads as 9 o'clock, so this check depends on a default offset of nine hours.
  EXPECT_EQ(released.Hour(), 9);
}

class MusicLevelMstTableTest : public ::Testing::EngineTest {
 protected:
  static std::vector<LIVE_LEVEL> LevelsOf(std::uint32_t musicId) {
    std::vector<LIVE_LEVEL> levels;
    // Dereferencing needs no null check, since an unknown song gives the shared empty list. The
    // table keeps its own reference to the list, so it outlives the temporary pointer during the
    // loop.
    for (const auto& row : *MusicLevelMstTable::GetMstListForMusic(musicId)) levels.push_back(row->Level());
    return levels;
  }
};

TEST_F(MusicLevelMstTableTest, LevelsAreGroupedPerSongInFileOrderWithoutDuplicates) {
  ASSERT_TRUE(WriteAndLoad<MusicLevelMstTable>(
      "master_music_id,level,note_data_file_name,full_combo\n"
      "1,MASTER,chart_1_4,700\n"
      "2,NORMAL,chart_2_1,200\n"
      "1,NORMAL,chart_1_1,150\n"
      "1,MASTER,duplicate,1\n"
      "1,HARD,chart_1_2,300\n"));
  // Five lines give four rows: the second (1, MASTER) is dropped and the first one, with
  // chart_1_4, stays.
  EXPECT_EQ(MusicLevelMstTable::Count(), 4);
  EXPECT_EQ(LevelsOf(1), (std::vector<LIVE_LEVEL>{LIVE_LEVEL::MASTER, LIVE_LEVEL::NORMAL, LIVE_LEVEL::HARD}));
  EXPECT_EQ(LevelsOf(2), (std::vector<LIVE_LEVEL>{LIVE_LEVEL::NORMAL}));
  EXPECT_EQ(MusicLevelMstTable::GetMstListForMusic(1)->front()->NoteDataFileName(), "chart_1_4");
  // Compares pointers: the group and the index share the same row object.
  EXPECT_EQ(MusicLevelMstTable::GetMstListForMusic(1)->front(), MusicLevelMstTable::Get(1, LIVE_LEVEL::MASTER));
  EXPECT_EQ(MusicLevelMstTable::GetIndex(1, LIVE_LEVEL::MASTER), 0);
  EXPECT_EQ(MusicLevelMstTable::GetIndex(1, LIVE_LEVEL::EXPERT), -1);

  auto none = MusicLevelMstTable::GetMstListForMusic(3);
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->empty());
  // Also a pointer comparison: songs 3 and 99 get the very same empty list.
  EXPECT_EQ(none, MusicLevelMstTable::GetMstListForMusic(99));
}

TEST_F(MusicLevelMstTableTest, ReloadRebuildsTheGroupingAndHeldListsKeepTheirRows) {
  ASSERT_TRUE(WriteAndLoad<MusicLevelMstTable>(
      "master_music_id,level\n"
      "1,NORMAL\n"
      "2,NORMAL\n"
      "2,HARD\n"));
  // Shares ownership of the list, so the next load drops only the table's reference to it.
  auto heldSong2 = MusicLevelMstTable::GetMstListForMusic(2);
  ASSERT_TRUE(WriteAndLoad<MusicLevelMstTable>(
      "master_music_id,level\n"
      "1,EXPERT\n"));
  EXPECT_EQ(LevelsOf(1), (std::vector<LIVE_LEVEL>{LIVE_LEVEL::EXPERT}));
  EXPECT_TRUE(LevelsOf(2).empty());
  EXPECT_FALSE(MusicLevelMstTable::Has(2, LIVE_LEVEL::NORMAL));
  ASSERT_EQ(heldSong2->size(), 2u);
  EXPECT_EQ((*heldSong2)[1]->Level(), LIVE_LEVEL::HARD);
}

TEST_F(MusicLevelMstTableTest, LoadWithoutAssetEmptiesIndexAndGrouping) {
  ASSERT_TRUE(WriteAndLoad<MusicLevelMstTable>("master_music_id,level\n1,NORMAL\n"));
  // No rows are parsed here, so the group has to be emptied along with the index, not by a
  // rebuild.
  MusicLevelMstTable::LoadFromAsset(nullptr);
  EXPECT_EQ(MusicLevelMstTable::Count(), 0);
  EXPECT_TRUE(MusicLevelMstTable::GetMstListForMusic(1)->empty());
}

}  // namespace
}  // namespace Tarsk
