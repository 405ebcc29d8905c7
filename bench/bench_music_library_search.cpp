// The music library over 1000 songs: a two-word search through the Japanese collator (case,
// kana type and width ignored) beside a plain byte scan of the same words (which misses those
// matches), and the sort by reading through collation keys beside a byte sort of the readings.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Time.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/musiclibrary/MusicLibrarySearch.h"
#include "lumeva/musicselect/testing/SongRows.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"

namespace {

namespace fs = std::filesystem;
using namespace Lumeva::MusicLibrary;
constexpr int kSongs = 1000;
// The first word is half-width katakana and the second is lower case, while the generated titles
// hold "スター" and "Light". A match therefore depends on width and case being ignored.
constexpr const char* kWords = "ｽﾀｰ light";

// A title of two to four words of kana and latin letters.
std::string Title(std::mt19937& rng) {
  static const char* words[] = {"スター", "ライト", "ハート", "ドリーム", "Star", "Light", "Dream", "Heart", "ほし", "ゆめ", "Blue", "Sky"};
  std::string s;
  // The remainder is 0 to 2, so a title gets 2 to 4 words. Words are drawn independently and may
  // repeat within one title.
  const int n = 2 + static_cast<int>(rng() % 3);
  for (int i = 0; i < n; ++i) {
    if (i > 0) s += ' ';
    s += words[rng() % std::size(words)];
  }
  return s;
}

struct Setup {
  // The order matters: the scratch root is set before the tables are written under it, the tables
  // are loaded before the library is initialized from them, and the readings are copied only after
  // that.
  Setup() {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    // The process id keeps runs at the same time out of each other's folder. A folder left by an
    // earlier process with the same id is cleared before use.
    const fs::path root = fs::temp_directory_path() / ("lumeva-bench-music-library-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    Engine::Application::SetRoot(root);
    Fenlow::GameTime::SetBaseTime(1767225600);
    // The fixed seed gives the same songs on every run, so times and match counts can be compared
    // between runs. Adding or moving a draw changes every song after it.
    std::mt19937 rng(11);
    std::ostringstream music;
    music << Lumeva::Testing::kMusicHeader;
    static const char* kana[] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ", "が", "ぱ"};
    for (int i = 1; i <= kSongs; ++i) {
      std::string reading;
      for (int k = 0; k < 6; ++k) reading += kana[rng() % std::size(kana)];
      // The three titles are drawn left to right, as the operands of << are evaluated in that
      // order since C++17. The month is 1 + i % 9, which stays within 1 to 9, so the literal "0"
      // before it is enough padding: song 8 gets 2026-09 and song 9 gets 2026-01.
      music << i << "," << Title(rng) << ",S," << reading << ",A,Lyrics: " << Title(rng) << "<br>Music: " << Title(rng)
            << ",,,TRUV,1,j,1,2,0,NONE,0,2026-0" << 1 + i % 9 << "-01 00:00:00,1\n";
    }
    // The && stops at the first table that fails to load and leaves ok false, which the search and
    // collated sort runs check before they start timing.
    ok = Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
             "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n") &&
         Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(music.str());
    MusicLibraryUtil::Initialize();
    for (const auto& song : MusicLibraryUtil::CopyMusicDataQuery()) readings.push_back(song->Kana());
    ignore = MakeIgnoreJoinText({"・", "!", "?"});
    fs::remove_all(root);
  }
  bool ok = false;
  std::vector<std::string> readings;
  std::optional<std::regex> ignore;
};

// Built on the first call and then shared. The library calls a measured function several times
// while it settles the iteration count, and each one calls this before its loop, so the setup is
// neither repeated nor timed.
Setup& S() {
  static Setup s;
  return s;
}

void BM_LibrarySearch_Collator(benchmark::State& state) {
  auto& s = S();
  if (!s.ok) return state.SkipWithError("tables not loaded");
  std::size_t found = 0;
  for (auto _ : state) {
    // The query's copy is made in each iteration and is timed. The byte scan copies the same list,
    // so the difference between the two lies in the matching.
    auto list = SearchText(MusicLibraryUtil::CopyMusicDataQuery(), kWords, s.ignore);
    found = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["found"] = static_cast<double>(found);
  state.SetItemsProcessed(state.iterations() * kSongs);
}

// Baseline: the same two words looked for byte by byte in the title and author line.
void BM_LibrarySearch_ByteScan(benchmark::State& state) {
  auto& s = S();
  if (!s.ok) return state.SkipWithError("tables not loaded");
  const std::string words[] = {"ｽﾀｰ", "light"};
  std::size_t found = 0;
  for (auto _ : state) {
    auto list = MusicLibraryUtil::CopyMusicDataQuery();
    // Returning false keeps a song, so one word in either field is enough. A song titled "Star
    // Light" is not kept by its title: the capital L differs from "light" and "Star" is not the
    // kana word.
    std::erase_if(list, [&](const auto& song) {
      for (const auto& w : words)
        if (song->Name().find(w) != std::string::npos || song->DetailInfo().find(w) != std::string::npos) return false;
      return true;
    });
    found = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["found"] = static_cast<double>(found);
  state.SetItemsProcessed(state.iterations() * kSongs);
}

void BM_LibrarySort_ReadingCollationKeys(benchmark::State& state) {
  auto& s = S();
  if (!s.ok) return state.SkipWithError("tables not loaded");
  for (auto _ : state) benchmark::DoNotOptimize(Sort(MusicLibraryUtil::CopyMusicDataQuery(), SortType::MusicName, true));
  state.SetItemsProcessed(state.iterations() * kSongs);
}

// Baseline: the readings sorted by their bytes.
void BM_LibrarySort_ReadingBytes(benchmark::State& state) {
  auto& s = S();
  for (auto _ : state) {
    // A fresh copy for each iteration, as sorting in place would hand every later iteration input
    // that is already in order.
    auto keys = s.readings;
    std::stable_sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys.data());
  }
  state.SetItemsProcessed(state.iterations() * kSongs);
}

// The generated rows carry only nine distinct dates, each shared by 111 or 112 of the 1000 songs,
// so this input is full of equal dates, unlike the mostly distinct random readings.
void BM_LibrarySort_ReleaseDate(benchmark::State& state) {
  auto& s = S();
  if (!s.ok) return state.SkipWithError("tables not loaded");
  for (auto _ : state) benchmark::DoNotOptimize(Sort(MusicLibraryUtil::CopyMusicDataQuery(), SortType::ReleaseDate, false));
  state.SetItemsProcessed(state.iterations() * kSongs);
}

}  // namespace

BENCHMARK(BM_LibrarySearch_Collator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearch_ByteScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySort_ReadingCollationKeys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibrarySort_ReadingBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibrarySort_ReleaseDate)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
