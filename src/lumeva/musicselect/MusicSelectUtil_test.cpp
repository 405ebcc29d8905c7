/*
 * Checks the song order, the filtered list, the level choice, the filter badge and the random pick
 * against small tables written by each test. Load turns Song entries into CSV tables, loads them
 * and fills `lives` with one unlocked live per row, so it must run before Live or Build. Tests
 * then swap in locked lives or set player records, and compare the resulting song ids with a list
 * worked out by hand. Release labels are judged against a fixed game time, which keeps the results
 * independent of the day the tests run.
 */
#include "lumeva/musicselect/MusicSelectUtil.h"
#include "lumeva/musicselect/testing/SongRows.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/music/LiveMissionComboMstTable.h"
#include "tarsk/mst/music/LiveMissionMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveRecommendListMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace {

using namespace Lumeva;
using Tarsk::BAND_CATEGORY;
using Tarsk::CARD_TYPE;
using Tarsk::LIVE_LEVEL;
using MusicSelect::MusicRefine;
using MusicSelect::MusicSort;
using MusicSelect::SortAutoType;

// One song with one live (live id = 100 + song id).
struct Song {
  std::uint32_t id;
  const char* kana;
  const char* category = "TRUV";
  // Load writes rows for groups 1, 2, 3, 8 and 9; another number, such as 77, gives a song whose
  // group has no row.
  std::uint32_t group = 1;
  const char* type = "SMILE";
  // Level numbers NORMAL to MASTER; 0 = no chart.
  std::array<int, 4> levels{5, 10, 15, 20};
  // Release label of the live: 11 oldest ... 14 newest.
  std::uint32_t label = 11;
  // The higher number comes first in the release sort among lives of the same label: 3 before 1.
  int priority = 0;
};

class MusicListTest : public ::Testing::EngineTest {
 protected:
  // The clock is set before a test calls Load, because label 2 counts as closed only when the time
  // is past 2000-01-01.
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::GameTime::SetBaseTime(1767225600);  // 2026-01-01: every release label but the closed one is open
  }
  // A failed ASSERT in here leaves only Load, not the calling test, which then goes on with
  // whatever `lives` held before.
  void Load(const std::vector<Song>& songs, const std::string& recommendRows = "") {
    std::ostringstream music, live, level;
    music << Lumeva::Testing::kMusicHeader;
    live << Lumeva::Testing::kLiveHeader;
    level << Lumeva::Testing::kMusicLevelHeader;
    const char* names[] = {"NORMAL", "HARD", "EXPERT", "MASTER"};
    for (const Song& s : songs) {
      // The release date is the same for every song, so the release sort can only tell songs apart
      // by label, priority and kana.
      music << s.id << ",Song " << s.id << ",S" << s.id << "," << s.kana << ",Artist,,,," << s.category << "," << s.group
            << ",jacket_" << s.id << ",1,2,0,NONE,0,2026-01-01 00:00:00,1\n";
      // The four score limits are 1, 2, 3 and 4 for C, B, A and S, so a test can write a high
      // score of 4 for S and 3 for A.
      live << 100 + s.id << "," << s.id << "," << s.type << ",1,2,3,4,1,2,3,4,1,120,2.0,2.0,1,1,bg," << s.priority << ",0,"
           << s.label << "\n";
      // A level number of 0 writes no row, and that is how a song lacks a chart: {5, 0, 15, 20}
      // has none at HARD.
      for (int i = 0; i < 4; ++i)
        if (s.levels[i] > 0)
          level << s.id << "," << names[i] << "," << s.levels[i] << ",chart,100,80,1.0,1.0,1.0,1.0,1\n";
    }
    // Labels 11 to 14 open at rising dates and have no end, so a higher number means a newer live.
    // Label 2 ended in 2000 and serves as the closed one.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "11,a,1,all,2024-01-01 00:00:00,\n12,b,1,all,2024-06-01 00:00:00,\n13,c,1,all,2025-01-01 00:00:00,\n"
        "14,d,1,all,2025-06-01 00:00:00,\n2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(music.str()));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(live.str()));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicLevelMstTable>(level.str()));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveRecommendListMstTable>(
        "master_live_recommend_id,number,master_live_id,master_release_label_id\n" + recommendRows));
    // The rows are out of order on purpose. Groups 3 and 2 share priority 5, with 3 written first,
    // to show a stable sort. Group 9 has its shown flag at 0 and group 8 a closed label; both have
    // priority 0, so they would lead the list if let in.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(
        "id,name,category,image_color,recommend_list_text_color,sort_priority,recommended_deck_view,is_category_judge,"
        "music_select_sort_view,home_bgm_sound_key,master_release_label_id\n"
        "3,Third,PLOMRE,000000,000000,5,1,1,1,,1\n1,First,TRUV,000000,000000,1,1,1,1,,1\n"
        "2,Second,PLOMRE,000000,000000,5,1,1,1,,1\n9,Hidden,OTHER,000000,000000,0,1,1,0,,1\n"
        "8,Closed,OTHER,000000,000000,0,1,1,1,,2\n"));
    lives.clear();
    for (const auto& row : Tarsk::LiveMstTable::Items()) {
      lives.push_back(std::make_shared<Tarsk::LiveData>(row));
      // Lives start unlocked here; a test that needs a locked one replaces the entry with a new
      // LiveData on which SetUnlock was not called.
      lives.back()->SetUnlock();
    }
  }
  // Gives null for a song that was not loaded, and callers use the result unchecked, so ask only
  // for loaded ids. The search reads through each entry it passes, so `lives` must not hold a null
  // before the match.
  LivePtr Live(std::uint32_t songId) {
    for (auto& l : lives)
      if (l->MusicId() == songId) return l;
    return nullptr;
  }
  std::vector<std::uint32_t> Songs(const std::vector<LivePtr>& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& l : list) ids.push_back(l->MusicId());
    return ids;
  }
  // The request is copied, but its favourites are a span, so the ids behind it must live until the
  // call returns.
  std::vector<std::uint32_t> Build(const MusicListFilter& filter, MusicListRequest request) {
    return Songs(BuildMusicList(lives, filter, request));
  }
  // Follows the table order; with songs numbered from 1 in Load, song n sits at index n - 1.
  std::vector<LivePtr> lives;
};

