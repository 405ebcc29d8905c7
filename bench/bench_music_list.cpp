// The music select list of 1000 lives: building it (availability, charts, filters, a
// refinement) and sorting it by the kana reading through the Japanese collator, by release
// time and by level; beside it a plain std::sort of the same kana strings by bytes, and a
// sort that asks the collator on every comparison instead of comparing precomputed keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Time.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/musicselect/MusicSelectUtil.h"
#include "lumeva/musicselect/testing/SongRows.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace {

namespace fs = std::filesystem;
using namespace Lumeva;
constexpr int kLives = 1000;

// A reading of 3 to 9 kana, hiragana or katakana, some half-width.
std::string Reading(std::mt19937& rng) {
  // The three written forms lie apart in UTF-8: "あ" sorts before "ア", and both before "ｱ". A byte
  // sort therefore groups readings by form, where a collator can place the same sound together.
  static const char* kana[] = {"あ", "か", "が", "さ", "ざ", "た", "だ", "な", "は", "ば", "ぱ", "ま", "や", "ら", "わ", "ん",
                               "ア", "カ", "ガ", "サ", "タ", "ナ", "ハ", "パ", "マ", "ラ", "ｱ", "ｶ", "ｻ", "ｰ", "ー"};
  std::string s;
  // The remainder is 0 to 6, which gives the 3 to 9 kana.
  const int n = 3 + static_cast<int>(rng() % 7);
  for (int i = 0; i < n; ++i) s += kana[rng() % std::size(kana)];
  return s;
}

