#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <thread>

#include "EngineFixture.h"
#include "engine/net/WebRequest.h"
#include "parvelin/base/Background.h"
#include "parvelin/bundles/AssetBundleWriter.h"
#include "parvelin/bundles/Caching.h"
#include "parvelin/legacy/LegacyRepository.h"
#include "parvelin/testing/CdnPeer.h"

namespace {

using namespace Mirq::Tov::LegacyAssetBundles;
using Parvelin::Bundles::AssetType;
using Parvelin::Bundles::Hash128;
namespace fs = std::filesystem;

TEST(LegacyLocations, UrisFollowTheirDomainsAndPatterns) {
  auto server = std::make_shared<ServerDomain>("http://cdn.example/assets/");
  auto platform = std::make_shared<ToStringPlatformDomain>(server);
  const Hash128 hash{0x1234, 0x5678};
  const BundleUri bundle{platform, BundleDirectory{"{1}/{0}"}};
  EXPECT_EQ(bundle.GetUri("Android", "ui_home", hash), "http://cdn.example/assets/Android/" + hash.ToString() + "/ui_home");
  const ManifestUri manifest{platform, ManifestDirectory{"manifest_{0}"}};
  EXPECT_EQ(manifest.GetUri("Android", hash), "http://cdn.example/assets/Android/manifest_" + hash.ToString());
  // Without a trailing "/" the last segment gives way.
  auto bare = std::make_shared<ToStringPlatformDomain>(std::make_shared<ServerDomain>("http://cdn.example/assets"));
  EXPECT_EQ(bare->GetUri("Android"), "http://cdn.example/Android/");
  // Streaming assets: an archive URI on Android, a file URI elsewhere; ToString gives the path.
  const StreamingAssetsDomain android("bundles/", "Android"), desktop("bundles/", "LinuxPlayer");
  EXPECT_TRUE(android.uri().starts_with("jar:file://")) << android.uri();
  EXPECT_TRUE(desktop.uri().starts_with("file://")) << desktop.uri();
  const ToStringPlatformDomain local(std::make_shared<StreamingAssetsDomain>(desktop));
  EXPECT_FALSE(local.ToString("LinuxPlayer").starts_with("file:")) << local.ToString("LinuxPlayer");
  // A placeholder beyond the pattern's values, and patterns that climb, are refused.
  EXPECT_THROW((BundleDirectory{"{2}"}.GetDirectory("a", hash)), System::FormatException);
  EXPECT_THROW((BundleUri{platform, BundleDirectory{"../{0}"}}.GetUri("Android", "a", hash)), System::ArgumentException);
}

TEST(LegacyManifest, JsonEntriesAreBoundedAndSafe) {
  const std::string good = R"({"m_manifestCollection": [{"m_identifier": "a", "m_name": "a", "m_hash": ")" +
                           Hash128{1, 2}.ToString() + R"(", "m_crc": 5, "m_length": 9, "m_dependencies": ["b"]}]})";
  const auto list = ParseJsonBundleManifest({good.begin(), good.end()});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].m_dependencies, std::vector<std::string>{"b"});
  EXPECT_EQ(list[0].m_crc, 5u);
  for (const std::string bad : {R"({"m_manifestCollection": [{"m_identifier": "../a", "m_name": "a"}]})",
                                R"({"m_manifestCollection": [{"m_identifier": "a", "m_name": "a", "m_hash": "xyz"}]})",
                                R"({"m_manifestCollection": [{"m_identifier": "a", "m_crc": -1}]})", "[]", "{"}) {
    EXPECT_THROW(ParseJsonBundleManifest({bad.begin(), bad.end()}), System::InvalidDataException) << bad;
  }
}

TEST(LegacySynchronizingObject, FinishesOnceWhenStartedAndNothingPends) {
  int finished = 0;
  SynchronizingObject sync([&] { ++finished; });
  sync.Add("a");
  sync.Add("b");
  sync.Remove("a");
  sync.Start();
  EXPECT_EQ(finished, 0);
  sync.Remove("b");
  sync.Remove("b");
  EXPECT_EQ(finished, 1);
}

class LegacyTransferTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    cache = (root / "cache").string();
    fs::create_directories(cache);
  }
  // A bundle with one text asset on the peer; its URL.
  std::string Serve(const std::string& name, const std::string& text = "hello") {
    const auto file = root / "build" / name;
    Parvelin::Bundles::AssetBundleWriter(name).Add("Assets/" + name + ".txt", AssetType::TextAsset, text).Write(file);
    std::ifstream in(file, std::ios::binary);
    peer.Put("server", name, std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}});
    return peer.Url("server") + name;
  }
  bool Pump(AssetBundleManager& manager, const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      Engine::WebRequest::WaitForActivity(1);
      Parvelin::Background::WaitForActivity(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));  // real time for transfers
      Frames();
      manager.FrameStep();
    }
    return done();
  }
  static Parvelin::Testing::CdnPeer& SharedPeer() {
    static Parvelin::Testing::CdnPeer shared(std::chrono::seconds(900));
    return shared;
  }
  // Bundles a (depending on b) and b at legacy/Android/<name>_<hash>.bundle and their manifest
  // bundle at legacy/Android/manifest_<hash>; the settings of a repository over them.
  RepositorySettings ServeRepository(const std::string& identifier) {
    const auto put = [&](const std::string& path, const std::string& asset, const std::string& text) {
      const auto file = root / "build" / fs::path(path).filename();
      Parvelin::Bundles::AssetBundleWriter(asset).Add(asset + ".txt", AssetType::TextAsset, text).Write(file);
      std::ifstream in(file, std::ios::binary);
      peer.Put("server", "legacy/Android/" + path, std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}});
    };
    put("a_" + ha.ToString() + ".bundle", "a", "a");
    put("b_" + hb.ToString() + ".bundle", "b", "b");
    const std::string manifest = R"({"m_manifestCollection": [{"m_identifier": "a", "m_name": "a", "m_hash": ")" +
                                 ha.ToString() + R"(", "m_dependencies": ["b"]}, {"m_identifier": "b", "m_name": "b", "m_hash": ")" +
                                 hb.ToString() + R"("}]})";
    put("manifest_" + hm.ToString(), "Manifest", manifest);
    auto platform = std::make_shared<ToStringPlatformDomain>(std::make_shared<ServerDomain>(peer.Url("server") + "legacy/"));
    return {identifier, ManifestUri{platform, ManifestDirectory{"manifest_{0}"}}, "", BundleUri{platform, BundleDirectory{"{0}_{1}"}},
            ".bundle"};
  }
  const Hash128 ha{10, 1}, hb{10, 2}, hm{10, 3};
  Parvelin::Testing::CdnPeer& peer = SharedPeer();
  std::string cache;
  double now = 0.0;
};

TEST_F(LegacyTransferTest, RequestsOfOneFileShareAHandlerAndTheBundleUnloadsWhenReleased) {
  AssetBundleManager manager(2, 2, {10}, 5);
  const auto url = Serve("legacy_a");
  int successes = 0;
  std::vector<BundleRequestPtr> requests;
  for (int i = 0; i < 3; ++i)
    requests.push_back(manager.Load(cache, "a", url, Hash128{1, 1}, 0, [&](AssetBundleHandler&) { ++successes; }, nullptr));
  EXPECT_EQ(manager.HandlerCount(), 1u);
  ASSERT_TRUE(Pump(manager, [&] { return successes == 3; }));
  EXPECT_EQ(peer.RequestCount("server", "legacy_a"), 1);
  ASSERT_NE(requests[0]->assetCollection(), nullptr);
  ASSERT_EQ(requests[0]->assetCollection()->size(), 1u);
  const auto assetId = requests[0]->assetCollection()->front()->WeakId();
  for (auto& r : requests) r->Dispose();
  manager.FrameStep();
  EXPECT_EQ(manager.HandlerCount(), 0u);
  EXPECT_FALSE(Engine::ObjectDB::IsAlive(assetId));
}

TEST_F(LegacyTransferTest, AFailureHoldsBackOtherCompletionsUntilItIsDisposed) {
  AssetBundleManager manager(2, 2, {10, 10}, 5);
  const auto good = Serve("legacy_good");
  peer.SetFault("server", "legacy_missing", Parvelin::Testing::Fault::NotFound);
  LegacyErrorPtr failure;
  bool goodDone = false;
  auto bad = manager.Download(cache, "missing", peer.Url("server") + "legacy_missing", Hash128{2, 2}, 0, nullptr,
                              [&](const LegacyErrorPtr& e) { failure = e; });
  ASSERT_TRUE(Pump(manager, [&] { return failure != nullptr; }));
  EXPECT_TRUE(failure->ToString().starts_with("404:missing:")) << failure->ToString();
  EXPECT_EQ(peer.RequestCount("server", "legacy_missing"), 2);  // one attempt per time-out
  auto other = manager.Download(cache, "good", good, Hash128{3, 3}, 0, [&](AssetBundleHandler&) { goodDone = true; }, nullptr);
  Pump(manager, [&] { return peer.RequestCount("server", "legacy_good") == 1 && !manager.IsDownloading("legacy_good"); });
  for (int i = 0; i < 20; ++i) manager.FrameStep();
  EXPECT_FALSE(goodDone);
  bad->Dispose();
  manager.FrameStep();
  EXPECT_TRUE(goodDone);
}

