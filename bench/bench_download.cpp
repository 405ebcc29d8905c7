// Downloading 500 small bundles from the content peer over loopback through the asset
// manager's download provider (2, 4 or 8 lines; each file saved to storage) on a headless
// frame loop, beside a plain curl loop over the same files. Counter "files_per_s" in both.
// The second argument picks the cache layout: 0 keeps the files in one folder like the plain
// loop ("{1}_{2}"), 1 gives every bundle a folder of its own ("{1}/{2}", a mkdir per file).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/net/WebRequest.h"
#include "parvelin/downloads/AssetManager.h"
#include "parvelin/testing/CdnPeer.h"
#include "support/Names.h"
#include "system/Statics.h"

namespace {

namespace fs = std::filesystem;
using namespace Parvelin;

using Bench::Name;
using namespace Parvelin::Downloads;

constexpr int kFiles = 500;
constexpr std::size_t kFileBytes = 2048;

struct Fixture {
  Testing::CdnPeer peer;
  fs::path root = fs::temp_directory_path() / Name("lumeva-bench-download-", ::getpid());
  std::vector<std::string> paths;
  Fixture() {
    for (int i = 0; i < kFiles; ++i) {
      paths.push_back(Name("Android/b", i, "_h.bundle"));
      peer.Put("server", paths.back(), std::vector<std::uint8_t>(kFileBytes, static_cast<std::uint8_t>(i)));
    }
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Fixture& F() {
  static Fixture fixture;
  return fixture;
}

void BM_DownloadProvider500Bundles(benchmark::State& state) {
  auto& f = F();
  std::int64_t files = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    System::Statics::ResetAll();
    fs::remove_all(f.root);
    Engine::Application::SetRoot(f.root);
    PlatformName names(std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}});
    GroupConfig config("assets", "map", std::make_shared<InputUrlPath>(f.peer.Url("server")),
                       std::make_shared<InputUrlPath>(f.peer.Url("remote")), FilePathFormat("{0}/{1}_{2}", names),
                       SaveDataConfig("storage.json", std::make_shared<SubStorage>(std::make_shared<PersistentDataPath>(), "bundles"),
                                      FilePathFormat(state.range(1) != 0 ? "{1}/{2}" : "{1}_{2}", names)));
    AssetManager manager(config, "Android", ".bundle", static_cast<int>(state.range(0)));
    auto setup = manager.Setup();
    while (setup.MoveNext()) {
      if (auto* nested = setup.Current().AsEnumerator())
        while (nested->MoveNext()) Engine::Player::Frame();
    }
    std::vector<LoadProcessPtr> processes;
    for (int i = 0; i < kFiles; ++i) {
      const std::string id = Name("b", i);
      manager.Database().AddBundle({id, id, "h", 0, static_cast<std::int64_t>(kFileBytes)}, config.GetUrl("Android", id, "h", ".bundle"),
                                   {id + ".txt"});
    }
    state.ResumeTiming();
    for (int i = 0; i < kFiles; ++i) processes.push_back(manager.DeepDownload(Name("b", i, ".txt")));
    auto all = ToParallel(processes);
    for (int frame = 0; frame < 1000000 && !all->IsEnded(); ++frame) {
      // Frames back to back, the transfers run between them too (without waiting).
      Engine::WebRequest::WaitForActivity(0);
      Engine::Player::Frame();
      manager.DoUpdate();
      ++frames;
    }
    if (!all->IsCompleted() || all->IsError()) state.SkipWithError("the downloads did not complete");
    files += kFiles;
  }
  state.counters["files_per_s"] = benchmark::Counter(static_cast<double>(files), benchmark::Counter::kIsRate);
  state.counters["frames_per_file"] = static_cast<double>(frames) / static_cast<double>(files);
  System::Statics::ResetAll();
}
// The first argument is the number of download lines (2 by default in the provider's
// configuration), the second the cache layout.
BENCHMARK(BM_DownloadProvider500Bundles)
    ->Args({2, 0})
    ->Args({4, 0})
    ->Args({8, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

std::size_t WriteToFile(char* data, std::size_t size, std::size_t count, void* user) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(user)) * size;
}

void BM_PlainCurlLoopSameFiles(benchmark::State& state) {
  auto& f = F();
  const fs::path folder = f.root / "plain";
  std::int64_t files = 0;
  CURL* easy = curl_easy_init();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    state.ResumeTiming();
    for (int i = 0; i < kFiles; ++i) {
      const std::string url = f.peer.Url("server") + f.paths[i];
      std::FILE* out = std::fopen((folder / Name("", i)).c_str(), "wb");
      curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteToFile);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, out);
      const bool ok = curl_easy_perform(easy) == CURLE_OK;
      std::fclose(out);
      if (!ok) state.SkipWithError("a plain transfer failed");
    }
    files += kFiles;
  }
  curl_easy_cleanup(easy);
  state.counters["files_per_s"] = benchmark::Counter(static_cast<double>(files), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainCurlLoopSameFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
