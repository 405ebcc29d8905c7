// Reading the stamina every frame (the value now and the seconds to the next point), as the
// header and the live-start check do: the heap allocations per read (counter
// "allocs_per_read", to stay 0) beside a read of the stored record alone.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Time.h"
#include "fenlow/time/GameTime.h"
#include "support/CountingNew.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/UserRankMstTable.h"

namespace {

namespace fs = std::filesystem;
using Tarsk::MngStaminaData;

constexpr std::int64_t T = 1767225600;

// A private root with the rank and constant tables loaded and a record 10 points below the
// maximum, pushed 25 minutes before the clock.
struct Setup {
  Setup() {
    clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock);
    path = fs::temp_directory_path() / ("lumeva-bench-stamina-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    Engine::Application::SetRoot(path);
    ok = Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>("rank,exp,max_friend,max_lp\n1,0,10,50\n") &&
         Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>("id,value\nSTAMINA_RECOVER_TIME,300\n");
    MngStaminaData::Init();
    Tarsk::MngUserData::Init();
    Tarsk::ProtocolData::User user;
    user.exp = 0;
    Tarsk::MngUserData::UserData(Tarsk::UserData(user));
    Tarsk::ProtocolData::Stamina record;
    record.stamina = 40;
    record.last_updated_time = T - 1500;
    MngStaminaData::UpdateStaminaProtocolData(record);
    Fenlow::GameTime::SetBaseTime(T);
  }
  ~Setup() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::shared_ptr<Engine::ManualClock> clock;
  fs::path path;
  bool ok = false;
};

void BM_ReadStamina(benchmark::State& state) {
  Setup setup;
  if (!setup.ok) {
    state.SkipWithError("tables not loaded");
    return;
  }
  if (MngStaminaData::Stamina() != 45 || MngStaminaData::TimeToRecoverStamina() != 300) {
    state.SkipWithError("unexpected stamina");
    return;
  }
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    benchmark::DoNotOptimize(MngStaminaData::Stamina());
    benchmark::DoNotOptimize(MngStaminaData::TimeToRecoverStamina());
    allocations += Bench::AllocationCount() - before;
  }
  state.counters["allocs_per_read"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReadStamina);

// Baseline: the stored record's fields alone, no derivation.
void BM_ReadStoredRecord(benchmark::State& state) {
  Setup setup;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    const auto& record = MngStaminaData::StaminaProtocolData();
    benchmark::DoNotOptimize(record.stamina);
    benchmark::DoNotOptimize(record.last_updated_time);
    allocations += Bench::AllocationCount() - before;
  }
  state.counters["allocs_per_read"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReadStoredRecord);

}  // namespace

BENCHMARK_MAIN();
