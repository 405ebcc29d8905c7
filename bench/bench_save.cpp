// Local save files: saving the user section (crash-safe write of the file and its backup, with
// fsync; on every server answer through the save writer thread, and directly) and the offline
// copy of the account with 100, 1000 and 5000 cards (the frame's share through the save writer,
// and the whole write waited for), each beside a plain write of the same bytes (without and
// with fsync), and loading the save registry.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "tarsk/data/save/OfflineGameSaveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/SaveDataUtil.h"

namespace {

namespace fs = std::filesystem;
using Tarsk::Data::SaveData::SaveDataEncrypt;
using Tarsk::Data::SaveData::SaveDataUtil;
using Tarsk::Data::SaveData::UserSaveData;

struct Root {
  Root() {
    path = fs::temp_directory_path() / ("lumeva-bench-save-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    Engine::Application::SetRoot(path);
  }
  ~Root() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

UserSaveData SampleUser() {
  UserSaveData user;
  user.UUID("6f1c2a9e-3b7d-4e21-9a55-0c8d7e4b1f30");
  user.UserID(123456789012345ull);
  user.UserName("Player");
  return user;
}

// One save per iteration, each with new content (a new name, old variants deleted).
template <class Save>
void EachSave(benchmark::State& state, Save save) {
  Root root;
  auto user = SampleUser();
  std::int64_t t = 0;
  for (auto _ : state) save(user, ++t);
  SaveDataUtil::FlushWrites();
}

// What a server answer costs the frame: the access date handed to the save writer. The
// writer is drained outside the timing every 64 answers, so the figure is the hand-over with
// the writer busy, as during play.
void BM_SaveUserSection(benchmark::State& state) {
  EachSave(state, [&state](UserSaveData& user, std::int64_t t) {
    user.SaveLatestAccessDate(t);
    if (t % 64 != 0) return;
    state.PauseTiming();
    SaveDataUtil::FlushWrites();
    state.ResumeTiming();
  });
}
BENCHMARK(BM_SaveUserSection)->Unit(benchmark::kMicrosecond);

// The whole write of one answer, waited for: what the answer cost the frame when it was
// written on the spot, as the direct save still does.
void BM_SaveUserSectionFlushed(benchmark::State& state) {
  EachSave(state, [](UserSaveData& user, std::int64_t t) {
    user.SaveLatestAccessDate(t);
    SaveDataUtil::FlushWrites();
  });
}
BENCHMARK(BM_SaveUserSectionFlushed)->Unit(benchmark::kMicrosecond);

void BM_SaveUserSectionDirect(benchmark::State& state) {
  EachSave(state, [&state](UserSaveData& user, std::int64_t t) {
    user.LastPayTime(t);
    if (!user.Save()) state.SkipWithError("save failed");
  });
}
BENCHMARK(BM_SaveUserSectionDirect)->Unit(benchmark::kMicrosecond);

// Baseline: the same encrypted bytes written twice (file and copy) with a plain stream, no sync.
void BM_RawWriteSameBytes(benchmark::State& state) {
  Root root;
  Tarsk::Data::SaveData::Json json = Tarsk::Data::SaveData::Json::object();
  SampleUser().ToJson(json);
  const auto bytes = SaveDataEncrypt::EncryptSaveData(SaveDataUtil::StringToBytes(json.dump()));
  for (auto _ : state) {
    for (const char* name : {"raw.dat", "raw.dat_bk"}) {
      std::ofstream out(root.path / name, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
}
BENCHMARK(BM_RawWriteSameBytes)->Unit(benchmark::kMicrosecond);

// The offline copy with `count` cards, each with an evolution and an episode.
Tarsk::Data::SaveData::OfflineGameSaveData SampleOffline(std::int64_t count) {
  std::vector<Tarsk::ProtocolData::Card> cards;
  cards.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    Tarsk::ProtocolData::Card card;
    card.id = 1000000000ull + static_cast<std::uint64_t>(i);
    card.master_card_id = 100000u + static_cast<std::uint32_t>(i);
    card.exp = 12345;
    card.skill_exp = 678;
    card.evolve = {Tarsk::ProtocolData::EvolveInfo{1, 2}};
    card.episode = {1, 2};
    card.created_date_time = 1767225600 + i;
    cards.push_back(std::move(card));
  }
  Tarsk::Data::SaveData::OfflineGameSaveData offline;
  offline.UpdateCardList(cards);
  offline.SetAssetHash("0123456789abcdef0123456789abcdef");
  return offline;
}

// What the card manager's write-through costs the frame after each card list: the section
// handed to the save writer. The writer is drained outside the timing every 16 lists, so the
// figure is the hand-over with the writer busy.
void SaveOffline(benchmark::State& state, bool flushEach) {
  Root root;
  auto offline = SampleOffline(state.range(0));
  std::int64_t t = 0;
  for (auto _ : state) {
    offline.SetBuiltInAssetHash(std::to_string(++t));  // new content each time, as a new list is
    offline.Save();
    if (flushEach) {
      SaveDataUtil::FlushWrites();
    } else if (t % 16 == 0) {
      state.PauseTiming();
      SaveDataUtil::FlushWrites();
      state.ResumeTiming();
    }
  }
  SaveDataUtil::FlushWrites();
  Tarsk::Data::SaveData::Json json = Tarsk::Data::SaveData::Json::object();
  offline.ToJson(json);
  state.counters["file_bytes"] = static_cast<double>(SaveDataEncrypt::EncryptSaveData(SaveDataUtil::StringToBytes(json.dump())).size());
}
void BM_SaveOfflineCards(benchmark::State& state) { SaveOffline(state, false); }
BENCHMARK(BM_SaveOfflineCards)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The whole write of one list, waited for (text, encryption, MD5 name, crash-safe write with
// fsync): what each list cost the frame when the section was written on the spot.
void BM_SaveOfflineCardsFlushed(benchmark::State& state) { SaveOffline(state, true); }
BENCHMARK(BM_SaveOfflineCardsFlushed)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Baselines: the same encrypted bytes written once to one file with write(2), without and with
// fsync (the sync alone is the difference).
void RawWriteOffline(benchmark::State& state, bool sync) {
  Root root;
  Tarsk::Data::SaveData::Json json = Tarsk::Data::SaveData::Json::object();
  SampleOffline(state.range(0)).ToJson(json);
  const auto bytes = SaveDataEncrypt::EncryptSaveData(SaveDataUtil::StringToBytes(json.dump()));
  const std::string path = (root.path / "raw.dat").string();
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        (sync && ::fsync(fd) != 0)) {
      state.SkipWithError("raw write failed");
    }
    if (fd >= 0) ::close(fd);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
void BM_RawWriteOfflineBytes(benchmark::State& state) { RawWriteOffline(state, false); }
void BM_RawWriteOfflineBytesFsync(benchmark::State& state) { RawWriteOffline(state, true); }
BENCHMARK(BM_RawWriteOfflineBytes)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWriteOfflineBytesFsync)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_LoadRegistry(benchmark::State& state) {
  Root root;
  Tarsk::MngSaveData::LoadSaveData();  // first start writes the defaults
  for (auto _ : state) {
    Tarsk::MngSaveData::ReloadSaveData();
  }
}
BENCHMARK(BM_LoadRegistry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