// ---- kana order ----

TEST(KanaCollation, IgnoresKanaTypeWidthAndCaseButKeepsVoicingAndOrder) {
  // The byte order used when the collator cannot be opened would fail the first row, since あいす and
  // アイス differ in bytes. Passing thus also shows that the collator was opened.
  const KanaCollator& c = KanaCollator::Shared();
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"あいす", "アイス", 0},      // hiragana and katakana
      {"ｶｷ", "カキ", 0},            // half and full width
      {"abc", "ABC", 0},            // case
      {"かき", "がき", -1},         // unvoiced before voiced
      {"がき", "きく", -1},         // voicing is weaker than the letter
      {"あか", "かあ", -1},         // gojūon order
      {"ソング", "そんぐ", 0},
      {"はな", "ぱな", -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.a) + " vs " + k.b);
    EXPECT_EQ(c.Compare(k.a, k.b), k.expected);
    // Swapping the arguments must flip the sign, which a sort needs from its comparison.
    EXPECT_EQ(c.Compare(k.b, k.a), -k.expected);
    const std::string ka = c.SortKey(k.a), kb = c.SortKey(k.b);
    // Keys are compared as plain bytes, so readings that count as equal must give identical keys,
    // not just neighbouring ones.
    EXPECT_EQ((ka < kb) ? -1 : (kb < ka) ? 1 : 0, k.expected);
  }
}

// The songs are loaded out of kana order so that neither table order nor id gives the answer by
// chance. かっこう (7) precedes がっこう (6) in spite of its higher id, and ぱれーど (1) follows はれ because it
// is longer once voicing is set aside.
TEST_F(MusicListTest, KanaSortOrdersByReadingThenLiveId) {
  Load({{1, "ぱれーど"}, {2, "アイス"}, {3, "はれ"}, {4, "あいす"}, {5, "ﾊﾚ"}, {6, "がっこう"}, {7, "かっこう"}});
  const auto sorted = MusicSelectUtil::GetMusicSort(lives, LIVE_LEVEL::NORMAL, MusicSort::MusicKanaName, 0);
  // あいす = アイス and はれ = ﾊﾚ tie on the reading and go by live id.
  EXPECT_EQ(Songs(sorted), (std::vector<std::uint32_t>{2, 4, 7, 6, 3, 5, 1}));
}

