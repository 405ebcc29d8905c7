/*
 * Checks the library list, the text helpers, the filters and the sorting against six small song
 * rows. The fixture writes and loads the release label and music tables, then initializes the
 * library, and each test compares the resulting ids in order. ConvertSearchText needs no tables,
 * so its test runs without the fixture.
 */
#include "lumeva/musiclibrary/MusicLibrarySearch.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"

#include <string>
#include <vector>

#include "lumeva/musicselect/testing/SongRows.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"

namespace {

using namespace Lumeva::MusicLibrary;
using Tarsk::BAND_CATEGORY;

// Songs 1 to 6; 5 is locked and 6 not yet released.
// Its own application root: the tables are written as files, which another test program
// running at the same time must not see.
class MusicLibrarySearchTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Label 2 opens in 2099, which keeps song 6 out of the library. A failed ASSERT leaves SetUp
    // early; TearDown still runs, and Destroy on an empty library does nothing.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n2,later,1,all,2099-01-01 00:00:00,\n"));
    std::string music = Lumeva::Testing::kMusicHeader;
    music += "1,Ｆｉｒｓｔ Ｌｉｇｈｔ,F,ふぁーすと,Lumina,Lyrics: Aoi<br>Music: Ren,,,TRUV,1,j1,1,2,0,NONE,0,2026-03-01 00:00:00,1\n";
    music += "2,ハローワールド,H,はろーわーるど,Lumina,,,,TRUV,3,j2,1,2,0,NONE,0,2026-01-01 00:00:00,1\n";
    music += "3,ミルキー・ウェイ,M,みるきーうぇい,Starlit,Lyrics: Sora,,,PLOMRE,2,j3,1,2,0,NONE,0,2026-01-01 00:00:00,1\n";
    music += "4,はらっぱ,H,はらっぱ,Starlit,,,,PLOMRE,2,j4,1,2,0,NONE,0,2026-02-01 00:00:00,1\n";
    music += "5,Locked,L,ろっく,X,,,,OTHER,9,j5,1,2,1,NONE,0,2026-02-01 00:00:00,1\n";
    music += "6,Later,L,れいたー,X,,,,OTHER,9,j6,1,2,0,NONE,0,2026-02-01 00:00:00,2\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(music));
    // Must follow both loads, because the list is taken from the tables at the moment of this
    // call.
    MusicLibraryUtil::Initialize();
  }
  void TearDown() override {
    // The list is static, so without this its rows would carry over into the next test.
    MusicLibraryUtil::Destroy();
    EngineTest::TearDown();
  }
  static std::vector<std::uint32_t> Ids(const MusicList& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& song : list) ids.push_back(song->Id());
    return ids;
  }
};

TEST_F(MusicLibrarySearchTest, TheLibraryHoldsReleasedUnlockedSongsInTableOrder) {
  EXPECT_EQ(Ids(MusicLibraryUtil::CopyMusicDataQuery()), (std::vector<std::uint32_t>{1, 2, 3, 4}));
}

TEST(MusicLibrarySearchText, WhitespaceOnlyEmptiesOneWordStaysAndOtherTextIsTrimmed) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"   ", ""}, {"\xE3\x80\x80 ", ""}, {"light", "light"}, {"  first light ", "first light"},
      {"\xE3\x80\x80" "ハロー\xE3\x80\x80", "ハロー"}, {"a  b", "a  b"}};
  for (const auto& [in, want] : cases) EXPECT_EQ(ConvertSearchText(in), want) << "[" << in << "]";
}

TEST_F(MusicLibrarySearchTest, WordsMatchIgnoringCaseKanaTypeAndWidthButNotVoicing) {
  const auto ignore = MakeIgnoreJoinText({"・", "・", "."});
  struct Case {
    const char* text;
    std::vector<std::uint32_t> want;
  };
  // The terms are alternatives: "light ハロー" finds song 1 by one word and song 2 by the other.
  // "ren" finds song 1 because its author text splits at "<br>" into two searched lines.
  const Case cases[] = {
      {"first", {1}},              // full-width letters, other case
      {"はろー", {2}},             // hiragana for katakana
      {"ﾊﾛｰ", {2}},                // half-width katakana
      {"ばら", {}},                // voicing marks stay apart
      {"はら", {4}},
      {"ミルキーウェイ", {3}},     // the joining dot ignored in the title
      {"ren", {1}},                // an author line's second line
      {"light ハロー", {1, 2}},    // any word; list order kept
      {"zzz", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Ids(SearchText(MusicLibraryUtil::CopyMusicDataQuery(), c.text, ignore)), c.want) << c.text;
  // Without ignored strings the dot must be typed.
  EXPECT_TRUE(SearchText(MusicLibraryUtil::CopyMusicDataQuery(), "ミルキーウェイ", std::nullopt).empty());
}

TEST_F(MusicLibrarySearchTest, FiltersDropSwitchedOffCategoriesAndGroupsAndKeepSongsWithoutAnEntry) {
  // Songs 3 and 4 go with PLOMRE, and song 1 goes with group 1 of TRUV. Song 2 has group 3, which
  // has no entry, so it alone stays.
  CategoryFilter categories{{BAND_CATEGORY::TRUV, true}, {BAND_CATEGORY::PLOMRE, false}};
  GroupFilter groups{{BAND_CATEGORY::TRUV, {{1, false}}}};
  EXPECT_EQ(Ids(FilterMusic(MusicLibraryUtil::CopyMusicDataQuery(), categories, groups)), (std::vector<std::uint32_t>{2}));
}

TEST_F(MusicLibrarySearchTest, SortsByReleaseOrReadingWithIdTiesAndReverseWhole) {
  const auto all = MusicLibraryUtil::CopyMusicDataQuery();
  // Songs 2 and 3 share the earliest date and are ordered by id; then come February's 4 and
  // March's 1. The descending result below is the exact mirror, ties included.
  EXPECT_EQ(Ids(*Sort(all, SortType::ReleaseDate, true)), (std::vector<std::uint32_t>{2, 3, 4, 1}));
  EXPECT_EQ(Ids(*Sort(all, SortType::ReleaseDate, false)), (std::vector<std::uint32_t>{1, 4, 3, 2}));
  // Readings in order: はらっぱ, はろーわーるど, ふぁーすと, みるきーうぇい.
  EXPECT_EQ(Ids(*Sort(all, SortType::MusicName, true)), (std::vector<std::uint32_t>{4, 2, 1, 3}));
  EXPECT_FALSE(Sort(all, static_cast<SortType>(7), true).has_value());
  // Empty filters drop nothing. Song 2 also carries "Lumina" in its row, yet only song 1 is found:
  // that column isn't searched, and the full-width "light" matches its title.
  const auto found = SearchMusicData("Lumina ｌｉｇｈｔ", {}, {}, SortType::MusicName, false, std::nullopt);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(Ids(*found), (std::vector<std::uint32_t>{1}));
}

}  // namespace
