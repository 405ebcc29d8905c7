// The next-song pick: recommend lists and all lives, uncleared lives first, unavailable
// lives and lives without the difficulty left out, every draw of the chosen set, and an
// empty pool.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveRecommendListMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/ui/music/LumevaMusicUtil.h"

namespace {

using namespace Tarsk;
using MstTesting::WriteAndLoad;

// An in-memory port whose lives the tests change directly. The map keeps them in id order, so an
// index given by a test's draw refers to the same live on every run.
class Lives final : public Lumeva::IPlayerLivesPort {
 public:
  const LiveData* GetLiveData(std::uint32_t id) const override {
    auto it = lives.find(id);
    return it == lives.end() ? nullptr : it->second.get();
  }
  std::vector<const LiveData*> LiveDataList() const override {
    std::vector<const LiveData*> all;
    for (const auto& [id, live] : lives) all.push_back(live.get());
    return all;
  }
  std::shared_ptr<const MusicData> GetMusicData(std::uint32_t musicId) const override {
    // Builds a fresh object on each call, so tests compare song ids, not pointers.
    return std::make_shared<MusicData>(MusicMstTable::Get(musicId));
  }
  std::map<std::uint32_t, std::shared_ptr<LiveData>> lives;
};

class RecommendTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Label 1 is already open, while label 10 opens far in the future. Live 14 carries label 10
    // and is therefore the unavailable one.
    ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>("id,opened_at,closed_at\n1,2000/01/01 00:00:00,\n10,2090/01/01 00:00:00,\n"));
    ASSERT_TRUE(WriteAndLoad<MusicMstTable>("id,name,master_release_label_id\n1,A,1\n2,B,1\n3,C,1\n4,D,1\n"));
    ASSERT_TRUE(WriteAndLoad<LiveMstTable>(
        "id,master_music_id,master_release_label_id\n11,1,1\n12,2,1\n13,3,1\n14,4,10\n"));
    // Song 3 has no HARD row, so live 13 falls out at that level, and no song has a MASTER row,
    // which gives the empty pool.
    ASSERT_TRUE(WriteAndLoad<MusicLevelMstTable>(
        "master_music_id,level,level_number,master_release_label_id\n"
        "1,NORMAL,5,1\n1,HARD,9,1\n2,NORMAL,4,1\n2,HARD,8,1\n3,NORMAL,3,1\n4,NORMAL,6,1\n4,HARD,10,1\n"));
    // List 2 names live 99, which the player does not have; only live 13 can come from it.
    ASSERT_TRUE(WriteAndLoad<LiveRecommendListMstTable>(
        "master_live_recommend_id,number,master_live_id,master_release_label_id\n1,1,11,1\n1,2,12,1\n2,1,13,1\n2,2,99,1\n"));
    MakeLives();
  }
  // Replaces each entry with a new LiveData, which drops the clear counts set by an earlier case.
  void MakeLives() {
    for (std::uint32_t id : {11u, 12u, 13u, 14u}) lives.lives[id] = std::make_shared<LiveData>(LiveMstTable::Get(id));
  }
  void Clear(std::uint32_t live, LIVE_LEVEL level) { lives.lives.at(live)->SetPlayerLiveClearCount(level, 1); }
  // The songs every draw can give.
  std::set<std::uint32_t> Songs(std::uint32_t recommendId, LIVE_LEVEL level) {
    std::set<std::uint32_t> songs;
    // The picks 0 to 7 are taken modulo the number of candidates: with three of them the indices
    // run 0, 1, 2, 0 and so on. The fixture has four lives, so eight picks reach every member of a
    // chosen set.
    for (std::size_t pick = 0; pick < 8; ++pick) {
      auto [song, kept] = Lumeva::LumevaMusicUtil::RecommendMusic(lives, recommendId, level, [pick](std::size_t) { return pick; });
      EXPECT_EQ(kept, level);
      if (song) songs.insert(song->MusicId());
    }
    return songs;
  }
  Lives lives;
};

TEST_F(RecommendTest, PicksAmongUnclearedLivesOrTheWholePool) {
  // With 11, 12 and 13 cleared, live 14 is the one left uncleared, yet it never enters the pool;
  // no candidate remains and the draw falls back to songs 1, 2 and 3.
  struct Case {
    const char* name;
    std::vector<std::pair<std::uint32_t, LIVE_LEVEL>> cleared;
    std::uint32_t recommendId;
    LIVE_LEVEL level;
    std::set<std::uint32_t> songs;
  } cases[] = {
      {"ListBothUncleared", {}, 1, LIVE_LEVEL::NORMAL, {1, 2}},
      {"ListOneCleared", {{11, LIVE_LEVEL::NORMAL}}, 1, LIVE_LEVEL::NORMAL, {2}},
      {"ListAllClearedStillPicks", {{11, LIVE_LEVEL::NORMAL}, {12, LIVE_LEVEL::NORMAL}}, 1, LIVE_LEVEL::NORMAL, {1, 2}},
      {"ListWithAMissingLive", {}, 2, LIVE_LEVEL::NORMAL, {3}},
      {"AllLivesSkipUnavailable", {}, 0, LIVE_LEVEL::NORMAL, {1, 2, 3}},
      {"UnavailableNeverChosenEvenWhenOnlyUncleared",
       {{11, LIVE_LEVEL::NORMAL}, {12, LIVE_LEVEL::NORMAL}, {13, LIVE_LEVEL::NORMAL}}, 0, LIVE_LEVEL::NORMAL, {1, 2, 3}},
      {"WithoutTheDifficultyLeftOut", {{11, LIVE_LEVEL::HARD}}, 0, LIVE_LEVEL::HARD, {2}},
      {"EmptyPoolGivesNoSong", {}, 0, LIVE_LEVEL::MASTER, {}},
      {"UnknownListGivesNoSong", {}, 7, LIVE_LEVEL::NORMAL, {}},
  };
  for (const auto& c : cases) {
    MakeLives();
    for (const auto& [live, level] : c.cleared) Clear(live, level);
    EXPECT_EQ(Songs(c.recommendId, c.level), c.songs) << c.name;
  }
}

TEST_F(RecommendTest, TheSharedDrawReachesEveryCandidate) {
  std::set<std::uint32_t> songs;
  // Stops as soon as all three songs were seen. With equal chances, the probability that one is
  // still missing after 200 draws is about 3 * (2/3)^200, which is negligible.
  for (int i = 0; i < 200 && songs.size() < 3; ++i) {
    auto song = Lumeva::LumevaMusicUtil::RecommendMusic(lives, 0, LIVE_LEVEL::NORMAL).first;
    ASSERT_TRUE(song);
    songs.insert(song->MusicId());
  }
  EXPECT_EQ(songs, (std::set<std::uint32_t>{1, 2, 3}));
}

}  // namespace