// Label 14 holds songs 2, 3 and 4: priority 3 puts song 3 first, and 2 and 4 tie at 1 and go by あ
// before い. Song 5 with label 12 and song 1 with label 11 follow. GetMusicSort is called directly,
// so the ascending flag plays no part.
TEST_F(MusicListTest, ReleaseSortIsNewestFirstThenPriorityThenKanaAndLevelSortByNumber) {
  Load({{1, "か", "TRUV", 1, "SMILE", {5, 10, 15, 20}, 11, 0},
        {2, "あ", "TRUV", 1, "SMILE", {6, 9, 15, 20}, 14, 1},
        {3, "さ", "TRUV", 1, "SMILE", {4, 12, 15, 20}, 14, 3},
        {4, "い", "TRUV", 1, "SMILE", {7, 9, 15, 20}, 14, 1},
        {5, "う", "TRUV", 1, "SMILE", {5, 11, 15, 20}, 12, 0}});
  EXPECT_EQ(Songs(MusicSelectUtil::GetMusicSort(lives, LIVE_LEVEL::NORMAL, MusicSort::ReleaseTime, 0)),
            (std::vector<std::uint32_t>{3, 2, 4, 5, 1}));
  // HARD numbers: 10, 9, 12, 9, 11; the tie 9 = 9 goes by kana (あ before い).
  EXPECT_EQ(Songs(MusicSelectUtil::GetMusicSort(lives, LIVE_LEVEL::HARD, MusicSort::MusicLevel, 0)),
            (std::vector<std::uint32_t>{2, 4, 1, 5, 3}));
}

// ---- list building ----

TEST_F(MusicListTest, LockedSongsFollowTheUnlockedOnesUnlessFavoriteAndTheOrderFlagReversesAll) {
  Load({{1, "あ"}, {2, "い"}, {3, "う"}, {4, "え"}, {5, "お"}});
  lives[1] = std::make_shared<Tarsk::LiveData>(Tarsk::LiveMstTable::Get(102));  // song 2 locked
  lives[3] = std::make_shared<Tarsk::LiveData>(Tarsk::LiveMstTable::Get(104));  // song 4 locked
  MusicListRequest request;
  request.Sort = MusicSort::MusicKanaName;
  request.IsAscending = false;
  MusicListFilter filter;
  EXPECT_EQ(Build(filter, request), (std::vector<std::uint32_t>{1, 3, 5, 2, 4}));
  // Ascending turns the finished list round as a whole, so the locked songs 4 and 2 now lead
  // instead of trailing.
  request.IsAscending = true;
  EXPECT_EQ(Build(filter, request), (std::vector<std::uint32_t>{4, 2, 5, 3, 1}));
  // A type filter still keeps the locked tail; the favourite refinement drops it.
  filter.Type = {{CARD_TYPE::SMILE, true}};
  request.IsAscending = false;
  EXPECT_EQ(Build(filter, request), (std::vector<std::uint32_t>{1, 3, 5, 2, 4}));
  // A named vector, because the request keeps only a span over it. Song 4 is a favourite too but
  // locked, so song 3 alone remains.
  const std::vector<std::uint32_t> favorites{3, 4};
  request.FavoriteMusicIds = favorites;
  filter.Refine = MusicRefine::Favorite;
  EXPECT_EQ(Build(filter, request), (std::vector<std::uint32_t>{3}));
}

