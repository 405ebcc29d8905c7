// A page of 100 rows of an event's point ranking as the client takes it: the answer's bytes read
// into their records, then the ranking list of the ranking screen laid out with them (the band
// and type selectors, the list and its visible rows). Beside it, the bare parse of the same bytes
// into a JSON value, with nothing read out or shown.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "system/Json.h"

#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/event/EventRankingScene.h"
#include "system/Statics.h"
#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvPayloads.h"
#include "tarsk/system/InputManager.h"

namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kNow = 1798459200;  // the sample clock: the lantern event runs
constexpr std::uint32_t kLanternEvent = 3;
constexpr int kRows = 100;

struct RankingScreen {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  fs::path root;
  Lumeva::Event::Ranking::EventRankingListController* list = nullptr;
  std::string bytes;

  RankingScreen() {
    System::Statics::ResetAll();
    std::ostringstream folder;
    folder << "lumeva-bench-ranking-" << ::getpid();
    root = fs::temp_directory_path() / folder.str();
    fs::remove_all(root);
    fs::create_directories(root);
    Engine::Application::SetRoot(root);
    Fenlow::GameTime::SetBaseTime(kNow);
    // Every linked master table from the sample game's sources.
    for (const Tarsk::MstTableInfo* table : Tarsk::MstTableRegistry::All()) {
      const std::string_view asset(table->AssetPath);
      std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / (std::string(asset.substr(asset.find('/') + 1)) + ".csv"), std::ios::binary);
      if (!in) continue;
      std::stringstream csv;
      csv << in.rdbuf();
      Tarsk::MstTesting::WriteFile(table->AssetPath, Tarsk::MstTesting::FileOf(*table, csv.str()));
      Tarsk::MstTesting::LoadTable(*table);
    }
    Tarsk::ManagerPorts::Install();
    Tarsk::MngEventData::Init();
    Tarsk::MngEventData::CreateWithMst();
    Engine::Time::SetClock(clock);
    Engine::Screen::SetResolution(1920, 1080);
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Engine::Application::SetResourcesPath(LUMEVA_UI_BUILT);
    Engine::SceneTemplate::SetSource(Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT));
    auto* scene = Engine::SceneTemplate::Load("scenes/EventRankingScene")->Instantiate(nullptr)->GetComponent<Lumeva::EventRankingScene>();
    list = scene ? scene->List() : nullptr;
    // The answer of one page, as the server sends it.
    Tarsk::RecvEventRankingGetR answer;
    answer.data.emplace().ranking_detail_list.emplace();
    for (int i = 1; i <= kRows; ++i) {
      Tarsk::ProtocolData::RankingDetail row;
      row.rank = static_cast<std::uint32_t>(i);
      row.score = 2400000 / i;
      row.user_detail.user.id = 500000 + static_cast<std::uint64_t>(i);
      row.user_detail.user.name = "Producer " + std::to_string(i);
      row.user_detail.user.level = 30 - i % 20;
      row.user_detail.favorite_card.master_card_id = 1001 + static_cast<std::uint32_t>(i % 20);
      answer.data->ranking_detail_list->push_back(std::move(row));
    }
    bytes = Tarsk::WriteJson(answer);
  }
  ~RankingScreen() {
    System::Statics::ResetAll();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void Frame() {
    clock->Advance(1.0 / 60.0);
    Engine::Player::Frame();
  }
};

void BM_EventRanking_ReadAndLayOut(benchmark::State& state) {
  RankingScreen screen;
  if (!screen.list) return state.SkipWithError("no ranking screen");
  for (auto _ : state) {
    auto recv = Tarsk::ReadRecv(Tarsk::FuncId::EVENT_RANKING_GET, screen.bytes);
    auto* page = dynamic_cast<Tarsk::RecvEventRankingGetR*>(recv.get());
    if (!page || !page->data || !page->data->ranking_detail_list) return state.SkipWithError("unreadable page");
    bool created = false;
    screen.list->Create(kLanternEvent, Tarsk::RANKING_TYPE::POINT, false, 0, 1, std::move(*page->data->ranking_detail_list),
                        System::Action<>([&] { created = true; }));
    for (int i = 0; i < 60 && !created; ++i) screen.Frame();
    screen.Frame();  // the rows drawn once
    if (!created) return state.SkipWithError("the list was not laid out");
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_EventRanking_ReadAndLayOut)->Unit(benchmark::kMicrosecond);

// Baseline: the same bytes parsed into a JSON value only.
void BM_EventRanking_BareParse(benchmark::State& state) {
  RankingScreen screen;
  for (auto _ : state) {
    auto value = nlohmann::json::parse(screen.bytes);
    benchmark::DoNotOptimize(value);
  }
  state.counters["rows"] = kRows;
  state.counters["bytes"] = static_cast<double>(screen.bytes.size());
}
BENCHMARK(BM_EventRanking_BareParse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