struct Setup {
  // The tables are written and loaded before any LiveData is made from the live rows, and the
  // scratch folder is removed last, once the lives and their readings have been collected.
  Setup() {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    const fs::path root = fs::temp_directory_path() / ("lumeva-bench-music-list-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    Engine::Application::SetRoot(root);
    Fenlow::GameTime::SetBaseTime(1767225600);
    std::mt19937 rng(7);
    std::ostringstream music, live, level;
    music << Lumeva::Testing::kMusicHeader;
    live << Lumeva::Testing::kLiveHeader;
    level << Lumeva::Testing::kMusicLevelHeader;
    const char* categories[] = {"TRUV", "PLOMRE", "KORVENDA", "ULVENA"};
    const char* types[] = {"SMILE", "PURE", "COOL"};
    const char* levels[] = {"NORMAL", "HARD", "EXPERT", "MASTER"};
    for (int i = 1; i <= kLives; ++i) {
      // Category and the number after it move together with i % 4: song 4 gets TRUV and 1, song 5
      // gets PLOMRE and 2.
      music << i << ",Song " << i << ",S," << Reading(rng) << ",A,,,," << categories[i % 4] << "," << 1 + i % 4 << ",j,1,2,0,NONE,0,"
            << "2026-01-01 00:00:00,1\n";
      // The last column is a release label id from 10 to 29, exactly the range written to the
      // label table below. Changing either range alone would leave lives pointing at labels that
      // do not exist.
      live << i << "," << i << "," << types[i % 3] << ",1,2,3,4,1,2,3,4,1,120,2.0,2.0,1,1,bg," << rng() % 50 << ",0,"
           << 10 + rng() % 20 << "\n";
      // Each level has its own band of six values: 3 to 8 for NORMAL, 9 to 14 for HARD, 15 to 20
      // for EXPERT and 21 to 26 for MASTER. Every fifth song gets no MASTER row, so 200 of the
      // 1000 lack that chart.
      for (int l = 0; l < 4; ++l)
        if (l != 3 || i % 5 != 0) level << i << "," << levels[l] << "," << 3 + l * 6 + static_cast<int>(rng() % 6) << ",c,100,80,1,1,1,1,1\n";
    }
    std::ostringstream labels;
    labels << "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n";
    // Twenty labels with distinct opening dates. The month is 1 + d % 12, padded only below 10,
    // and the day is 1 + d / 12: d = 9 gives 2025-10-01 and d = 13 gives 2025-02-02.
    for (int d = 0; d < 20; ++d) labels << 10 + d << ",l,1,all,2025-" << (d % 12 < 9 ? "0" : "") << 1 + d % 12 << "-0" << 1 + d / 12 << " 00:00:00,\n";
    ok = Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(labels.str()) &&
         Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(music.str()) &&
         Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(live.str()) &&
         Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicLevelMstTable>(level.str());
    for (const auto& row : Tarsk::LiveMstTable::Items()) {
      lives.push_back(std::make_shared<Tarsk::LiveData>(row));
      // Lives whose id is a multiple of 7 are left without the unlock, 142 of the 1000, so the
      // availability step meets both kinds.
      if (row->Id() % 7 != 0) lives.back()->SetUnlock();
    }
    // Taken in the order of the lives, so the string sorts start from the same sequence as the
    // sort of the lives.
    for (const auto& l : lives) kana.push_back(l->MusicKanaName());
    fs::remove_all(root);
  }
  bool ok = false;
  std::vector<LivePtr> lives;
  std::vector<std::string> kana;
};

// One instance serves all the runs. It is built by the first call, which each run makes ahead of
// its timed loop, so making the tables never counts as list time.
Setup& S() {
  static Setup s;
  return s;
}

// Filter and request are made once outside the timing, and the three callers differ only in the
// sort they pass. The request asks for MASTER, the one level that some songs lack, so the build
// also meets lives without the requested chart.
void BuildList(benchmark::State& state, MusicSelect::MusicSort sort) {
  auto& s = S();
  if (!s.ok) return state.SkipWithError("tables not loaded");
  MusicListFilter filter;
  filter.Type = {{Tarsk::CARD_TYPE::COOL, false}};
  filter.Refine = MusicSelect::MusicRefine::NotFullCombo;
  MusicListRequest request;
  request.Level = Tarsk::LIVE_LEVEL::MASTER;
  request.Sort = sort;
  for (auto _ : state) benchmark::DoNotOptimize(BuildMusicList(s.lives, filter, request));
  state.SetItemsProcessed(state.iterations() * kLives);
}

void BM_BuildList_KanaOrder(benchmark::State& state) { BuildList(state, MusicSelect::MusicSort::MusicKanaName); }
void BM_BuildList_ReleaseOrder(benchmark::State& state) { BuildList(state, MusicSelect::MusicSort::ReleaseTime); }
void BM_BuildList_LevelOrder(benchmark::State& state) { BuildList(state, MusicSelect::MusicSort::MusicLevel); }

// Sorts all 1000 lives with no filter or list building, at NORMAL, a level every song has. Set
// beside the kana list build, it shows how much of that time the ordering can account for.
void BM_SortLives_KanaOrder(benchmark::State& state) {
  auto& s = S();
  for (auto _ : state)
    benchmark::DoNotOptimize(MusicSelectUtil::GetMusicSort(s.lives, Tarsk::LIVE_LEVEL::NORMAL, MusicSelect::MusicSort::MusicKanaName, 0));
  state.SetItemsProcessed(state.iterations() * kLives);
}

// Baseline: the same readings sorted by their bytes.
void BM_PlainSortKeys(benchmark::State& state) {
  auto& s = S();
  for (auto _ : state) {
    // Copied anew in each iteration so that the sort always starts from the unsorted readings. The
    // copy is part of the time here and in the collator run below.
    auto keys = s.kana;
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys.data());
  }
  state.SetItemsProcessed(state.iterations() * kLives);
}

// The collator asked on every comparison (what the precomputed keys avoid).
void BM_CollatorCompareSort(benchmark::State& state) {
  auto& s = S();
  const KanaCollator& c = KanaCollator::Shared();
  for (auto _ : state) {
    auto keys = s.kana;
    // Sorting 1000 strings takes on the order of 10,000 comparisons, each a full collator call,
    // where precomputed keys need one key per string. The test must stay a strict "< 0": with "<=
    // 0" equal readings would each come before the other, which std::stable_sort does not allow.
    std::stable_sort(keys.begin(), keys.end(), [&c](const std::string& a, const std::string& b) { return c.Compare(a, b) < 0; });
    benchmark::DoNotOptimize(keys.data());
  }
  state.SetItemsProcessed(state.iterations() * kLives);
}

}  // namespace

// Runs follow this order by default, so the first one selected also bears the untimed wait for the
// shared setup.
BENCHMARK(BM_BuildList_KanaOrder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildList_ReleaseOrder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildList_LevelOrder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortLives_KanaOrder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSortKeys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollatorCompareSort)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