TEST_F(MusicListTest, FiltersTabAndChartDecideWhichUnlockedSongsStay) {
  // Song 4 has no HARD chart, song 6 has a closed label, and song 5 belongs to the hidden group 9
  // yet still shows while no filter has an entry for it.
  Load({{1, "あ", "TRUV", 1, "SMILE"},
        {2, "い", "PLOMRE", 2, "PURE"},
        {3, "う", "PLOMRE", 3, "COOL"},
        {4, "え", "TRUV", 1, "COOL", {5, 0, 15, 20}},
        {5, "お", "OTHER", 9, "SMILE"},
        {6, "か", "TRUV", 1, "SMILE", {5, 10, 15, 20}, 2}});  // closed release label
  MusicListRequest request;
  request.Sort = MusicSort::MusicKanaName;
  request.IsAscending = false;
  struct Case {
    const char* what;
    // The rows below fill this by position: category, group, attribute, refinement. Reordering the
    // fields of MusicListFilter would change what they mean.
    MusicListFilter filter;
    BAND_CATEGORY tab;
    LIVE_LEVEL level;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {"nothing filtered; a closed live never shows", {}, BAND_CATEGORY::NONE, LIVE_LEVEL::NORMAL, {1, 2, 3, 4, 5}},
      {"a level without a chart", {}, BAND_CATEGORY::NONE, LIVE_LEVEL::HARD, {1, 2, 3, 5}},
      {"attribute off", {{}, {}, {{CARD_TYPE::COOL, false}}, MusicRefine::None}, BAND_CATEGORY::NONE, LIVE_LEVEL::NORMAL, {1, 2, 5}},
      {"category off", {{{BAND_CATEGORY::PLOMRE, false}}, {}, {}, MusicRefine::None}, BAND_CATEGORY::NONE, LIVE_LEVEL::NORMAL, {1, 4, 5}},
      {"one group of a category off", {{}, {{BAND_CATEGORY::PLOMRE, {{2, true}, {3, false}}}}, {}, MusicRefine::None},
       BAND_CATEGORY::NONE, LIVE_LEVEL::NORMAL, {1, 2, 4, 5}},
      {"a category tab", {}, BAND_CATEGORY::PLOMRE, LIVE_LEVEL::NORMAL, {2, 3}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    request.Tab = k.tab;
    request.Level = k.level;
    EXPECT_EQ(Build(k.filter, request), k.expected);
  }
  // The count ignores tab and filters: six songs less the closed one give 5 at NORMAL, and song 4
  // drops out at HARD.
  EXPECT_EQ(CountLivesOfLevel(lives, LIVE_LEVEL::NORMAL), 5);
  EXPECT_EQ(CountLivesOfLevel(lives, LIVE_LEVEL::HARD), 4);
}

// Song 1 is cleared once with an S, song 2 twice with an A at best, song 3 once, and song 4 never.
// Each refinement keeps the songs that have not reached its goal.
TEST_F(MusicListTest, RefinementsLookAtAllLevelsExceptFullComboWhichLooksAtTheSelectedOne) {
  Load({{1, "あ"}, {2, "い"}, {3, "う"}, {4, "え"}});
  Live(1)->SetPlayerLiveClearCount(LIVE_LEVEL::HARD, 1);
  Live(1)->SetPlayerLiveHighScore(LIVE_LEVEL::HARD, 4);  // S at HARD
  Live(2)->SetPlayerLiveClearCount(LIVE_LEVEL::EXPERT, 1);
  Live(2)->SetPlayerLiveHighScore(LIVE_LEVEL::EXPERT, 3);  // A
  Live(2)->SetPlayerLiveClearCount(LIVE_LEVEL::NORMAL, 1);  // two clears in all: the clear-count goal
  Live(3)->SetPlayerLiveClearCount(LIVE_LEVEL::NORMAL, 1);
  // Song 1 reaches its combo S (200) at HARD.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMissionComboMstTable>(
      "master_music_id,value_list,master_release_label_id\n1,[50/100/150/200],1\n"));
  Live(1)->SetPayerLiveMaxCombo(LIVE_LEVEL::HARD, 210);
  Live(1)->SetPlayerLiveComboS(LIVE_LEVEL::HARD);
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMissionMstTable>(
      "id,type,level,value,master_live_mission_reward_id,master_release_label_id\n7,FULL_COMBO,NORMAL,0,1,1\n"
      "8,CLEAR_COUNT,NONE,1,1,1\n9,CLEAR_COUNT,NONE,2,1,1\n"));
  // Mission 7 is the full combo at NORMAL, so song 3 leaves the NotFullCombo list there but stays
  // in it at HARD.
  const std::uint32_t fullComboAtNormal[] = {7};
  Live(3)->AddClearMission(fullComboAtNormal);
  MusicListRequest request;
  request.Sort = MusicSort::MusicKanaName;
  request.IsAscending = false;
  // The last case joins two refinements as bits, and a song must pass both: {4} and {2, 3, 4}
  // leave {4}.
  struct Case {
    MusicRefine refine;
    LIVE_LEVEL level;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {MusicRefine::NotClear, LIVE_LEVEL::NORMAL, {4}},
      {MusicRefine::NotScoreS, LIVE_LEVEL::NORMAL, {2, 3, 4}},
      {MusicRefine::NotFullCombo, LIVE_LEVEL::NORMAL, {1, 2, 4}},
      {MusicRefine::NotFullCombo, LIVE_LEVEL::HARD, {1, 2, 3, 4}},
      // Combo S at any level drops the song, whatever the selected level.
      {MusicRefine::NotComboS, LIVE_LEVEL::NORMAL, {2, 3, 4}},
      // The goal is the highest clear-count mission: two clears, reached by song 2 alone.
      {MusicRefine::NotClearS, LIVE_LEVEL::NORMAL, {1, 3, 4}},
      {static_cast<MusicRefine>(static_cast<int>(MusicRefine::NotClear) | static_cast<int>(MusicRefine::NotScoreS)),
       LIVE_LEVEL::NORMAL, {4}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.refine));
    MusicListFilter filter;
    filter.Refine = k.refine;
    request.Level = k.level;
    EXPECT_EQ(Build(filter, request), k.expected);
  }
}