TEST_F(LegacyTransferTest, AStalledAttemptIsAbortedAfterTheStallInterval) {
  AssetBundleManager manager(1, 1, {30}, 2, [this] { return now; });
  Serve("legacy_stall");
  peer.SetFault("server", "legacy_stall", Parvelin::Testing::Fault::Stall, 1);
  LegacyErrorPtr failure;
  auto request = manager.Download(cache, "stall", peer.Url("server") + "legacy_stall", Hash128{4, 4}, 0, nullptr,
                                  [&](const LegacyErrorPtr& e) { failure = e; });
  ASSERT_TRUE(Pump(manager, [&] {
    now += 0.5;
    return failure != nullptr;
  }));
  EXPECT_STREQ(failure->TypeName(), "ForceTimeoutException");
  EXPECT_GE(now, 2.0);
}

TEST_F(LegacyTransferTest, ARepositoryLoadsItsManifestAndBundlesAfterTheirDependencies) {
  AssetBundleManager manager(2, 2, {10}, 5);
  const auto settings = ServeRepository("legacy_repo");
  Repository repository(settings.identifier, manager, settings.manifestUri, settings.manifestExtension, settings.bundleUri,
                        settings.bundleExtension);
  bool ready = false;
  std::string error;
  repository.LoadAsync("Android", JsonVersion{hm.ToString(), 0, 0}, [&](Repository&) { ready = true; },
                       [&](const std::string& e) { error = e; });
  EXPECT_TRUE(repository.IsResolvedManifest());
  ASSERT_TRUE(Pump(manager, [&] { return ready || !error.empty(); })) << error;
  ASSERT_TRUE(ready) << error;
  EXPECT_EQ(repository.GetIdentiferCollection(), (std::vector<std::string>{"a", "b"}));

  std::vector<std::string> order;
  bool dependencyFirst = false;
  auto request = repository["a"]->LoadAsync(
      [&](BundleObject& b) {
        order.push_back(b.identifier());
        dependencyFirst = repository["b"]->objectCollection() != nullptr;
      },
      [&](const LegacyErrorPtr& e) { error = e->ToString(); }, true);
  // The own load waits for the dependency.
  EXPECT_EQ(request->own(), nullptr);
  ASSERT_TRUE(Pump(manager, [&] { return !order.empty() || !error.empty(); }));
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(order, std::vector<std::string>{"a"});
  EXPECT_TRUE(dependencyFirst);
  EXPECT_TRUE(request->isDone());
  ASSERT_NE(repository["a"]->objectCollection(), nullptr);
  EXPECT_EQ(repository["a"]->referenceCount(), 1u);
  request->Dispose();
  EXPECT_EQ(repository["a"]->referenceCount(), 0u);
}

TEST_F(LegacyTransferTest, ClusterLookupsPreferLaterRepositoriesAndMonitorsCountEachBundleOnce) {
  RepositoryCluster cluster(2, 2, {10}, 5, {ServeRepository("legacy_one"), ServeRepository("legacy_two")});
  int loaded = 0;
  for (std::size_t i = 0; i < cluster.Count(); ++i)
    cluster.LoadAsync(i, "Android", JsonVersion{hm.ToString(), 0, 0}, [&](Repository&) { ++loaded; }, nullptr);
  ASSERT_TRUE(Pump(cluster.assetBundleManager(), [&] { return loaded == 2; }));
  EXPECT_EQ(cluster["a"], cluster.GetRepository(1)["a"]);
  EXPECT_EQ(cluster["none"], nullptr);

  std::vector<std::array<int, 4>> reports;
  auto monitor = std::make_shared<ProgressMonitor>(
      [&](int d, int l, int dr, int lr) { reports.push_back({d, l, dr, lr}); }, nullptr, nullptr);
  cluster.assetBundleManager().AttachProgressMonitor(monitor);
  int done = 0;
  std::vector<BundleObjectRequestPtr> requests;
  for (int i = 0; i < 3; ++i) requests.push_back(cluster["b"]->DownloadAsync([&](BundleObject&) { ++done; }, nullptr, false));
  ASSERT_TRUE(Pump(cluster.assetBundleManager(), [&] { return done == 3; }));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front(), (std::array<int, 4>{0, 0, 1, 0}));
  EXPECT_EQ(reports.back(), (std::array<int, 4>{1, 0, 1, 0}));
  EXPECT_EQ(monitor->downloadCount(), 1);
  for (auto& r : requests) r->Dispose();
  cluster.assetBundleManager().DetachProgressMonitor(monitor);

  EXPECT_TRUE(cluster.CleanCache());
  EXPECT_FALSE(cluster.CleanCache(2));
  EXPECT_THROW(cluster.GetRepository(2), System::ArgumentOutOfRangeException);
  EXPECT_TRUE(RepositoryCluster(1, 1, {}, 0, {}).CleanCache());
}

}  // namespace
