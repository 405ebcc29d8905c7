// Local save files: saving the user section (crash-safe write of the file and its backup, with
// fsync) beside a plain write of the same bytes, and loading the save registry.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "tarsk/data/save/MngSaveData.h"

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

void BM_SaveUserSection(benchmark::State& state) {
  Root root;
  auto user = SampleUser();
  std::int64_t t = 0;
  for (auto _ : state) {
    user.SaveLatestAccessDate(++t);  // new content each time: a new name, old variants deleted
  }
}
BENCHMARK(BM_SaveUserSection)->Unit(benchmark::kMicrosecond);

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