// Two rows are decoys: list 7 gives live 104 the number 0 under a closed label, which would put
// song 4 first if it counted, and live 102 is numbered only in list 8. The kana sort is set but
// must give way to the list id.
TEST_F(MusicListTest, ARecommendedListKeepsItsSongsInItsOrderAndLockedOnesSortAsNinetyNine) {
  Load({{1, "あ"}, {2, "い"}, {3, "う"}, {4, "え"}, {5, "お"}},
       "7,3,101,1\n7,1,103,1\n7,2,105,1\n7,0,104,2\n8,1,102,1\n");
  lives[1] = std::make_shared<Tarsk::LiveData>(Tarsk::LiveMstTable::Get(102));  // song 2 locked
  lives[3] = std::make_shared<Tarsk::LiveData>(Tarsk::LiveMstTable::Get(104));  // song 4 locked
  MusicListRequest request;
  request.Sort = MusicSort::MusicKanaName;
  request.IsAscending = false;
  request.RecommendId = 7;
  // Unlocked: 3 (1), 5 (2), 1 (3); locked 2 and 4 both 99 (4's row is closed), in list order.
  EXPECT_EQ(Build({}, request), (std::vector<std::uint32_t>{3, 5, 1, 2, 4}));
}

TEST_F(MusicListTest, ALiveWithoutItsMusicRowOrGroupRowIsHandledWithoutACrash) {
  Load({{1, "あ", "TRUV", 77}, {2, "い"}});
  // A live row naming a song that has no row.
  const auto orphanRows = Tarsk::LiveMstTable::ParseCsvToObjects(std::string(Lumeva::Testing::kLiveHeader) +
                                                                 "999,404,SMILE,1,2,3,4,1,2,3,4,1,120,2,2,1,1,bg,0,0,1\n");
  // Stops the test before `orphanRows[0]` is read from an empty result.
  ASSERT_EQ(orphanRows.size(), 1u);
  lives.push_back(std::make_shared<Tarsk::LiveData>(std::make_shared<Tarsk::LiveMst>(orphanRows[0])));
  lives.back()->SetUnlock();
  // The list may hold null entries, and building, counting and picking must all step over them.
  lives.push_back(nullptr);
  MusicListRequest request;
  request.Sort = MusicSort::MusicKanaName;
  request.IsAscending = false;
  MusicListFilter filter;
  filter.Group = {{BAND_CATEGORY::TRUV, {{1, true}}}};  // group 77 has no row and no entry
  EXPECT_EQ(Build(filter, request), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(CountLivesOfLevel(lives, LIVE_LEVEL::NORMAL), 2);
  // The draw function is empty here, and a live must still be picked.
  EXPECT_TRUE(PickRandomLive(lives, SortAutoType::RecentRelease, {}, nullptr));
}

// With EXPERT stored and NORMAL, HARD and MASTER on offer, HARD is the highest not above it. With
// NORMAL stored and only HARD and EXPERT on offer, the result is the highest, EXPERT, not the
// nearest.
TEST(MusicSelectLevel, TheHighestCandidateNotAboveTheStoredLevelElseTheHighest) {
  using L = LIVE_LEVEL;
  struct Case {
    L saved;
    std::vector<L> candidates;
    L expected;
  } cases[] = {
      {L::EXPERT, {L::NORMAL, L::HARD, L::MASTER}, L::HARD},
      {L::NORMAL, {L::HARD, L::EXPERT}, L::EXPERT},
      {L::MASTER, {L::NORMAL, L::MASTER}, L::MASTER},
      {L::HARD, {}, L::HARD},
  };
  for (const Case& k : cases) EXPECT_EQ(MusicSelectUtil::ChooseLevel(k.saved, k.candidates), k.expected);
}

TEST_F(MusicListTest, ShownGroupsAreTheAvailableShownRowsByPriorityKeepingTableOrder) {
  Load({{1, "あ"}});
  std::vector<std::uint32_t> ids;
  for (const auto& g : MusicSelectUtil::ShowGroupMsts()) ids.push_back(g->Id());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 3, 2}));
}

TEST(MusicSelectBadge, OnlyFiltersBeyondTheTabAndFavoriteCount) {
  MusicListFilter filter;
  EXPECT_FALSE(HasFilterBadge(filter, BAND_CATEGORY::NONE));
  filter.Refine = MusicRefine::Favorite;
  EXPECT_FALSE(HasFilterBadge(filter, BAND_CATEGORY::NONE));
  filter.Refine = MusicRefine::NotClear;
  EXPECT_TRUE(HasFilterBadge(filter, BAND_CATEGORY::NONE));
  filter = {};
  // Group 2 lies in PLOMRE, so switching it off counts without a tab and on its own tab, but not
  // on the TRUV tab.
  filter.Group = {{BAND_CATEGORY::PLOMRE, {{2, false}}}};
  EXPECT_TRUE(HasFilterBadge(filter, BAND_CATEGORY::NONE));
  EXPECT_TRUE(HasFilterBadge(filter, BAND_CATEGORY::PLOMRE));
  EXPECT_FALSE(HasFilterBadge(filter, BAND_CATEGORY::TRUV));
  filter = {};
  filter.Category = {{BAND_CATEGORY::TRUV, false}};
  EXPECT_FALSE(HasFilterBadge(filter, BAND_CATEGORY::NONE));
  // The category entry from above is still set; the attribute is what turns the badge on.
  filter.Type = {{CARD_TYPE::PURE, false}};
  EXPECT_TRUE(HasFilterBadge(filter, BAND_CATEGORY::NONE));
}

// ---- random pick ----

TEST_F(MusicListTest, RandomPickKinds) {
  std::vector<Song> songs;
  for (std::uint32_t i = 1; i <= 40; ++i) songs.push_back({i, "あ", "TRUV", 1, "SMILE", {5, 10, 15, 20}, i <= 30 ? 14u : 11u});
  Load(songs);
  Live(3)->SetPlayerLiveClearCount(LIVE_LEVEL::NORMAL, 2);
  std::vector<std::size_t> seenCounts;
  // Records how many candidates the pick offers and takes the last, so the tests can check the
  // size of the pool as well as the result.
  const auto draw = [&](std::size_t count) {
    seenCounts.push_back(count);
    return count - 1;
  };
  // The newest thirty only.
  auto pick = PickRandomLive(lives, SortAutoType::RecentRelease, {}, draw);
  ASSERT_TRUE(pick);
  EXPECT_EQ(seenCounts.back(), 30u);
  // Songs 1 to 30 have the newest label, and their live ids run from 101 to 130.
  EXPECT_LE(*pick, 130u);
  // Unplayed: one fewer.
  pick = PickRandomLive(lives, SortAutoType::NonPlay, {}, draw);
  ASSERT_TRUE(pick);
  EXPECT_EQ(seenCounts.back(), 39u);
  // Recent plays: only listed ones of the history; none without history.
  EXPECT_FALSE(PickRandomLive(lives, SortAutoType::RecentPlay, {}, draw));
  // The history holds live ids. 999 is not listed and falls out, which leaves 105 as the one
  // candidate.
  const std::vector<std::uint32_t> history{999, 105};
  EXPECT_EQ(PickRandomLive(lives, SortAutoType::RecentPlay, history, draw), 105u);
  EXPECT_EQ(PickRandomLive(lives, SortAutoType::Random, {}, [](std::size_t) { return 0u; }), 101u);
  // An empty list must return before drawing: with a count of 0, `count - 1` would wrap to a huge
  // index.
  EXPECT_FALSE(PickRandomLive({}, SortAutoType::Random, {}, draw));
}

}  // namespace
